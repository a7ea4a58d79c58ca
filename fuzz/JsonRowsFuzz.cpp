// The reader of the rows SQLite packs as JSON: arbitrary text never reads out
// of bounds, and rows of arbitrary bytes, written by SQLite's own json_quote,
// read back exactly.
#include "FuzzCheck.h"

#include "adapters/odbc/JsonRowsReader.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <string>
#include <vector>

using namespace qm530;

namespace {

sqlite3_stmt* g_quote = nullptr;

// The value as SQLite writes it into JSON: a text with its length (NULs and
// bytes that are no UTF-8 included), an integer, or null.
void appendQuoted(std::string& json, int kind, const std::string& text, long long number) {
    sqlite3_reset(g_quote);
    if (kind == 0)
        sqlite3_bind_text(g_quote, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    else if (kind == 1)
        sqlite3_bind_int64(g_quote, 1, number);
    else
        sqlite3_bind_null(g_quote, 1);
    FUZZ_CHECK(sqlite3_step(g_quote) == SQLITE_ROW);
    const auto* quoted = reinterpret_cast<const char*>(sqlite3_column_text(g_quote, 0));
    json.append(quoted, static_cast<std::size_t>(sqlite3_column_bytes(g_quote, 0)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sqlite3* db = nullptr;
    FUZZ_CHECK(sqlite3_open(":memory:", &db) == SQLITE_OK);
    FUZZ_CHECK(sqlite3_prepare_v2(db, "select json_quote(?)", -1, &g_quote, nullptr) == SQLITE_OK);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        JsonRowsReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
        // Each row takes at least two bytes of the text: the reading ends.
        for (std::size_t rows = 0; reader.next() == JsonRowsReader::Step::Row; ++rows)
            FUZZ_CHECK(rows <= size / 2);
    }

    FuzzedDataProvider in(data, size);
    std::vector<std::vector<std::string>> rows(in.ConsumeIntegralInRange(0, 8));
    std::string json = "[";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        json += r ? ",[" : "[";
        rows[r].resize(in.ConsumeIntegralInRange(0, 9));
        for (std::size_t v = 0; v < rows[r].size(); ++v) {
            if (v)
                json += ',';
            const int kind = in.ConsumeIntegralInRange(0, 2);
            long long number = 0;
            if (kind == 0) {
                rows[r][v] = in.ConsumeRandomLengthString(40);
            } else if (kind == 1) {
                number = in.ConsumeIntegral<long long>();
                rows[r][v] = std::to_string(number);
            }
            appendQuoted(json, kind, rows[r][v], number);
        }
        json += ']';
    }
    json += ']';
    JsonRowsReader reader(json);
    for (const auto& row : rows) {
        FUZZ_CHECK(reader.next() == JsonRowsReader::Step::Row);
        FUZZ_CHECK(reader.values().size() == row.size());
        for (std::size_t v = 0; v < row.size(); ++v)
            FUZZ_CHECK(reader.values()[v] == row[v]);
    }
    FUZZ_CHECK(reader.next() == JsonRowsReader::Step::End);
    return 0;
}
