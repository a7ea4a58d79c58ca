#include "adapters/odbc/EventRowNumbers.h"

#include "core/common/DecimalField.h"

#include <optional>
#include <string>

namespace qm530 {

namespace {
OdbcResult integerField(const std::string& text, const char* field, Weekday day, int row,
                        long long& value) {
    const std::optional<long long> parsed = parseDecimalField(text);
    if (!parsed)
        return OdbcResult::failure(std::string(weekdayName(day)) + ", event " +
                                   std::to_string(row) + ": the " + field + " \"" + text +
                                   "\" is not a decimal number.");
    value = *parsed;
    return OdbcResult::success();
}
} // namespace

OdbcResult EventRowNumbers::read(const ScheduleEvent& event, Weekday day, int row) {
    id = row;
    if (OdbcResult ok = integerField(event.Selection, "Selection", day, row, selection); !ok)
        return ok;
    const std::array<const std::string*, 4> texts{&event.ch1, &event.ch2, &event.ch3, &event.ch4};
    static constexpr std::array<const char*, 4> kNames{"ch1", "ch2", "ch3", "ch4"};
    for (std::size_t c = 0; c < texts.size(); ++c) {
        if (OdbcResult ok = integerField(*texts[c], kNames[c], day, row, channels[c]); !ok)
            return ok;
    }
    return OdbcResult::success();
}

} // namespace qm530
