#include "odbc/PackedRowsInsert.h"

#include "odbc/EventRowNumbers.h"
#include "odbc/OdbcStatement.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace qm530 {

namespace {

// A record: the byte lengths of the three texts, the five numbers (each
// left-aligned in a space-filled field), then Time, MelodyVoice and AC, each
// in a field as wide as the weekday's longest.
constexpr std::size_t kLengthWidth = 10, kNumberWidth = 20;
constexpr std::size_t kTextsAt = 3 * kLengthWidth + 5 * kNumberWidth;
static_assert(kLengthWidth == 10 && kNumberWidth == 20 && kTextsAt == 130,
              "the offsets in the statement below follow this layout");

// One statement for any weekday. The driver numbers parameters by position
// only, so each :name below becomes a "?" bound to that value. The offsets are
// those of the record layout above (1-based, as substr counts).
constexpr std::string_view kInsertFromRecords =
    "insert into :table select key + 1,"
    " cast(substr(:records, key * :width + 131, cast(substr(:records, key * :width + 1, 10)"
    " as integer)) as text),"
    " cast(substr(:records, key * :width + :melodyAt, cast(substr(:records, key * :width + 11, 10)"
    " as integer)) as text),"
    " cast(substr(:records, key * :width + 31, 20) as integer),"
    " cast(substr(:records, key * :width + :acAt, cast(substr(:records, key * :width + 21, 10)"
    " as integer)) as text),"
    " cast(substr(:records, key * :width + 51, 20) as integer),"
    " cast(substr(:records, key * :width + 71, 20) as integer),"
    " cast(substr(:records, key * :width + 91, 20) as integer),"
    " cast(substr(:records, key * :width + 111, 20) as integer)"
    " from json_each(:rowNumbers)";

enum class Parameter { Records, Width, MelodyAt, AcAt, RowNumbers };

// The statement text for the table, and which value each "?" stands for.
struct InsertText {
    std::string sql;
    std::vector<Parameter> parameters;
};

InsertText insertText(Weekday day) {
    static constexpr std::array<std::pair<std::string_view, Parameter>, 5> kNames{{
        {":rowNumbers", Parameter::RowNumbers},
        {":records", Parameter::Records},
        {":width", Parameter::Width},
        {":melodyAt", Parameter::MelodyAt},
        {":acAt", Parameter::AcAt},
    }};
    InsertText text;
    std::string_view rest = kInsertFromRecords;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        text.sql += rest.substr(0, colon);
        if (colon == std::string_view::npos)
            break;
        rest.remove_prefix(colon);
        if (rest.starts_with(":table")) {
            text.sql += weekdayName(day);
            rest.remove_prefix(std::string_view(":table").size());
            continue;
        }
        const auto named = std::find_if(kNames.begin(), kNames.end(), [rest](const auto& entry) {
            return rest.starts_with(entry.first);
        });
        if (named == kNames.end()) {
            text.sql += ':';
            rest.remove_prefix(1);
            continue;
        }
        text.sql += '?';
        text.parameters.push_back(named->second);
        rest.remove_prefix(named->first.size());
    }
    return text;
}

// A bound C text ends at its first NUL; so does a text in a record.
std::string_view boundText(const std::string& text) {
    return {text.c_str(), std::strlen(text.c_str())};
}

void put(char* field, std::string_view text) {
    std::memcpy(field, text.data(), text.size());
}

void putNumber(char* field, long long value) {
    std::to_chars(field, field + kNumberWidth, value);
}

struct TextWidths {
    std::size_t time = 0, melodyVoice = 0, ac = 0;
    std::size_t record() const { return kTextsAt + time + melodyVoice + ac; }
};

TextWidths widthsOf(const ScheduleTable& table) {
    TextWidths widths;
    for (int r = 1; r <= table.count(); ++r) {
        const ScheduleEvent& event = table.row(r);
        widths.time = std::max(widths.time, boundText(event.Time).size());
        widths.melodyVoice = std::max(widths.melodyVoice, boundText(event.MelodyVoice).size());
        widths.ac = std::max(widths.ac, boundText(event.AC).size());
    }
    return widths;
}

OdbcResult packRecords(Weekday day, const ScheduleTable& table, const TextWidths& widths,
                       std::string& records) {
    records.assign(widths.record() * static_cast<std::size_t>(table.count()), ' ');
    EventRowNumbers numbers;
    for (int r = 1; r <= table.count(); ++r) {
        const ScheduleEvent& event = table.row(r);
        if (OdbcResult read = numbers.read(event, day, r); !read)
            return read;
        char* record = records.data() + widths.record() * static_cast<std::size_t>(r - 1);
        const std::array<std::string_view, 3> texts{
            boundText(event.Time), boundText(event.MelodyVoice), boundText(event.AC)};
        const std::array<std::size_t, 3> textAt{kTextsAt, kTextsAt + widths.time,
                                                kTextsAt + widths.time + widths.melodyVoice};
        for (std::size_t t = 0; t < texts.size(); ++t) {
            std::to_chars(record + t * kLengthWidth, record + (t + 1) * kLengthWidth,
                          texts[t].size());
            put(record + textAt[t], texts[t]);
        }
        char* number = record + 3 * kLengthWidth;
        putNumber(number, numbers.selection);
        for (std::size_t c = 0; c < numbers.channels.size(); ++c)
            putNumber(number + (c + 1) * kNumberWidth, numbers.channels[c]);
    }
    return OdbcResult::success();
}

} // namespace

bool PackedRowsInsert::isSupported(const OdbcConnection& connection) {
    if (connection.dbmsName() != "SQLite")
        return false;
    // The rows are counted off by json_each, which an SQLite built without JSON lacks.
    OdbcStatement probe(connection);
    return static_cast<bool>(probe.executeDirect("select key from json_each('[0]')"));
}

OdbcResult PackedRowsInsert::insert(Weekday day, const ScheduleTable& table) {
    if (table.count() == 0)
        return OdbcResult::success();
    const TextWidths widths = widthsOf(table);
    if (OdbcResult packed = packRecords(day, table, widths, m_records); !packed)
        return packed;
    const long long width = static_cast<long long>(widths.record());
    const long long melodyAt = static_cast<long long>(kTextsAt + widths.time) + 1;
    const long long acAt = melodyAt + static_cast<long long>(widths.melodyVoice);
    m_rowNumbers.assign("[0");
    for (int r = 2; r <= table.count(); ++r)
        m_rowNumbers += ",0";
    m_rowNumbers += ']';
    const InsertText text = insertText(day);
    OdbcStatement insert(m_connection);
    OdbcResult done = insert.prepare(text.sql);
    for (std::size_t p = 0; done && p < text.parameters.size(); ++p) {
        const int position = static_cast<int>(p) + 1;
        switch (text.parameters[p]) {
        case Parameter::Records:
            done = insert.bindBlob(position, m_records);
            break;
        case Parameter::Width:
            done = insert.bindInteger(position, width);
            break;
        case Parameter::MelodyAt:
            done = insert.bindInteger(position, melodyAt);
            break;
        case Parameter::AcAt:
            done = insert.bindInteger(position, acAt);
            break;
        case Parameter::RowNumbers:
            done = insert.bindText(position, m_rowNumbers);
            break;
        }
    }
    if (done)
        done = insert.execute();
    return done;
}

} // namespace qm530
