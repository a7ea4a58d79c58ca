#pragma once

#include "core/storage/StoreResult.h"

#include <string>

namespace qm530 {

// Looks at the shape of the file the data source designates: the first
// weekday whose table is missing or has fewer than nine columns. Run after a
// load or save failed, to say which table is at fault in words.
class ScheduleTableCheck final {
public:
    explicit ScheduleTableCheck(std::string connectString);

    // A failure naming the table, or success when every table has its shape
    // (or the file cannot be reached at all).
    StoreResult firstBadTable() const;

private:
    std::string m_connectString;
};

} // namespace qm530
