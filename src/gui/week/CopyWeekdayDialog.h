#pragma once

#include "core/schedule/Weekday.h"
#include "core/week/WeekdayCopy.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace qm530 {

// Asks where the shown weekday goes: a check box for each of the other six
// (with Mon–Fri and All shortcuts), and Replace or Merge.
class CopyWeekdayDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CopyWeekdayDialog)

public:
    CopyWeekdayDialog(Weekday source, QWidget* parent = nullptr);

    std::vector<Weekday> targets() const;
    CopyMode mode() const;

    QCheckBox& targetBox(Weekday day) { return *m_boxes[index(day)]; }
    void checkWorkdays();
    void checkAll();
    void setMode(CopyMode mode);
    // What a Merge into the chosen weekdays would OR into new Selection
    // numbers; shown in the dialog, before OK, while Merge is chosen.
    using MergeWarning = std::function<QString(const std::vector<Weekday>& targets)>;
    void setMergeWarning(MergeWarning warning);
    QString shownWarning() const;

private:
    static std::size_t index(Weekday day) {
        return static_cast<std::size_t>(weekdayNumber(day) - 1);
    }
    void updateOk();

    Weekday m_source;
    std::array<QCheckBox*, 7> m_boxes{};
    QRadioButton* m_replace = nullptr;
    QRadioButton* m_merge = nullptr;
    QPushButton* m_ok = nullptr;
    QLabel* m_warning = nullptr;
    MergeWarning m_mergeWarning;
};

} // namespace qm530
