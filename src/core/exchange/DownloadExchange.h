#pragma once

#include "core/exchange/BoxStates.h"
#include "core/exchange/ExchangeProgress.h"
#include "core/exchange/ExchangeShell.h"
#include "core/protocol/DeviceFrames.h"
#include "core/protocol/ReplyBuffer.h"
#include "core/protocol/TransferImage.h"
#include "core/schedule/WeekTables.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qm530 {

// Sends the ticked weekdays (or the empty image to all eight device tables for
// ALL Clear) one schedule frame at a time, each acknowledged before the next.
// Driven by the dialog's handlers; everything visible goes through the shell.
class DownloadExchange final {
public:
    static constexpr int kProgressEnd = 55;
    static constexpr int kMaxResponseTicks = 10;

    DownloadExchange(const WeekTables& tables, ExchangeShell& shell);

    // After the dialog tried to open the port: shows "Serial Port Open Fail" when
    // it did not open, then prepares the progress bar and the boxes.
    void start(bool portOpened);
    // A box was clicked and now has this state; applies the box rules.
    void onBoxClicked(DeviceBox box, bool checked);
    // The send step (Send, Enter, and every response tick).
    void confirm();
    // Stops both timers and ends with Cancel; nothing is sent.
    void cancel();
    // Returns false for a timer id that is not the exchange's.
    bool tick(int id);
    // A chunk from the serial port; examined at the next response tick.
    void receive(std::span<const std::uint8_t> chunk);
    // The port closed under the exchange: a frame waiting for its answer ends
    // the exchange at once with "Make no Response", after what had already
    // arrived is looked at; so does any later Send.
    void lineLost();

    // With a read-back to follow, "Downloading complete" is not shown: the
    // read-back's verdict is the one result. On by default.
    void setAnnounceCompletion(bool announce) { m_announceCompletion = announce; }

    bool isChecked(DeviceBox box) const { return m_boxes.isChecked(box); }
    bool isReady() const { return m_ready; }
    char deviceLetter() const { return m_letter; }
    std::optional<DialogResult> result() const { return m_result; }
    // True once "Downloading complete": every weekday sent was acknowledged.
    bool completed() const { return m_completed; }
    // The weekdays sent, in the order sent (none for ALL Clear).
    const std::vector<Weekday>& sentWeekdays() const { return m_sentWeekdays; }

private:
    void startWeekday(Weekday day);
    void startAllClear();
    void buildFrames();
    void sendImage();
    void responseTick();
    void stopResponseTimer();
    void endWithoutResponse();
    void setChecked(DeviceBox box, bool checked);
    void end(DialogResult result);

    const WeekTables& m_tables;
    ExchangeShell& m_shell;
    BoxStates m_boxes;
    ExchangeProgress m_progress{m_shell, kProgressEnd};
    TransferImage m_image;
    ReplyBuffer m_reply;
    ShortFrame m_expectedAck{};
    ShortFrame m_expectedRefusal{};
    bool m_ready = true;
    bool m_awaitingReply = false;
    bool m_lineLost = false;
    char m_letter = 'A';
    int m_responseTicks = 0;
    bool m_inResponseTick = false; // a modal message inside a tick holds later ticks off
    std::optional<DialogResult> m_result;
    bool m_completed = false;
    bool m_announceCompletion = true;
    std::vector<Weekday> m_sentWeekdays;
};

} // namespace qm530
