#pragma once

#include "core/editing/RowMarks.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/ListRows.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include <optional>
#include <vector>

namespace qm530 {

// The list's ten columns over the core's list rows, which stay the only copy of
// the texts. The view resets it around every core operation that adds or
// removes rows, and notifies single rows after in-place cell changes. A row
// that will not survive as it stands is marked: a warning icon in its ID cell,
// the reason as its tooltip, and a tinted Time or Selection cell when that
// cell is the cause. The tints come from the view's palette, with text that
// stays readable on them.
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
            ~EndReset() { model->endResetModelWithMarks(); }
        } end{this};
        return change();
    }

    // The clock the Time column is shown on; the rows' texts stay as they are.
    void setClockMode(ClockMode mode);
    ClockMode clockMode() const { return m_clockMode; }

    // A cell of the row changed: it is redrawn, and so is every row whose mark
    // the change gave or took away.
    void rowChanged(int row);

    // The mark of a row, if it has one.
    const std::optional<RowMark>& markOf(int row) const;

    static QString columnTitle(ListColumn column);
    // The percentage of the screen width that each column takes.
    static int columnWidthPercent(ListColumn column);
    // The light blue rows on a light palette; on a dark one, as much of that
    // blue as keeps the palette's text readable.
    static QColor rowBackground(const QPalette& palette = QGuiApplication::palette());
    // The background of a cell that is the cause of its row's mark.
    static QColor markedCellBackground(const QPalette& palette = QGuiApplication::palette());
    // The palette's text, or the nearest colour readable on that background.
    static QColor textOn(const QColor& background,
                         const QPalette& palette = QGuiApplication::palette());

private:
    void endResetModelWithMarks();
    // Recomputes the marks; returns the rows whose mark changed.
    std::vector<int> refreshMarks();
    bool isMarkedCell(int row, ListColumn column) const;
    // The view's palette (the application's without a view), its colours
    // worked out once for each palette.
    struct Colours {
        qint64 paletteKey = -1;
        QColor row, rowText, marked, markedText;
    };
    const Colours& colours() const;

    ListRows& m_rows;
    ClockMode m_clockMode = ClockMode::TwelveHour;
    std::vector<std::optional<RowMark>> m_marks; // one per row
    mutable Colours m_colours;
};

} // namespace qm530
