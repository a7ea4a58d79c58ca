#pragma once

#include "core/schedule/ListRows.h"

#include <initializer_list>
#include <string>
#include <vector>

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

// A row at a minute of the day (0..1439) in the list's 12-hour form.
inline ListRow rowAtMinute(int minuteOfDay, std::string sound = "Melody",
                           std::string selection = "1", std::string ac = "",
                           std::string channels = "") {
    const int hour = minuteOfDay / 60;
    const int minute = minuteOfDay % 60;
    const int shownHour = hour > 12 ? hour - 12 : hour;
    std::string time = (shownHour < 10 ? "0" : "") + std::to_string(shownHour) + ":" +
                       (minute < 10 ? "0" : "") + std::to_string(minute);
    return listRow(hour >= 12 ? "PM" : "AM", std::move(time), std::move(sound),
                   std::move(selection), std::move(ac), std::move(channels));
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

// One row as "ID AM/PM Time|sound|selection|AC|channels", channels as four
// '1'/'0' characters ("3 PM 01:00|Voice|7|ON|1001").
inline std::string describe(const ListRow& row) {
    std::string channels;
    for (ListColumn ch : {ListColumn::Ch1, ListColumn::Ch2, ListColumn::Ch3, ListColumn::Ch4})
        channels += row.cell(ch) == "ON" ? '1' : '0';
    return row.cell(ListColumn::Id) + " " + row.cell(ListColumn::AmPm) + " " +
           row.cell(ListColumn::Time) + "|" + row.cell(ListColumn::MelodyVoice) + "|" +
           row.cell(ListColumn::Selection) + "|" + row.cell(ListColumn::AC) + "|" + channels;
}

inline std::vector<std::string> describe(const ListRows& list) {
    std::vector<std::string> result;
    for (int i = 0; i < list.size(); ++i)
        result.push_back(describe(list.row(i)));
    return result;
}

} // namespace qm530::testing_rows
