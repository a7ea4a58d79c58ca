#include "gui/mainwindow/MainMenus.h"

#include "gui/mainwindow/CommandActions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qm530 {

namespace {

void addItems(QMenu& menu, CommandActions& actions, std::span<const MenuItem> items,
              CommandPlace place) {
    for (const MenuItem& item : items) {
        if (item)
            menu.addAction(actions.create(*item, place, &menu));
        else
            menu.addSeparator();
    }
}

} // namespace

void buildMainMenu(QMenuBar& bar, CommandActions& actions) {
    for (const MenuBarMenu& menu : kMenuBar)
        addItems(*bar.addMenu(QString::fromUtf8(menu.title.data(),
                                                static_cast<qsizetype>(menu.title.size()))),
                 actions, menu.items, CommandPlace::MenuBar);
}

void buildContextMenu(QMenu& menu, CommandActions& actions) {
    addItems(menu, actions, kContextMenu, CommandPlace::ContextMenu);
}

} // namespace qm530
