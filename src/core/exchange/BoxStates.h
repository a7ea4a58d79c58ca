#pragma once

#include "core/exchange/ExchangeShell.h"
#include "core/schedule/Weekday.h"

#include <array>
#include <optional>

namespace qm530 {

// The checked state of the exchange dialogs' boxes, and the questions both
// exchanges ask of it.
class BoxStates final {
public:
    bool isChecked(DeviceBox box) const;
    void setChecked(DeviceBox box, bool checked);

    bool anyWeekdayChecked() const;
    bool allWeekdaysChecked() const;
    // The first checked weekday in the order Monday .. Sunday.
    std::optional<Weekday> firstCheckedWeekday() const;

private:
    std::array<bool, kDeviceBoxCount> m_checked{};
};

} // namespace qm530
