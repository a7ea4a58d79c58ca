// The built-in help window: it opens beside the window, once, and its key and
// message tables agree with the program's own accelerators and messages.
#include "gui/help/HelpWindow.h"

#include "core/csv/WeekCsv.h"
#include "core/menu/AcceleratorTable.h"
#include "core/menu/MenuTable.h"
#include "core/protocol/DeviceMessages.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>

#include "TestEnvironment.h"

using namespace Qt::Literals::StringLiterals;
using namespace qm530;

namespace {

// The rows of the page's tables (header rows included), cell texts trimmed.
QList<QList<QStringList>> tablesOf(const QTextDocument& document) {
    // An empty result means the page has no table at all; each caller then fails on its own check.
    QList<QList<QStringList>> tables;
    // Only the frames directly under the root are visited, so a table nested inside another
    // table's cell is not collected.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        // The cast gives null for a frame that is not a table, and such frames are passed over.
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QList<QStringList> rows;
        for (int row = 0; row < table->rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columns(); ++column) {
                // The cursor starts at the cell's first position and moves to its last while the
                // anchor stays, so the selection covers the whole cell, several paragraphs
                // included.
                QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
                cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(),
                                   QTextCursor::KeepAnchor);
                // selectedText() marks paragraph breaks with a Unicode separator instead of a
                // newline. simplified() turns it, like other runs of white space, into one space,
                // so a wrapped cell compares equal to plain text.
                cells.append(cursor.selectedText().simplified());
            }
            rows.append(cells);
        }
        tables.append(rows);
    }
    return tables;
}

// The table whose header's first cell is title.
QList<QStringList> tableTitled(const QTextDocument& document, const QString& title) {
    // value(0) yields an empty string for a header without cells, where indexing would assert. The
    // first match wins and its header row is dropped, so a table holding only a header looks the
    // same to callers as a missing one.
    for (const QList<QStringList>& rows : tablesOf(document))
        if (!rows.isEmpty() && rows.first().value(0) == title)
            return rows.mid(1);
    return {};
}

// Spells a key the way the page must: Ctrl before Shift, then the name, as in "Ctrl+Shift+Z". A
// key absent from the map gives an empty name, so Ctrl with such a key becomes "Ctrl+", which the
// lookup in the help then reports as not listed.
QString keyText(const AcceleratorEntry& entry) {
    static const QMap<AcceleratorKey, QString> kNames{
        {AcceleratorKey::A, u"A"_s},           {AcceleratorKey::C, u"C"_s},
        {AcceleratorKey::E, u"E"_s},           {AcceleratorKey::N, u"N"_s},
        {AcceleratorKey::O, u"O"_s},           {AcceleratorKey::P, u"P"_s},
        {AcceleratorKey::S, u"S"_s},           {AcceleratorKey::T, u"T"_s},
        {AcceleratorKey::V, u"V"_s},           {AcceleratorKey::X, u"X"_s},
        {AcceleratorKey::Y, u"Y"_s},           {AcceleratorKey::Z, u"Z"_s},
        {AcceleratorKey::Delete, u"Delete"_s}, {AcceleratorKey::Insert, u"Insert"_s},
        {AcceleratorKey::F1, u"F1"_s},         {AcceleratorKey::F2, u"F2"_s},
        {AcceleratorKey::F3, u"F3"_s},         {AcceleratorKey::F4, u"F4"_s},
        {AcceleratorKey::F5, u"F5"_s},
    };
    return (entry.modifiers.ctrl ? u"Ctrl+"_s : QString()) +
           (entry.modifiers.shift ? u"Shift+"_s : QString()) + kNames.value(entry.key);
}

// The word the help must use for each command a key runs.
const QMap<CommandId, QString> kCommandWords{
    {CommandId::EditSelectAll, u"Select All"_s},
    {CommandId::EditCopy, u"Copy"_s},
    {CommandId::EditCut, u"Cut"_s},
    {CommandId::EditPaste, u"Paste"_s},
    {CommandId::FileNew, u"New"_s},
    {CommandId::FileOpen, u"Open"_s},
    {CommandId::FilePrint, u"Print"_s},
    {CommandId::FileSave, u"Save"_s},
    {CommandId::FileSaveAs, u"Save As"_s},
    {CommandId::Delete, u"Delete"_s},
    {CommandId::Insert, u"Insert"_s},
    {CommandId::HelpKey, u"Help"_s},
    {CommandId::TimeSetting, u"Time setting"_s},
    {CommandId::AutoSet, u"Auto Set"_s},
    {CommandId::Download, u"Download"_s},
    {CommandId::Upload, u"Upload"_s},
    {CommandId::Undo, u"Undo"_s},
    {CommandId::Redo, u"Redo"_s},
    {CommandId::EditAddEvents, u"Add Events"_s},
    {CommandId::EditSortByTime, u"Sort by Time"_s},
};

// The length is passed along because a string_view need not end in a null character.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A menu or item text as the page writes it: without its mnemonic.
QString plain(std::string_view text) {
    return fromView(text).remove(u'&');
}

// Holds the help page against the tables the program itself runs on, so that a new key, menu
// command or message fails here until the help names it. For keys and menus the check also runs
// the other way: the page may not list what the tables lack.
class HelpWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnceBesideTheWindowWithoutBlockingIt() {
        QWidget window;
        window.show();
        // The QPointer turns null when the window is destroyed, which lets the test watch for its
        // end without holding a dangling pointer.
        QPointer<HelpWindow> help = HelpWindow::showFor(&window);
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(!help->isModal());
        QCOMPARE(help->parentWidget(), &window);
        QVERIFY(help->width() <= help->screen()->availableGeometry().width());

        // A second request while the window is open must hand back the same object, and the parent
        // must still have just one such child.
        QCOMPARE(HelpWindow::showFor(&window), help.data());
        QCOMPARE(window.findChildren<HelpWindow*>().size(), 1);

        help->close();
        // QTRY_VERIFY keeps running the event loop while it waits, since the deletion need not be
        // finished when close() returns.
        QTRY_VERIFY(help.isNull()); // closed is gone; the next F1 opens a fresh one
        QVERIFY(HelpWindow::showFor(&window));
    }

    // Reads the key table into a map, then walks the accelerators and looks up each one that can
    // really fire.
    void everyKeyIsListedWithTheCommandItRuns() {
        HelpWindow help;
        const QList<QStringList> rows = tableTitled(*help.page()->document(), u"Key"_s);
        QVERIFY2(!rows.isEmpty(), "the page has no key table");
        QMap<QString, QString> commandOfKey;
        for (const QStringList& row : rows) {
            // insert() would silently overwrite an earlier row, so a key listed twice has to be
            // caught before it goes in.
            QVERIFY2(!commandOfKey.contains(row.value(0)), qPrintable(row.value(0)));
            commandOfKey.insert(row.value(0), row.value(1));
        }
        int listed = 0;
        for (const AcceleratorEntry& entry : kAcceleratorTable) {
            // Backspace runs nothing, and the second Ctrl+S entry is never reached.
            if (entry.command == CommandId::EditUndo ||
                findAccelerator(entry.key, entry.modifiers) != entry.command)
                continue;
            // This must come before the comparison below: value() gives an empty string for a
            // command without a word, and any listed text starts with that, so the gap would pass
            // unnoticed.
            QVERIFY2(kCommandWords.contains(entry.command),
                     qPrintable(u"a key runs command %1: name it here and in the help"_s.arg(
                         commandNumber(entry.command))));
            const QString key = keyText(entry);
            QVERIFY2(commandOfKey.contains(key), qPrintable(key));
            // A prefix is enough, so the page may add an explanation after the command's word.
            QVERIFY2(commandOfKey.value(key).startsWith(kCommandWords.value(entry.command)),
                     qPrintable(key + u" -> "_s + commandOfKey.value(key)));
            ++listed;
        }
        // Each counted entry was found in the map, so a larger map means the page has an extra
        // key.
        QCOMPARE(commandOfKey.size(), listed); // no key the program does not have
    }

    // Builds the same "Menu|Command" strings from the page and from the menu bar, then compares
    // the two lists in both directions.
    void everyMenuCommandIsNamedInItsMenu() {
        HelpWindow help;
        const QList<QStringList> rows = tableTitled(*help.page()->document(), u"Menu"_s);
        QVERIFY2(!rows.isEmpty(), "the page has no table of the menus' commands");
        // "Menu|Command" for each name the page gives; one cell may name several.
        QStringList named;
        for (const QStringList& row : rows) {
            QVERIFY2(row.value(2).size() > 10,
                     qPrintable(row.join(u'|') + u": say what it does"_s));
            // The separator includes its spaces: a cell "Cut / Copy" in the row of menu "Edit"
            // gives "Edit|Cut" and "Edit|Copy", while a slash without spaces stays part of a name.
            for (const QString& command : row.value(1).split(u" / "_s))
                named.append(row.value(0) + u'|' + command.trimmed());
        }
        QStringList commands;
        for (const MenuBarMenu& menu : kMenuBar) {
            for (const MenuItem& item : menu.items) {
                // An entry without a command has nothing to look up.
                if (!item)
                    continue;
                const CommandRow* row = findCommandRow(*item);
                QVERIFY(row != nullptr);
                commands.append(plain(menu.title) + u'|' + plain(row->menuText));
            }
        }
        for (const QString& command : commands)
            QVERIFY2(named.contains(command), qPrintable(command + u" is not in the help"_s));
        for (const QString& name : named)
            QVERIFY2(commands.contains(name), qPrintable(name + u" is no menu command"_s));
        // The two loops above do not notice repeats. With A, A, B on the page and A, B in the
        // menus both would pass, and only the sizes, 3 against 2, differ.
        QCOMPARE(named.size(), commands.size()); // each named once
    }

    void theToolbarAndTheFeaturesAreExplained() {
        HelpWindow help;
        const QString page = help.page()->toPlainText();
        for (const MenuItem& item : kToolBar) {
            if (item)
                QVERIFY2(page.contains(fromView(findCommandRow(*item)->toolbarText)),
                         qPrintable(fromView(findCommandRow(*item)->toolbarText)));
        }
        // The header comes from the CSV code itself, so a changed column fails here until the page
        // follows.
        const QString header = QString::fromStdString(weekCsvHeader());
        QVERIFY2(page.contains(header), "the CSV header line");
        for (const QString& needed :
             {u"Week Overview"_s, u"Copy Weekday To"_s, u"Print Week"_s, u"Import CSV"_s,
              u"Export CSV"_s, u"semicolons"_s, u"tabs"_s, u"Mon..Sun"_s, u"ON or OFF"_s,
              u"Back up Device"_s, u"Verify"_s, u"How a typed time is read"_s,
              u"Events of the same minute"_s, u"/usr/share/doc/qm530/README.md"_s,
              u"source tree"_s})
            QVERIFY2(page.contains(needed), qPrintable(needed));
        QVERIFY2(!page.contains(u"{{"_s), "a placeholder was left in the page");
    }

    void theReadmeShowsTheCsvHeader() {
        // The macro has to be a string literal, since QStringLiteral accepts nothing else.
        QFile readme(QStringLiteral(QM530_README));
        QVERIFY2(readme.open(QIODevice::ReadOnly), QM530_README);
        const QString text = QString::fromUtf8(readme.readAll());
        QVERIFY(text.contains(QString::fromStdString(weekCsvHeader())));
        QVERIFY(text.contains(u"/usr/share/doc/qm530/README.md"_s));
    }

    void everyDeviceMessageIsExplained() {
        HelpWindow help;
        const QList<QStringList> rows = tableTitled(*help.page()->document(), u"Message"_s);
        QStringList listed;
        for (const QStringList& row : rows) {
            listed.append(row.value(0));
            // The explanation beside a message needs at least 21 characters, so an empty or
            // one-word cell fails.
            QVERIFY2(row.value(1).size() > 20, qPrintable(row.value(0)));
        }
        // The whole cell must equal the message text; a message quoted inside a longer sentence
        // does not count.
        for (const UserMessage& message :
             {serialPortOpenFailMessage(), makeNoResponseMessage(), failedMessage(),
              communicationErrorMessage(), lineErrorMessage()})
            QVERIFY2(listed.contains(QString::fromStdString(message.text)), message.text.c_str());
        const QString page = help.page()->toPlainText();
        for (const QString& needed :
             {u"dialout"_s, u"QM530_COM1"_s,
              u"~/.config/Local AppWizard-Generated Applications/QM530.conf"_s, u".mdb"_s})
            QVERIFY2(page.contains(needed), qPrintable(needed));
    }
};

} // namespace

// The class has Q_OBJECT and sits in an unnamed namespace of a .cpp file, so the generated moc
// code must be included here, after the class is complete.
QM530_TEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
