/*
 * Turns the Add Events form into a preview and then into changes of the week. planAddEvents
 * settles on a refusal or, for each chosen weekday, compares what a minute holds with what the
 * added event brings and counts it as new, fused or unchanged. addPlannedEvents later merges the
 * plan's events into those weekdays. Both treat the current weekday apart from the others, because
 * its rows stand in the state's list. The plan is not recomputed in between, so its counts and
 * lines hold only while the week stays as it was read.
 */
#include "core/addevents/AddEventsPlan.h"

#include "core/editing/Clipboard.h"
#include "core/editing/ScheduleState.h"
#include "core/editing/TimeOrderRebuild.h"
#include "core/schedule/DisplayText.h"
#include "core/week/WeekdayImage.h"

#include <algorithm>
#include <array>
#include <map>

namespace qm530 {

namespace {

constexpr int kMaxSelection = 999;
constexpr std::uint8_t kSoundAndAcBits = 0xF;

// What a weekday holds at each minute, ORed as its pass through the image
// will OR it; minutes without a readable event hold nothing.
class WeekdaySlots final {
public:
    void add(const EventTexts& texts) {
        // A time text that gives no slot is skipped. Several events at one minute collect in the
        // same slot, starting from empty bits.
        if (const std::optional<std::size_t> slot = slotOfTime(texts.Time))
            m_slots[*slot] = orBits(m_slots[*slot].value_or(SlotBits{}), slotBitsOf(texts));
    }
    const std::optional<SlotBits>& at(int minute) const {
        return m_slots[static_cast<std::size_t>(minute)];
    }

private:
    std::array<std::optional<SlotBits>, kSlotCount> m_slots{};
};

WeekdaySlots slotsOf(const ScheduleState& state, Weekday day) {
    WeekdaySlots slots;
    // The current weekday is read from the list, so edits its table does not have yet count too.
    // The other weekdays come from their tables, whose rows are numbered from 1.
    if (day == state.tables.current()) {
        std::string time;
        for (int i = 0; i < state.list.size(); ++i)
            slots.add(storedTextsOf(state.list.row(i), time));
    } else {
        const ScheduleTable& table = state.tables.weekday(day);
        for (int r = 1; r <= table.count(); ++r)
            slots.add(textsOf(table.row(r)));
    }
    return slots;
}

constexpr std::uint8_t kSoundBits = 0x3, kAcBits = 0xC;

// Nothing changes when the minute's event stays as it is and still does all the
// added event asks for: its sound with its number, its AC switch. An event that
// stays but plays another number, or switches AC the other way, is a fusion the
// user should see.
bool alreadyThere(const SlotBits& there, const SlotBits& added) {
    const SlotBits fused = orBits(there, added);
    // First test: the OR must leave the event there as it was. That is not enough, since Melody 5
    // with Melody 4 added stays 5 (5 | 4 = 5), yet 4 was asked for.
    if ((fused.soundAndAc & kSoundAndAcBits) != (there.soundAndAc & kSoundAndAcBits) ||
        fused.channels != there.channels || fused.selection != there.selection)
        return false;
    const std::uint8_t sound = added.soundAndAc & kSoundBits;
    const std::uint8_t ac = added.soundAndAc & kAcBits;
    // Second test: whatever the added event asks for must already be there. AC ON (0xC) with AC
    // OFF (0x8) added stays 0xC, but 0xC is not 0x8, so it counts as fused. A part the added event
    // leaves out asks for nothing.
    const bool soundKept = sound == 0 || ((there.soundAndAc & kSoundBits) == sound &&
                                          there.selection == added.selection);
    const bool acKept = ac == 0 || (there.soundAndAc & kAcBits) == ac;
    return soundKept && acKept;
}

// The slot there is read for Unchanged and Fused only; planAddEvents picks those two just when it
// holds a value.
std::string outcomeText(AddOutcome outcome, const std::optional<SlotBits>& there,
                        const SlotBits& added) {
    switch (outcome) {
    case AddOutcome::New:
        return "new " + describeSlot(added);
    case AddOutcome::Unchanged:
        return "already " + describeSlot(*there) + ", nothing changes";
    case AddOutcome::Fused:
        break;
    }
    return describeSlot(*there) + " and " + describeSlot(added) + " became " +
           describeSlot(orBits(*there, added));
}

// The form's action at a minute: an ON or OFF typed after the time overrides its AC.
AddedAction actionAt(const AddedAction& action, const TimeList& times, int minute) {
    AddedAction at = action;
    const auto listed = [minute](const std::vector<int>& minutes) {
        // The binary search relies on acOn and acOff being in ascending order.
        return std::binary_search(minutes.begin(), minutes.end(), minute);
    };
    if (listed(times.acOn))
        at.ac = AddedAc::On;
    else if (listed(times.acOff))
        at.ac = AddedAc::Off;
    return at;
}

std::optional<std::string> refusalOf(const AddEventsForm& form, const TimeList& times) {
    if (!times.problems.empty()) {
        std::string text = times.problems.front();
        // Three problems show as the first one followed by "(and 2 more)".
        if (times.problems.size() > 1)
            text += " (and " + std::to_string(times.problems.size() - 1) + " more)";
        return text;
    }
    if (times.minutes.empty())
        return "Type the times to add, such as 8:00 8:45 12:30.";
    const AddedAction& action = form.action;
    // Checked minute by minute, because ON or OFF may follow some times and not others: with no
    // sound and no AC in the form, a single bare time refuses the whole plan.
    for (const int minute : times.minutes) {
        const AddedAction at = actionAt(action, times, minute);
        if (at.sound == AddedSound::None && at.ac == AddedAc::None)
            return "Choose a sound or an AC switch (or type ON or OFF after the time): an "
                   "event with neither is not kept.";
    }
    // Without a sound the number is not used, so its range matters only when one is chosen.
    if (action.sound != AddedSound::None &&
        (action.selection < 1 || action.selection > kMaxSelection))
        return "The Selection runs from 1 to 999.";
    if (form.weekdays.empty())
        return "Choose at least one weekday.";
    return std::nullopt;
}

const char* shortName(Weekday day) {
    static constexpr std::array<const char*, 7> kNames{"Mon", "Tue", "Wed", "Thu",
                                                       "Fri", "Sat", "Sun"};
    return kNames[static_cast<std::size_t>(weekdayNumber(day) - 1)];
}

} // namespace

std::string weekdaysText(const std::vector<Weekday>& days) {
    std::string text;
    for (std::size_t i = 0; i < days.size();) {
        std::size_t run = i + 1;
        // The run grows while each weekday number is one above the last, so the days must be in
        // ascending order. Mon, Tue, Wed, Fri, Sat gives a run of three and a run of two:
        // "Mon–Wed, Fri, Sat".
        while (run < days.size() && weekdayNumber(days[run]) == weekdayNumber(days[run - 1]) + 1)
            ++run;
        const auto add = [&text](const std::string& part) {
            text += (text.empty() ? "" : ", ") + part;
        };
        if (run - i >= 3) {
            add(std::string(shortName(days[i])) + "–" + shortName(days[run - 1]));
        } else {
            for (std::size_t k = i; k < run; ++k)
                add(shortName(days[k]));
        }
        i = run;
    }
    return text;
}

std::string AddEventsPlan::summary() const {
    if (!ready())
        return {};
    const auto count = [](std::size_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    // The events are counted per weekday and minute: 12 times on five weekdays make 60 in all. The
    // new ones are named even when 0, the other two only when there are some.
    std::string text = count(times.minutes.size(), "time", "times") + " on " +
                       weekdaysText(weekdays) + ": " + std::to_string(newEvents) + " new";
    if (fusedEvents > 0)
        text += ", " + std::to_string(fusedEvents) + " fused";
    if (unchangedEvents > 0)
        text += ", " + std::to_string(unchangedEvents) + " already there";
    return text;
}

AddEventsPlan planAddEvents(const ScheduleState& state, const AddEventsForm& form) {
    AddEventsPlan plan;
    plan.times = readTimeList(form.times);
    plan.refusal = refusalOf(form, plan.times);
    // Walking the fixed week instead of the form's list puts the weekdays in order and drops
    // repeats. This happens before the refusal check, so a refused plan still carries its times
    // and weekdays.
    for (const Weekday day : kAllWeekdays) {
        if (std::find(form.weekdays.begin(), form.weekdays.end(), day) != form.weekdays.end())
            plan.weekdays.push_back(day);
    }
    if (!plan.ready())
        return plan;

    // Runs parallel to times.minutes: addedAt[t] holds the bits of the event at minute t, worked
    // out once for all the weekdays.
    std::vector<SlotBits> addedAt;
    for (const int minute : plan.times.minutes) {
        plan.events.push_back(addedEvent(actionAt(form.action, plan.times, minute), minute));
        addedAt.push_back(slotBitsOf(plan.events.back()));
    }

    // Lines keyed by minute and words; the weekdays gather in order.
    std::map<std::pair<int, std::string>, PlanLine> lines;
    for (const Weekday day : plan.weekdays) {
        const WeekdaySlots slots = slotsOf(state, day);
        for (std::size_t t = 0; t < plan.times.minutes.size(); ++t) {
            const int minute = plan.times.minutes[t];
            const SlotBits& added = addedAt[t];
            const std::optional<SlotBits>& there = slots.at(minute);
            AddOutcome outcome = AddOutcome::New;
            if (there)
                outcome = alreadyThere(*there, added) ? AddOutcome::Unchanged : AddOutcome::Fused;
            (outcome == AddOutcome::New     ? plan.newEvents
             : outcome == AddOutcome::Fused ? plan.fusedEvents
                                            : plan.unchangedEvents)++;
            // Weekdays with the same words at the same minute share a line, which the first of
            // them creates. As the outer loop goes through the week in order, days.front() is the
            // earliest.
            PlanLine& line = lines[{minute, outcomeText(outcome, there, added)}];
            line.minute = minute;
            line.outcome = outcome;
            line.days.push_back(day);
        }
    }
    for (auto& [key, line] : lines) {
        line.text = clockOfMinute(line.minute) + " " + weekdaysText(line.days) + ": " + key.second;
        plan.lines.push_back(std::move(line));
    }
    // The map orders the lines of one minute by their words; this puts them in order of their
    // first weekday instead. Each line has at least one day, so front() is valid.
    std::stable_sort(plan.lines.begin(), plan.lines.end(), [](const auto& a, const auto& b) {
        return a.minute != b.minute ? a.minute < b.minute
                                    : weekdayNumber(a.days.front()) < weekdayNumber(b.days.front());
    });
    return plan;
}

std::string AddEventsResult::notice(const AddEventsPlan& plan) const {
    std::string text = plan.summary();
    for (const auto& [day, report] : reports) {
        // Every written weekday has a report, but one with nothing to tell adds no text.
        if (!report.empty())
            text += "; " + std::string(weekdayName(day)) + ": " + mergeNotice(report);
    }
    return text;
}

AddEventsResult addPlannedEvents(ScheduleState& state, const AddEventsPlan& plan) {
    AddEventsResult result;
    if (!plan.ready())
        return result;
    for (const Weekday day : plan.weekdays) {
        MergeReport report;
        // The current weekday goes through its list as clip rows. A message from that rebuild does
        // not stop the loop: the weekdays after it are still written.
        if (day == state.tables.current()) {
            ClipBuffer clip;
            for (const ScheduleEvent& event : plan.events)
                clip.add(clipRowOf(displayRowFromEvent(event, 0)));
            result.message = rebuildByTimeWith(state, clip, &report);
        } else {
            ScheduleTable& table = state.tables.weekday(day);
            WeekdayImage image;
            // The old rows and the added events meet in one image, so they fuse by minute there,
            // and only the merged result replaces the table's rows.
            image.addTable(table);
            for (const ScheduleEvent& event : plan.events)
                image.add(event);
            replaceTableRows(table, image.events());
            report = image.report();
        }
        result.reports.emplace_back(day, std::move(report));
    }
    return result;
}

} // namespace qm530
