#pragma once

#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcResult.h"
#include "core/schedule/Weekday.h"

#include <cstddef>

namespace qm530 {

// The bytes a weekday's stored values may add up to. Far above any schedule
// (a full day of long texts is a few megabytes) and far below what stalls
// the window or SQLite's own length limit; the save holds a weekday to it too,
// so what is saved can be opened again.
inline constexpr std::size_t kMaxWeekdayBytes = std::size_t{64} << 20;

// Sizes a weekday's table up before it is read: SQLite adds up the bytes of
// the first rows a weekday can hold, one value at a time, so a giant table is
// refused without being brought into memory. Only a file larger than a
// weekday may be has its tables sized up.
class StoredSizeCheck final {
public:
    explicit StoredSizeCheck(const OdbcConnection& connection);

    // A failure in words when the table holds more bytes than a weekday may;
    // success otherwise, and when the engine is not SQLite or there is no
    // such table (the reads then give their own messages).
    OdbcResult check(Weekday day) const;

private:
    const OdbcConnection& m_connection;
    // A file too small to hold that much needs no table sized up.
    bool m_fileCouldHoldTooMuch = false;
};

} // namespace qm530
