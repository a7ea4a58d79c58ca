#include "gui/device/TimeSettingDialog.h"

#include "adapters/settings/AppSettings.h"
#include "gui/widgets/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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

int positionOf(Weekday day) {
    return deviceLetter(day) - 'A';
}

// The weekday an entry's text stands for; Sunday when the text is none of them.
Weekday weekdayOfEntry(const QString& text) {
    for (std::size_t i = 0; i < kWeekdayEntries.size(); ++i) {
        if (text == QStringView(kWeekdayEntries[i]))
            return *weekdayFromDeviceLetter(static_cast<char>('A' + i));
    }
    return Weekday::Sunday;
}

void setControlId(QWidget* control, int id) {
    control->setProperty("controlId", id);
    control->setObjectName(u"control%1"_s.arg(id));
}

} // namespace

TimeSettingDialog::TimeSettingDialog(int baudRate, const AppSettings& settings,
                                     MessageBoxes& messages, QWidget* parent, PcClock pcClock)
    : QDialog(parent)
    , m_comm(settings.serialDevicePathLookup())
    , m_messages(messages)
    , m_pcClock(std::move(pcClock)) {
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
}

TimeSettingDialog::~TimeSettingDialog() {
    m_comm.close();
}

void TimeSettingDialog::buildControls() {
    setWindowTitle(u"Time Setting"_s);

    auto* group = new QGroupBox(this);
    auto* fields = new QGridLayout(group);
    m_weekdays = new QComboBox(group);
    setControlId(m_weekdays, kWeekdayListId);
    m_time = new QTimeEdit(group);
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
}

void TimeSettingDialog::openPort(int baudRate) {
    m_comm.configure(1, static_cast<std::uint32_t>(baudRate));
    const bool opened = m_comm.open(this);
    if (!opened)
        showPortStatus(m_comm.failureReason());
    m_exchange.start(opened);
}

void TimeSettingDialog::fillFields() {
    for (std::size_t i = 0; i < kWeekdayEntries.size(); ++i)
        m_weekdays->insertItem(static_cast<int>(i), QString::fromUtf16(kWeekdayEntries[i]));
    const QDateTime now = m_pcClock();
    m_weekdays->setCurrentIndex(now.date().dayOfWeek() % 7); // Qt: Monday 1 .. Sunday 7
    m_time->setTime(now.time());
}

void TimeSettingDialog::send() {
    const QTime time = m_time->time();
    m_exchange.send(
        {weekdayOfEntry(m_weekdays->currentText()), {time.hour(), time.minute(), time.second()}});
}

void TimeSettingDialog::showPortStatus(const QString& text) {
    m_portStatus->setText(text);
    m_portStatus->show();
}

void TimeSettingDialog::reject() {
    if (m_exchange.outcome())
        QDialog::reject();
    else
        m_exchange.cancel();
}

void TimeSettingDialog::done(int result) {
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
    if (id < 1 || id > static_cast<int>(m_timers.size()))
        return nullptr;
    return &m_timers[static_cast<std::size_t>(id - 1)];
}

void TimeSettingDialog::startTimer(int id, int milliseconds) {
    if (QTimer* t = timer(id))
        t->start(milliseconds);
}

void TimeSettingDialog::stopTimer(int id) {
    if (QTimer* t = timer(id))
        t->stop();
}

PcTime TimeSettingDialog::pcTime() {
    const QDateTime now = m_pcClock();
    return {weekdayFromNumber(now.date().dayOfWeek()).value_or(Weekday::Monday),
            now.time().msecsSinceStartOfDay()};
}

void TimeSettingDialog::showReply(const ClockReply& reply) {
    if (reply.weekday)
        m_weekdays->setCurrentIndex(positionOf(*reply.weekday));
    if (reply.time)
        m_time->setTime(QTime(reply.time->hour, reply.time->minute, reply.time->second));
}

void TimeSettingDialog::showMessage(const UserMessage& message) {
    m_messages.show(message, this);
}

void TimeSettingDialog::finish(const ClockOutcome& outcome) {
    const bool closedBySend =
        outcome.kind == ClockOutcome::Kind::Sent || outcome.kind == ClockOutcome::Kind::NotSent;
    if (closedBySend)
        Q_EMIT statusMessage(QString::fromStdString(outcome.text));
    done(closedBySend ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace qm530
