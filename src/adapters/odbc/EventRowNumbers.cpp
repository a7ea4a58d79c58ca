/*
 * Converts the number texts of one schedule event into integers, stopping at the first text that
 * is not a decimal number. The failure names the weekday, the event's row and the stored column,
 * so the user can find the bad value.
 */
#include "adapters/odbc/EventRowNumbers.h"

#include "core/common/DecimalField.h"
#include "core/schedule/EventFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm530 {

namespace {
OdbcResult integerField(const std::string& text, std::string_view field, Weekday day, int row,
                        long long& value) {
    // On failure `value` is left untouched.
    const std::optional<long long> parsed = parseDecimalField(text);
    if (!parsed)
        return OdbcResult::failure(std::string(weekdayName(day)) + ", event " +
                                   std::to_string(row) + ": the " + std::string(field) + " \"" +
                                   text + "\" is not a decimal number.");
    value = *parsed;
    return OdbcResult::success();
}
} // namespace

// Fields are filled in turn, so after a failure some hold this event's numbers and others older
// ones; use them only after success.
OdbcResult EventRowNumbers::read(const ScheduleEvent& event, Weekday day, int row) {
    id = row;
    const EventField& number = *fieldOfListColumn(ListColumn::Selection);
    if (OdbcResult ok =
            integerField(event.*number.member, number.storedColumn, day, row, selection);
        !ok)
        return ok;
    // channels[c] takes the number of kChannelFields[c], so the two must keep the same order.
    for (std::size_t c = 0; c < kChannelFields.size(); ++c) {
        const EventField& channel = kChannelFields[c];
        if (OdbcResult ok =
                integerField(event.*channel.member, channel.storedColumn, day, row, channels[c]);
            !ok)
            return ok;
    }
    return OdbcResult::success();
}

} // namespace qm530
