/*
 * Fills the menu bar and the list's context menu from tables written out in the code. Both
 * builders hand their rows to one helper, which turns a row into a separator or into an action
 * that CommandActions makes for a command id; row order is the order on screen. The part of a text
 * after the tab only shows a key: presses reach the commands through KeyRouter, so changing a text
 * here does not change the accelerator.
 */
#include "gui/mainwindow/MainMenus.h"

#include "gui/mainwindow/CommandActions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <initializer_list>
#include <optional>

namespace qm530 {

namespace {

struct MenuItem {
    const char16_t* text = nullptr; // nullptr: a separator
    // A separator leaves this default in place, and it is not read: the helper tests the text
    // first.
    CommandId id = CommandId::HelpKey;
    bool checkable = false;
};

constexpr MenuItem kSeparator{};

// Appends to whatever the menu already holds, so a second call for the same menu adds the rows
// again.
void addItems(QMenu& menu, CommandActions& actions, std::initializer_list<MenuItem> items) {
    for (const MenuItem& item : items) {
        if (item.text == nullptr) {
            menu.addSeparator();
            continue;
        }
        QAction* action = actions.create(QString::fromUtf16(item.text), item.id, &menu);
        // Lets the item carry a check mark; nothing here sets the mark itself.
        action->setCheckable(item.checkable);
        menu.addAction(action);
    }
}

// The bar owns the new menu, so the caller has nothing to delete.
QMenu* addMenu(QMenuBar& bar, const char16_t* title) {
    return bar.addMenu(QString::fromUtf16(title));
}

} // namespace

void buildMainMenu(QMenuBar& bar, CommandActions& actions) {
    using enum CommandId;
    // The letters after & differ within this menu, so each picks one item: Print takes P, Print
    // Setup R and Print Week W. A new row needs a letter that is still free.
    addItems(*addMenu(bar, u"&File"), actions,
             {{u"&New\tCtrl+N", FileNew},
              {u"&Open...\tCtrl+O", FileOpen},
              {u"&Save\tCtrl+S", FileSave},
              kSeparator,
              {u"&Print...\tCtrl+P", FilePrint},
              {u"P&rint Setup...", FilePrintSetup},
              {u"Print &Week...", FilePrintWeek},
              kSeparator,
              {u"&Import CSV...", FileImportCsv},
              {u"&Export CSV...", FileExportCsv},
              kSeparator,
              {u"Back &up Device...", BackUpDevice},
              kSeparator,
              {u"E&xit", AppExit}});
    addItems(*addMenu(bar, u"&Edit"), actions,
             {{u"&Undo\tCtrl+Z", Undo},
              {u"&Redo\tCtrl+Y", Redo},
              kSeparator,
              {u"Cu&t\tCtrl+X", EditCut},
              {u"&Copy\tCtrl+C", EditCopy},
              {u"&Paste\tCtrl+V", EditPaste},
              kSeparator,
              {u"Select All\tCtrl+A", EditSelectAll},
              kSeparator,
              {u"Insert\t[Insert]", Insert},
              {u"Modify", Modify},
              {u"Delete\t[Delete]", Delete},
              kSeparator,
              {u"Copy &Weekday To...", EditCopyWeekdayTo},
              {u"Add &Events...\tCtrl+E", EditAddEvents},
              kSeparator,
              {u"Auto Set\tF3", AutoSet}});
    addItems(*addMenu(bar, u"&View"), actions,
             {{u"&Toolbar", ViewToolbar, true},
              {u"&Status Bar", ViewStatusBar, true},
              {u"&Week Overview", ViewWeekOverview, true}});
    addItems(*addMenu(bar, u"&QM-530"), actions,
             {{u"Time setting\t   F2", TimeSetting},
              {u"Download\t   F4", Download},
              {u"Upload\t   F5", Upload}});
    addItems(*addMenu(bar, u"&Weekly"), actions,
             {{u"Monday", Monday, true},
              {u"Tuesday", Tuesday, true},
              {u"Wednesday", Wednesday, true},
              {u"Thursday", Thursday, true},
              {u"Friday", Friday, true},
              {u"Saturday", Saturday, true},
              {u"Sunday", Sunday, true}});
    // Both rates are checkable, but no exclusive group is made for them here.
    addItems(
        *addMenu(bar, u"&Baudrate"), actions,
        {{u"9600", Baud9600, true}, {u"19200", Baud19200, true}, kSeparator, {u"&Port...", Port}});
    addItems(*addMenu(bar, u"&About"), actions,
             {{u"&Help\tF1", HelpKey}, kSeparator, {u"&About QM530...", AppAbout}});
}

// Repeats rows of the Edit menu in a table of its own, so a change to a shared row must be made in
// both places. Select All has the letter A here and none in the menu bar.
void buildContextMenu(QMenu& menu, CommandActions& actions) {
    using enum CommandId;
    addItems(menu, actions,
             {{u"Cu&t\tCtrl+X", EditCut},
              {u"&Copy\tCtrl+C", EditCopy},
              {u"&Paste\tCtrl+V", EditPaste},
              kSeparator,
              {u"Select &All\tCtrl+A", EditSelectAll},
              kSeparator,
              {u"Insert\t[Insert]", Insert},
              {u"Modify", Modify},
              {u"Delete\t[Delete]", Delete},
              kSeparator,
              {u"Auto Set\tF3", AutoSet}});
}

} // namespace qm530
