/*
 * Runs exchanges with the device over a serial link and turns their outcome into an optional
 * Failure, where nullopt means success. A run opens the link, connects a TerminalShell to a
 * download or upload exchange, selects boxes, confirms and lets the shell run. The exchange does
 * the protocol work and the shell records what happened. Afterwards that record is read in a fixed
 * order: a lost line, then the messages shown, then the dialog result, and the first that tells of
 * a failure supplies the text.
 */
#include "cli/DeviceSession.h"

#include "cli/TerminalShell.h"
#include "core/exchange/DownloadExchange.h"
#include "core/exchange/UploadExchange.h"
#include "core/exchange/WeekdayComparison.h"
#include "core/protocol/DeviceMessages.h"

#include <algorithm>
#include <memory>

namespace qm530::cli {

namespace {

// The response time in whole seconds, used only in failure texts. Multiplying before dividing
// keeps fractions of the interval: 10 ticks of 1500 ms would give 15, while dividing first would
// give 10.
constexpr int kResponseSeconds =
    (DownloadExchange::kMaxResponseTicks + 1) * kResponseInterval / 1000;

// A transfer without a weekday in flight is named as ALL Clear.
std::string nameOf(std::optional<Weekday> day) {
    return day ? std::string(weekdayName(*day)) : std::string("ALL Clear");
}

// "Monday–Tuesday reached the device before." for the weekdays done before the failing one.
std::string doneBefore(const TerminalShell& shell, const char* what) {
    // Works on a copy of the started weekdays, whose last one is the one that failed. If Monday,
    // Tuesday and Wednesday were started, Monday and Tuesday are left; if only Monday was, nothing
    // is left and the text is empty. The leading blank lets callers append the result to a
    // finished sentence.
    std::vector<Weekday> done = shell.started();
    if (!done.empty())
        done.pop_back();
    if (done.empty())
        return {};
    return " " + weekdayListText(done) + " " + what + " before.";
}

// A template, because both exchange classes offer tick, receive and lineLost. The handlers hold
// the exchange by reference, so it has to live until shell.run() has returned.
template <class Exchange> void attach(TerminalShell& shell, Exchange& exchange) {
    shell.attach([&exchange](int id) { exchange.tick(id); },
                 [&exchange](std::span<const std::uint8_t> chunk) { exchange.receive(chunk); },
                 [&exchange] { exchange.lineLost(); });
}

} // namespace

// The link asks for its path through this callback, which ignores the number it is given and
// always answers with the session's path. It captures this, so a copied or moved session would
// leave the link asking the old object.
DeviceSession::DeviceSession(QString portPath, int baud, ProgressReporter& progress)
    : m_portPath(std::move(portPath))
    , m_baud(baud)
    , m_progress(progress)
    , m_link([this](int) { return m_portPath; }) {}

std::optional<Failure> DeviceSession::open() {
    m_link.configure(1, static_cast<std::uint32_t>(m_baud));
    if (m_link.open(&m_link))
        return std::nullopt;
    return Failure{ExitStatus::PortError, serialPortOpenFailMessage().text,
                   m_link.failureReason().toStdString()};
}

// Gives a reason such as "/dev/ttyS0 was closed: the line went away during Wednesday.
// Monday–Tuesday arrived before." doneVerb supplies "arrived" for an upload and "reached the
// device" for a download.
Failure DeviceSession::lineLostFailure(const TerminalShell& shell, const std::string& message,
                                       const char* doneVerb) const {
    return Failure{ExitStatus::DeviceError, message,
                   m_portPath.toStdString() + " was closed: the line went away during " +
                       nameOf(shell.weekdayInFlight()) + "." + doneBefore(shell, doneVerb)};
}

std::optional<Failure> DeviceSession::download(const WeekTables& tables,
                                               const std::vector<Weekday>& days) {
    std::vector<DeviceBox> boxes;
    for (Weekday day : days)
        boxes.push_back(boxOf(day));
    return runDownload(tables, boxes);
}

// Clearing is a download of empty tables with the ALL Clear box in place of weekday boxes, so it
// shares the checks of a normal download. The tables live until runDownload has returned.
std::optional<Failure> DeviceSession::clearAll() {
    const auto empty = std::make_unique<WeekTables>();
    return runDownload(*empty, {DeviceBox::AllClear});
}

std::optional<Failure> DeviceSession::runDownload(const WeekTables& tables,
                                                  const std::vector<DeviceBox>& boxes) {
    if (auto failed = open())
        return failed;
    TerminalShell shell(m_link, m_progress);
    DownloadExchange exchange(tables, shell);
    // The handlers are attached before start, so no tick or received data can come before there is
    // an exchange to take it. Boxes are then selected between start and confirm.
    attach(shell, exchange);
    exchange.start(true);
    for (DeviceBox box : boxes)
        exchange.onBoxClicked(box, true);
    exchange.confirm();
    shell.run();

    // Checked first, so a line that went away is reported as such even if the exchange also showed
    // a message.
    if (shell.lineLost())
        return lineLostFailure(shell, makeNoResponseMessage().text, "reached the device");
    // ALL Clear names the device's table in flight, a weekday run the weekday.
    const std::string inFlight = shell.weekdayInFlight()
                                     ? std::string(weekdayName(*shell.weekdayInFlight()))
                                     : "table " + std::string(1, exchange.deviceLetter());
    // The first message that matches either case decides; others are passed over. A refusal and a
    // missing acknowledgement both name what was in flight and the weekdays done before it.
    for (const ShownMessage& shown : shell.messages()) {
        if (shown.message == failedMessage())
            return Failure{ExitStatus::DeviceError, shown.message.text,
                           "the device refused " + inFlight + "." +
                               doneBefore(shell, "reached the device")};
        if (shown.message == makeNoResponseMessage())
            return Failure{ExitStatus::DeviceError, shown.message.text,
                           "no acknowledgement for " + inFlight + " within " +
                               std::to_string(kResponseSeconds) + " s." +
                               doneBefore(shell, "reached the device")};
    }
    // Catches a run that ended without OK and without one of the messages above, so it cannot pass
    // for success.
    if (shell.result() != DialogResult::OK)
        return Failure{ExitStatus::DeviceError, communicationErrorMessage().text,
                       "the transfer stopped."};
    return std::nullopt;
}

// The exchange works directly on the caller's tables, so after a failure they must not be taken
// for a complete week.
std::optional<Failure> DeviceSession::upload(WeekTables& tables, const std::vector<Weekday>& days) {
    if (auto failed = open())
        return failed;
    TerminalShell shell(m_link, m_progress);
    UploadExchange exchange(tables, shell);
    attach(shell, exchange);
    exchange.start(true);
    for (Weekday day : days)
        exchange.onBoxClicked(boxOf(day), true);
    exchange.confirm();
    shell.run();

    if (shell.lineLost())
        return lineLostFailure(shell, communicationErrorMessage().text, "arrived");
    // Weekdays with a line error are collected, so that one failure can name them all. A
    // communication error returns at once and so takes precedence, even over damaged weekdays
    // found before it.
    std::vector<Weekday> damaged;
    for (const ShownMessage& shown : shell.messages()) {
        if (shown.message == communicationErrorMessage())
            return Failure{ExitStatus::DeviceError, shown.message.text,
                           "no complete image of " + nameOf(shown.weekday) + " within " +
                               std::to_string(kResponseSeconds) + " s."};
        // The message counts only with a weekday attached, as the failure text has to name one.
        if (shown.message == lineErrorMessage() && shown.weekday)
            damaged.push_back(*shown.weekday);
    }
    if (!damaged.empty())
        return Failure{ExitStatus::DeviceError, lineErrorMessage().text,
                       "the image of " + weekdayListText(damaged) + " arrived damaged or short."};
    // Reached when no message explained the outcome; a run that did not end with OK is still a
    // failure.
    if (shell.result() != DialogResult::OK)
        return Failure{ExitStatus::DeviceError, communicationErrorMessage().text,
                       "the transfer stopped."};
    return std::nullopt;
}

} // namespace qm530::cli
