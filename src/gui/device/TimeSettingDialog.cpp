/*
 * Shows a weekday and a time that run with the PC clock, and passes clicks, received bytes and
 * timer ticks to ClockExchange, which calls back to write, start timers, show a reply or finish.
 * m_face holds the running value; m_faceTimer copies it into the fields until the user edits one.
 * m_showingClock tells the dialog's own field changes from the user's. Every exchange that ends
 * goes through finish() to done(), which stops the exchange's timers and closes the port.
 */
#include "gui/device/TimeSettingDialog.h"

#include "adapters/settings/AppSettings.h"
#include "gui/widgets/DialogFocus.h"
#include "gui/widgets/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// In the device's order: the position is the device letter minus 'A'.
constexpr std::array<const char16_t*, 7> kWeekdayEntries{
    u" Sunday", u" Monday", u" Tuesday", u" Wednesday", u" Thursday", u" Friday", u" Saturday",
};

// The result is also the combo box index, because the entries are inserted in device order: letter
// 'C' gives 2, the Tuesday entry.
int positionOf(Weekday day) {
    return deviceLetter(day) - 'A';
}

// The weekday an entry's text stands for; Sunday when the text is none of them.
Weekday weekdayOfEntry(const QString& text) {
    // The leading space is part of the text compared, so "Monday" without it would match no entry.
    for (std::size_t i = 0; i < kWeekdayEntries.size(); ++i) {
        if (text == QStringView(kWeekdayEntries[i]))
            return *weekdayFromDeviceLetter(static_cast<char>('A' + i));
    }
    return Weekday::Sunday;
}

// The picker's sections filled with digits and Tab: a section that typing has
// filled moves on by itself, and the Tab after it must not move on again
// ("07" Tab "05" Tab "09" is 07:05:09, not the seconds after the hour).
class TypedTimeEdit final : public QTimeEdit {
public:
    using QTimeEdit::QTimeEdit;

protected:
    // The base class handles the key first. If a digit key leaves a different section current,
    // typing has filled the old one: the "7" of "07" moves from hours to minutes and sets the
    // mark.
    void keyPressEvent(QKeyEvent* event) override {
        const int before = currentSectionIndex();
        QTimeEdit::keyPressEvent(event);
        const bool digit = !event->text().isEmpty() && event->text()[0].isDigit();
        m_movedOnByTyping = digit && currentSectionIndex() != before;
    }
    bool focusNextPrevChild(bool next) override {
        // Returning true tells Qt that the Tab is dealt with, so the section reached by typing
        // stays current. The mark is used up here, and a second Tab moves on normally.
        if (next && m_movedOnByTyping) {
            m_movedOnByTyping = false;
            return true;
        }
        m_movedOnByTyping = false;
        return QTimeEdit::focusNextPrevChild(next);
    }
    // Without this reset, a mark left from an earlier visit could swallow the first Tab after the
    // field gets the focus back.
    void focusOutEvent(QFocusEvent* event) override {
        m_movedOnByTyping = false;
        QTimeEdit::focusOutEvent(event);
    }

private:
    bool m_movedOnByTyping = false;
};

// A local time as milliseconds of the week, Sunday first as the device counts.
long long weekMilliseconds(int devicePosition, long long millisecondOfDay) {
    // Tuesday 01:00:00 is 2 * kDay + 3600000.
    return devicePosition * FollowingClock::kDay + millisecondOfDay;
}

long long weekMilliseconds(const QDateTime& time) {
    // Qt counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0 and leaves the other
    // days as they are, which matches the device's positions.
    return weekMilliseconds(time.date().dayOfWeek() % 7, time.time().msecsSinceStartOfDay());
}

void setControlId(QWidget* control, int id) {
    control->setProperty("controlId", id);
    control->setObjectName(u"control%1"_s.arg(id));
}

} // namespace

// The order of the steps matters. The controls must exist before openPort, which may show a
// failure in m_portStatus, and the timers and port signals are connected before openPort starts
// the exchange. The fields are filled before their change handlers are connected, so filling them
// does not count as an edit by the user.
TimeSettingDialog::TimeSettingDialog(int baudRate, const AppSettings& settings,
                                     MessageBoxes& messages, QWidget* parent, PcClock pcClock)
    : QDialog(parent)
    , m_comm(settings.serialDevicePathLookup())
    , m_messages(messages)
    , m_pcClock(std::move(pcClock)) {
    // The exchange numbers its timers from 1, so index 0 ticks as id 1; timer() does the reverse.
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        // The PC time timer aims at a whole second.
        m_timers[i].setTimerType(Qt::PreciseTimer);
        connect(&m_timers[i], &QTimer::timeout, this, [this, id] { m_exchange.tick(id); });
    }
    buildControls();
    connect(&m_comm, &SerialLink::dataReceived, this,
            [this](std::span<const std::uint8_t> chunk) { m_exchange.receive(chunk); });
    connect(&m_comm, &SerialLink::lineLost, this, [this] {
        showPortStatus(u"%1 (%2) was closed: the line went away."_s.arg(m_comm.deviceName(),
                                                                        m_comm.devicePath()));
        m_exchange.lineLost();
    });
    openPort(baudRate);
    fillFields();
    // A change that the clock did not make is the user's: the fields stop.
    connect(m_time, &QTimeEdit::timeChanged, this, [this] {
        if (!m_showingClock)
            m_face.stop();
    });
    connect(m_weekdays, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_showingClock)
            m_face.stop();
    });
    // Keys and the wheel stop the fields before they change them, so that the
    // clock never overwrites a half-typed section.
    m_time->installEventFilter(this);
    m_weekdays->installEventFilter(this);
    // Five updates a second keep a displayed second from lagging much behind the clock.
    m_faceTimer.setInterval(200);
    connect(&m_faceTimer, &QTimer::timeout, this, &TimeSettingDialog::showRunningClock);
    m_faceTimer.start();
}

// The filter only watches: the event still goes on to the field. Tab, Backtab, Return, Enter and
// Escape do not edit the value, so they leave the clock running.
bool TimeSettingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel)
        m_face.stop();
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool moves = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                           key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                           key->key() == Qt::Key_Escape;
        if (!moves)
            m_face.stop();
    }
    return QDialog::eventFilter(watched, event);
}

void TimeSettingDialog::showRunningClock() {
    if (!m_face.isRunning())
        return;
    // With shown at kDay + 25509000, the index is 1 (Monday) and second is 25509, which gives
    // 25509 / 3600 = 7, 425 % 60 = 5 and 25509 % 60 = 9, so 07:05:09. Milliseconds are dropped.
    const long long shown = m_face.shownAt(weekMilliseconds(m_pcClock()));
    // The setters below emit their change signals at once, and the handlers would stop the clock
    // if this flag were not set. It returns to its former value when the function ends.
    const QScopedValueRollback<bool> byClock(m_showingClock, true);
    m_weekdays->setCurrentIndex(static_cast<int>(shown / FollowingClock::kDay));
    const int second = static_cast<int>(shown % FollowingClock::kDay / 1000);
    m_time->setTime(QTime(second / 3600, second / 60 % 60, second % 60));
}

void TimeSettingDialog::followFromFields() {
    const long long shown =
        weekMilliseconds(m_weekdays->currentIndex(), m_time->time().msecsSinceStartOfDay());
    m_face.follow(shown, weekMilliseconds(m_pcClock()));
}

// Covers a dialog that is destroyed without done() having run.
TimeSettingDialog::~TimeSettingDialog() {
    m_comm.close();
}

void TimeSettingDialog::buildControls() {
    setWindowTitle(u"Time Setting"_s);

    auto* group = new QGroupBox(this);
    auto* fields = new QGridLayout(group);
    m_weekdays = new QComboBox(group);
    setControlId(m_weekdays, kWeekdayListId);
    m_time = new TypedTimeEdit(group);
    setControlId(m_time, kTimePickerId);
    m_time->setDisplayFormat(u"HH:mm:ss"_s);
    m_time->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    m_time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->addWidget(new QLabel(u"Day         :"_s, group), 0, 0);
    fields->addWidget(m_weekdays, 0, 1);
    fields->addWidget(new QLabel(u"Time       :"_s, group), 1, 0);
    fields->addWidget(m_time, 1, 1);

    m_portStatus = new QLabel(this);
    m_portStatus->setObjectName(u"portStatus"_s);
    m_portStatus->setWordWrap(true);
    m_portStatus->hide();

    m_receive = new QPushButton(u"Receive"_s, this);
    setControlId(m_receive, kReceiveId);
    // Buttons in a QDialog are auto-default, so one with the focus would take Enter away from
    // Send. Switching this off for the other three keeps Enter with Send.
    m_receive->setAutoDefault(false);
    m_send = new QPushButton(u"Send"_s, this);
    setControlId(m_send, kSendId);
    m_send->setDefault(true);
    m_pcTime = new QPushButton(u"PC time"_s, this);
    setControlId(m_pcTime, kPcTimeId);
    m_pcTime->setAutoDefault(false);
    m_pcTime->setToolTip(u"Sends the PC's weekday and time, at its next whole second"_s);
    m_cancel = new QPushButton(u"Cancel"_s, this);
    setControlId(m_cancel, kCancelId);
    m_cancel->setAutoDefault(false);
    connect(m_receive, &QPushButton::clicked, this, [this] { m_exchange.requestClock(); });
    connect(m_send, &QPushButton::clicked, this, &TimeSettingDialog::send);
    connect(m_pcTime, &QPushButton::clicked, this, [this] { m_exchange.sendPcTime(); });
    connect(m_cancel, &QPushButton::clicked, this, &TimeSettingDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(group);
    left->addWidget(m_portStatus);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_receive);
    buttons->addWidget(m_send);
    buttons->addWidget(m_pcTime);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(buttons);
    openOnField(*this, *m_weekdays);
}

void TimeSettingDialog::openPort(int baudRate) {
    m_comm.configure(1, static_cast<std::uint32_t>(baudRate));
    const bool opened = m_comm.open(this);
    // A port that fails to open does not close the dialog here: the reason appears under the
    // fields and the exchange is started with false.
    if (!opened)
        showPortStatus(m_comm.failureReason());
    m_exchange.start(opened);
}

void TimeSettingDialog::fillFields() {
    for (std::size_t i = 0; i < kWeekdayEntries.size(); ++i)
        m_weekdays->insertItem(static_cast<int>(i), QString::fromUtf16(kWeekdayEntries[i]));
    // Equal values mean no offset between the fields and the PC clock. This must precede
    // showRunningClock, which does nothing while m_face is not running.
    m_face.follow(0, 0); // the PC clock itself
    showRunningClock();
}

void TimeSettingDialog::send() {
    // The last timer update may be up to 200 ms old, so a second may have passed since. Fields the
    // user has changed stay as they are.
    showRunningClock(); // what the fields show at this moment
    const QTime time = m_time->time();
    m_exchange.send(
        {weekdayOfEntry(m_weekdays->currentText()), {time.hour(), time.minute(), time.second()}});
}

void TimeSettingDialog::showPortStatus(const QString& text) {
    m_portStatus->setText(text);
    m_portStatus->show();
}

// While the exchange has no outcome, the dialog stays open and only asks it to cancel; the
// exchange closes the dialog through finish(). Once there is an outcome, QDialog::reject closes it
// by way of done().
void TimeSettingDialog::reject() {
    if (m_exchange.outcome())
        QDialog::reject();
    else
        m_exchange.cancel();
}

void TimeSettingDialog::done(int result) {
    // The dialog object can outlive its closing, and a timer left running would go on calling
    // tick().
    for (QTimer& t : m_timers)
        t.stop();
    m_comm.close();
    QDialog::done(result);
}

void TimeSettingDialog::write(std::span<const std::uint8_t> bytes) {
    m_comm.write(bytes);
}

bool TimeSettingDialog::waitUntilWritten() {
    return m_comm.waitUntilWritten(kSendDrainMilliseconds);
}

QTimer* TimeSettingDialog::timer(int id) {
    // Ids outside 1 to 2 give null, and startTimer and stopTimer then do nothing.
    if (id < 1 || id > static_cast<int>(m_timers.size()))
        return nullptr;
    return &m_timers[static_cast<std::size_t>(id - 1)];
}

// The timers are not single-shot: an id ticks again after each interval until stopTimer, and
// starting a running one begins its interval anew.
void TimeSettingDialog::startTimer(int id, int milliseconds) {
    if (QTimer* t = timer(id))
        t->start(milliseconds);
}

void TimeSettingDialog::stopTimer(int id) {
    if (QTimer* t = timer(id))
        t->stop();
}

PcTime TimeSettingDialog::pcTime() {
    // The clock is read once, so the weekday and the time belong to the same moment even around
    // midnight.
    const QDateTime now = m_pcClock();
    return {weekdayFromNumber(now.date().dayOfWeek()).value_or(Weekday::Monday),
            now.time().msecsSinceStartOfDay()};
}

void TimeSettingDialog::showReply(const ClockReply& reply) {
    {
        // Values from the device must not count as the user's edits. The weekday and the time are
        // each optional, and a missing one leaves its field alone.
        const QScopedValueRollback<bool> byClock(m_showingClock, true);
        if (reply.weekday)
            m_weekdays->setCurrentIndex(positionOf(*reply.weekday));
        if (reply.time)
            m_time->setTime(QTime(reply.time->hour, reply.time->minute, reply.time->second));
    }
    // The device's clock runs on from what it said.
    if (reply.time)
        followFromFields();
}

void TimeSettingDialog::showMessage(const UserMessage& message) {
    m_messages.show(message, this);
}

void TimeSettingDialog::finish(const ClockOutcome& outcome) {
    // NotSent also closes with Accepted, because its text tells the status bar why nothing went
    // out. Other kinds close with Rejected and emit nothing.
    const bool closedBySend =
        outcome.kind == ClockOutcome::Kind::Sent || outcome.kind == ClockOutcome::Kind::NotSent;
    if (closedBySend)
        Q_EMIT statusMessage(QString::fromStdString(outcome.text));
    done(closedBySend ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace qm530
