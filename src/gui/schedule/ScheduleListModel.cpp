/*
 * Presents the list rows to a Qt view as a table and adds what the rows do not hold: the time in
 * the chosen clock mode, warning marks and colours. Texts are read from the rows on every request,
 * while the marks are kept in m_marks and must be refreshed after a change. resetAround does that
 * for changes to the set of rows and rowChanged for a single row, each before the view is told to
 * read again. The colours are cached by palette.
 */
#include "gui/schedule/ScheduleListModel.h"

#include "adapters/printer/ReadableColours.h"
#include "core/schedule/EventFields.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QStyle>
#include <QWidget>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// Shares of the list's width, in display order.
constexpr std::array<int, kListColumnCount> kWidthPercent{8, 10, 16, 16, 12, 9, 7, 7, 7, 7};

} // namespace

ScheduleListModel::ScheduleListModel(ListRows& rows, QObject* parent)
    : QAbstractTableModel(parent)
    , m_rows(rows) {}

int ScheduleListModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent gets zero; columnCount does the same.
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
        // Only the Time column is converted for display; the other cells show the row's text as it
        // is.
        if (index.column() == static_cast<int>(ListColumn::Time))
            return QString::fromStdString(shownTime(m_rows.row(index.row()), m_clockMode));
        return QString::fromStdString(
            m_rows.cell(index.row(), static_cast<ListColumn>(index.column())));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        // The cause of a mark is tinted cell by cell: a row marked for a bad selection keeps the
        // plain row colour in its Time cell.
        return isMarkedCell(index.row(), static_cast<ListColumn>(index.column())) ? colours().marked
                                                                                  : colours().row;
    case Qt::ForegroundRole:
        return isMarkedCell(index.row(), static_cast<ListColumn>(index.column()))
                   ? colours().markedText
                   : colours().rowText;
    case Qt::DecorationRole:
        // The icon appears in the ID cell alone, while the tooltip below answers for every cell of
        // a marked row.
        if (index.column() == static_cast<int>(ListColumn::Id) && markOf(index.row()))
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return {};
    case Qt::ToolTipRole:
        if (const std::optional<RowMark>& mark = markOf(index.row()))
            return QString::fromStdString(mark->why);
        return {};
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

void ScheduleListModel::setClockMode(ClockMode mode) {
    if (mode == m_clockMode)
        return;
    m_clockMode = mode;
    // Without rows there is no last index to name in the signal.
    if (!m_rows.empty()) {
        const int time = static_cast<int>(ListColumn::Time);
        Q_EMIT dataChanged(index(0, time), index(m_rows.size() - 1, time), {Qt::DisplayRole});
    }
}

void ScheduleListModel::rowChanged(int row) {
    if (row < 0 || row >= m_rows.size())
        return;
    // The marks are renewed before any signal, because a view may read the data again as soon as
    // it is told. One edit can alter other rows too: if row 2 moves onto the minute of row 5 and
    // both marks change, the signals go out for 2, 5 and again 2, as the edited row is appended in
    // any case.
    std::vector<int> changed = refreshMarks();
    changed.push_back(row);
    for (const int r : changed)
        Q_EMIT dataChanged(index(r, 0), index(r, kListColumnCount - 1));
}

const std::optional<RowMark>& ScheduleListModel::markOf(int row) const {
    // The function returns a reference, so "no mark" needs an object that outlives the call.
    static const std::optional<RowMark> none;
    // m_marks is empty until the first refresh, so rows already present at construction show no
    // mark before a reset or rowChanged.
    return row >= 0 && row < static_cast<int>(m_marks.size())
               ? m_marks[static_cast<std::size_t>(row)]
               : none;
}

void ScheduleListModel::endResetModelWithMarks() {
    // Must come before endResetModel, on which views read the new rows and their marks.
    refreshMarks();
    endResetModel();
}

std::vector<int> ScheduleListModel::refreshMarks() {
    std::vector<std::optional<RowMark>> marks(static_cast<std::size_t>(m_rows.size()));
    for (RowMark& mark : rowMarks(m_rows)) {
        // The row number is taken before the mark is moved away.
        const auto row = static_cast<std::size_t>(mark.row);
        marks[row] = std::move(mark);
    }
    std::vector<int> changed;
    for (std::size_t r = 0; r < marks.size(); ++r) {
        // A row beyond the old marks counts as changed even when it has no mark: growing from 3
        // rows to 5 reports rows 3 and 4 in any case.
        if (r >= m_marks.size() || marks[r] != m_marks[r])
            changed.push_back(static_cast<int>(r));
    }
    // Replaced only after the comparison above, which needs the old marks.
    m_marks = std::move(marks);
    return changed;
}

bool ScheduleListModel::isMarkedCell(int row, ListColumn column) const {
    const std::optional<RowMark>& mark = markOf(row);
    if (!mark)
        return false;
    switch (column) {
    case ListColumn::Time:
        // Either reason tints the cell: a time that is bad, or one whose minute is shared.
        return mark->badTime || mark->sharedMinute;
    case ListColumn::Selection:
        return mark->badSelection;
    default:
        return false;
    }
}

QString ScheduleListModel::columnTitle(ListColumn column) {
    // Columns that stand for an event field take their title from it; the two titles below serve
    // those without one.
    if (const EventField* field = fieldOfListColumn(column))
        return QString::fromUtf16(field->listTitle.data(),
                                  static_cast<qsizetype>(field->listTitle.size()));
    return column == ListColumn::Id ? u"ID"_s : u"AM/PM"_s;
}

int ScheduleListModel::columnWidthPercent(ListColumn column) {
    // The enum value is the position in the table, so the shares must stay in ListColumn's order.
    // They add up to 99, not 100.
    return kWidthPercent[static_cast<std::size_t>(column)];
}

namespace {

constexpr Rgb kLightBlue{170, 230, 255};
constexpr Rgb kAmber{255, 214, 140};
// Rows on a dark palette stay dark: the tint only colours them.
constexpr double kMostTintOnDark = 0.3;
// The mark stands out more than the rows do.
constexpr double kMostMarkOnDark = 0.45;

QColor tintOf(const QPalette& palette, Rgb tint, double mostOnDark) {
    // Rows and marked cells are tinted by the same rule against the palette's Base and Text; they
    // differ only in the tint and in the limit on dark, 0.3 against 0.45.
    return toQColor(tintKeepingText(toRgb(palette.color(QPalette::Base)), tint,
                                    toRgb(palette.color(QPalette::Text)), kTextContrast,
                                    mostOnDark));
}

} // namespace

QColor ScheduleListModel::rowBackground(const QPalette& palette) {
    return tintOf(palette, kLightBlue, kMostTintOnDark);
}

QColor ScheduleListModel::markedCellBackground(const QPalette& palette) {
    return tintOf(palette, kAmber, kMostMarkOnDark);
}

QColor ScheduleListModel::textOn(const QColor& background, const QPalette& palette) {
    return readableOn(background, palette.color(QPalette::Text));
}

const ScheduleListModel::Colours& ScheduleListModel::colours() const {
    // A parent that is not a widget, or none, leads to the application's palette.
    const auto* view = qobject_cast<const QWidget*>(QObject::parent());
    const QPalette palette = view ? view->palette() : QGuiApplication::palette();
    // data() asks for colours cell by cell, so they are worked out again only when the palette's
    // key differs from the stored one. Each background is set before its text colour, which is
    // chosen to suit it.
    if (palette.cacheKey() != m_colours.paletteKey) {
        m_colours.paletteKey = palette.cacheKey();
        m_colours.row = rowBackground(palette);
        m_colours.rowText = textOn(m_colours.row, palette);
        m_colours.marked = markedCellBackground(palette);
        m_colours.markedText = textOn(m_colours.marked, palette);
    }
    return m_colours;
}

} // namespace qm530
