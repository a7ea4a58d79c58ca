#pragma once

#include "core/addevents/AddEventsPlan.h"
#include "core/schedule/Weekday.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace qm530 {

struct ScheduleState;

// Many events at once: a list of times, what each event does, and the weekdays
// it goes into. It shows what will be added and what fuses with events already
// there, and keeps OK disabled, saying why, while the fields cannot be used.
// The week is only read; OK's plan is the caller's to carry out.
class AddEventsDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddEventsDialog)

public:
    // The shown weekday starts checked.
    explicit AddEventsDialog(const ScheduleState& state, QWidget* parent = nullptr);

    AddEventsForm form() const;
    // The form read against the week; OK is enabled when it is ready.
    const AddEventsPlan& plan() const { return m_plan; }

    QPlainTextEdit& timesEdit() { return *m_times; }
    QComboBox& soundBox() { return *m_sound; }
    QSpinBox& selectionBox() { return *m_selection; }
    QComboBox& acBox() { return *m_ac; }
    QCheckBox& channelBox(int index) { return *m_channels.at(static_cast<std::size_t>(index)); }
    QCheckBox& weekdayBox(Weekday day) { return *m_days[index(day)]; }
    QListWidget& preview() { return *m_preview; }
    QLabel& verdict() { return *m_verdict; }
    QPushButton& okButton() { return *m_ok; }

    void checkWorkdays();
    void checkAll();

private:
    static std::size_t index(Weekday day) {
        return static_cast<std::size_t>(weekdayNumber(day) - 1);
    }
    QWidget* makeEventFields();
    QWidget* makeWeekdayFields();
    void connectFields();
    void updatePlan();
    void showPreview();

    const ScheduleState& m_state;
    AddEventsPlan m_plan;
    QPlainTextEdit* m_times = nullptr;
    QComboBox* m_sound = nullptr;
    QSpinBox* m_selection = nullptr;
    QComboBox* m_ac = nullptr;
    std::array<QCheckBox*, 4> m_channels{};
    std::array<QCheckBox*, 7> m_days{};
    QListWidget* m_preview = nullptr;
    QLabel* m_verdict = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace qm530
