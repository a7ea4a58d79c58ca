#pragma once

#include "core/autosetup/AutoSetupOk.h"
#include "core/schedule/WeekTables.h"
#include "gui/widgets/MessageBoxes.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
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
    // What OK's rewrite merged and removed of the weekday's events, for the
    // caller's notice (mergeNotice); empty before OK.
    const MergeReport& mergeReport() const { return m_report; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void intervalFocused();
    void confirm();

    void buildControls();
    void setTabOrder();
    AutoSetupForm form() const;
    void showFields(const NormalisedInterval& fields);
    // Shows (or with nullopt clears) the problem of one field below the fields.
    void setProblem(AutoSetupField field, const std::optional<std::string>& problem);
    QLineEdit* fieldEdit(AutoSetupField field) const;

    WeekTables& m_tables;
    MessageBoxes& m_messages;
    std::optional<Weekday> m_written;
    MergeReport m_report;
    // The form whose new Selection numbers were warned of: OK on it again goes ahead.
    std::optional<AutoSetupForm> m_warnedForm;
    // One problem text per AutoSetupField; the label shows the first one.
    std::array<QString, 4> m_problems;

    QComboBox* m_weekday = nullptr;
    QLineEdit* m_startTime = nullptr;
    QLineEdit* m_endTime = nullptr;
    QLineEdit* m_interval = nullptr;
    QComboBox* m_melodyVoice = nullptr;
    QLineEdit* m_selection = nullptr;
    QComboBox* m_ac = nullptr;
    std::array<QCheckBox*, 4> m_channels{};
    QLabel* m_problem = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace qm530
