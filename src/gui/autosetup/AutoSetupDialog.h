#pragma once

#include "autosetup/AutoSetupOk.h"
#include "schedule/WeekTables.h"
#include "widgets/MessageBoxes.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace qm530 {

// "Auto Setup": fills one weekday with a run of identical events. A thin shell
// over the Auto Setup rules: it moves texts between its fields and the rules,
// and shows their messages.
class AutoSetupDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AutoSetupDialog)

public:
    // Control ids, also kept as the "controlId" property of each control.
    enum ControlId {
        IdOk = 1,
        IdCancel = 2,
        IdEndTime = 1007,
        IdWeekday = 1021,
        IdMelodyVoice = 1022,
        IdInterval = 1024,
        IdAc = 1025,
        IdCh1 = 1026,
        IdCh2 = 1027,
        IdCh3 = 1028,
        IdCh4 = 1029,
        IdStartTime = 1030,
        IdSelection = 1031,
    };

    AutoSetupDialog(WeekTables& tables, MessageBoxes& messages, QWidget* parent = nullptr);

    // The weekday OK rewrote; nullopt before OK or when no slot made an event.
    std::optional<Weekday> writtenWeekday() const { return m_written; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void startTimeEdited();
    void endTimeEdited();
    void intervalEdited();
    void intervalFocused();
    void confirm();

    void buildControls();
    void setTabOrder();
    AutoSetupForm form() const;
    void showFields(const NormalisedInterval& fields);

    WeekTables& m_tables;
    MessageBoxes& m_messages;
    std::optional<Weekday> m_written;

    QComboBox* m_weekday = nullptr;
    QLineEdit* m_startTime = nullptr;
    QLineEdit* m_endTime = nullptr;
    QLineEdit* m_interval = nullptr;
    QComboBox* m_melodyVoice = nullptr;
    QLineEdit* m_selection = nullptr;
    QComboBox* m_ac = nullptr;
    std::array<QCheckBox*, 4> m_channels{};
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace qm530
