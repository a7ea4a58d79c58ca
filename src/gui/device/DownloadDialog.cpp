/*
 * Builds the dialog that sends ticked weekdays to the device: it hands DeviceDialog the box table
 * and button texts and adds a Verify option. Toggling Verify updates two things together, the
 * stored setting and whether the exchange announces completion. The controls and the announcement
 * rule are in place before the port opens.
 */
#include "gui/device/DownloadDialog.h"

#include "adapters/settings/AppSettings.h"

#include <QCheckBox>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {
// The nine boxes with their ids and texts; Monday..Thursday in the first column,
// Friday..Sunday and Weekly in the second, ALL Clear below.
constexpr std::array<DeviceBoxSpec, 9> kBoxes{{
    {DeviceBox::Monday, 1009, u"Monday", 0, 0},
    {DeviceBox::Tuesday, 1010, u"Tuesday", 1, 0},
    {DeviceBox::Wednesday, 1013, u"   Wednesday", 2, 0},
    {DeviceBox::Thursday, 1012, u"Thursday", 3, 0},
    {DeviceBox::Friday, 1011, u"Friday", 0, 1},
    {DeviceBox::Saturday, 1014, u"Saturday", 1, 1},
    {DeviceBox::Sunday, 1008, u"Sunday", 2, 1},
    {DeviceBox::Weekly, 1007, u"Weekly", 3, 1},
    {DeviceBox::AllClear, 1015, u" ALL Clear", 4, 0},
}};
} // namespace

DownloadDialog::DownloadDialog(const WeekTables& tables, int baudRate, AppSettings& settings,
                               MessageBoxes& messages, QWidget* parent, double timerScale)
    : DeviceDialog(tables, settings, messages, parent, timerScale)
    , m_verify(new QCheckBox(u"Verify"_s, this)) {
    setControlId(this, kDialogId);
    buildControls(u"Download"_s, kBoxes, kProgressId, u"Send"_s);
    m_verify->setObjectName(u"verify"_s);
    m_verify->setToolTip(u"After sending, read the weekdays back and compare them"_s);
    m_verify->setChecked(settings.verifyAfterDownload());
    // The exchange announces completion only while Verify is off. The handler below is connected
    // after setChecked, so it does not run for the stored value and the starting state must be set
    // here.
    exchange().setAnnounceCompletion(!m_verify->isChecked());
    // The handler keeps settings by reference, so that object must outlive the dialog.
    connect(m_verify, &QCheckBox::toggled, this, [this, &settings](bool on) {
        settings.setVerifyAfterDownload(on);
        exchange().setAnnounceCompletion(!on);
    });
    addOption(m_verify);
    openPort(baudRate);
}

bool DownloadDialog::verifyWanted() const {
    return m_verify->isChecked();
}

} // namespace qm530
