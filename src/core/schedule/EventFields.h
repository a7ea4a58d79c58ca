#pragma once

#include "core/schedule/EventTexts.h"
#include "core/schedule/ListRows.h"
#include "core/schedule/ScheduleEvent.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace qm530 {

// What a field's text means, which decides how each form outside the
// program writes and checks it.
enum class FieldKind {
    Time,    // "           hh:mm"
    Sound,   // Melody, Voice or none
    Number,  // the Selection's decimal text
    Ac,      // ON, OFF or none
    Channel, // "1" on, "0" off
};

// One of the event's eight fields under every name it goes by. Each place that
// lists the fields (storage, CSV, reports, the list) walks this table, so a
// field is named once.
struct EventField {
    std::string ScheduleEvent::*member;
    std::string_view EventTexts::*view;
    FieldKind kind;
    std::string_view storedColumn; // the column of a weekday table in a schedule file
    std::string_view csvHeader;    // the column of a week CSV file
    std::string_view reportKey;    // the key in qm530ctl's JSON reports
    ListColumn listColumn;
    std::u16string_view listTitle; // the list's column header
};

// In stored column order (after the ID), which is also the list's order.
inline constexpr std::array<EventField, 8> kEventFields{{
    {&ScheduleEvent::Time, &EventTexts::Time, FieldKind::Time, "Time", "time", "time",
     ListColumn::Time, u"Time"},
    {&ScheduleEvent::MelodyVoice, &EventTexts::MelodyVoice, FieldKind::Sound, "MelodyVoice",
     "sound", "melodyVoice", ListColumn::MelodyVoice, u"Melody/Voice"},
    {&ScheduleEvent::Selection, &EventTexts::Selection, FieldKind::Number, "Selection", "selection",
     "selection", ListColumn::Selection, u"Selection"},
    {&ScheduleEvent::AC, &EventTexts::AC, FieldKind::Ac, "AC", "ac", "ac", ListColumn::AC, u"AC"},
    {&ScheduleEvent::ch1, &EventTexts::ch1, FieldKind::Channel, "ch1", "ch1", "ch1",
     ListColumn::Ch1, u"ch1"},
    {&ScheduleEvent::ch2, &EventTexts::ch2, FieldKind::Channel, "ch2", "ch2", "ch2",
     ListColumn::Ch2, u"ch2"},
    {&ScheduleEvent::ch3, &EventTexts::ch3, FieldKind::Channel, "ch3", "ch3", "ch3",
     ListColumn::Ch3, u"ch3"},
    {&ScheduleEvent::ch4, &EventTexts::ch4, FieldKind::Channel, "ch4", "ch4", "ch4",
     ListColumn::Ch4, u"ch4"},
}};

// The four channels, ch1 first.
inline constexpr std::size_t kFirstChannelField = 4;
inline constexpr std::span<const EventField, 4> kChannelFields{
    kEventFields.data() + kFirstChannelField, 4};

// A schedule file keeps Selection and the channels as integers, the rest as text.
constexpr bool isStoredAsInteger(const EventField& field) {
    return field.kind == FieldKind::Number || field.kind == FieldKind::Channel;
}

// The field shown in a list column; nullptr for ID and AM/PM, which are no field.
constexpr const EventField* fieldOfListColumn(ListColumn column) {
    for (const EventField& field : kEventFields) {
        if (field.listColumn == column)
            return &field;
    }
    return nullptr;
}

namespace detail {
constexpr bool fieldsFollowTheirForms() {
    for (std::size_t f = 0; f < kEventFields.size(); ++f) {
        // The list shows the fields in table order, after ID and AM/PM.
        if (static_cast<std::size_t>(kEventFields[f].listColumn) != f + 2)
            return false;
        if ((f >= kFirstChannelField) != (kEventFields[f].kind == FieldKind::Channel))
            return false;
    }
    return true;
}
} // namespace detail
static_assert(detail::fieldsFollowTheirForms());
static_assert(kEventFields.size() + 2 == kListColumnCount);

} // namespace qm530
