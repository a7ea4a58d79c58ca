/*
 * Lets the user pick a serial device from the ports found or type a path, and stores the choice in
 * the settings. The list shows one row per port followed by a last row for a typed path, and the
 * code tells the two kinds apart by that position alone. Every change of row or text runs
 * updateState, which derives the field, the OK button and the hint from the chosen path. The
 * caller reads chosenPath once the dialog is accepted.
 */
#include "gui/port/PortDialog.h"

#include "gui/widgets/DialogFocus.h"

#include "core/port/DevicePathHint.h"
#include "gui/port/SystemPorts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {
constexpr int kCom1 = 1;
const QString kOtherText = u"Other\u2026"_s;
} // namespace

// Cancel leaves the settings untouched and returns false. An override from the environment only
// adds a notice: the choice is stored all the same.
bool PortDialog::chooseCom1(AppSettings& settings, QWidget* parent) {
    PortDialog dialog(scanSerialPorts(), settings.storedSerialDevicePath(kCom1),
                      settings.serialDeviceOverride(kCom1), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings.setSerialDevicePath(kCom1, dialog.chosenPath());
    return true;
}

PortDialog::PortDialog(std::vector<PortCandidate> ports, const QString& current,
                       const std::optional<AppSettings::SerialDeviceOverride>& environment,
                       QWidget* parent)
    : QDialog(parent)
    , m_ports(std::move(ports))
    , m_list(new QListWidget(this))
    , m_otherPath(new QLineEdit(this))
    , m_hint(new QLabel(this))
    , m_overrideNotice(new QLabel(this)) {
    setWindowTitle(u"Serial Port"_s);
    // Sorted before the rows are made, since the list shows the ports in this order.
    orderPortsForChoice(m_ports);

    auto* caption = new QLabel(u"Serial port of the QM-530 (COM1):"_s, this);
    caption->setBuddy(m_list);
    for (const PortCandidate& port : m_ports) {
        const QString path = QString::fromStdString(port.path);
        const QString description = QString::fromStdString(port.description);
        auto* item = new QListWidgetItem(
            description.isEmpty() ? path : u"%1 \u2014 %2"_s.arg(path, description), m_list);
        // The bare path is kept beside the text, which may also hold the description, so that
        // chosenPath and selectCurrent need not take the text apart.
        item->setData(Qt::UserRole, path);
    }
    // Must stay the last row: otherChosen and selectCurrent rely on it. It carries no path of its
    // own.
    new QListWidgetItem(kOtherText, m_list);

    m_otherPath->setPlaceholderText(u"/dev/ttyUSB0, /dev/pts/3, ..."_s);
    m_otherPath->setClearButtonEnabled(true);
    m_hint->setWordWrap(true);
    m_overrideNotice->setWordWrap(true);
    if (environment) {
        m_overrideNotice->setText(
            u"The environment variable %1 is set to %2: the program uses that device while "
            u"it is set, whatever you choose here."_s.arg(environment->variable,
                                                          environment->path));
    }
    m_overrideNotice->setVisible(environment.has_value());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_list);
    layout->addWidget(m_otherPath);
    layout->addWidget(m_hint);
    layout->addWidget(m_overrideNotice);
    layout->addWidget(buttons);

    // Done before the signals are connected, so that opening on the last row does not move the
    // focus to the path field. The updateState call below makes up for the signals missed.
    selectCurrent(current);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        updateState();
        if (otherChosen())
            m_otherPath->setFocus();
    });
    // Activating a row, by Enter or a double click for instance, accepts the dialog only if OK
    // would, so the last row with an empty field does nothing.
    connect(m_list, &QListWidget::itemActivated, this, [this] {
        if (m_ok->isEnabled())
            accept();
    });
    connect(m_otherPath, &QLineEdit::textChanged, this, &PortDialog::updateState);
    updateState();
    m_list->setFocus();
    // Room for a path with its adapter's description on one line.
    resize(fontMetrics().averageCharWidth() * 64, sizeHint().height());
    openOnField(*this, *m_list);
}

// Typed text loses the spaces around it, so a field of blanks counts as empty. With no current row
// the result is an empty string.
QString PortDialog::chosenPath() const {
    if (otherChosen())
        return m_otherPath->text().trimmed();
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

bool PortDialog::otherChosen() const {
    return m_list->currentRow() == m_list->count() - 1;
}

// The loop leaves out the last row. A path that matches no port, such as that of an unplugged
// adapter, goes into the field, so it is kept and can be accepted again.
void PortDialog::selectCurrent(const QString& current) {
    for (int row = 0; row < m_list->count() - 1; ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toString() == current) {
            m_list->setCurrentRow(row);
            return;
        }
    }
    m_list->setCurrentRow(m_list->count() - 1);
    m_otherPath->setText(current);
}

void PortDialog::updateState() {
    // The typed text stays while the field is disabled and counts again when the last row is
    // chosen.
    m_otherPath->setEnabled(otherChosen());
    const QString path = chosenPath();
    // Only an empty path turns OK off. A path with a hint can still be accepted, so a device that
    // is not there yet can be set.
    m_ok->setEnabled(!path.isEmpty());
    // An empty field has nothing to hint at; OK being off says enough.
    const QString hint =
        path.isEmpty()
            ? QString()
            : QString::fromStdString(
                  adviseDevicePath(path.toStdString(), devicePathFacts(path, m_ports)).problem);
    m_hint->setText(hint);
    // Hidden when empty, so the label takes no room in the layout.
    m_hint->setVisible(!hint.isEmpty());
}

} // namespace qm530
