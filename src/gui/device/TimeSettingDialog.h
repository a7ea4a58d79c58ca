#pragma once

#include "adapters/serial/SerialLink.h"
#include "core/common/FollowingClock.h"
#include "core/exchange/ClockExchange.h"

#include <QDateTime>
#include <QDialog>
#include <QTimer>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace qm530 {

class AppSettings;
class MessageBoxes;

// Reads and sets the device's clock: Receive asks for it and shows the answer,
// Send sets the weekday and time shown, PC time sets the PC's own; either
// closes the dialog. The fields run with the PC clock (from the device's time
// once it answered) until the user changes one, so that Send never sends a
// value that has gone stale unseen. A thin shell over ClockExchange, which holds the rules;
// the dialog owns the port, the timers and the fields.
class TimeSettingDialog final : public QDialog, private ClockShell {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimeSettingDialog)

public:
    static constexpr int kSendId = 1, kCancelId = 2, kReceiveId = 3, kPcTimeId = 4;
    static constexpr int kWeekdayListId = 1001, kTimePickerId = 1031;
    // How long Send waits for its ten bytes to leave before the port is closed.
    static constexpr int kSendDrainMilliseconds = 2000;

    using PcClock = std::function<QDateTime()>;

    // The port opens here, as the dialog initialises; the clock gives today's
    // weekday, the time the picker runs with and what PC time sends.
    TimeSettingDialog(int baudRate, const AppSettings& settings, MessageBoxes& messages,
                      QWidget* parent = nullptr, PcClock pcClock = &QDateTime::currentDateTime);
    ~TimeSettingDialog() override;

    QComboBox* weekdayList() const { return m_weekdays; }
    QTimeEdit* timePicker() const { return m_time; }
    QPushButton* receiveButton() const { return m_receive; }
    QPushButton* sendButton() const { return m_send; }
    QPushButton* pcTimeButton() const { return m_pcTime; }
    QPushButton* cancelButton() const { return m_cancel; }
    // Whether the fields still run with the clock (no field changed by hand).
    bool fieldsRunning() const { return m_face.isRunning(); }
    // Why the port is not open, shown under the fields (empty while it is).
    QLabel* portStatus() const { return m_portStatus; }
    const SerialLink& port() const { return m_comm; }
    const ClockExchange& exchange() const { return m_exchange; }

    // Cancel, Esc and the close box end the exchange, which then closes the dialog.
    void reject() override;
    void done(int result) override;

Q_SIGNALS:
    // After Send or PC time, for the status bar: "Clock sent: Wednesday 07:05:09",
    // or why nothing was sent. The device never acknowledges a clock.
    void statusMessage(const QString& text);

private:
    // The exchange's calls (ClockShell).
    void write(std::span<const std::uint8_t> bytes) override;
    bool waitUntilWritten() override;
    void startTimer(int id, int milliseconds) override;
    void stopTimer(int id) override;
    PcTime pcTime() override;
    void showReply(const ClockReply& reply) override;
    void showMessage(const UserMessage& message) override;
    void finish(const ClockOutcome& outcome) override;

    void buildControls();
    void fillFields();
    void openPort(int baudRate);
    void send();
    // Shows the running clock in the fields, when they still run.
    void showRunningClock();
    // The fields shown as the running clock's start, from the reference now.
    void followFromFields();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showPortStatus(const QString& text);
    QTimer* timer(int id);

    SerialLink m_comm;
    MessageBoxes& m_messages;
    PcClock m_pcClock;
    std::array<QTimer, 2> m_timers; // ClockExchange's timer ids 1 and 2
    QComboBox* m_weekdays = nullptr;
    QTimeEdit* m_time = nullptr;
    QPushButton* m_receive = nullptr;
    QPushButton* m_send = nullptr;
    QPushButton* m_pcTime = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_portStatus = nullptr;
    ClockExchange m_exchange{*this};
    FollowingClock m_face;
    QTimer m_faceTimer;          // moves the running fields on
    bool m_showingClock = false; // the fields are being set by the clock, not the user
};

} // namespace qm530
