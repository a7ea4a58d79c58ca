#pragma once

#include "adapters/settings/AppSettings.h"
#include "core/port/PortOrder.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qm530 {

// Chooses the serial device behind COM1: the ports the system found (USB
// adapters first) and "Other..." for any path, such as the simulator's pty.
class PortDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PortDialog)

public:
    // Runs the dialog on the system's ports and keeps the choice in settings
    // (Serial/Com1Device). Returns whether the user chose a port.
    static bool chooseCom1(AppSettings& settings, QWidget* parent);

    // ports are listed USB adapters first (orderPortsForChoice); current preselects its row, or
    // "Other..." with the path in the field; environment, when set, is shown as
    // overriding any choice.
    PortDialog(std::vector<PortCandidate> ports, const QString& current,
               const std::optional<AppSettings::SerialDeviceOverride>& environment,
               QWidget* parent = nullptr);

    // The path of the chosen row, or the field's text for "Other...".
    QString chosenPath() const;

    QListWidget* portList() const { return m_list; }
    QLineEdit* otherPath() const { return m_otherPath; }
    QLabel* hint() const { return m_hint; }
    QLabel* overrideNotice() const { return m_overrideNotice; }
    QPushButton* okButton() const { return m_ok; }

private:
    bool otherChosen() const;
    void selectCurrent(const QString& current);
    void updateState();

    std::vector<PortCandidate> m_ports;
    QListWidget* m_list = nullptr;
    QLineEdit* m_otherPath = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_overrideNotice = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace qm530
