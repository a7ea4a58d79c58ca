#pragma once

#include "core/exchange/DownloadExchange.h"
#include "gui/device/DeviceDialog.h"

class QCheckBox;

namespace qm530 {

class AppSettings;
class WeekTables;

// The Download dialog: the user ticks weekdays (or ALL Clear) and Send writes
// them to the device one schedule frame at a time. A thin shell over
// DownloadExchange, which holds every rule; the dialog owns the port, the
// timers and the boxes. Ends with OK after "Downloading complete" (held back
// with Verify on: the read-back that follows gives the one result) or "Make no
// Response", with Cancel after Cancel.
class DownloadDialog final : public DeviceDialog<ExchangeShell, DownloadExchange> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadDialog)

public:
    static constexpr int kDialogId = 143;
    static constexpr int kProgressId = 1019;

    DownloadDialog(const WeekTables& tables, int baudRate, AppSettings& settings,
                   MessageBoxes& messages, QWidget* parent = nullptr, double timerScale = 1.0);

    // "Verify" (kept in the settings): read the sent weekdays back afterwards.
    bool verifyWanted() const;
    QCheckBox* verifyBox() const { return m_verify; }
    // Every weekday sent was acknowledged ("Downloading complete").
    bool completed() const { return exchange().completed(); }
    const std::vector<Weekday>& sentWeekdays() const { return exchange().sentWeekdays(); }

private:
    QCheckBox* m_verify = nullptr;
};

} // namespace qm530
