#include "device/TimeSettingDialog.h"

#include "protocol/DeviceMessages.h"
#include "settings/AppSettings.h"
#include "widgets/MessageBoxes.h"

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
constexpr std::array<std::pair<const char16_t*, char>, 7> kWeekdayEntries{{
    {u" Sunday", 'A'},
    {u" Monday", 'B'},
    {u" Tuesday", 'C'},
    {u" Wednesday", 'D'},
    {u" Thursday", 'E'},
    {u" Friday", 'F'},
    {u" Saturday", 'G'},
}};

// The device letter an entry's text stands for; Sunday's when the text is none of them.
char letterOfEntry(const QString& text) {
    for (const auto& [entry, letter] : kWeekdayEntries) {
        if (text == QStringView(entry))
            return letter;
    }
    return 'A';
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
    , m_baudRate(baudRate)
    , m_pcClock(std::move(pcClock)) {
    buildControls();
    connect(&m_comm, &SerialLink::commData, this, &TimeSettingDialog::receive);
    connect(&m_comm, &SerialLink::lineLost, this, &TimeSettingDialog::onLineLost);
    start();
}

TimeSettingDialog::~TimeSettingDialog() {
    finish();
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
    m_cancel = new QPushButton(u"Cancel"_s, this);
    setControlId(m_cancel, kCancelId);
    m_cancel->setAutoDefault(false);
    connect(m_receive, &QPushButton::clicked, this, &TimeSettingDialog::requestClock);
    connect(m_send, &QPushButton::clicked, this, &TimeSettingDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &TimeSettingDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(group);
    left->addWidget(m_portStatus);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_receive);
    buttons->addWidget(m_send);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(buttons);
}

void TimeSettingDialog::start() {
    m_comm.configure(1, static_cast<std::uint32_t>(m_baudRate), 8, 0, 0);
    if (!m_comm.open(this)) {
        m_portStatus->setText(m_comm.failureReason());
        m_portStatus->show();
        m_messages.show(serialPortOpenFailMessage(), this);
    }
    for (int i = 0; i < static_cast<int>(kWeekdayEntries.size()); ++i)
        m_weekdays->insertItem(
            i, QString::fromUtf16(kWeekdayEntries[static_cast<std::size_t>(i)].first));
    const QDateTime now = m_pcClock();
    m_weekdays->setCurrentIndex(now.date().dayOfWeek() % 7); // Qt: Monday 1 .. Sunday 7
    m_time->setTime(now.time());
}

void TimeSettingDialog::requestClock() {
    m_request = readRequest(kClockLetter);
    m_comm.write(m_request);
}

void TimeSettingDialog::receive() {
    if (m_reply.append(m_comm.received()))
        showClockReply(m_reply.text());
}

void TimeSettingDialog::showClockReply(std::span<const std::uint8_t> reply) {
    // A reply that is no clock reply, or ends before its six digits, is ignored.
    const auto reading = qm530::parseClockReply(reply);
    if (!reading)
        return;
    if (reading->letter >= 'A' && reading->letter <= 'G')
        m_weekdays->setCurrentIndex(reading->letter - 'A');
    // Digits that make no time of day leave the picker as it is.
    if (QTime::isValid(reading->hour, reading->minute, reading->second))
        m_time->setTime(QTime(reading->hour, reading->minute, reading->second));
}

void TimeSettingDialog::confirm() {
    const QTime time = m_time->time();
    m_window = clockFrame(letterOfEntry(m_weekdays->currentText()), time.hour(), time.minute(),
                          time.second());
    m_comm.write(m_window);
    // Closing clears the output: the ten bytes must be on the line first.
    m_comm.waitUntilWritten(kSendDrainMilliseconds);
    accept();
}

void TimeSettingDialog::onLineLost() {
    m_portStatus->setText(
        u"%1 (%2) was closed: the line went away."_s.arg(m_comm.deviceName(), m_comm.devicePath()));
    m_portStatus->show();
}

void TimeSettingDialog::done(int result) {
    finish();
    QDialog::done(result);
}

void TimeSettingDialog::finish() {
    m_comm.close();
}

} // namespace qm530
