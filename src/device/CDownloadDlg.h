#pragma once

#include "device/DeviceDialog.h"
#include "device/DownloadExchange.h"

namespace qm530 {

class AppSettings;
class WeekTables;

// The Download dialog: the user ticks weekdays (or ALL Clear) and Send writes
// them to the device one schedule frame at a time. A thin shell over
// DownloadExchange, which holds every rule; the dialog owns the port, the
// timers and the boxes. Ends with OK after "Downloading complete" or "Make no
// Response", with Cancel after Cancel.
class CDownloadDlg final : public DeviceDialog<ExchangeShell> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CDownloadDlg)

public:
    static constexpr int kDialogId = 143;
    static constexpr int kProgressId = 1019;

    CDownloadDlg(const WeekTables& tables, int baudRate, const AppSettings& settings,
                 MessageBoxes& messages, QWidget* parent = nullptr, double timerScale = 1.0);

    const DownloadExchange& exchange() const { return m_exchange; }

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

    DownloadExchange m_exchange;
};

} // namespace qm530
