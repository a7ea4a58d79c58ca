#pragma once

#include "device/DeviceDialog.h"
#include "device/UploadExchange.h"

class QLabel;

namespace qm530 {

class AppSettings;
class WeekTables;

// The Upload dialog: the user ticks weekdays and Receive reads them from the
// device, replacing their tables. A thin shell over UploadExchange. Ends with
// OK after "Uploading complete" or "Communication error", with Cancel after
// the cancel countdown or an immediate cancel; replacedAnyWeekday() tells the
// view whether to reload even then.
class CUploadDlg final : public DeviceDialog<UploadShell> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CUploadDlg)

public:
    static constexpr int kDialogId = 144;
    static constexpr int kProgressId = 1018;
    static constexpr int kCountdownId = 1032;

    CUploadDlg(WeekTables& tables, int baudRate, const AppSettings& settings,
               MessageBoxes& messages, QWidget* parent = nullptr, double timerScale = 1.0);

    bool replacedAnyWeekday() const { return m_exchange.replacedAnyWeekday(); }
    QLabel* countdownLabel() const { return m_countdown; }
    const UploadExchange& exchange() const { return m_exchange; }

    void setCountdownVisible(bool visible) override;
    void setCountdownText(const std::string& text) override;

private:
    void exchangeOk() override { m_exchange.OnOK(); }
    void exchangeCancel() override { m_exchange.OnCancel(); }
    void exchangeBoxClicked(DeviceBox which, bool checked) override {
        m_exchange.onBoxClicked(which, checked);
    }
    void exchangeTimer(int id) override { m_exchange.OnTimer(id); }
    void exchangeData(std::span<const std::uint8_t> chunk) override {
        m_exchange.OnCommData(chunk);
    }

    QLabel* m_countdown = nullptr;
    UploadExchange m_exchange;
};

} // namespace qm530
