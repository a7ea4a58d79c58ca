// The save and the load through the real driver: random weeks saved into
// temporary UTF-8, UTF-16le and UTF-16be databases (one packed statement per
// weekday) and loaded back must come back exactly: every text byte for byte
// (in UTF-16 any valid UTF-8 text), every number as the value it names.
#include "FuzzCheck.h"

#include "adapters/odbc/ScheduleDatabase.h"
#include "core/common/DecimalField.h"
#include "core/schedule/WeekTables.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace qm530;

namespace {

// One scratch file for each text encoding, with a connection that is opened at the start and used
// by all runs.
struct Database {
    std::string path;
    bool anyBytes = false; // UTF-8 keeps any bytes; UTF-16 only valid UTF-8
    std::unique_ptr<ScheduleDatabase> database;
};
// Both objects are allocated once and never deleted, so the path is still there when removeRoot
// runs at exit.
std::vector<Database>* g_databases = nullptr;
std::string* g_root = nullptr;

// The overload with an error code is used so that a failed removal does not throw while the
// process is exiting.
void removeRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(*g_root, ignored);
}

void makeFile(const std::string& path, const char* encoding) {
    sqlite3* db = nullptr;
    FUZZ_CHECK(sqlite3_open(path.c_str(), &db) == SQLITE_OK);
    std::string sql = std::string("pragma encoding = '") + encoding + "';";
    for (Weekday day : kAllWeekdays)
        sql += "create table " + std::string(weekdayName(day)) +
               " (ID INTEGER PRIMARY KEY, Time TEXT, MelodyVoice TEXT, Selection INTEGER, AC "
               "TEXT, ch1 INTEGER, ch2 INTEGER, ch3 INTEGER, ch4 INTEGER);";
    FUZZ_CHECK(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);
    sqlite3_close(db);
}

// Writes one code point in its shortest form: U+20AC falls in the third range and gives E2 82 AC.
// Nothing is checked here; the caller keeps surrogates and values above U+10FFFF out.
void appendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Valid UTF-8, NUL included; no surrogate, and not U+FFFE or U+FFFF, which
// SQLite reads as U+FFFD whichever way the text goes in.
std::string validText(FuzzedDataProvider& in) {
    std::string text;
    for (std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, 24); n > 0; --n) {
        char32_t c = in.ConsumeIntegralInRange<char32_t>(0, 0x10FFFF);
        // Most of the full range lies far above ASCII, so half of the characters are folded into 0
        // to 127 to get ordinary one-byte text, and NUL, often enough.
        if (in.ConsumeBool())
            c &= 0x7F;
        if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF)
            c = 0xFFFD;
        appendUtf8(text, c);
    }
    return text;
}

// Half of the values are small, 0 to 4095, the others anything a long long holds. Zeros go only
// before values that are not negative, as in 0042, which names the same number as 42.
std::string numberText(FuzzedDataProvider& in) {
    const long long value = in.ConsumeBool() ? in.ConsumeIntegralInRange<long long>(0, 4095)
                                             : in.ConsumeIntegral<long long>();
    return (value >= 0 && in.ConsumeBool() ? "00" : "") + std::to_string(value);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/qm530-fuzz-XXXXXX";
    const char* root = ::mkdtemp(pattern);
    FUZZ_CHECK(root != nullptr);
    // mkdtemp returns a pointer into the local pattern array, so the path is copied before this
    // function ends.
    g_root = new std::string(root);
    std::atexit(removeRoot);
    // No data source is used, and none of the user's is read. The files are
    // scratch: no sync, the journal in memory, so more weeks go through.
    ::setenv("ODBCINI", (std::string(root) + "/odbc.ini").c_str(), 1);
    g_databases = new std::vector<Database>;
    for (const char* encoding : {"UTF-8", "UTF-16le", "UTF-16be"}) {
        Database d;
        d.path = std::string(root) + "/" + encoding + ".mdb";
        d.anyBytes = std::string(encoding) == "UTF-8";
        // The file gets its encoding and its seven tables through SQLite directly, before the
        // driver connects to it.
        makeFile(d.path, encoding);
        d.database = std::make_unique<ScheduleDatabase>(
            "DRIVER=SQLite3;SyncPragma=OFF;JournalMode=MEMORY;Database=" + d.path);
        g_databases->push_back(std::move(d));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const Database& target =
        (*g_databases)[in.ConsumeIntegralInRange<std::size_t>(0, g_databases->size() - 1)];
    // Arbitrary bytes are drawn only for the UTF-8 file. For the others the condition stops at
    // anyBytes, and the text is always valid UTF-8.
    const auto text = [&in, &target] {
        return target.anyBytes && in.ConsumeBool() ? in.ConsumeRandomLengthString(24)
                                                   : validText(in);
    };
    auto week = std::make_unique<WeekTables>();
    for (Weekday day : kAllWeekdays) {
        // Once the input is used up the remaining weekdays stay empty, but they are still saved,
        // loaded and compared.
        if (in.remaining_bytes() == 0)
            break;
        ScheduleTable& table = week->weekday(day);
        const int count = in.ConsumeIntegralInRange(0, 24);
        for (int r = 1; r <= count; ++r) {
            ScheduleEvent& e = table.row(r);
            e.Time = text();
            e.MelodyVoice = text();
            e.Selection = numberText(in);
            e.AC = text();
            for (std::string* ch : {&e.ch1, &e.ch2, &e.ch3, &e.ch4})
                *ch = numberText(in);
        }
        // The rows are written first, counting from 1, and the count then says how many of them
        // belong to the day.
        table.setCount(count);
    }

    // The files keep their content between runs, so the save has to replace the week from the run
    // before. Rows left over from it would show up in the count check below.
    const OdbcResult saved = target.database->saveAllWeekdays(*week);
    if (!saved)
        std::fprintf(stderr, "save: %s\n", saved.error.c_str());
    FUZZ_CHECK(saved);
    auto loaded = std::make_unique<WeekTables>();
    const OdbcResult read = target.database->loadAllWeekdays(*loaded);
    // The driver's message is printed before the check, which reports only that the load failed.
    if (!read)
        std::fprintf(stderr, "load: %s\n", read.error.c_str());
    FUZZ_CHECK(read);
    for (Weekday day : kAllWeekdays) {
        const ScheduleTable& out = week->weekday(day);
        const ScheduleTable& back = loaded->weekday(day);
        // The counts are compared first, so the loop over the sent rows also stays within the
        // loaded ones.
        FUZZ_CHECK(back.count() == out.count());
        for (int r = 1; r <= out.count(); ++r) {
            const ScheduleEvent& e = out.row(r);
            const ScheduleEvent& b = back.row(r);
            FUZZ_CHECK(b.Time == e.Time);
            FUZZ_CHECK(b.MelodyVoice == e.MelodyVoice);
            FUZZ_CHECK(b.AC == e.AC);
            const std::array<std::pair<const std::string*, const std::string*>, 5> numbers{{
                {&e.Selection, &b.Selection},
                {&e.ch1, &b.ch1},
                {&e.ch2, &b.ch2},
                {&e.ch3, &b.ch3},
                {&e.ch4, &b.ch4},
            }};
            // The columns are INTEGER, so the text itself may change on the way: 007 comes back as
            // 7. Both sides are therefore parsed and compared as values.
            for (const auto& [sent, got] : numbers)
                FUZZ_CHECK(parseDecimalField(*sent) == parseDecimalField(*got));
        }
    }
    return 0;
}
