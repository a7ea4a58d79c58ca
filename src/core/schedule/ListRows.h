#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qm530 {

// Columns of the schedule list, in display order.
enum class ListColumn : int {
    Id = 0,
    AmPm,
    Time,
    MelodyVoice,
    Selection,
    AC,
    Ch1,
    Ch2,
    Ch3,
    Ch4,
};
inline constexpr int kListColumnCount = 10;

struct ListRow {
    std::array<std::string, kListColumnCount> cells{};

    std::string& cell(ListColumn column) { return cells[static_cast<std::size_t>(column)]; }
    const std::string& cell(ListColumn column) const {
        return cells[static_cast<std::size_t>(column)];
    }
};

// The rows the user selected, ascending. The list view holds the selection;
// the editing rules take it as an argument.
using RowSelection = std::vector<int>;

// The rows the user edits: ten display texts each, and an anchor (the row last
// clicked). The tables follow only through commitList.
class ListRows final {
public:
    ListRows();

    int size() const { return static_cast<int>(m_rows.size()); }
    bool empty() const { return m_rows.empty(); }

    ListRow& row(int index) { return m_rows.at(static_cast<std::size_t>(index)); }
    const ListRow& row(int index) const { return m_rows.at(static_cast<std::size_t>(index)); }
    const std::string& cell(int index, ListColumn column) const { return row(index).cell(column); }
    void setCell(int index, ListColumn column, std::string text);

    // Inserts before index (index == size() appends); the anchor keeps its row.
    void insert(int index, ListRow row);
    void append(ListRow row);
    // Appends an empty row in place and returns it for filling.
    ListRow& appendEmpty();
    // Removes one row; an anchor on it is lost, one below it moves up with its row.
    void erase(int index);
    void clear();
    // Leaves exactly count rows, reusing the rows there (and their texts'
    // storage) for a caller that overwrites every cell; no anchor.
    void reset(int count);

    std::optional<int> anchor() const { return m_anchor; }
    void setAnchor(std::optional<int> index);

    // Writes "1", "2", ... into the ID column.
    void renumber();

private:
    std::vector<ListRow> m_rows;
    std::optional<int> m_anchor;
};

} // namespace qm530
