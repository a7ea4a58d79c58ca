#pragma once

// Helpers for driving the Download and Upload dialogs like a user, and for
// running the device simulator as the far end of the line.

#include "PtyPair.h"
#include "SimulatorProcess.h"
#include "SimulatorTableFile.h"
#include "core/exchange/ExchangeShell.h"
#include "core/schedule/WeekTables.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QDialog>
#include <QPoint>
#include <QProcess>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>
#include <vector>

namespace qm530::test {

// The tables the simulator wrote to its dump file; nullopt when the file is
// missing or holds what the program could not have sent.
std::optional<DeviceWeek> readSimulatorDump(const QString& path);
// A table file for the simulator's --load.
bool writeSimulatorTables(const QString& path, const DeviceWeek& tables);

// A week in the decoder's text forms, different on every weekday (Thursday
// empty, Wednesday busy, events at the first and last minute of the day), so a
// table that goes to the wrong weekday or loses an event shows.
std::unique_ptr<WeekTables> sampleWeek();
// The events of a table, rows 1..count.
std::vector<ScheduleEvent> eventsOf(const ScheduleTable& table);

// Where to click on a box: on its picture.
inline constexpr QPoint kOnBoxPicture{16, 16};

// Clicks the boxes in the given order, then the default button (Send or Receive).
template <class Dialog> void clickBoxesThenOk(Dialog& dialog, const std::vector<DeviceBox>& boxes) {
    for (DeviceBox box : boxes)
        QTest::mouseClick(dialog.box(box), Qt::LeftButton, {}, kOnBoxPicture);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
}

// Shows the dialog as the view would (it is modal), waits until the window is
// up; returns false if it never came up.
inline bool showDialog(QDialog& dialog) {
    dialog.setModal(true);
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}

// Collects what the program writes to the line until count bytes have come,
// running the event loop meanwhile (the port writes from it).
QByteArray readWhileRunning(PtyPair& line, qsizetype count, int msecs = 10000);

} // namespace qm530::test
