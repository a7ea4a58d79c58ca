#pragma once

#include "core/addevents/AddedEvent.h"
#include "core/addevents/TimeList.h"
#include "core/common/UserMessage.h"
#include "core/editing/MergeReport.h"
#include "core/schedule/ScheduleEvent.h"
#include "core/schedule/Weekday.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qm530 {

struct ScheduleState;

// The fields of the Add Events dialog.
struct AddEventsForm {
    std::string times; // as typed or pasted
    AddedAction action;
    std::vector<Weekday> weekdays;
};

// What adding one event at one minute does to a weekday that holds what it holds.
enum class AddOutcome {
    New,       // nothing there yet
    Fused,     // the device ORs the two: the event there changes, or the added one
               // does not come out as asked (another number, AC the other way)
    Unchanged, // the event there already does all the added one asks for
};

// One line of the preview: a minute, the weekdays where adding there comes out
// alike, and in words what becomes of it.
struct PlanLine {
    int minute = 0;
    std::vector<Weekday> days;
    AddOutcome outcome = AddOutcome::New;
    std::string text; // "08:00 Mon: Melody 1 and Voice 2 became Voice 3"

    bool operator==(const PlanLine&) const = default;
};

// The form read against the week as it stands: what OK would add, or why it cannot.
struct AddEventsPlan {
    TimeList times;
    // Why OK cannot run (the first reason in the dialog's order); nullopt when it can.
    std::optional<std::string> refusal;
    std::vector<Weekday> weekdays;     // each chosen weekday once, Monday first
    std::vector<ScheduleEvent> events; // the added events in table texts, by time
    std::vector<PlanLine> lines;       // by minute, then by the first weekday
    int newEvents = 0;
    int fusedEvents = 0;
    int unchangedEvents = 0;

    bool ready() const { return !refusal; }
    // "12 times on Mon–Fri: 58 new, 2 fused"; empty when nothing would be added.
    std::string summary() const;
};

// Reads the form; the shown weekday's list rows count as they stand, edits not
// yet committed included. Changes nothing.
AddEventsPlan planAddEvents(const ScheduleState& state, const AddEventsForm& form);

// What OK did: per written weekday what the merge fused and removed.
struct AddEventsResult {
    std::vector<std::pair<Weekday, MergeReport>> reports;
    std::optional<UserMessage> message; // a failed pass through the image (never expected)

    // The plan's summary, then the merge notices of the weekdays that have one.
    std::string notice(const AddEventsPlan& plan) const;
};

// OK: the plan's events go into each chosen weekday as Paste puts clip rows into
// the shown one (the shown weekday, when chosen, through Paste's own path: its
// list is committed, merged and reloaded). A plan that is not ready changes nothing.
AddEventsResult addPlannedEvents(ScheduleState& state, const AddEventsPlan& plan);

// Weekdays as a short text, Monday first: runs of three or more as "Mon–Fri",
// others one by one ("Mon, Wed, Sat").
std::string weekdaysText(const std::vector<Weekday>& days);

} // namespace qm530
