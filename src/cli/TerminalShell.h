#pragma once

#include "adapters/serial/SerialLink.h"
#include "cli/ProgressReporter.h"
#include "core/exchange/ExchangeShell.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qm530::cli {

// A message an exchange showed, with the weekday it was busy with.
struct ShownMessage {
    UserMessage message;
    std::optional<Weekday> weekday; // nullopt: no weekday in flight (ALL Clear)
};

// The exchanges' dialog, for a terminal: the serial link, the three exchange
// timers, progress on standard error instead of a bar and check boxes, and
// messages recorded instead of shown (nobody is there to close them). run()
// spins the event loop until the exchange ends it or stop() does.
class TerminalShell final : public QObject, public UploadShell {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminalShell)

public:
    using TickHandler = std::function<void(int id)>;
    using DataHandler = std::function<void(std::span<const std::uint8_t>)>;
    using LineLostHandler = std::function<void()>;

    TerminalShell(SerialLink& link, ProgressReporter& progress);
    ~TerminalShell() override;

    // The exchange behind this shell; called for timer ticks, received chunks
    // and a line that went away.
    void attach(TickHandler tick, DataHandler data, LineLostHandler lineLost);
    // Runs until endDialog() or stop().
    void run();
    // Ends the run at once, for what a terminal cannot wait out (a refusal
    // waits for Cancel; a line that went away answers nothing).
    void stop();

    std::optional<DialogResult> result() const { return m_result; }
    const std::vector<ShownMessage>& messages() const { return m_messages; }
    bool lineLost() const { return m_lineLost; }
    // The weekdays whose transfer started, in order.
    const std::vector<Weekday>& started() const { return m_started; }
    std::optional<Weekday> weekdayInFlight() const { return m_inFlight; }

    // ExchangeShell
    void write(std::span<const std::uint8_t> bytes) override;
    void startTimer(int id, int milliseconds) override;
    void stopTimer(int id) override;
    void setProgressRange(int, int) override {}
    void setProgress(int position) override;
    void setBoxPicture(DeviceBox box, BoxPicture picture) override;
    void setBoxChecked(DeviceBox, bool) override {}
    void setBoxesEnabled(bool) override {}
    void showMessage(const UserMessage& message) override;
    void endDialog(DialogResult result) override;
    // UploadShell: the cancel countdown, which a terminal never starts.
    void setCountdownVisible(bool) override {}
    void setCountdownText(const std::string&) override {}

private:
    void stopAllTimers();
    void received(std::span<const std::uint8_t> chunk);
    std::string partLabel() const;

    SerialLink& m_link;
    ProgressReporter& m_progress;
    std::array<QTimer, 3> m_timers;
    QEventLoop m_loop;
    TickHandler m_tick;
    DataHandler m_data;
    LineLostHandler m_lineLostHandler;
    std::optional<DialogResult> m_result;
    std::vector<ShownMessage> m_messages;
    std::vector<Weekday> m_started;
    std::optional<Weekday> m_inFlight;
    bool m_allClear = false;
    int m_framesWritten = 0;
    bool m_running = false;
    bool m_stopped = false;
    bool m_lineLost = false;
    bool m_sending = false;    // a schedule frame is on its way (else an image is awaited)
    QElapsedTimer m_sentAt;    // when the schedule frame was handed to the port
    std::size_t m_bytesIn = 0; // of the reply awaited
};

} // namespace qm530::cli
