/*
 * Builds the dialog that reads weekdays from the device, with a countdown label that starts hidden
 * and is driven through the two setters at the end. readAtOnce gives the exchange the same steps
 * as a user would, ticks first and then the confirmation.
 */
#include "gui/device/UploadDialog.h"

#include <QLabel>
#include <QTimer>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {
// The ids differ from the Download dialog's: 1010 is Monday here but Tuesday there, so the tables
// are not interchangeable.
constexpr std::array<DeviceBoxSpec, 8> kBoxes{{
    {DeviceBox::Monday, 1010, u"   Monday", 0, 0},
    {DeviceBox::Tuesday, 1011, u"   Tuesday", 1, 0},
    {DeviceBox::Wednesday, 1016, u"   Wednesday", 2, 0},
    {DeviceBox::Thursday, 1017, u"   Thursday", 3, 0},
    {DeviceBox::Friday, 1014, u"   Friday", 0, 1},
    {DeviceBox::Saturday, 1015, u"   Saturday", 1, 1},
    {DeviceBox::Sunday, 1009, u"   Sunday", 2, 1},
    {DeviceBox::Weekly, 1008, u"   Weekly", 3, 1},
}};
} // namespace

UploadDialog::UploadDialog(WeekTables& tables, int baudRate, const AppSettings& settings,
                           MessageBoxes& messages, QWidget* parent, double timerScale)
    : DeviceDialog(tables, settings, messages, parent, timerScale)
    , m_countdown(new QLabel(u"wait please.."_s)) {
    setControlId(this, kDialogId);
    setControlId(m_countdown, kCountdownId);
    m_countdown->setHidden(true);
    // Room for the longest countdown text, so the dialog keeps its size.
    m_countdown->setMinimumWidth(
        m_countdown->fontMetrics().horizontalAdvance(u"wait please.. 10sec"_s));
    buildControls(u"Upload"_s, kBoxes, kProgressId, u"Receive"_s, m_countdown);
    openPort(baudRate);
}

void UploadDialog::readAtOnce(const std::vector<Weekday>& days) {
    // The zero delay puts the work off until the event loop runs, so the caller can show the
    // dialog first. The days are copied because the caller's vector may be gone by then, and with
    // this as context the call is dropped if the dialog is destroyed.
    QTimer::singleShot(0, this, [this, days] {
        for (const Weekday day : days)
            exchange().onBoxClicked(boxOf(day), true);
        exchange().confirm();
    });
}

void UploadDialog::setCountdownVisible(bool visible) {
    m_countdown->setVisible(visible);
}

void UploadDialog::setCountdownText(const std::string& text) {
    m_countdown->setText(QString::fromStdString(text));
}

} // namespace qm530
