/*
 * Paints a list cell without the style's focus mark, then draws its own two-pixel frame on the
 * cell that has the focus.
 */
#include "gui/schedule/CurrentCellDelegate.h"

#include <QPainter>

namespace qm530 {

void CurrentCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem plain = option;
    plain.state &= ~QStyle::State_HasFocus; // the style's dotted frame is drawn only sometimes
    QStyledItemDelegate::paint(painter, plain, index);
    // Asks the original option, since plain has lost the flag.
    if (!option.state.testFlag(QStyle::State_HasFocus))
        return;
    painter->save();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    QPen pen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight));
    pen.setWidth(2);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen reaches one pixel to either side of its line, so this inset keeps the frame inside
    // the cell.
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace qm530
