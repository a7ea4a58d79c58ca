#pragma once

#include <QStyledItemDelegate>

namespace qm530 {

// Draws the list's cells and frames the current one, so that a keyboard user
// sees which cell the arrow keys, Enter and Modify act on (row selection alone
// would hide it).
class CurrentCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CurrentCellDelegate)

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace qm530
