#pragma once

#include "protocol/DeviceFrames.h"
#include "protocol/ReplyBuffer.h"
#include "serial/SerialLink.h"

#include <QDateTime>
#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace qm530 {

class AppSettings;
class MessageBoxes;

// Reads and sets the device's clock: Receive asks for it and shows the answer,
// Send sets the weekday and time shown and closes the dialog.
class TimeSettingDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimeSettingDialog)

public:
    static constexpr int kSendId = 1, kCancelId = 2, kReceiveId = 3;
    static constexpr int kWeekdayListId = 1001, kTimePickerId = 1031;
    // How long Send waits for its ten bytes to leave before the port is closed.
    static constexpr int kSendDrainMilliseconds = 2000;

    using PcClock = std::function<QDateTime()>;

    // The port opens here, as the dialog initialises; the clock gives today's weekday
    // and the picker's first time.
    TimeSettingDialog(int baudRate, const AppSettings& settings, MessageBoxes& messages,
                      QWidget* parent = nullptr, PcClock pcClock = &QDateTime::currentDateTime);
    ~TimeSettingDialog() override;

    QComboBox* weekdayList() const { return m_weekdays; }
    QTimeEdit* timePicker() const { return m_time; }
    QPushButton* receiveButton() const { return m_receive; }
    QPushButton* sendButton() const { return m_send; }
    QPushButton* cancelButton() const { return m_cancel; }
    // Why the port is not open, shown under the fields (empty while it is).
    QLabel* portStatus() const { return m_portStatus; }
    const SerialLink& port() const { return m_comm; }

    void done(int result) override;

private:
    void buildControls();
    void start();
    void requestClock();
    void confirm();
    void receive();
    void onLineLost();
    void showClockReply(std::span<const std::uint8_t> reply);
    void finish();

    SerialLink m_comm;
    MessageBoxes& m_messages;
    int m_baudRate = 19200;
    PcClock m_pcClock;
    ReplyBuffer m_reply;
    ShortFrame m_request{};
    ClockFrame m_window{};
    QComboBox* m_weekdays = nullptr;
    QTimeEdit* m_time = nullptr;
    QPushButton* m_receive = nullptr;
    QPushButton* m_send = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_portStatus = nullptr;
};

} // namespace qm530
