#pragma once

// Steps and fixtures shared by the list's window tests.
#include "MainWindowHarness.h"
#include "gui/mainwindow/MainToolBar.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/schedule/ScheduleView.h"

#include <QAction>
#include <QActionGroup>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTest>

namespace qm530::test {

inline constexpr Qt::KeyboardModifiers kNoModifiers{};

// Key presses as combined key and modifier values, for test tables.
using Keys = QList<int>;
constexpr int keypad(Qt::Key key) {
    return int(key) | int(Qt::KeypadModifier);
}

inline void pressAll(MainWindowHarness& window, const Keys& keys) {
    for (const int combined : keys) {
        const auto modifiers = Qt::KeyboardModifiers(combined & int(Qt::KeyboardModifierMask));
        window.press(combined & ~int(Qt::KeyboardModifierMask), modifiers);
    }
}

// A click on a weekday button of the toolbar, 0 for MON .. 6 for SUN.
inline void switchWeekday(MainWindowHarness& window, int buttonIndex) {
    QAction* button = window.mainWindow().toolBar().weekdayGroup()->actions().at(buttonIndex);
    QTest::mouseClick(window.mainWindow().toolBar().widgetForAction(button), Qt::LeftButton);
}

inline void clickHeader(MainWindowHarness& window, ListColumn column) {
    QHeaderView* header = window.view().horizontalHeader();
    const int section = static_cast<int>(column);
    const QPoint point(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                       header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, point);
}

// Every row as "ID#" and its texts of columns 1..9.
inline QStringList allRows(MainWindowHarness& window) {
    QStringList rows;
    for (int r = 0; r < window.rowCount(); ++r)
        rows.append(window.cell(r, ListColumn::Id) + u'#' + window.rowText(r));
    return rows;
}

inline int selectedRowCount(MainWindowHarness& window) {
    return int(window.view().selectionModel()->selectedRows().size());
}

inline const std::vector<ScheduleEvent> kThreeEvents{tableEvent("06:00", "Melody", "1"),
                                                     tableEvent("13:30", "Voice", "2", "ON"),
                                                     tableEvent("20:15", {}, "0", "OFF", "1001")};

} // namespace qm530::test
