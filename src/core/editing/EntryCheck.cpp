/*
 * Turns a text typed into the in-place editor into what the row stores, or into a message saying
 * why it was refused. enterEditorText picks the check by column; the checks only compute, and the
 * row is written once a check has passed, so a refusal leaves it whole. A Time depends on the
 * row's AM/PM cell and writes both cells, while a Selection depends on the Melody/Voice cell.
 */
#include "core/editing/EntryCheck.h"

#include "core/common/ClockText.h"

namespace qm530 {

namespace {

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

std::variant<TimeEntry, EntryRefusal> checkTimeEntry(std::string_view typed, std::string_view amPm,
                                                     ClockMode mode) {
    // Blank text is caught before readTimeOfDay so that it gets a hint of its own.
    if (typed.find_first_not_of(" \t") == std::string_view::npos)
        return EntryRefusal{"Type a time such as 7:30; the time was not changed."};
    auto read = readTimeOfDay(typed);
    if (auto* reason = std::get_if<std::string>(&read))
        return EntryRefusal{*reason + "; the time was not changed."};
    const ClockReading reading = std::get<ClockReading>(read);

    const bool twentyFourHour = mode == ClockMode::TwentyFourHour;
    // This half of the day stands for hours 1 to 11, which neither branch below touches.
    TimeEntry entry{twentyFourHour ? std::string("AM") : std::string(amPm), {}};
    int hour = reading.hour;
    if (hour == 0) {
        entry.amPm = "AM";
    } else if (hour >= 12) {
        entry.amPm = "PM";
        // 19:05 becomes hour 7 with PM, 12:30 keeps 12 with PM, and 0:15 keeps hour 0 with AM.
        if (hour > 12)
            hour -= 12;
    }
    entry.time = clockText(hour, reading.minute);
    // amPm is still the row's old half, so the note appears only when the reading switched it:
    // 13:00 gives one in an AM row and none in a PM row.
    if (entry.amPm != amPm && !twentyFourHour)
        entry.note =
            clockText(reading.hour, reading.minute) + " read as " + entry.time + " " + entry.amPm;
    return entry;
}

std::variant<std::string, EntryRefusal> checkSelectionEntry(std::string_view typed,
                                                            std::string_view sound) {
    const bool digitsOnly =
        !typed.empty() && typed.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digitsOnly)
        return EntryRefusal{"Selection " + quoted(typed) +
                            " is not a number from 1 to 999; the Selection was not changed."};
    // Leading zeros do not count toward the range: "007" leaves "7", and "000" leaves nothing,
    // which stands for zero.
    const std::size_t firstSignificant = typed.find_first_not_of('0');
    const std::string_view significant = firstSignificant == std::string_view::npos
                                             ? std::string_view{}
                                             : typed.substr(firstSignificant);
    if (sound.empty()) {
        // Any run of zeros is stored as a single "0" here, unlike the numbers below, which keep
        // their zeros.
        if (significant.empty())
            return std::string("0");
        return EntryRefusal{"Selection " + std::string(typed) +
                            " refused: this row plays no sound, so its Selection is 0; choose "
                            "Melody or Voice first."};
    }
    // Counting digits does the range test without a conversion that a long text could overflow:
    // "999" has three and passes, "1000" has four and is refused.
    if (significant.empty() || significant.size() > 3)
        return EntryRefusal{"Selection " + std::string(typed) +
                            " is out of range: type 1 to 999; the Selection was not changed."};
    return std::string(typed);
}

EntryResult enterEditorText(ListRows& list, const CellEdit& edit, std::string_view typed,
                            ClockMode mode) {
    if (edit.row < 0 || edit.row >= list.size())
        return {};
    ListRow& row = list.row(edit.row);
    if (edit.column == ListColumn::Time) {
        auto checked = checkTimeEntry(typed, row.cell(ListColumn::AmPm), mode);
        if (auto* refusal = std::get_if<EntryRefusal>(&checked))
            return {std::move(*refusal), {}};
        TimeEntry& entry = std::get<TimeEntry>(checked);
        row.cell(ListColumn::AmPm) = std::move(entry.amPm);
        row.cell(ListColumn::Time) = std::move(entry.time);
        return {std::nullopt, std::move(entry.note)};
    } else if (edit.column == ListColumn::Selection) {
        auto checked = checkSelectionEntry(typed, row.cell(ListColumn::MelodyVoice));
        if (auto* refusal = std::get_if<EntryRefusal>(&checked))
            return {std::move(*refusal), {}};
        row.cell(ListColumn::Selection) = std::move(std::get<std::string>(checked));
    }
    return {};
}

} // namespace qm530
