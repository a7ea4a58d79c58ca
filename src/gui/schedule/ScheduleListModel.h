#pragma once

#include "schedule/ListRows.h"

#include <QAbstractTableModel>

namespace qm530 {

// The list's ten columns over the core's list rows, which stay the only copy of
// the texts. The view resets it around every core operation that adds or
// removes rows, and notifies single rows after in-place cell changes.
class ScheduleListModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleListModel)

public:
    explicit ScheduleListModel(ListRows& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Runs a change of the rows between a model reset's begin and end.
    template <typename Change> auto resetAround(Change&& change) {
        beginResetModel();
        struct EndReset {
            ScheduleListModel* model;
            ~EndReset() { model->endResetModel(); }
        } end{this};
        return change();
    }

    void rowChanged(int row);

    static QString columnTitle(ListColumn column);
    // The percentage of the screen width that each column takes.
    static int columnWidthPercent(ListColumn column);
    static QColor rowBackground();

private:
    ListRows& m_rows;
};

} // namespace qm530
