#include "schedule/ScheduleListModel.h"

#include <QColor>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

struct ColumnSpec {
    const char16_t* title;
    int widthPercent;
};

constexpr std::array<ColumnSpec, kListColumnCount> kColumns{{
    {u"ID", 8},
    {u"AM/PM", 10},
    {u"Time", 16},
    {u"Melody/Voice", 16},
    {u"Selection", 12},
    {u"AC", 9},
    {u"ch1", 7},
    {u"ch2", 7},
    {u"ch3", 7},
    {u"ch4", 7},
}};

const ColumnSpec& spec(ListColumn column) {
    return kColumns[static_cast<std::size_t>(column)];
}

} // namespace

ScheduleListModel::ScheduleListModel(ListRows& rows, QObject* parent)
    : QAbstractTableModel(parent)
    , m_rows(rows) {}

int ScheduleListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows.size();
}

int ScheduleListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kListColumnCount;
}

QVariant ScheduleListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= kListColumnCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(
            m_rows.cell(index.row(), static_cast<ListColumn>(index.column())));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        return rowBackground();
    default:
        return {};
    }
}

QVariant ScheduleListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kListColumnCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return columnTitle(static_cast<ListColumn>(section));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

void ScheduleListModel::rowChanged(int row) {
    if (row < 0 || row >= m_rows.size())
        return;
    Q_EMIT dataChanged(index(row, 0), index(row, kListColumnCount - 1), {Qt::DisplayRole});
}

QString ScheduleListModel::columnTitle(ListColumn column) {
    return QString::fromUtf16(spec(column).title);
}

int ScheduleListModel::columnWidthPercent(ListColumn column) {
    return spec(column).widthPercent;
}

QColor ScheduleListModel::rowBackground() {
    return QColor(170, 230, 255);
}

} // namespace qm530
