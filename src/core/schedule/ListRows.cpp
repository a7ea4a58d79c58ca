/*
 * Holds the list's rows and an optional anchor, an index that has to follow its row as others come
 * and go. Inserting and erasing shift the anchor but leave the Id cells stale until renumber runs.
 */
#include "core/schedule/ListRows.h"

#include "core/schedule/ScheduleTable.h"

#include <iterator>

namespace qm530 {

ListRows::ListRows() {
    m_rows.reserve(ScheduleTable::kMaxEvents);
}

void ListRows::setCell(int index, ListColumn column, std::string text) {
    row(index).cell(column) = std::move(text);
}

void ListRows::insert(int index, ListRow newRow) {
    m_rows.insert(std::next(m_rows.begin(), index), std::move(newRow));
    // A row put in at the anchor's own index pushes the anchored row down too: anchor 3, insert at
    // 3, anchor 4.
    if (m_anchor && *m_anchor >= index)
        ++*m_anchor;
}

void ListRows::append(ListRow newRow) {
    m_rows.push_back(std::move(newRow));
}

ListRow& ListRows::appendEmpty() {
    return m_rows.emplace_back();
}

void ListRows::erase(int index) {
    m_rows.erase(std::next(m_rows.begin(), index));
    if (m_anchor) {
        if (*m_anchor == index)
            m_anchor.reset();
        else if (*m_anchor > index)
            --*m_anchor;
    }
}

void ListRows::clear() {
    m_rows.clear();
    m_anchor.reset();
}

void ListRows::reset(int count) {
    // Rows that remain keep their old texts; only added ones start out empty.
    m_rows.resize(static_cast<std::size_t>(count));
    m_anchor.reset();
}

void ListRows::setAnchor(std::optional<int> index) {
    if (index && (*index < 0 || *index >= size()))
        index.reset();
    m_anchor = index;
}

void ListRows::renumber() {
    for (int i = 0; i < size(); ++i)
        row(i).cell(ListColumn::Id) = std::to_string(i + 1);
}

} // namespace qm530
