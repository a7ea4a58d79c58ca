// The X11 primary selection pasted into the in-place editor with the middle
// button: it is taken whole or refused, as a typed or pasted text. Needs a
// real X server.
#include "ListWindowSteps.h"
#include "TestEnvironment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

class EditorPrimaryPasteTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void middleClickPastesATimeWholeOrNothing() {
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this windowing system has no primary selection");
        MainWindowHarness window;
        window.setWeekday(Weekday::Monday, kThreeEvents);
        window.doubleClick(1, ListColumn::Time);
        QLineEdit* editor = window.view().inPlaceEditor();
        QVERIFY(editor);
        window.press(Qt::Key_Backspace); // the selected text goes
        QGuiApplication::clipboard()->setText(u"7:4five5 pm"_s, QClipboard::Selection);
        QTest::mouseClick(editor, Qt::MiddleButton, {}, editor->rect().center());
        QVERIFY(window.view().isInPlaceEditorOpen()); // only a left press closes it
        QCOMPARE(editor->text(), QString());
        QGuiApplication::clipboard()->setText(u"7.45"_s, QClipboard::Selection);
        QTest::mouseClick(editor, Qt::MiddleButton, {}, editor->rect().center());
        QCOMPARE(editor->text(), u"7:45"_s);
        window.press(Qt::Key_Return);
        QCOMPARE(window.cell(1, ListColumn::Time), u"07:45"_s);
    }
};

} // namespace qm530::test

QM530_TEST_MAIN(qm530::test::EditorPrimaryPasteTest)
#include "EditorPrimaryPasteTest.moc"
