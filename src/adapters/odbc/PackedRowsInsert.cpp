#include "adapters/odbc/PackedRowsInsert.h"

#include "adapters/odbc/OdbcStatement.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string_view>
#include <utility>

namespace qm530 {

namespace {

// Selection and ch1..ch4, in table order.
constexpr std::size_t kNumberCount = 5;
// Where every number of a weekday lies in 0..4095, the five of an event
// travel in one JSON integer, 12 bits each, Selection lowest.
constexpr int kBitsPerNumber = 12;
constexpr long long kLargestInValue = (1LL << kBitsPerNumber) - 1;

enum class NumberForm { InValue, InFields };

// The values a "?" of the statement stands for.
enum class Parameter {
    Records,
    Numbers,
    RecordWidth,
    LengthWidth,
    NumberWidth,
    TimeAt,
    MelodyVoiceAt,
    AcAt,
    NumberAt, // + n for the n-th number
    Unbound,
};

constexpr std::array<std::pair<std::string_view, Parameter>, 8> kParameterNames{{
    {":records", Parameter::Records},
    {":numbers", Parameter::Numbers},
    {":recordWidth", Parameter::RecordWidth},
    {":lengthWidth", Parameter::LengthWidth},
    {":numberWidth", Parameter::NumberWidth},
    {":timeAt", Parameter::TimeAt},
    {":melodyVoiceAt", Parameter::MelodyVoiceAt},
    {":acAt", Parameter::AcAt},
}};

// A record holds the byte lengths of Time, MelodyVoice and AC, then (in
// fields) the five numbers, each left-aligned in a space-filled field as wide
// as the weekday needs, then the three texts, each in a field as wide as the
// weekday's longest. Offsets in the statement count from 1, as substr does;
// record n starts at n * :recordWidth.
std::string textColumn(std::size_t t, std::string_view at) {
    const std::string record = "key * :recordWidth + ";
    const std::string lengthAt = t == 0 ? "1" : std::to_string(t) + " * :lengthWidth + 1";
    return "cast(substr(:records, " + record + std::string(at) + ", cast(substr(:records, " +
           record + lengthAt + ", :lengthWidth) as integer)) as text)";
}

std::string numberColumn(NumberForm form, std::size_t n) {
    if (form == NumberForm::InValue)
        return "(value >> " + std::to_string(kBitsPerNumber * n) + ") & " +
               std::to_string(kLargestInValue);
    return "cast(substr(:records, key * :recordWidth + :number" + std::to_string(n) +
           "At, :numberWidth) as integer)";
}

// The statement for the table with :names in place of its parameters.
// json_each gives one row per event: its index (key) and its numbers (value).
std::string namedStatement(Weekday day, NumberForm form) {
    return "insert into " + std::string(weekdayName(day)) + " select key + 1, " +
           textColumn(0, ":timeAt") + ", " + textColumn(1, ":melodyVoiceAt") + ", " +
           numberColumn(form, 0) + ", " + textColumn(2, ":acAt") + ", " + numberColumn(form, 1) +
           ", " + numberColumn(form, 2) + ", " + numberColumn(form, 3) + ", " +
           numberColumn(form, 4) + " from json_each(:numbers)";
}

// The statement text, and which value each "?" stands for: the driver
// numbers parameters by position only.
struct InsertText {
    std::string sql;
    std::vector<std::pair<Parameter, std::size_t>> parameters; // the n of NumberAt
};

InsertText insertText(Weekday day, NumberForm form) {
    const std::string named = namedStatement(day, form);
    InsertText text;
    std::string_view rest = named;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        text.sql += rest.substr(0, colon);
        if (colon == std::string_view::npos)
            break;
        rest.remove_prefix(colon);
        std::size_t length = 1;
        while (length < rest.size() && std::isalnum(static_cast<unsigned char>(rest[length])))
            ++length;
        const std::string_view name = rest.substr(0, length);
        rest.remove_prefix(length);
        text.sql += '?';
        constexpr std::string_view kNumber = ":number";
        if (name.starts_with(kNumber) && name.ends_with("At")) {
            text.parameters.emplace_back(Parameter::NumberAt,
                                         static_cast<std::size_t>(name[kNumber.size()] - '0'));
            continue;
        }
        const auto known = std::find_if(kParameterNames.begin(), kParameterNames.end(),
                                        [name](const auto& entry) { return entry.first == name; });
        // An unknown name leaves its "?" unbound, which the insert then reports.
        text.parameters.emplace_back(
            known != kParameterNames.end() ? known->second : Parameter::Unbound, 0);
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

std::array<long long, kNumberCount> numbersOf(const EventRowNumbers& row) {
    return {row.selection, row.channels[0], row.channels[1], row.channels[2], row.channels[3]};
}

struct RecordLayout {
    NumberForm form = NumberForm::InValue;
    // Bytes per digit: the cast reads a number's digits in the database's encoding too.
    std::size_t unit = 1;
    std::size_t lengthWidth = 1, numberWidth = 0;
    std::array<std::size_t, 3> textWidths{};

    RecordLayout(const std::vector<std::array<std::string_view, 3>>& texts,
                 const std::vector<EventRowNumbers>& numbers, TextEncoding encoding)
        : unit(encoding == TextEncoding::Utf8 ? 1 : 2) {
        std::size_t widest = 1;
        for (std::size_t r = 0; r < texts.size(); ++r) {
            const std::array<std::size_t, 3> sizes{texts[r][0].size(), texts[r][1].size(),
                                                   texts[r][2].size()};
            for (std::size_t t = 0; t < sizes.size(); ++t) {
                textWidths[t] = std::max(textWidths[t], sizes[t]);
                lengthWidth = std::max(lengthWidth, decimalWidth(static_cast<long long>(sizes[t])));
            }
            for (long long number : numbersOf(numbers[r])) {
                widest = std::max(widest, decimalWidth(number));
                if (number < 0 || number > kLargestInValue)
                    form = NumberForm::InFields;
            }
        }
        if (form == NumberForm::InFields)
            numberWidth = widest * unit;
        lengthWidth *= unit;
    }
    // 0-based offsets within a record: the n-th number, the t-th text.
    std::size_t numberAt(std::size_t n) const { return 3 * lengthWidth + n * numberWidth; }
    std::size_t textAt(std::size_t t) const {
        std::size_t at = numberAt(kNumberCount);
        for (std::size_t before = 0; before < t; ++before)
            at += textWidths[before];
        return at;
    }
    std::size_t width() const { return textAt(3); }

    long long value(Parameter parameter, std::size_t n) const {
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
        case Parameter::NumberAt:
            return oneBased(numberAt(n));
        case Parameter::Records:
        case Parameter::Numbers:
        case Parameter::Unbound:
            break;
        }
        return 0;
    }
};

// The digits left-aligned in the field, each as one UTF-16 unit where the
// database is UTF-16; the spaces after them end the number either way.
void putNumber(char* field, std::size_t width, long long value, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        std::to_chars(field, field + width, value);
        return;
    }
    std::array<char, 24> digits;
    const auto written = std::to_chars(digits.begin(), digits.end(), value);
    std::memset(field, 0, width);
    const std::size_t high = encoding == TextEncoding::Utf16Le ? 1 : 0;
    for (std::size_t d = 0; digits.begin() + d < written.ptr; ++d)
        field[2 * d + (1 - high)] = digits[d];
    for (std::size_t d = static_cast<std::size_t>(written.ptr - digits.begin()); 2 * d < width; ++d)
        field[2 * d + (1 - high)] = ' ';
}

void packRecords(const std::vector<std::array<std::string_view, 3>>& rowTexts,
                 const std::vector<EventRowNumbers>& numbers, const RecordLayout& layout,
                 TextEncoding encoding, std::string& records) {
    const std::size_t width = layout.width();
    records.assign(width * rowTexts.size(), ' ');
    for (std::size_t r = 0; r < rowTexts.size(); ++r) {
        char* record = records.data() + width * r;
        const std::array<std::string_view, 3>& texts = rowTexts[r];
        for (std::size_t t = 0; t < texts.size(); ++t) {
            putNumber(record + t * layout.lengthWidth, layout.lengthWidth,
                      static_cast<long long>(texts[t].size()), encoding);
            std::memcpy(record + layout.textAt(t), texts[t].data(), texts[t].size());
        }
        if (layout.form == NumberForm::InFields) {
            const auto values = numbersOf(numbers[r]);
            for (std::size_t n = 0; n < values.size(); ++n)
                putNumber(record + layout.numberAt(n), layout.numberWidth, values[n], encoding);
        }
    }
}

// The JSON array that json_each counts the events off: each event's five
// numbers in one integer, or 0 where they travel in the records.
void writeNumbers(const std::vector<EventRowNumbers>& numbers, NumberForm form, std::string& json) {
    json.assign(1, '[');
    std::array<char, 24> digits;
    for (const EventRowNumbers& row : numbers) {
        if (json.size() > 1)
            json += ',';
        long long value = 0;
        if (form == NumberForm::InValue) {
            const auto values = numbersOf(row);
            for (std::size_t n = 0; n < values.size(); ++n)
                value |= values[n] << (kBitsPerNumber * n);
        }
        const auto written = std::to_chars(digits.begin(), digits.end(), value);
        json.append(digits.begin(), written.ptr);
    }
    json += ']';
}

} // namespace

std::optional<OdbcResult> PackedRowsInsert::insert(Weekday day, const ScheduleTable& table) {
    if (table.count() == 0)
        return OdbcResult::success();
    const auto count = static_cast<std::size_t>(table.count());
    m_numbers.resize(count);
    m_texts.resize(count);
    if (m_encoding != TextEncoding::Utf8)
        m_converted.resize(count);
    for (std::size_t r = 0; r < count; ++r) {
        const ScheduleEvent& event = table.row(static_cast<int>(r) + 1);
        if (OdbcResult read = m_numbers[r].read(event, day, static_cast<int>(r) + 1); !read)
            return read;
        const std::array<const std::string*, 3> texts{&event.Time, &event.MelodyVoice, &event.AC};
        for (std::size_t t = 0; t < texts.size(); ++t) {
            if (m_encoding == TextEncoding::Utf8) {
                m_texts[r][t] = *texts[t];
            } else {
                m_converted[r][t] = storedTextBytes(*texts[t], m_encoding);
                m_texts[r][t] = m_converted[r][t];
            }
        }
    }
    const RecordLayout layout(m_texts, m_numbers, m_encoding);
    if (layout.width() > kMaxRecordBytes / count)
        return std::nullopt;
    packRecords(m_texts, m_numbers, layout, m_encoding, m_records);
    writeNumbers(m_numbers, layout.form, m_numbersJson);

    const InsertText text = insertText(day, layout.form);
    OdbcStatement insert(m_connection);
    OdbcResult done = insert.prepare(text.sql);
    // Bound by reference: the values stay here until the insert has run.
    std::vector<long long> integers(text.parameters.size());
    for (std::size_t p = 0; done && p < text.parameters.size(); ++p) {
        const int position = static_cast<int>(p) + 1;
        const auto [parameter, n] = text.parameters[p];
        if (parameter == Parameter::Records) {
            done = insert.bindBlob(position, m_records);
        } else if (parameter == Parameter::Numbers) {
            done = insert.bindText(position, m_numbersJson);
        } else if (parameter != Parameter::Unbound) {
            integers[p] = layout.value(parameter, n);
            done = insert.bindInteger(position, integers[p]);
        }
    }
    if (done)
        done = insert.execute();
    return done;
}

} // namespace qm530
