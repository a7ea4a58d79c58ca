#pragma once

#include "adapters/odbc/EventRowNumbers.h"
#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcResult.h"
#include "adapters/odbc/SqliteUtf16.h"
#include "core/schedule/ScheduleTable.h"
#include "core/schedule/Weekday.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm530 {

// Inserts a weekday's events with one statement: the rows travel as one bound
// blob of fixed-width records (each field as wide as the weekday's values
// need) that SQLite cuts apart with substr, and a JSON array of one integer
// per event that json_each counts the rows off (holding the event's numbers
// where they are small), so the driver parses one statement per weekday
// instead of one per event. The rows, their
// order and their IDs are those of RowByRowInsert, and a text keeps any NUL it
// holds. The texts travel as the bytes the database's encoding stores, as
// substr cuts bytes and the cast reads them in that encoding. Needs SQLite
// with its JSON functions (json_each).
class PackedRowsInsert final {
public:
    // The largest blob sent: a weekday whose records would be larger (one
    // long text widens every record) is left to RowByRowInsert.
    static constexpr std::size_t kMaxRecordBytes = std::size_t{64} << 20;

    PackedRowsInsert(const OdbcConnection& connection, TextEncoding encoding)
        : m_connection(connection)
        , m_encoding(encoding) {}

    // Nothing, and nothing written, when the weekday's records would be larger than
    // kMaxRecordBytes.
    std::optional<OdbcResult> insert(Weekday day, const ScheduleTable& table);

private:
    const OdbcConnection& m_connection;
    const TextEncoding m_encoding;
    // Kept between weekdays to reuse their storage.
    std::vector<EventRowNumbers> m_numbers;
    std::vector<std::array<std::string, 3>> m_converted;
    std::vector<std::array<std::string_view, 3>> m_texts;
    std::string m_records;
    std::string m_numbersJson;
};

} // namespace qm530
