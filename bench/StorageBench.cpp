// Whole-week save and load through the real driver manager and SQLite3 driver
// on a temporary file, next to the statement-per-event forms they replace.
#include "common/DecimalField.h"
#include "csv/WeekCsv.h"
#include "editing/ScheduleState.h"
#include "odbc/OdbcConnection.h"
#include "odbc/OdbcDataSource.h"
#include "odbc/OdbcEnvironment.h"
#include "odbc/OdbcStatement.h"
#include "odbc/ScheduleDatabase.h"
#include "schedule/WeekTables.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace qm530 {
namespace {

// Before any ODBC call: a private odbc.ini and a copy of the template.
class BenchFolder final {
public:
    BenchFolder() {
        char pattern[] = "/tmp/qm530-bench-XXXXXX";
        if (const char* made = ::mkdtemp(pattern))
            m_path = made;
        ::setenv("ODBCINI", (m_path + "/odbc.ini").c_str(), 1);
        std::filesystem::copy_file(QM530_TEMPLATE_DATABASE, m_path + "/week.mdb");
        const OdbcResult registered =
            OdbcDataSource("SQLite3").registerDataSource(DataSourceEntry(m_path, "week.mdb"));
        if (!registered)
            std::fprintf(stderr, "registration failed: %s\n", registered.error.c_str());
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

private:
public:
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

BenchFolder& benchFolder() {
    static BenchFolder folder;
    return folder;
}

std::unique_ptr<WeekTables> fullWeek() {
    auto week = std::make_unique<WeekTables>();
    for (Weekday day : kAllWeekdays) {
        ScheduleTable& table = week->weekday(day);
        for (int minute = 0; minute < ScheduleTable::kMaxEvents; ++minute) {
            char time[32];
            std::snprintf(time, sizeof time, "           %02d:%02d", minute / 60, minute % 60);
            ScheduleEvent& event = table.row(minute + 1);
            event = {time,
                     minute % 2 ? "Melody" : "Voice",
                     std::to_string(minute % 999 + 1),
                     minute % 3 ? "ON" : "OFF",
                     "1",
                     "0",
                     minute % 2 ? "1" : "0",
                     "0"};
        }
        table.setCount(ScheduleTable::kMaxEvents);
    }
    return week;
}

void reportError(benchmark::State& state, const OdbcResult& result) {
    if (!result)
        state.SkipWithError(result.error.c_str());
}

void BM_SaveWeekInOneTransaction(benchmark::State& state) {
    benchFolder();
    const auto week = fullWeek();
    const ScheduleDatabase database(kConnectString);
    for (auto _ : state)
        reportError(state, database.saveAllWeekdays(*week));
    state.SetItemsProcessed(state.iterations() * 7 * ScheduleTable::kMaxEvents);
}

void BM_LoadWeekOneQueryPerTable(benchmark::State& state) {
    benchFolder();
    const ScheduleDatabase database(kConnectString);
    reportError(state, database.saveAllWeekdays(*fullWeek()));
    auto week = std::make_unique<WeekTables>();
    for (auto _ : state) {
        week->clearAllWeekdays();
        reportError(state, database.loadAllWeekdays(*week));
    }
    if (week->weekday(Weekday::Sunday).count() != ScheduleTable::kMaxEvents)
        state.SkipWithError("the week did not load whole");
}

// The statement-per-event save: a connection per weekday, every insert
// committed on its own.
OdbcResult saveOneInsertPerEvent(const OdbcEnvironment& environment, const WeekTables& week) {
    for (Weekday day : kAllWeekdays) {
        OdbcConnection connection(environment);
        if (OdbcResult opened = connection.open(kConnectString); !opened)
            return opened;
        const std::string table(weekdayName(day));
        OdbcStatement remove(connection);
        if (OdbcResult run = remove.executeDirect("delete from " + table); !run)
            return run;
        OdbcStatement insert(connection);
        if (OdbcResult run =
                insert.prepare("insert into " + table + " values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
            !run)
            return run;
        const ScheduleTable& rows = week.weekday(day);
        for (int r = 1; r <= rows.count(); ++r) {
            const ScheduleEvent& e = rows.row(r);
            const long long id = r;
            const long long selection = parseDecimalField(e.Selection).value_or(0);
            const long long ch[4] = {
                parseDecimalField(e.ch1).value_or(0), parseDecimalField(e.ch2).value_or(0),
                parseDecimalField(e.ch3).value_or(0), parseDecimalField(e.ch4).value_or(0)};
            insert.bindInteger(1, id);
            insert.bindText(2, e.Time);
            insert.bindText(3, e.MelodyVoice);
            insert.bindInteger(4, selection);
            insert.bindText(5, e.AC);
            for (int c = 0; c < 4; ++c)
                insert.bindInteger(6 + c, ch[c]);
            if (OdbcResult run = insert.execute(); !run)
                return run;
        }
    }
    return OdbcResult::success();
}

// The query-per-row load: count the rows, then select each by its ID.
OdbcResult loadOneQueryPerRow(const OdbcEnvironment& environment, WeekTables& week) {
    for (Weekday day : kAllWeekdays) {
        OdbcConnection connection(environment);
        if (OdbcResult opened = connection.open(kConnectString); !opened)
            return opened;
        const std::string select = "select * from " + std::string(weekdayName(day));
        int count = 0;
        {
            OdbcStatement all(connection);
            if (OdbcResult run = all.executeDirect(select); !run)
                return run;
            for (bool hasRow = true; hasRow;) {
                if (OdbcResult fetched = all.fetch(hasRow); !fetched)
                    return fetched;
                count += hasRow ? 1 : 0;
            }
        }
        ScheduleTable& table = week.weekday(day);
        for (int n = 1; n <= count; ++n) {
            OdbcStatement one(connection);
            if (OdbcResult run = one.executeDirect(select + " where ID = " + std::to_string(n));
                !run)
                return run;
            bool hasRow = false;
            if (OdbcResult fetched = one.fetch(hasRow); !fetched || !hasRow)
                return fetched ? OdbcResult::failure("missing ID") : fetched;
            table.setCount(count);
            ScheduleEvent& e = table.row(n);
            std::string* fields[8] = {&e.Time, &e.MelodyVoice, &e.Selection, &e.AC,
                                      &e.ch1,  &e.ch2,         &e.ch3,       &e.ch4};
            for (int c = 0; c < 8; ++c) {
                if (OdbcResult read = one.text(c + 2, *fields[c]); !read)
                    return read;
            }
        }
    }
    return OdbcResult::success();
}

void BM_SaveWeekOneAutocommitInsertPerEvent(benchmark::State& state) {
    benchFolder();
    const auto week = fullWeek();
    const OdbcEnvironment environment;
    for (auto _ : state)
        reportError(state, saveOneInsertPerEvent(environment, *week));
}

void BM_LoadWeekOneQueryPerRow(benchmark::State& state) {
    benchFolder();
    reportError(state, ScheduleDatabase(kConnectString).saveAllWeekdays(*fullWeek()));
    const OdbcEnvironment environment;
    auto week = std::make_unique<WeekTables>();
    for (auto _ : state) {
        week->clearAllWeekdays();
        reportError(state, loadOneQueryPerRow(environment, *week));
    }
}

using BenchClock = std::chrono::steady_clock;

double secondsOf(BenchClock::time_point start) {
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// Export CSV of a full week to a file, timed against Save of the same week in
// the same run; "ratio" is export / save (the target: at most 1).
void BM_CsvExportAgainstSave(benchmark::State& state) {
    const std::string csvPath = benchFolder().path() + "/week.csv";
    const auto week = fullWeek();
    const ScheduleDatabase database(kConnectString);
    double exportSeconds = 0, saveSeconds = 0;
    for (auto _ : state) {
        auto start = BenchClock::now();
        {
            const WeekCsvExport exported = exportWeekCsv(*week);
            std::ofstream(csvPath, std::ios::binary) << exported.text;
        }
        const double exported = secondsOf(start);
        start = BenchClock::now();
        reportError(state, database.saveAllWeekdays(*week));
        saveSeconds += secondsOf(start);
        exportSeconds += exported;
        state.SetIterationTime(exported);
    }
    state.counters["ratio"] = exportSeconds / saveSeconds;
    state.counters["save_ms"] = 1000 * saveSeconds / static_cast<double>(state.iterations());
}

// Import CSV of a full week from a file into the editor's state, against Open
// (loading all weekdays) of the same week; "ratio" is import / open.
void BM_CsvImportAgainstOpen(benchmark::State& state) {
    const std::string csvPath = benchFolder().path() + "/week.csv";
    const ScheduleDatabase database(kConnectString);
    {
        const auto week = fullWeek();
        reportError(state, database.saveAllWeekdays(*week));
        std::ofstream(csvPath, std::ios::binary) << exportWeekCsv(*week).text;
    }
    auto editor = std::make_unique<ScheduleState>();
    auto loaded = std::make_unique<WeekTables>();
    double importSeconds = 0, openSeconds = 0;
    for (auto _ : state) {
        auto start = BenchClock::now();
        {
            std::ifstream file(csvPath, std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(file), {}};
            auto read = readWeekCsv(text);
            if (const auto* week = std::get_if<ImportedWeek>(&read))
                importWeek(*editor, *week);
            else
                state.SkipWithError("the exported week did not read back");
        }
        const double imported = secondsOf(start);
        start = BenchClock::now();
        loaded->clearAllWeekdays();
        reportError(state, database.loadAllWeekdays(*loaded));
        openSeconds += secondsOf(start);
        importSeconds += imported;
        state.SetIterationTime(imported);
    }
    if (editor->tables.weekday(Weekday::Sunday).count() != ScheduleTable::kMaxEvents)
        state.SkipWithError("the import lost events");
    state.counters["ratio"] = importSeconds / openSeconds;
    state.counters["open_ms"] = 1000 * openSeconds / static_cast<double>(state.iterations());
}

BENCHMARK(BM_SaveWeekInOneTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWeekOneQueryPerTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWeekOneAutocommitInsertPerEvent)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadWeekOneQueryPerRow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CsvExportAgainstSave)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_CsvImportAgainstOpen)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
} // namespace qm530
