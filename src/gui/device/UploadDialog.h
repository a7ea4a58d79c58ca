#pragma once

#include "core/exchange/UploadExchange.h"
#include "gui/device/DeviceDialog.h"

class QLabel;

namespace qm530 {

class AppSettings;
class WeekTables;

// The Upload dialog: the user ticks weekdays and Receive reads them from the
// device, replacing their tables. A thin shell over UploadExchange. Ends with
// OK after "Uploading complete" or "Communication error", with Cancel after
// the cancel countdown or an immediate cancel; replacedAnyWeekday() tells the
// view whether to reload even then.
class UploadDialog final : public DeviceDialog<UploadShell, UploadExchange> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UploadDialog)

public:
    static constexpr int kDialogId = 144;
    static constexpr int kProgressId = 1018;
    static constexpr int kCountdownId = 1032;

    UploadDialog(WeekTables& tables, int baudRate, const AppSettings& settings,
                 MessageBoxes& messages, QWidget* parent = nullptr, double timerScale = 1.0);

    bool replacedAnyWeekday() const { return exchange().replacedAnyWeekday(); }
    // Reads these weekdays as soon as the dialog shows, without the user ticking
    // them and pressing Receive (a read-back after Download, a backup).
    void readAtOnce(const std::vector<Weekday>& days);
    QLabel* countdownLabel() const { return m_countdown; }

    void setCountdownVisible(bool visible) override;
    void setCountdownText(const std::string& text) override;

private:
    QLabel* m_countdown = nullptr;
};

} // namespace qm530
