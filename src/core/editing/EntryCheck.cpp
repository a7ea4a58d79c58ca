#include "core/editing/EntryCheck.h"

#include "core/common/ClockText.h"

namespace qm530 {

namespace {

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

EntryRefusal notATime(std::string_view typed) {
    if (typed.empty())
        return {"Type a time such as 7:30; the time was not changed."};
    return {quoted(typed) + " is not a time such as 7:30; the time was not changed."};
}

} // namespace

std::variant<TimeEntry, EntryRefusal> checkTimeEntry(std::string_view typed,
                                                     std::string_view amPm) {
    const std::optional<ClockReading> reading = readClockText(typed);
    if (!reading)
        return notATime(typed);
    if (reading->minute > 59)
        return EntryRefusal{quoted(typed) +
                            ": minutes run from 0 to 59; the time was not changed."};
    if (reading->hour > 23)
        return EntryRefusal{quoted(typed) + ": hours run from 0 to 23; the time was not changed."};

    TimeEntry entry{std::string(amPm), {}};
    int hour = reading->hour;
    if (hour >= 13) {
        hour -= 12;
        entry.amPm = "PM";
    } else if (hour == 12 && amPm != "PM") {
        hour = 0; // twelve o'clock on an AM row is midnight, which the list shows as 00
    }
    entry.time = twoDigits(hour) + ":" + twoDigits(reading->minute);
    return entry;
}

std::variant<std::string, EntryRefusal> checkSelectionEntry(std::string_view typed,
                                                            std::string_view sound) {
    const bool digitsOnly =
        !typed.empty() && typed.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digitsOnly)
        return EntryRefusal{"Selection " + quoted(typed) +
                            " is not a number from 1 to 999; the Selection was not changed."};
    const std::size_t firstSignificant = typed.find_first_not_of('0');
    const std::string_view significant = firstSignificant == std::string_view::npos
                                             ? std::string_view{}
                                             : typed.substr(firstSignificant);
    if (significant.empty() || significant.size() > 3)
        return EntryRefusal{"Selection " + std::string(typed) +
                            " is out of range: type 1 to 999; the Selection was not changed."};
    return sound.empty() ? std::string("0") : std::string(typed);
}

std::optional<EntryRefusal> enterEditorText(ListRows& list, const CellEdit& edit,
                                            std::string_view typed) {
    if (edit.row < 0 || edit.row >= list.size())
        return std::nullopt;
    ListRow& row = list.row(edit.row);
    if (edit.column == ListColumn::Time) {
        auto checked = checkTimeEntry(typed, row.cell(ListColumn::AmPm));
        if (auto* refusal = std::get_if<EntryRefusal>(&checked))
            return std::move(*refusal);
        TimeEntry& entry = std::get<TimeEntry>(checked);
        row.cell(ListColumn::AmPm) = std::move(entry.amPm);
        row.cell(ListColumn::Time) = std::move(entry.time);
    } else if (edit.column == ListColumn::Selection) {
        auto checked = checkSelectionEntry(typed, row.cell(ListColumn::MelodyVoice));
        if (auto* refusal = std::get_if<EntryRefusal>(&checked))
            return std::move(*refusal);
        row.cell(ListColumn::Selection) = std::move(std::get<std::string>(checked));
    }
    return std::nullopt;
}

} // namespace qm530
