// Whole-week save and load through the real driver manager and SQLite3 driver
// on a temporary file: against the same work done with the sqlite3 C API
// directly (the floor), and next to the statement-per-event forms they replace.
#include "AgainstReference.h"
#include "FullDays.h"
#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcDataSource.h"
#include "adapters/odbc/OdbcEnvironment.h"
#include "adapters/odbc/OdbcStatement.h"
#include "adapters/odbc/RowByRowInsert.h"
#include "adapters/odbc/ScheduleDatabase.h"
#include "core/common/DecimalField.h"
#include "core/csv/WeekCsv.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/WeekTables.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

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
        std::filesystem::copy_file(QM530_TEMPLATE_DATABASE, file());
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

    std::string file() const { return m_path + "/week.mdb"; }

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

BenchFolder& benchFolder() {
    static BenchFolder folder;
    return folder;
}

void reportError(benchmark::State& state, const OdbcResult& result) {
    if (!result)
        state.SkipWithError(result.error.c_str());
}

// The floor: the same rows through the sqlite3 C API, one connection and one
// transaction per operation, one prepared statement per table, values bound.
class SqliteFile final {
public:
    explicit SqliteFile(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            fail();
        sqlite3_busy_timeout(m_db, 2000);
    }
    ~SqliteFile() { sqlite3_close(m_db); }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    void run(const char* sql) {
        if (m_ok && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail();
    }
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        if (m_ok && sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            fail();
        return statement;
    }
    void fail() {
        if (m_ok)
            m_error = sqlite3_errmsg(m_db);
        m_ok = false;
    }
    OdbcResult result() const {
        return m_ok ? OdbcResult::success() : OdbcResult::failure(m_error);
    }

private:
    sqlite3* m_db = nullptr;
    bool m_ok = true;
    std::string m_error;
};

void bindText(sqlite3_stmt* statement, int parameter, const std::string& text) {
    sqlite3_bind_text(statement, parameter, text.c_str(), static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

OdbcResult floorSave(const std::string& path, const WeekTables& week) {
    SqliteFile file(path);
    file.run("begin");
    for (Weekday day : kAllWeekdays) {
        const std::string table(weekdayName(day));
        file.run(("delete from " + table).c_str());
        sqlite3_stmt* insert = file.prepare("insert into " + table + " values (?,?,?,?,?,?,?,?,?)");
        const ScheduleTable& rows = week.weekday(day);
        for (int r = 1; insert && r <= rows.count(); ++r) {
            const ScheduleEvent& e = rows.row(r);
            sqlite3_bind_int64(insert, 1, r);
            bindText(insert, 2, e.Time);
            bindText(insert, 3, e.MelodyVoice);
            sqlite3_bind_int64(insert, 4, parseDecimalField(e.Selection).value_or(0));
            bindText(insert, 5, e.AC);
            const std::array<const std::string*, 4> channels{&e.ch1, &e.ch2, &e.ch3, &e.ch4};
            for (int c = 0; c < 4; ++c)
                sqlite3_bind_int64(insert, 6 + c, parseDecimalField(*channels[c]).value_or(0));
            if (sqlite3_step(insert) != SQLITE_DONE)
                file.fail();
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    file.run("commit");
    return file.result();
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

OdbcResult floorLoad(const std::string& path, WeekTables& week) {
    SqliteFile file(path);
    for (Weekday day : kAllWeekdays) {
        sqlite3_stmt* select = file.prepare("select * from " + std::string(weekdayName(day)));
        ScheduleTable& table = week.weekday(day);
        int count = 0;
        while (select && sqlite3_step(select) == SQLITE_ROW) {
            const auto id = parseDecimalField(columnText(select, 0)).value_or(0);
            if (id < 1 || id > ScheduleTable::kMaxEvents)
                continue;
            ScheduleEvent& e = table.row(static_cast<int>(id));
            std::string* fields[8] = {&e.Time, &e.MelodyVoice, &e.Selection, &e.AC,
                                      &e.ch1,  &e.ch2,         &e.ch3,       &e.ch4};
            for (int c = 0; c < 8; ++c)
                *fields[c] = columnText(select, c + 1);
            ++count;
        }
        table.setCount(count);
        sqlite3_finalize(select);
    }
    return file.result();
}

// The milliseconds of the operation, or -1 when it failed (its message reported).
template <typename Operation> double timedOrFailed(benchmark::State& state, Operation operation) {
    OdbcResult result;
    const double ms = bench::millisecondsOf([&] { result = operation(); });
    reportError(state, result);
    return result ? ms : -1;
}

void BM_SaveAgainstFloor(benchmark::State& state) {
    const std::string& path = benchFolder().file();
    const auto week = qm530::bench::fullWeek();
    const ScheduleDatabase database(kConnectString);
    bench::againstReference(
        state, "floor",
        [&] { return timedOrFailed(state, [&] { return floorSave(path, *week); }); },
        [&] { return timedOrFailed(state, [&] { return database.saveAllWeekdays(*week); }); });
}

// The statement-per-event form that drivers other than SQLite's get, in one
// transaction as the save runs it.
OdbcResult saveRowByRow(const OdbcEnvironment& environment, const WeekTables& week) {
    OdbcConnection connection(environment);
    OdbcResult done = connection.open(kConnectString);
    if (done)
        done = connection.beginTransaction();
    const RowByRowInsert insert(connection);
    for (Weekday day : kAllWeekdays) {
        OdbcStatement remove(connection);
        if (done)
            done = remove.executeDirect("delete from " + std::string(weekdayName(day)));
        if (done)
            done = insert.insert(day, week.weekday(day));
    }
    return done ? connection.commit() : done;
}

void BM_SaveRowByRowAgainstFloor(benchmark::State& state) {
    const std::string& path = benchFolder().file();
    const auto week = qm530::bench::fullWeek();
    const OdbcEnvironment environment;
    bench::againstReference(
        state, "floor",
        [&] { return timedOrFailed(state, [&] { return floorSave(path, *week); }); },
        [&] { return timedOrFailed(state, [&] { return saveRowByRow(environment, *week); }); });
}

void BM_OpenAgainstFloor(benchmark::State& state) {
    const std::string& path = benchFolder().file();
    const ScheduleDatabase database(kConnectString);
    reportError(state, database.saveAllWeekdays(*qm530::bench::fullWeek()));
    auto floorWeek = std::make_unique<WeekTables>();
    auto week = std::make_unique<WeekTables>();
    bench::againstReference(
        state, "floor",
        [&] {
            floorWeek->clearAllWeekdays();
            return timedOrFailed(state, [&] { return floorLoad(path, *floorWeek); });
        },
        [&] {
            week->clearAllWeekdays();
            return timedOrFailed(state, [&] { return database.loadAllWeekdays(*week); });
        });
    for (Weekday day : kAllWeekdays) {
        if (week->weekday(day).count() != ScheduleTable::kMaxEvents ||
            floorWeek->weekday(day).count() != ScheduleTable::kMaxEvents)
            state.SkipWithError("a week did not load whole");
        for (int r = 1; r <= ScheduleTable::kMaxEvents; ++r)
            if (week->weekday(day).row(r) != floorWeek->weekday(day).row(r)) {
                state.SkipWithError("the two loads differ");
                return;
            }
    }
}

void BM_SaveWeekInOneTransaction(benchmark::State& state) {
    benchFolder();
    const auto week = qm530::bench::fullWeek();
    const ScheduleDatabase database(kConnectString);
    for (auto _ : state)
        reportError(state, database.saveAllWeekdays(*week));
    state.SetItemsProcessed(state.iterations() * 7 * ScheduleTable::kMaxEvents);
}

void BM_LoadWeekOneQueryPerTable(benchmark::State& state) {
    benchFolder();
    const ScheduleDatabase database(kConnectString);
    reportError(state, database.saveAllWeekdays(*qm530::bench::fullWeek()));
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
    const auto week = qm530::bench::fullWeek();
    const OdbcEnvironment environment;
    for (auto _ : state)
        reportError(state, saveOneInsertPerEvent(environment, *week));
}

void BM_LoadWeekOneQueryPerRow(benchmark::State& state) {
    benchFolder();
    reportError(state, ScheduleDatabase(kConnectString).saveAllWeekdays(*qm530::bench::fullWeek()));
    const OdbcEnvironment environment;
    auto week = std::make_unique<WeekTables>();
    for (auto _ : state) {
        week->clearAllWeekdays();
        reportError(state, loadOneQueryPerRow(environment, *week));
    }
}

// Export CSV of a full week to a file against Save of the same week; "ratio"
// is export over save (the target: at most 1).
void BM_CsvExportAgainstSave(benchmark::State& state) {
    const std::string csvPath = benchFolder().path() + "/week.csv";
    const auto week = qm530::bench::fullWeek();
    const ScheduleDatabase database(kConnectString);
    bench::againstReference(
        state, "save",
        [&] { return timedOrFailed(state, [&] { return database.saveAllWeekdays(*week); }); },
        [&] {
            return bench::millisecondsOf(
                [&] { std::ofstream(csvPath, std::ios::binary) << exportWeekCsv(*week).text; });
        });
}

// Import CSV of a full week from a file into the editor's state against Open
// (loading all weekdays) of the same week; "ratio" is import over open.
void BM_CsvImportAgainstOpen(benchmark::State& state) {
    const std::string csvPath = benchFolder().path() + "/week.csv";
    const ScheduleDatabase database(kConnectString);
    {
        const auto week = qm530::bench::fullWeek();
        reportError(state, database.saveAllWeekdays(*week));
        std::ofstream(csvPath, std::ios::binary) << exportWeekCsv(*week).text;
    }
    auto editor = std::make_unique<ScheduleState>();
    auto loaded = std::make_unique<WeekTables>();
    bench::againstReference(
        state, "open",
        [&] {
            loaded->clearAllWeekdays();
            return timedOrFailed(state, [&] { return database.loadAllWeekdays(*loaded); });
        },
        [&] {
            bool read = false;
            const double ms = bench::millisecondsOf([&] {
                std::ifstream file(csvPath, std::ios::binary);
                const std::string text{std::istreambuf_iterator<char>(file), {}};
                auto week = readWeekCsv(text);
                if (const auto* imported = std::get_if<ImportedWeek>(&week)) {
                    importWeek(*editor, *imported);
                    read = true;
                }
            });
            return read ? ms : -1;
        });
    if (editor->tables.weekday(Weekday::Sunday).count() != ScheduleTable::kMaxEvents)
        state.SkipWithError("the import lost events");
}

BENCHMARK(BM_SaveAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SaveRowByRowAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_OpenAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_CsvExportAgainstSave)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_CsvImportAgainstOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SaveWeekInOneTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWeekOneQueryPerTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWeekOneAutocommitInsertPerEvent)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadWeekOneQueryPerRow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace qm530
