// The reader of the rows SQLite packs as JSON: arbitrary text never reads out
// of bounds, and rows of arbitrary bytes written as SQLite writes them read
// back exactly.
#include "FuzzCheck.h"

#include "adapters/odbc/JsonRowsReader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace qm530;

namespace {

// A text as json_array writes it: quote and backslash escaped, control bytes
// as \u00XX, every other byte as it is.
void appendQuoted(std::string& json, const std::string& text) {
    json += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            json += escape;
        } else {
            json += c;
        }
    }
    json += '"';
}

} // namespace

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
            switch (in.ConsumeIntegralInRange(0, 2)) {
            case 0:
                rows[r][v] = in.ConsumeRandomLengthString(40);
                appendQuoted(json, rows[r][v]);
                break;
            case 1:
                rows[r][v] = std::to_string(in.ConsumeIntegral<long long>());
                json += rows[r][v];
                break;
            default:
                json += "null";
                break;
            }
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
