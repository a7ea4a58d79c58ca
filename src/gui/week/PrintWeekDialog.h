#pragma once

#include <QDialog>

class QCheckBox;

namespace qm530 {

// Whether Print Week adds each weekday's list after the week chart.
class PrintWeekDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintWeekDialog)

public:
    explicit PrintWeekDialog(QWidget* parent = nullptr);

    bool withLists() const;

private:
    QCheckBox* m_lists = nullptr;
};

} // namespace qm530
