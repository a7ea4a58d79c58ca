#include "odbc/PackedRowsInsert.h"

#include "odbc/OdbcStatement.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string_view>
#include <utility>

namespace qm530 {

namespace {

// The values a "?" of the statement below stands for.
enum class Parameter {
    Records,
    Selections,
    RecordWidth,
    LengthWidth,
    NumberWidth,
    TimeAt,
    MelodyVoiceAt,
    AcAt,
    Ch1At,
    Ch2At,
    Ch3At,
    Ch4At,
    Count
};

// One statement for any weekday. The driver numbers parameters by position
// only, so each :name below becomes a "?" bound to that value. json_each
// gives one row per event: its index (key) and its Selection (value). Offsets
// count from 1, as substr does; each record's start is key * :recordWidth.
constexpr std::string_view kInsertFromRecords =
    "insert into :table select key + 1,"
    " cast(substr(:records, key * :recordWidth + :timeAt,"
    " cast(substr(:records, key * :recordWidth + 1, :lengthWidth) as integer)) as text),"
    " cast(substr(:records, key * :recordWidth + :melodyVoiceAt,"
    " cast(substr(:records, key * :recordWidth + 1 + :lengthWidth, :lengthWidth) as integer))"
    " as text),"
    " value,"
    " cast(substr(:records, key * :recordWidth + :acAt,"
    " cast(substr(:records, key * :recordWidth + 1 + 2 * :lengthWidth, :lengthWidth) as integer))"
    " as text),"
    " cast(substr(:records, key * :recordWidth + :ch1At, :numberWidth) as integer),"
    " cast(substr(:records, key * :recordWidth + :ch2At, :numberWidth) as integer),"
    " cast(substr(:records, key * :recordWidth + :ch3At, :numberWidth) as integer),"
    " cast(substr(:records, key * :recordWidth + :ch4At, :numberWidth) as integer)"
    " from json_each(:selections)";

// The statement text for the table, and which value each "?" stands for.
struct InsertText {
    std::string sql;
    std::vector<Parameter> parameters;
};

InsertText insertText(Weekday day) {
    // A name ends where letters and digits do (:records is not :recordWidth).
    static constexpr std::array<std::pair<std::string_view, Parameter>, 12> kNames{{
        {":records", Parameter::Records},
        {":selections", Parameter::Selections},
        {":recordWidth", Parameter::RecordWidth},
        {":lengthWidth", Parameter::LengthWidth},
        {":numberWidth", Parameter::NumberWidth},
        {":timeAt", Parameter::TimeAt},
        {":melodyVoiceAt", Parameter::MelodyVoiceAt},
        {":acAt", Parameter::AcAt},
        {":ch1At", Parameter::Ch1At},
        {":ch2At", Parameter::Ch2At},
        {":ch3At", Parameter::Ch3At},
        {":ch4At", Parameter::Ch4At},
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
            const std::string_view after = rest.substr(entry.first.size());
            return rest.starts_with(entry.first) &&
                   (after.empty() || !std::isalnum(static_cast<unsigned char>(after.front())));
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

// The characters of the value in decimal, a minus sign included.
std::size_t decimalWidth(long long value) {
    std::size_t width = value < 0 ? 2 : 1;
    // Counted on the negative side, which holds every value.
    for (long long rest = value < 0 ? value : -value; rest <= -10; rest /= 10)
        ++width;
    return width;
}

// A record: the byte lengths of Time, MelodyVoice and AC, then ch1..ch4 (each
// left-aligned in a space-filled field as wide as the weekday needs), then the
// three texts, each in a field as wide as the weekday's longest.
struct RecordLayout {
    std::size_t lengthWidth = 1, numberWidth = 1;
    std::array<std::size_t, 3> textWidths{};

    explicit RecordLayout(const ScheduleTable& table, const std::vector<EventRowNumbers>& numbers) {
        for (int r = 1; r <= table.count(); ++r) {
            const ScheduleEvent& event = table.row(r);
            const std::array<std::size_t, 3> sizes{event.Time.size(), event.MelodyVoice.size(),
                                                   event.AC.size()};
            for (std::size_t t = 0; t < sizes.size(); ++t) {
                textWidths[t] = std::max(textWidths[t], sizes[t]);
                lengthWidth = std::max(lengthWidth, decimalWidth(static_cast<long long>(sizes[t])));
            }
            const EventRowNumbers& row = numbers[static_cast<std::size_t>(r - 1)];
            for (long long channel : row.channels)
                numberWidth = std::max(numberWidth, decimalWidth(channel));
        }
    }
    // 0-based offsets within a record: the c-th channel, the t-th text.
    std::size_t channelAt(std::size_t c) const { return 3 * lengthWidth + c * numberWidth; }
    std::size_t textAt(std::size_t t) const {
        std::size_t at = channelAt(4);
        for (std::size_t before = 0; before < t; ++before)
            at += textWidths[before];
        return at;
    }
    std::size_t width() const { return textAt(3); }

    long long value(Parameter parameter) const {
        const auto oneBased = [](std::size_t at) { return static_cast<long long>(at) + 1; };
        switch (parameter) {
        case Parameter::RecordWidth:
            return static_cast<long long>(width());
        case Parameter::LengthWidth:
            return static_cast<long long>(lengthWidth);
        case Parameter::NumberWidth:
            return static_cast<long long>(numberWidth);
        case Parameter::TimeAt:
            return oneBased(textAt(0));
        case Parameter::MelodyVoiceAt:
            return oneBased(textAt(1));
        case Parameter::AcAt:
            return oneBased(textAt(2));
        case Parameter::Ch1At:
        case Parameter::Ch2At:
        case Parameter::Ch3At:
        case Parameter::Ch4At:
            return oneBased(channelAt(static_cast<std::size_t>(parameter) -
                                      static_cast<std::size_t>(Parameter::Ch1At)));
        default:
            return 0;
        }
    }
};

void putNumber(char* field, std::size_t width, long long value) {
    std::to_chars(field, field + width, value);
}

void packRecords(const ScheduleTable& table, const std::vector<EventRowNumbers>& numbers,
                 const RecordLayout& layout, std::string& records) {
    const std::size_t width = layout.width();
    records.assign(width * static_cast<std::size_t>(table.count()), ' ');
    for (int r = 1; r <= table.count(); ++r) {
        const ScheduleEvent& event = table.row(r);
        char* record = records.data() + width * static_cast<std::size_t>(r - 1);
        const std::array<const std::string*, 3> texts{&event.Time, &event.MelodyVoice, &event.AC};
        for (std::size_t t = 0; t < texts.size(); ++t) {
            putNumber(record + t * layout.lengthWidth, layout.lengthWidth,
                      static_cast<long long>(texts[t]->size()));
            std::memcpy(record + layout.textAt(t), texts[t]->data(), texts[t]->size());
        }
        const EventRowNumbers& row = numbers[static_cast<std::size_t>(r - 1)];
        for (std::size_t c = 0; c < row.channels.size(); ++c)
            putNumber(record + layout.channelAt(c), layout.numberWidth, row.channels[c]);
    }
}

// The JSON array of the Selections, in event order.
void writeSelections(const std::vector<EventRowNumbers>& numbers, std::string& selections) {
    selections.assign(1, '[');
    std::array<char, 24> digits;
    for (const EventRowNumbers& row : numbers) {
        if (selections.size() > 1)
            selections += ',';
        const auto written = std::to_chars(digits.begin(), digits.end(), row.selection);
        selections.append(digits.begin(), written.ptr);
    }
    selections += ']';
}

} // namespace

OdbcResult PackedRowsInsert::insert(Weekday day, const ScheduleTable& table) {
    if (table.count() == 0)
        return OdbcResult::success();
    m_numbers.resize(static_cast<std::size_t>(table.count()));
    for (int r = 1; r <= table.count(); ++r) {
        if (OdbcResult read = m_numbers[static_cast<std::size_t>(r - 1)].read(table.row(r), day, r);
            !read)
            return read;
    }
    const RecordLayout layout(table, m_numbers);
    packRecords(table, m_numbers, layout, m_records);
    writeSelections(m_numbers, m_selections);

    const InsertText text = insertText(day);
    OdbcStatement insert(m_connection);
    OdbcResult done = insert.prepare(text.sql);
    // Bound by reference: the values stay here until the insert has run.
    std::vector<long long> integers(text.parameters.size());
    for (std::size_t p = 0; done && p < text.parameters.size(); ++p) {
        const int position = static_cast<int>(p) + 1;
        switch (text.parameters[p]) {
        case Parameter::Records:
            done = insert.bindBlob(position, m_records);
            break;
        case Parameter::Selections:
            done = insert.bindText(position, m_selections);
            break;
        default:
            integers[p] = layout.value(text.parameters[p]);
            done = insert.bindInteger(position, integers[p]);
            break;
        }
    }
    if (done)
        done = insert.execute();
    return done;
}

} // namespace qm530
