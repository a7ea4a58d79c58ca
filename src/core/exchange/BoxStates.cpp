/*
 * Keeps one checked flag per device box and answers questions about the weekday boxes. Those go
 * through boxOf, which relies on the DeviceBox values starting with the seven weekdays in
 * weekdayNumber order.
 */
#include "core/exchange/BoxStates.h"

#include <algorithm>

namespace qm530 {

namespace {
std::size_t indexOf(DeviceBox box) {
    return static_cast<std::size_t>(box);
}
} // namespace

DeviceBox boxOf(Weekday day) {
    return static_cast<DeviceBox>(weekdayNumber(day) - 1);
}

bool BoxStates::isChecked(DeviceBox box) const {
    return m_checked[indexOf(box)];
}

void BoxStates::setChecked(DeviceBox box, bool checked) {
    m_checked[indexOf(box)] = checked;
}

bool BoxStates::anyWeekdayChecked() const {
    // The search walks the weekdays only, so a box that stands for none cannot count.
    return firstCheckedWeekday().has_value();
}

bool BoxStates::allWeekdaysChecked() const {
    return std::ranges::all_of(kAllWeekdays, [this](Weekday day) { return isChecked(boxOf(day)); });
}

std::optional<Weekday> BoxStates::firstCheckedWeekday() const {
    for (Weekday day : kAllWeekdays) {
        if (isChecked(boxOf(day)))
            return day;
    }
    return std::nullopt;
}

} // namespace qm530
