// Whole-week save and load through the real driver manager and SQLite3 driver
// on temporary files: File Open and File Save as the window runs them, and the
// database layer alone, each against the same work done with the sqlite3 C API
// directly (the plain floor); next to them the statement-per-event forms they
// replace.
#include "AgainstReference.h"
#include "FullDays.h"
#include "adapters/odbc/OdbcConnection.h"
#include "adapters/odbc/OdbcDataSource.h"
#include "adapters/odbc/OdbcEnvironment.h"
#include "adapters/odbc/OdbcScheduleStore.h"
#include "adapters/odbc/OdbcStatement.h"
#include "adapters/odbc/PrivateOdbcIni.h"
#include "adapters/odbc/RowByRowInsert.h"
#include "adapters/odbc/ScheduleDatabase.h"
#include "core/common/DecimalField.h"
#include "core/csv/WeekCsv.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/TableListSync.h"
#include "core/schedule/WeekTables.h"
#include "core/storage/ScheduleFileSession.h"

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

// Before any ODBC call: the program's own private odbc.ini, a program folder
// with the template, and files to open and save.
class BenchFolder final {
public:
    BenchFolder() {
        // mkdtemp writes the generated name over the X characters, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/qm530-bench-XXXXXX";
        if (const char* made = ::mkdtemp(pattern))
            m_path = made;
        // This copy is the template that the session, given this folder, makes new files from.
        // Without an error_code the copy throws when it fails.
        std::filesystem::copy_file(QM530_TEMPLATE_DATABASE, m_path + "/default.mdb");
        std::filesystem::copy_file(QM530_TEMPLATE_DATABASE, file());
        if (!m_ini.ok())
            std::fprintf(stderr, "no private odbc.ini: %s\n", m_ini.error().c_str());
    }
    ~BenchFolder() {
        // The overload with an error_code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    // The file of the database-level benchmarks, the data source pointed at
    // it (the command benchmarks point it elsewhere and remove it).
    std::string file() const {
        // Each call registers the data source again, so callers also use it for this effect alone,
        // ignoring the path. A failed registration is only printed; the path is returned all the
        // same.
        const OdbcResult registered =
            OdbcDataSource("SQLite3").registerDataSource(DataSourceEntry(m_path, "week.mdb"));
        if (!registered)
            std::fprintf(stderr, "registration failed: %s\n", registered.error.c_str());
        return m_path + "/week.mdb";
    }
    // A file of the floor's own, from the same template.
    std::string floorFile() const {
        const std::string floor = m_path + "/floor.mdb";
        std::error_code ignored;
        // copy_file does not replace an existing file. After the first call it fails, the error is
        // ignored, and the benchmarks go on with the file as the earlier ones left it.
        std::filesystem::copy_file(QM530_TEMPLATE_DATABASE, floor, ignored);
        return floor;
    }
    const std::string& path() const { return m_path; }

private:
    // Declared first so that it is constructed before the constructor's body runs, which already
    // registers a data source through file().
    PrivateOdbcIni m_ini;
    std::string m_path;
};

BenchFolder& benchFolder() {
    // Made on first use and shared by all benchmarks of the run; the folder is removed when the
    // program exits.
    static BenchFolder folder;
    return folder;
}

void reportError(benchmark::State& state, const OdbcResult& result) {
    if (!result)
        state.SkipWithError(result.error.c_str());
}

// The plain floor: the sqlite3 C API with one connection kept open across
// rounds, one prepared statement per table and purpose, values bound, rows
// stepped and their texts copied into the week structure the program fills.
// Its durability is the driver's (synchronous = NORMAL, the rollback journal).
class PlainFloor final {
public:
    explicit PlainFloor(const std::string& path) {
        // Without the create flag a missing file is an error and no empty database is made in its
        // place.
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            fail();
            return;
        }
        // A statement that meets a locked database waits up to two seconds before it fails.
        sqlite3_busy_timeout(m_db, 2000);
        run("pragma synchronous = normal");
        for (Weekday day : kAllWeekdays) {
            const std::string table(weekdayName(day));
            // The weekdays count from 1 and the array from 0: Monday, 1, uses entry 0.
            Statements& s = m_statements[static_cast<std::size_t>(day) - 1];
            s.select = prepare("select * from " + table);
            s.remove = prepare("delete from " + table);
            // Nine parameters: the ID, the time, the sound, the Selection, AC and the four
            // channels, in the order of the table's columns.
            s.insert = prepare("insert into " + table + " values (?,?,?,?,?,?,?,?,?)");
        }
    }
    ~PlainFloor() {
        // The statements have to go first, since sqlite3_close refuses to close a connection that
        // still has some. Finalizing a null statement, left by a failed prepare, does nothing.
        for (Statements& s : m_statements)
            for (sqlite3_stmt* statement : {s.select, s.remove, s.insert})
                sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }
    // A copy would finalize the same statements and close the same connection a second time.
    PlainFloor(const PlainFloor&) = delete;
    PlainFloor& operator=(const PlainFloor&) = delete;

    OdbcResult save(const WeekTables& week) {
        // One transaction spans all seven tables, so the many inserts share a single commit and do
        // not each wait for the disk.
        run("begin");
        for (Weekday day : kAllWeekdays) {
            const Statements& s = m_statements[static_cast<std::size_t>(day) - 1];
            // The old rows are removed first; the IDs inserted below start again at 1 for each
            // table.
            step(s.remove, SQLITE_DONE);
            const ScheduleTable& rows = week.weekday(day);
            // The m_ok test ends the loop at the first failed insert.
            for (int r = 1; m_ok && r <= rows.count(); ++r) {
                const ScheduleEvent& e = rows.row(r);
                // The row number becomes the ID, which is what load() uses to put the event back
                // into its row.
                sqlite3_bind_int64(s.insert, 1, r);
                bindText(s.insert, 2, e.Time);
                bindText(s.insert, 3, e.MelodyVoice);
                // Selection and the channels are texts in the program and integers in the table; a
                // text that is no number is stored as 0.
                sqlite3_bind_int64(s.insert, 4, parseDecimalField(e.Selection).value_or(0));
                bindText(s.insert, 5, e.AC);
                const std::array<const std::string*, 4> channels{&e.ch1, &e.ch2, &e.ch3, &e.ch4};
                // The channels take parameters 6 to 9, after the ID and the four fields before
                // them.
                for (int c = 0; c < 4; ++c)
                    sqlite3_bind_int64(s.insert, 6 + c,
                                       parseDecimalField(*channels[c]).value_or(0));
                step(s.insert, SQLITE_DONE);
            }
        }
        run(m_ok ? "commit" : "rollback");
        return result();
    }

    // Fills the rows the tables name and sets the counts, but does not clear what was there;
    // callers that need an empty week clear it first.
    OdbcResult load(WeekTables& week) {
        for (Weekday day : kAllWeekdays) {
            sqlite3_stmt* select = m_statements[static_cast<std::size_t>(day) - 1].select;
            ScheduleTable& table = week.weekday(day);
            int count = 0;
            // Starts as a row and not as done, so that a floor that has failed earlier, and skips
            // the loop, is not taken for a finished one.
            int rc = SQLITE_ROW;
            while (m_ok && (rc = sqlite3_step(select)) == SQLITE_ROW) {
                const sqlite3_int64 id = sqlite3_column_int64(select, 0);
                // An ID outside 1 to 1440 has no row in the table structure; such a record is
                // neither copied nor counted.
                if (id < 1 || id > ScheduleTable::kMaxEvents)
                    continue;
                // The ID decides the row, so the result does not depend on the order in which
                // SQLite returns the records.
                ScheduleEvent& e = table.row(static_cast<int>(id));
                std::string* fields[8] = {&e.Time, &e.MelodyVoice, &e.Selection, &e.AC,
                                          &e.ch1,  &e.ch2,         &e.ch3,       &e.ch4};
                // SQLite numbers result columns from 0 and the ID is column 0, so the eight texts
                // are columns 1 to 8.
                for (int c = 0; c < 8; ++c)
                    copyText(select, c + 1, *fields[c]);
                ++count;
            }
            // The loop ends on any code other than a row; only SQLITE_DONE means that the table
            // was read to its end.
            if (rc != SQLITE_DONE)
                fail();
            // Ends the read, so that the statement holds no lock on the table and can start from
            // the first row next time.
            sqlite3_reset(select);
            table.setCount(count);
        }
        return result();
    }

private:
    struct Statements {
        sqlite3_stmt* select = nullptr;
        sqlite3_stmt* remove = nullptr;
        sqlite3_stmt* insert = nullptr;
    };

    // Does nothing once an error has been recorded, so callers can chain steps and look at the
    // outcome once, through result().
    void run(const char* sql) {
        if (m_ok && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail();
    }
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        if (m_ok && sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            fail();
        // Stays null when the SQL could not be prepared or when an earlier step had failed
        // already.
        return statement;
    }
    void step(sqlite3_stmt* statement, int expected) {
        if (m_ok && sqlite3_step(statement) != expected)
            fail();
        // The reset runs after success and failure alike: a statement has to be reset before its
        // parameters can be bound again.
        sqlite3_reset(statement);
    }
    static void bindText(sqlite3_stmt* statement, int parameter, const std::string& text) {
        // SQLITE_STATIC tells SQLite not to copy the text, so the string has to stay unchanged
        // until the statement has been stepped. The strings belong to the week being saved, which
        // outlives the save.
        sqlite3_bind_text(statement, parameter, text.c_str(), static_cast<int>(text.size()),
                          SQLITE_STATIC);
    }
    static void copyText(sqlite3_stmt* statement, int column, std::string& into) {
        // The text is fetched before its length, since this call may convert the value, as for the
        // integer columns, and the byte count has to be that of the converted text. A NULL becomes
        // an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        into.assign(text ? text : "",
                    text ? static_cast<std::size_t>(sqlite3_column_bytes(statement, column)) : 0);
    }
    void fail() {
        // Only the first error is kept, as later ones tend to follow from it. The message is
        // copied into a string because SQLite may overwrite its own buffer on the next call. The
        // handle is null when SQLite could not even allocate it.
        if (m_ok)
            m_error = m_db ? sqlite3_errmsg(m_db) : "cannot open";
        m_ok = false;
    }
    OdbcResult result() const {
        return m_ok ? OdbcResult::success() : OdbcResult::failure(m_error);
    }

    sqlite3* m_db = nullptr;
    std::array<Statements, 7> m_statements{}; // Monday (1) first
    // Turns false at the first error and never back, so a floor that failed once reports failure
    // for the rest of its life.
    bool m_ok = true;
    std::string m_error;
};

// The milliseconds of the operation, or -1 when it failed (its message reported).
template <typename Operation> double timedOrFailed(benchmark::State& state, Operation operation) {
    OdbcResult result;
    const double ms = bench::millisecondsOf([&] { result = operation(); });
    reportError(state, result);
    // The negative value tells againstReference to stop; a failed operation must not enter the
    // ratios as a very fast one.
    return result ? ms : -1;
}

// The database layer as the store uses it (the connection kept) against the floor.
void BM_SaveAgainstFloor(benchmark::State& state) {
    // The floor works on a file of its own, so neither side waits for the other's locks or meets
    // its rows.
    PlainFloor floor(benchFolder().floorFile());
    const auto week = qm530::bench::fullWeek();
    // Made outside the timed part and kept for all rounds, as the floor keeps its connection.
    ScheduleDatabase database(kConnectString);
    database.designate(benchFolder().file());
    bench::againstReference(
        state, "floor", [&] { return timedOrFailed(state, [&] { return floor.save(*week); }); },
        [&] { return timedOrFailed(state, [&] { return database.saveAllWeekdays(*week); }); });
}

// The file commands as the window runs them: the session over the real store,
// the data source included, at state.range(0) events a day.
class CommandBench final {
public:
    explicit CommandBench(int eventsPerDay)
        : m_session(m_store, benchFolder().path()) {
        for (Weekday day : kAllWeekdays) {
            qm530::bench::fillFullDay(m_state->tables.weekday(day));
            // The whole day is filled and then cut by its count: with 3 events a day, the rows for
            // 00:00, 00:01 and 00:02 remain.
            m_state->tables.weekday(day).setCount(eventsPerDay);
        }
        // An earlier CommandBench may have left the file; the save below has to meet a name that
        // does not exist yet.
        std::filesystem::remove(m_file);
        // Brings the list in line with the tables just filled before the session works on the
        // state.
        reloadShownWeekday(m_state->tables, m_state->list);
        // Save As onto a new name: the file is made from the template.
        const FileCommandOutcome made = save();
        // A message from the save counts as failure, just as a missing reload does. Benchmarks
        // have to ask ok() before they time anything.
        m_ok = made.reload && made.messages.empty();
        std::error_code ignored;
        // The floor gets a copy of the file just saved, so both sides start from the same content.
        // The old copy is removed first because copy_file would not replace it.
        std::filesystem::remove(m_floorFile, ignored);
        std::filesystem::copy_file(m_file, m_floorFile, ignored);
    }
    // The session is ended while the store and the state, which are members too, still exist.
    ~CommandBench() { m_session.end(); }
    CommandBench(const CommandBench&) = delete;
    CommandBench& operator=(const CommandBench&) = delete;

    bool ok() const { return m_ok; }
    const std::string& floorFile() const { return m_floorFile; }
    ScheduleState& state() { return *m_state; }

    // The milliseconds of File Open of the file, or -1 on failure.
    double open(benchmark::State& state) {
        FileCommandOutcome outcome;
        // Only the command itself is timed; the check of its outcome and the refresh of the list
        // follow in finished().
        const double ms =
            bench::millisecondsOf([&] { outcome = m_session.open(*m_state, {m_file}); });
        return finished(state, outcome, ms);
    }
    // The milliseconds of File Save onto the file, or -1 on failure.
    double saveTimed(benchmark::State& state) {
        FileCommandOutcome outcome;
        const double ms = bench::millisecondsOf([&] { outcome = save(); });
        return finished(state, outcome, ms);
    }

private:
    FileCommandOutcome save() {
        // Overwriting is confirmed in advance, since every save after the first meets the file
        // that the first one made.
        return m_session.save(*m_state, m_file, ScheduleFileSession::Overwrite::Confirmed);
    }
    // What the window does after the command (untimed): the list shows Monday again.
    double finished(benchmark::State& state, const FileCommandOutcome& outcome, double ms) {
        if (!outcome.messages.empty() || !outcome.reload) {
            // The command's own message is reported when there is one; "no reload" covers a
            // command that said nothing and yet did not finish.
            state.SkipWithError(outcome.messages.empty() ? "no reload"
                                                         : outcome.messages[0].text.c_str());
            return -1;
        }
        reloadShownWeekday(m_state->tables, m_state->list);
        return ms;
    }

    // The first member on purpose: its initializer calls benchFolder(), which sets up the private
    // odbc.ini before the store below is constructed.
    std::string m_file = benchFolder().path() + "/command.mdb";
    std::string m_floorFile = benchFolder().path() + "/command-floor.mdb";
    OdbcScheduleStore m_store{"SQLite3"};
    // Declared after the store it is constructed with, so it is also destroyed before it.
    ScheduleFileSession m_session;
    std::unique_ptr<ScheduleState> m_state = std::make_unique<ScheduleState>();
    bool m_ok = false;
};

bool sameWeek(const WeekTables& a, const WeekTables& b) {
    for (Weekday day : kAllWeekdays) {
        const ScheduleTable& x = a.weekday(day);
        const ScheduleTable& y = b.weekday(day);
        // Compared first, so that the loop below can use one count for both; rows beyond the count
        // are ignored.
        if (x.count() != y.count())
            return false;
        for (int r = 1; r <= x.count(); ++r)
            if (x.row(r) != y.row(r))
                return false;
    }
    return true;
}

// File Open of the same file again and again, against the plain floor's load.
void BM_OpenCommandAgainstFloor(benchmark::State& state) {
    // The argument is the number of events a day, 3 or 1440 as registered at the end of the file.
    CommandBench command(static_cast<int>(state.range(0)));
    if (!command.ok()) {
        state.SkipWithError("the file could not be made");
        return;
    }
    PlainFloor floor(command.floorFile());
    auto floorWeek = std::make_unique<WeekTables>();
    bench::againstReference(
        state, "floor",
        [&] {
            // The floor's load leaves old rows in place, so they are cleared, untimed, before each
            // round. Otherwise a load that read nothing could still look right in the comparison
            // below.
            floorWeek->clearAllWeekdays();
            return timedOrFailed(state, [&] { return floor.load(*floorWeek); });
        },
        [&] { return command.open(state); });
    // Compares what the last round left on both sides: the speeds are comparable only if both read
    // the same events.
    if (!sameWeek(*floorWeek, command.state().tables))
        state.SkipWithError("the two loads differ");
}

// File Save onto the file in use, against the plain floor's save of the same week.
void BM_SaveCommandAgainstFloor(benchmark::State& state) {
    CommandBench command(static_cast<int>(state.range(0)));
    if (!command.ok()) {
        state.SkipWithError("the file could not be made");
        return;
    }
    // Works on the copy made by CommandBench, so the file in use is touched by the command alone.
    PlainFloor floor(command.floorFile());
    bench::againstReference(
        state, "floor",
        [&] { return timedOrFailed(state, [&] { return floor.save(command.state().tables); }); },
        [&] { return command.saveTimed(state); });
}

// The statement-per-event form that drivers other than SQLite's get, in one
// transaction as the save runs it.
OdbcResult saveRowByRow(const OdbcEnvironment& environment, const WeekTables& week) {
    // The connection is opened on every call and so is part of the timed work, whereas the floor
    // keeps its own open across the rounds.
    OdbcConnection connection(environment);
    // One result is carried through the function: after the first failure every further step is
    // skipped and that error is returned.
    OdbcResult done = connection.open(kConnectString);
    if (done)
        done = connection.beginTransaction();
    const RowByRowInsert insert(connection);
    for (Weekday day : kAllWeekdays) {
        // A new statement for each weekday, released before the next table's turn.
        OdbcStatement remove(connection);
        if (done)
            done = remove.executeDirect("delete from " + std::string(weekdayName(day)));
        if (done)
            done = insert.insert(day, week.weekday(day));
    }
    // Reached with success only when all seven tables were written; on failure nothing is
    // committed and the connection goes out of scope.
    return done ? connection.commit() : done;
}

void BM_SaveRowByRowAgainstFloor(benchmark::State& state) {
    // Called for its effect: a command benchmark or BM_RegisterDataSource may have left the data
    // source pointing at another file.
    benchFolder().file();
    PlainFloor floor(benchFolder().floorFile());
    const auto week = qm530::bench::fullWeek();
    // Created once, outside the timing; only connections and statements belong to a round.
    const OdbcEnvironment environment;
    bench::againstReference(
        state, "floor", [&] { return timedOrFailed(state, [&] { return floor.save(*week); }); },
        [&] { return timedOrFailed(state, [&] { return saveRowByRow(environment, *week); }); });
}

void BM_OpenAgainstFloor(benchmark::State& state) {
    PlainFloor floor(benchFolder().floorFile());
    ScheduleDatabase database(kConnectString);
    database.designate(benchFolder().file());
    // Both files are given the same week first, as the benchmarks before this one may have left
    // them with different content.
    reportError(state, database.saveAllWeekdays(*qm530::bench::fullWeek()));
    reportError(state, floor.save(*qm530::bench::fullWeek()));
    auto floorWeek = std::make_unique<WeekTables>();
    auto week = std::make_unique<WeekTables>();
    bench::againstReference(
        state, "floor",
        [&] {
            floorWeek->clearAllWeekdays();
            return timedOrFailed(state, [&] { return floor.load(*floorWeek); });
        },
        [&] {
            // Cleared before the clock starts, on this side as on the floor's, so that every round
            // has to bring all events back.
            week->clearAllWeekdays();
            return timedOrFailed(state, [&] { return database.loadAllWeekdays(*week); });
        });
    // The counts are checked before the rows: two loads that both failed to read a day would be
    // equal and still wrong.
    for (Weekday day : kAllWeekdays) {
        if (week->weekday(day).count() != ScheduleTable::kMaxEvents ||
            floorWeek->weekday(day).count() != ScheduleTable::kMaxEvents)
            state.SkipWithError("a week did not load whole");
        for (int r = 1; r <= ScheduleTable::kMaxEvents; ++r)
            if (week->weekday(day).row(r) != floorWeek->weekday(day).row(r)) {
                state.SkipWithError("the two loads differ");
                // One difference is enough; the remaining days need no comparison.
                return;
            }
    }
}

void BM_SaveWeekInOneTransaction(benchmark::State& state) {
    benchFolder().file();
    const auto week = qm530::bench::fullWeek();
    const ScheduleDatabase database(kConnectString);
    for (auto _ : state)
        reportError(state, database.saveAllWeekdays(*week));
    // A round writes 7 * 1440 = 10080 events, so the report also shows events per second.
    state.SetItemsProcessed(state.iterations() * 7 * ScheduleTable::kMaxEvents);
}

void BM_LoadWeekOneQueryPerTable(benchmark::State& state) {
    benchFolder().file();
    const ScheduleDatabase database(kConnectString);
    // The file has to hold a full week before the first load; an error here is reported on the
    // benchmark itself.
    reportError(state, database.saveAllWeekdays(*qm530::bench::fullWeek()));
    auto week = std::make_unique<WeekTables>();
    for (auto _ : state) {
        // This benchmark uses the ordinary timer, so clearing the week counts in each round, the
        // same as in BM_LoadWeekOneQueryPerRow.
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
        // Prepared once for each table and executed for every row with new values, so what is
        // repeated is the execution and its commit, not the parsing.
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
            // Returns at the first failure. The rows inserted before it are committed already and
            // stay in the table.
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
            // The counting statement lives in a block of its own, so it is closed before the
            // queries for the single rows begin.
            OdbcStatement all(connection);
            if (OdbcResult run = all.executeDirect(select); !run)
                return run;
            // fetch() sets hasRow to false after the last row, which ends the loop; that last pass
            // adds nothing to the count.
            for (bool hasRow = true; hasRow;) {
                if (OdbcResult fetched = all.fetch(hasRow); !fetched)
                    return fetched;
                count += hasRow ? 1 : 0;
            }
        }
        ScheduleTable& table = week.weekday(day);
        // Expects the IDs to run from 1 to the count without a gap, as the saves here write them.
        // A full day takes 1441 queries, one to count and 1440 to read.
        for (int n = 1; n <= count; ++n) {
            OdbcStatement one(connection);
            if (OdbcResult run = one.executeDirect(select + " where ID = " + std::to_string(n));
                !run)
                return run;
            bool hasRow = false;
            // A failed fetch and a fetch without a row both end the load, but only the second
            // needs a message of its own.
            if (OdbcResult fetched = one.fetch(hasRow); !fetched || !hasRow)
                return fetched ? OdbcResult::failure("missing ID") : fetched;
            table.setCount(count);
            ScheduleEvent& e = table.row(n);
            std::string* fields[8] = {&e.Time, &e.MelodyVoice, &e.Selection, &e.AC,
                                      &e.ch1,  &e.ch2,         &e.ch3,       &e.ch4};
            for (int c = 0; c < 8; ++c) {
                // ODBC numbers result columns from 1 and the ID is the first, so the eight fields
                // are columns 2 to 9, one more than in the floor's load.
                if (OdbcResult read = one.text(c + 2, *fields[c]); !read)
                    return read;
            }
        }
    }
    return OdbcResult::success();
}

void BM_SaveWeekOneAutocommitInsertPerEvent(benchmark::State& state) {
    benchFolder().file();
    const auto week = qm530::bench::fullWeek();
    const OdbcEnvironment environment;
    for (auto _ : state)
        reportError(state, saveOneInsertPerEvent(environment, *week));
}

void BM_LoadWeekOneQueryPerRow(benchmark::State& state) {
    benchFolder().file();
    // A temporary database object fills the file before the loop; the timed loads below open their
    // own connections.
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
    benchFolder().file();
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
    benchFolder().file();
    const std::string csvPath = benchFolder().path() + "/week.csv";
    const ScheduleDatabase database(kConnectString);
    {
        // The database and the CSV file are written from one week, so both sides of the comparison
        // read the same events. The block frees that week before the timing starts.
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
            // Reading the file, parsing it and taking the week into the editor's state are timed
            // together, as the load on the other side also starts from a file.
            const double ms = bench::millisecondsOf([&] {
                std::ifstream file(csvPath, std::ios::binary);
                const std::string text{std::istreambuf_iterator<char>(file), {}};
                auto week = readWeekCsv(text);
                // The result holds an ImportedWeek only when the text was accepted. Otherwise read
                // stays false and the round returns -1, which ends the benchmark.
                if (const auto* imported = std::get_if<ImportedWeek>(&week)) {
                    importWeek(*editor, *imported);
                    read = true;
                }
            });
            return read ? ms : -1;
        });
    // The editor keeps the last import, so its last weekday shows whether the whole file was taken
    // in.
    if (editor->tables.weekday(Weekday::Sunday).count() != ScheduleTable::kMaxEvents)
        state.SkipWithError("the import lost events");
}

// Writing the data source for another file, as Open of another file does.
void BM_RegisterDataSource(benchmark::State& state) {
    const OdbcDataSource dataSource("SQLite3");
    const std::array<DataSourceEntry, 2> files{DataSourceEntry(benchFolder().path(), "a.mdb"),
                                               DataSourceEntry(benchFolder().path(), "b.mdb")};
    std::size_t next = 0;
    // The two entries take turns, a, b, a, b, so each call changes the registered file and none
    // repeats the one before.
    for (auto _ : state)
        reportError(state, dataSource.registerDataSource(files[next++ % files.size()]));
}

BENCHMARK(BM_RegisterDataSource)->Unit(benchmark::kMicrosecond);
// The run with 3 events a day shows mostly the fixed cost of the command, the run with 1440 the
// cost of the rows. At least two seconds each give the median more rounds.
BENCHMARK(BM_OpenCommandAgainstFloor)
    ->Arg(3)
    ->Arg(ScheduleTable::kMaxEvents)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK(BM_SaveCommandAgainstFloor)
    ->Arg(3)
    ->Arg(ScheduleTable::kMaxEvents)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK(BM_SaveAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SaveRowByRowAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_OpenAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_CsvExportAgainstSave)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_CsvImportAgainstOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SaveWeekInOneTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWeekOneQueryPerTable)->Unit(benchmark::kMillisecond);
// Limited to one round because each round commits 10080 inserts one by one.
BENCHMARK(BM_SaveWeekOneAutocommitInsertPerEvent)->Unit(benchmark::kMillisecond)->Iterations(1);
// Three rounds are set by hand, since each sends more than 10000 separate queries.
BENCHMARK(BM_LoadWeekOneQueryPerRow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace qm530
