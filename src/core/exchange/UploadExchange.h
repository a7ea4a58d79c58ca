#pragma once

#include "core/exchange/BoxStates.h"
#include "core/exchange/ExchangeProgress.h"
#include "core/exchange/ExchangeShell.h"
#include "core/exchange/ReadFailure.h"
#include "core/protocol/ReplyBuffer.h"
#include "core/schedule/WeekTables.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace qm530 {

// Reads the ticked weekdays from the device, one read request and one image
// reply at a time, and replaces their tables with what arrives.
class UploadExchange final {
public:
    static constexpr int kProgressEnd = 60;
    static constexpr int kMaxResponseTicks = 10;
    static constexpr int kCountdownTicks = 10;

    UploadExchange(WeekTables& tables, UploadShell& shell);

    // After the dialog tried to open the port: shows "Serial Port Open Fail" when
    // it did not open, hides the countdown, prepares the progress bar and the boxes.
    void start(bool portOpened);
    // A box (never AllClear) was clicked and now has this state.
    void onBoxClicked(DeviceBox box, bool checked);
    // The receive step (Receive, Enter, and every response tick).
    void confirm();
    // Stops the exchange; ends at once with no box ticked, else after the countdown.
    void cancel();
    // Returns false for a timer id that is not the exchange's.
    bool tick(int id);
    // A chunk from the serial port; a complete reply is decoded at the next response tick.
    void receive(std::span<const std::uint8_t> chunk);
    // The port closed under the exchange: a read request waiting for its image
    // ends the exchange at once with "Communication error", after an image
    // that had already arrived is decoded; so does any later Receive.
    void lineLost();

    bool isChecked(DeviceBox box) const { return m_boxes.isChecked(box); }
    bool isReady() const { return m_ready; }
    bool isCountingDown() const { return m_countingDown; }
    std::optional<DialogResult> result() const { return m_result; }
    // True once a weekday table was replaced: the view reloads even after Cancel.
    bool replacedAnyWeekday() const { return m_replaced; }
    // Slots of the received images that were neither empty nor an event
    // (bits the program never writes), left out of the weekdays.
    std::size_t ignoredSlots() const { return m_ignoredSlots; }
    // Whether this weekday's table arrived whole and was replaced.
    bool replaced(Weekday day) const;
    // Why a weekday that was asked for was not replaced; nullopt when it was,
    // NotReached for one whose turn never came (or that was never ticked), and
    // Cancelled for any not read when the user cancelled.
    std::optional<ReadFailure> failure(Weekday day) const;

private:
    void startWeekday(Weekday day);
    void sendReadRequest();
    void responseTick();
    void stopResponseTimer();
    void endWithoutReply();
    void recordFailure(ReadFailure failure);
    void countdownTick();
    void decodeReply();
    void setChecked(DeviceBox box, bool checked);
    void end(DialogResult result);

    WeekTables& m_tables;
    UploadShell& m_shell;
    BoxStates m_boxes;
    ExchangeProgress m_progress{m_shell, kProgressEnd};
    ReplyBuffer m_reply;
    std::vector<std::uint8_t> m_receivedImage; // the complete reply without its leading bytes
    bool m_ready = true;
    bool m_awaitingReply = false;
    bool m_lineLost = false;
    bool m_replyComplete = false;
    bool m_countingDown = false;
    bool m_replaced = false;
    std::vector<Weekday> m_replacedWeekdays;
    std::vector<std::pair<Weekday, ReadFailure>> m_failures;
    bool m_portOpened = true;
    bool m_cancelled = false;
    bool m_inResponseTick = false; // a modal message inside a tick holds later ticks off
    char m_letter = 'B';
    int m_responseTicks = 0;
    int m_countdownTicks = 0;
    std::size_t m_ignoredSlots = 0;
    std::optional<DialogResult> m_result;
};

} // namespace qm530
