/*
 * Sends schedule frames for the ticked boxes, one at a time, polling for the answer on a timer.
 * confirm starts a frame only while m_ready is set; sending clears it, and the response tick that
 * finds the acknowledgement sets it again and calls confirm for the next one. Boxes are unticked
 * as their work is done, so the ticks themselves are the queue. Once m_result is set, clicks,
 * ticks, Send and Cancel do nothing.
 */
#include "core/exchange/DownloadExchange.h"

#include "core/protocol/DeviceMessages.h"

namespace qm530 {

namespace {
constexpr std::array kDownloadBoxes{DeviceBox::Monday,   DeviceBox::Tuesday, DeviceBox::Wednesday,
                                    DeviceBox::Thursday, DeviceBox::Friday,  DeviceBox::Saturday,
                                    DeviceBox::Sunday,   DeviceBox::Weekly,  DeviceBox::AllClear};
// An ALL Clear run goes from 'A' to 'H', one letter for each of the eight tables.
constexpr char kLastAllClearLetter = 'H';
} // namespace

// Both references are kept, so the tables and the shell must outlive the exchange.
DownloadExchange::DownloadExchange(const WeekTables& tables, ExchangeShell& shell)
    : m_tables(tables)
    , m_shell(shell) {}

void DownloadExchange::start(bool portOpened) {
    if (!portOpened)
        m_shell.showMessage(serialPortOpenFailMessage());
    m_reply.reset();
    m_ready = true;
    m_responseTicks = 0;
    m_progress.prepare();
    for (DeviceBox box : kDownloadBoxes)
        m_shell.setBoxPicture(box, BoxPicture::NormalDownHover);
}

void DownloadExchange::onBoxClicked(DeviceBox box, bool checked) {
    if (m_result)
        return;
    // The dialog already shows the clicked box's state, so only the model is updated here; boxes
    // changed as a consequence go through setChecked, which updates both.
    m_boxes.setChecked(box, checked);
    switch (box) {
    case DeviceBox::AllClear:
        if (checked) {
            // Each ALL Clear run has to begin at the first table; later letters come from
            // responseTick.
            m_letter = 'A';
            for (Weekday day : kAllWeekdays)
                setChecked(boxOf(day), false);
            setChecked(DeviceBox::Weekly, false);
        }
        break;
    case DeviceBox::Weekly:
        for (Weekday day : kAllWeekdays)
            setChecked(boxOf(day), checked);
        if (checked)
            setChecked(DeviceBox::AllClear, false);
        break;
    default:
        // Ticking the seventh weekday also ticks Weekly, and unticking one of them clears it. ALL
        // Clear goes off on either kind of click, which keeps it from being ticked together with
        // weekdays.
        setChecked(DeviceBox::Weekly, m_boxes.allWeekdaysChecked());
        setChecked(DeviceBox::AllClear, false);
        break;
    }
}

void DownloadExchange::confirm() {
    if (m_result)
        return;
    const bool anyChecked = m_boxes.isChecked(DeviceBox::AllClear) ||
                            m_boxes.isChecked(DeviceBox::Weekly) || m_boxes.anyWeekdayChecked();
    if (!anyChecked)
        return;
    for (DeviceBox box : kDownloadBoxes) {
        if (m_boxes.isChecked(box))
            m_shell.setBoxPicture(box, BoxPicture::CheckMarkOnly);
    }
    if (m_ready && m_lineLost) {
        endWithoutResponse();
        return;
    }
    // While a frame is unanswered this is skipped, so the calls from each response tick cannot
    // send a second frame over the first.
    if (m_ready) {
        if (m_boxes.isChecked(DeviceBox::AllClear))
            startAllClear();
        else if (const auto day = m_boxes.firstCheckedWeekday())
            startWeekday(*day);
    }
    m_shell.setBoxesEnabled(false);
}

void DownloadExchange::cancel() {
    if (m_result)
        return;
    stopResponseTimer();
    m_shell.stopTimer(kProgressTimer);
    end(DialogResult::Cancel);
}

bool DownloadExchange::tick(int id) {
    if (id == kResponseTimer) {
        // Messages are modal; a tick delivered while one is open is dropped.
        if (!m_result && !m_inResponseTick) {
            m_inResponseTick = true;
            responseTick();
            m_inResponseTick = false;
        }
        return true;
    }
    if (id == kProgressTimer) {
        if (!m_result)
            m_progress.tick();
        return true;
    }
    return false;
}

void DownloadExchange::receive(std::span<const std::uint8_t> chunk) {
    m_reply.append(chunk);
}

void DownloadExchange::lineLost() {
    if (m_result || m_lineLost)
        return;
    m_lineLost = true;
    // Inside a tick (a modal message is open) the tick itself goes on from here.
    if (!m_awaitingReply || m_inResponseTick)
        return;
    // An answer that came before the line went is still taken; the next frame
    // (or the wait for this one) then ends the exchange.
    tick(kResponseTimer);
    if (!m_result && m_awaitingReply)
        endWithoutResponse();
}

void DownloadExchange::startWeekday(Weekday day) {
    const DeviceBox box = boxOf(day);
    // Unticked at sending, so that the next confirm picks the following weekday and an empty set
    // of ticks means nothing is left to send.
    setChecked(box, false);
    // Noted at sending, not at acknowledgement: after a failed exchange the list can hold a
    // weekday the device never confirmed.
    m_sentWeekdays.push_back(day);
    m_shell.setBoxPicture(box, BoxPicture::TransferMark);
    m_letter = qm530::deviceLetter(day);
    m_image.clear();
    m_image.loadWeekday(m_tables.weekday(day));
    buildFrames();
    m_shell.startTimer(kProgressTimer, kProgressInterval);
    sendImage();
}

// Called once per letter. The box stays ticked until 'H' is acknowledged, and the bar is not
// rewound between letters: 55 steps of 800 ms span 44 seconds, against 5.5 seconds for one
// weekday.
void DownloadExchange::startAllClear() {
    m_shell.setBoxPicture(DeviceBox::AllClear, BoxPicture::TransferMark);
    m_image.clear();
    m_shell.startTimer(kProgressTimer, kAllClearProgressInterval);
    buildFrames();
    sendImage();
}

// The expected answers depend on m_letter, so this must run after the letter is set and before the
// frame is written.
void DownloadExchange::buildFrames() {
    m_ready = false;
    m_expectedAck = acknowledgement(m_letter);
    m_expectedRefusal = refusal(m_letter);
}

void DownloadExchange::sendImage() {
    m_awaitingReply = true;
    m_shell.startTimer(kResponseTimer, kResponseInterval);
    m_shell.write(scheduleFrame(m_letter, m_image.image()));
}

void DownloadExchange::responseTick() {
    ++m_responseTicks;
    const auto reply = m_reply.text();
    if (isReply(reply, m_expectedAck)) {
        m_ready = true;
        m_responseTicks = 0;
        // Weekly is left out of this test because it may still be ticked after its weekdays have
        // all been sent.
        if (!m_boxes.anyWeekdayChecked() && !m_boxes.isChecked(DeviceBox::AllClear)) {
            stopResponseTimer();
            m_shell.stopTimer(kProgressTimer);
            m_progress.showEnd();
            m_completed = true;
            if (m_announceCompletion)
                m_shell.showMessage(downloadingCompleteMessage());
            end(DialogResult::OK);
            return;
        }
        if (m_boxes.isChecked(DeviceBox::AllClear)) {
            // Unticking comes after the completion test above, so the run completes on a later
            // tick that matches the acknowledgement of 'H' again.
            if (m_letter == kLastAllClearLetter)
                setChecked(DeviceBox::AllClear, false);
            else
                ++m_letter;
        } else {
            m_progress.rewind();
        }
    } else if (isReply(reply, m_expectedRefusal)) {
        stopResponseTimer();
        m_shell.stopTimer(kProgressTimer);
        m_progress.showEnd();
        m_reply.reset();
        m_responseTicks = 0;
        m_shell.showMessage(failedMessage());
    }
    // The count restarts at each acknowledgement, so a frame gets 10 ticks and the 11th without an
    // answer, about 11 seconds after sending, ends the exchange.
    if (m_responseTicks > kMaxResponseTicks) {
        endWithoutResponse();
        return;
    }
    confirm();
}

// The flag and the timer go together: lineLost reads m_awaitingReply to tell whether a frame is
// still waiting.
void DownloadExchange::stopResponseTimer() {
    m_awaitingReply = false;
    m_shell.stopTimer(kResponseTimer);
}

void DownloadExchange::endWithoutResponse() {
    stopResponseTimer();
    m_shell.showMessage(makeNoResponseMessage());
    m_shell.stopTimer(kProgressTimer);
    m_progress.showEnd();
    // The result is OK here as well as on success; completed() tells the two apart.
    end(DialogResult::OK);
}

void DownloadExchange::setChecked(DeviceBox box, bool checked) {
    m_boxes.setChecked(box, checked);
    m_shell.setBoxChecked(box, checked);
}

void DownloadExchange::end(DialogResult result) {
    // Set before the shell is called, so that handlers run from endDialog already find the
    // exchange over.
    m_result = result;
    m_shell.endDialog(result);
}

} // namespace qm530
