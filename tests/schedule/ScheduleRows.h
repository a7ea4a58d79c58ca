#pragma once

#include "schedule/ListRows.h"

#include <initializer_list>
#include <string>

namespace qm530::testing_rows {

// A list row in display texts; channels given as "ON"/empty in ch1..ch4 order.
inline ListRow listRow(std::string amPm, std::string time, std::string sound = "",
                       std::string selection = "0", std::string ac = "",
                       std::string channels = "") {
    ListRow row;
    row.cell(ListColumn::AmPm) = std::move(amPm);
    row.cell(ListColumn::Time) = std::move(time);
    row.cell(ListColumn::MelodyVoice) = std::move(sound);
    row.cell(ListColumn::Selection) = std::move(selection);
    row.cell(ListColumn::AC) = std::move(ac);
    // channels: a string of up to four characters, '1' meaning that channel is on.
    for (std::size_t c = 0; c < 4; ++c) {
        const bool on = c < channels.size() && channels[c] == '1';
        row.cells[static_cast<std::size_t>(ListColumn::Ch1) + c] = on ? "ON" : "";
    }
    return row;
}

inline void fillList(ListRows& list, std::initializer_list<ListRow> rows) {
    list.clear();
    for (const ListRow& row : rows)
        list.append(row);
    list.renumber();
}

// The list's Time column top to bottom, joined by blanks ("07:00 10:30").
inline std::string times(const ListRows& list) {
    std::string result;
    for (int i = 0; i < list.size(); ++i)
        result += (i ? " " : "") + list.cell(i, ListColumn::Time);
    return result;
}

} // namespace qm530::testing_rows
