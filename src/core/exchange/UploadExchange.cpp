/*
 * Reads the ticked weekdays from the device into the week tables, one request at a time. confirm
 * unticks the first ticked weekday and asks for it, receive sets a complete image aside, and the
 * next response tick decodes it and calls confirm for the following one. A damaged image is
 * recorded and the upload moves on, so earlier weekdays stay replaced and failure() explains the
 * others afterwards. Cancelling with boxes still ticked goes through a countdown before the dialog
 * ends.
 */
#include "core/exchange/UploadExchange.h"

#include <algorithm>

#include "core/protocol/DecodeTransferImage.h"
#include "core/protocol/DeviceFrames.h"
#include "core/protocol/DeviceMessages.h"

#include <array>
#include <string>

namespace qm530 {

namespace {
constexpr std::array kUploadBoxes{DeviceBox::Monday,   DeviceBox::Tuesday, DeviceBox::Wednesday,
                                  DeviceBox::Thursday, DeviceBox::Friday,  DeviceBox::Saturday,
                                  DeviceBox::Sunday,   DeviceBox::Weekly};

const std::string kCountdownStart = "wait please..";

// For example "wait please.. 3sec".
std::string countdownText(int secondsLeft) {
    return kCountdownStart + " " + std::to_string(secondsLeft) + "sec";
}
} // namespace

// The tables are written to during the upload, and both references must outlive the exchange.
UploadExchange::UploadExchange(WeekTables& tables, UploadShell& shell)
    : m_tables(tables)
    , m_shell(shell) {}

void UploadExchange::start(bool portOpened) {
    // Kept so that a request that later goes unanswered is put down to the port and not to the
    // device.
    m_portOpened = portOpened;
    if (!portOpened)
        m_shell.showMessage(serialPortOpenFailMessage());
    m_reply.reset();
    m_ready = true;
    m_replyComplete = false;
    m_responseTicks = 0;
    m_countdownTicks = 0;
    m_shell.setCountdownVisible(false);
    m_progress.prepare();
    for (DeviceBox box : kUploadBoxes)
        m_shell.setBoxPicture(box, BoxPicture::NormalDownHover);
}

void UploadExchange::onBoxClicked(DeviceBox box, bool checked) {
    if (m_result || box == DeviceBox::AllClear)
        return;
    m_boxes.setChecked(box, checked);
    if (box == DeviceBox::Weekly) {
        for (Weekday day : kAllWeekdays)
            setChecked(boxOf(day), checked);
    } else {
        // Weekly follows the weekdays: it is ticked exactly when all seven are.
        setChecked(DeviceBox::Weekly, m_boxes.allWeekdaysChecked());
    }
}

void UploadExchange::confirm() {
    // A countdown has cancelled the exchange: nothing new starts, so nothing
    // received meanwhile is decoded.
    if (m_result || m_countingDown)
        return;
    if (!m_boxes.isChecked(DeviceBox::Weekly) && !m_boxes.anyWeekdayChecked())
        return;
    for (DeviceBox box : kUploadBoxes) {
        if (m_boxes.isChecked(box))
            m_shell.setBoxPicture(box, BoxPicture::CheckMarkOnly);
    }
    if (m_ready && m_lineLost) {
        endWithoutReply();
        return;
    }
    // One request at a time: while m_ready is false the calls from the response ticks send
    // nothing.
    if (m_ready) {
        if (const auto day = m_boxes.firstCheckedWeekday())
            startWeekday(*day);
    }
    m_shell.setBoxesEnabled(false);
}

void UploadExchange::cancel() {
    if (m_result)
        return;
    // From here on, failure() reports weekdays that were neither read nor recorded as failed as
    // Cancelled instead of NotReached.
    m_cancelled = true;
    m_responseTicks = 0;
    m_ready = true;
    // A reply that was complete but not yet decoded is dropped, so its weekday keeps its table.
    m_replyComplete = false;
    m_progress.resetTicks();
    stopResponseTimer();
    m_shell.stopTimer(kProgressTimer);
    // The weekday being read was unticked when it was requested, so it does not count here:
    // cancelling during the last one can end the dialog at once.
    const bool anyChecked = m_boxes.isChecked(DeviceBox::Weekly) || m_boxes.anyWeekdayChecked();
    if (!anyChecked) {
        end(DialogResult::Cancel);
        return;
    }
    m_countdownTicks = 0;
    m_countingDown = true;
    m_shell.setCountdownText(kCountdownStart);
    m_shell.setCountdownVisible(true);
    m_shell.startTimer(kCountdownTimer, kCountdownInterval);
}

bool UploadExchange::tick(int id) {
    switch (id) {
    case kResponseTimer:
        // "Line Error" is modal; a tick delivered while it is open must not
        // advance the upload behind the user's back.
        if (!m_result && !m_inResponseTick) {
            m_inResponseTick = true;
            responseTick();
            m_inResponseTick = false;
        }
        return true;
    case kProgressTimer:
        if (!m_result)
            m_progress.tick();
        return true;
    case kCountdownTimer:
        if (!m_result)
            countdownTick();
        return true;
    default:
        return false;
    }
}

// Only collects: decoding waits for the response tick, so a "Line Error" message is not opened
// from the port's handler.
void UploadExchange::receive(std::span<const std::uint8_t> chunk) {
    if (!m_reply.append(chunk))
        return;
    // Kept apart from the buffer: bytes arriving before the next tick must not
    // overwrite the reply that tick decodes.
    const auto image = imageOfReply(m_reply.text());
    m_receivedImage.assign(image.begin(), image.end());
    m_replyComplete = true;
}

void UploadExchange::lineLost() {
    if (m_result || m_lineLost)
        return;
    m_lineLost = true;
    // Inside a tick ("Line Error" is open) the tick itself goes on from here.
    if (!m_awaitingReply || m_inResponseTick)
        return;
    // Say Monday's image is complete and Tuesday is still ticked: the tick stores Monday, then
    // confirm finds the line gone and ends the exchange, leaving Tuesday as NotReached.
    if (m_replyComplete)
        tick(kResponseTimer); // decodes it; the next request then ends the exchange
    if (!m_result && m_awaitingReply)
        endWithoutReply();
}

void UploadExchange::startWeekday(Weekday day) {
    const DeviceBox box = boxOf(day);
    // Unticked at the request, so the next confirm moves on to the following weekday whether this
    // one arrives intact or damaged.
    setChecked(box, false);
    m_shell.setBoxPicture(box, BoxPicture::TransferMark);
    m_shell.startTimer(kProgressTimer, kProgressInterval);
    m_letter = deviceLetter(day);
    m_ready = false;
    sendReadRequest();
}

void UploadExchange::sendReadRequest() {
    // Set before the write, so that a line lost from here on ends the exchange instead of leaving
    // it waiting.
    m_awaitingReply = true;
    m_shell.startTimer(kResponseTimer, kResponseInterval);
    m_shell.write(readRequest(m_letter));
}

void UploadExchange::responseTick() {
    ++m_responseTicks;
    if (m_replyComplete) {
        m_responseTicks = 0;
        // Set before decoding and whatever its outcome: a damaged image is not asked for again.
        m_ready = true;
        m_replyComplete = false;
        decodeReply();
        // Only the weekdays are looked at, as Weekly may stay ticked. Completion means every
        // ticked weekday had its turn, not that each was read intact.
        if (!m_boxes.anyWeekdayChecked()) {
            stopResponseTimer();
            m_shell.stopTimer(kProgressTimer);
            m_progress.showEnd();
            m_shell.showMessage(withIgnoredSlots(uploadingCompleteMessage(), m_ignoredSlots));
            end(DialogResult::OK);
            return;
        }
        // Stops the progress timer too; startWeekday starts it again for the next weekday.
        m_progress.rewind();
    }
    // Reached on the tick after kMaxResponseTicks ticks without a complete reply; each complete
    // reply restarts the count.
    if (m_responseTicks > kMaxResponseTicks) {
        endWithoutReply();
        return;
    }
    confirm();
}

void UploadExchange::stopResponseTimer() {
    m_awaitingReply = false;
    m_shell.stopTimer(kResponseTimer);
}

void UploadExchange::endWithoutReply() {
    // The request in flight (none when a Receive came after the line went).
    if (!m_ready)
        recordFailure(!m_portOpened ? ReadFailure::PortClosed
                      : m_lineLost  ? ReadFailure::LineLost
                                    : ReadFailure::NoReply);
    // Stopped before the modal message, so that no response tick arrives while it is open.
    stopResponseTimer();
    m_shell.stopTimer(kProgressTimer);
    m_progress.showEnd();
    m_shell.showMessage(withIgnoredSlots(communicationErrorMessage(), m_ignoredSlots));
    end(DialogResult::OK);
}

void UploadExchange::countdownTick() {
    ++m_countdownTicks;
    // Tick n shows kCountdownTicks minus n, so "0sec" stands for one full interval before the next
    // tick ends the dialog.
    if (m_countdownTicks > kCountdownTicks) {
        m_shell.stopTimer(kCountdownTimer);
        m_countdownTicks = 0;
        m_countingDown = false;
        end(DialogResult::Cancel);
        return;
    }
    m_shell.setCountdownText(countdownText(kCountdownTicks - m_countdownTicks));
}

// A stored weekday has no failure, even if one was also recorded. Next comes the recorded reason,
// and only then the general one for weekdays whose turn never finished.
std::optional<ReadFailure> UploadExchange::failure(Weekday day) const {
    if (replaced(day))
        return std::nullopt;
    const auto found = std::find_if(m_failures.begin(), m_failures.end(),
                                    [day](const auto& failed) { return failed.first == day; });
    if (found != m_failures.end())
        return found->second;
    return m_cancelled ? ReadFailure::Cancelled : ReadFailure::NotReached;
}

void UploadExchange::recordFailure(ReadFailure failure) {
    // A letter that stands for no weekday is not recorded.
    if (const std::optional<Weekday> day = weekdayFromDeviceLetter(m_letter))
        m_failures.emplace_back(*day, failure);
}

bool UploadExchange::replaced(Weekday day) const {
    return std::find(m_replacedWeekdays.begin(), m_replacedWeekdays.end(), day) !=
           m_replacedWeekdays.end();
}

// Decodes into the tables under the letter last requested, so it must run before confirm moves
// m_letter on. A returned message means the image was rejected.
void UploadExchange::decodeReply() {
    std::size_t ignored = 0;
    if (const auto message = decodeTransferImage(m_receivedImage, m_letter, m_tables, &ignored)) {
        recordFailure(ReadFailure::Damaged);
        m_shell.showMessage(*message);
    } else {
        m_replaced = true;
        if (const std::optional<Weekday> day = weekdayFromDeviceLetter(m_letter))
            m_replacedWeekdays.push_back(*day);
    }
    // Added up over the whole upload, damaged images included, and reported once in the closing
    // message.
    m_ignoredSlots += ignored;
}

void UploadExchange::setChecked(DeviceBox box, bool checked) {
    m_boxes.setChecked(box, checked);
    m_shell.setBoxChecked(box, checked);
}

void UploadExchange::end(DialogResult result) {
    // Set first, so that ticks or clicks delivered while the dialog closes are ignored.
    m_result = result;
    m_shell.endDialog(result);
}

} // namespace qm530
