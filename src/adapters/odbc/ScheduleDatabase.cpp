#include "odbc/ScheduleDatabase.h"

#include "common/DecimalField.h"
#include "odbc/OdbcConnection.h"
#include "odbc/OdbcStatement.h"

#include <array>
#include <optional>
#include <vector>

namespace qm530 {

namespace {

constexpr int kColumnCount = 9;

std::string tableName(Weekday day) {
    return std::string(weekdayName(day));
}

OdbcResult connect(const OdbcEnvironment& environment, OdbcConnection& connection,
                   const std::string& connectString) {
    if (!environment.status())
        return environment.status();
    return connection.open(connectString);
}

// Columns 2..9 of the current row, in field order.
OdbcResult readEvent(OdbcStatement& statement, ScheduleEvent& event) {
    std::array<std::string*, 8> fields{&event.Time, &event.MelodyVoice, &event.Selection,
                                       &event.AC,   &event.ch1,         &event.ch2,
                                       &event.ch3,  &event.ch4};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (OdbcResult read = statement.text(static_cast<int>(i) + 2, *fields[i]); !read)
            return read;
    }
    return OdbcResult::success();
}

OdbcResult loadWeekday(const OdbcConnection& connection, Weekday day, ScheduleTable& table,
                       std::vector<std::optional<ScheduleEvent>>& byId) {
    const std::string name = tableName(day);
    OdbcStatement statement(connection);
    if (OdbcResult run = statement.executeDirect("select * from " + name); !run)
        return run;

    for (auto& slot : byId)
        slot.reset();
    int rowCount = 0;
    std::string idText;
    for (;;) {
        bool hasRow = false;
        if (OdbcResult fetched = statement.fetch(hasRow); !fetched)
            return fetched;
        if (!hasRow)
            break;
        if (++rowCount > ScheduleTable::kMaxEvents)
            return OdbcResult::failure("The table \"" + name + "\" holds more than " +
                                       std::to_string(ScheduleTable::kMaxEvents) +
                                       " rows, but a weekday holds at most " +
                                       std::to_string(ScheduleTable::kMaxEvents) + " events.");
        if (OdbcResult read = statement.text(1, idText); !read)
            return read;
        ScheduleEvent event;
        if (OdbcResult read = readEvent(statement, event); !read)
            return read;
        // An ID outside 1..1440 or seen before leaves some ID of 1..N without
        // its row, which the check below reports.
        const std::optional<long long> id = parseDecimalField(idText);
        if (id && *id >= 1 && *id <= ScheduleTable::kMaxEvents &&
            !byId[static_cast<std::size_t>(*id)])
            byId[static_cast<std::size_t>(*id)] = std::move(event);
    }

    int loaded = 0;
    while (loaded < rowCount && byId[static_cast<std::size_t>(loaded) + 1]) {
        ++loaded;
        table.row(loaded) = std::move(*byId[static_cast<std::size_t>(loaded)]);
    }
    if (loaded > 0)
        table.setCount(loaded);
    if (loaded < rowCount)
        return OdbcResult::failure("The table \"" + name + "\" has no row with ID " +
                                   std::to_string(loaded + 1) + ": its " +
                                   std::to_string(rowCount) + " rows must have the IDs 1 to " +
                                   std::to_string(rowCount) + ".");
    return OdbcResult::success();
}

OdbcResult integerField(const std::string& text, const char* field, Weekday day, int row,
                        long long& value) {
    const std::optional<long long> parsed = parseDecimalField(text);
    if (!parsed)
        return OdbcResult::failure(tableName(day) + ", event " + std::to_string(row) + ": the " +
                                   field + " \"" + text + "\" is not a decimal number.");
    value = *parsed;
    return OdbcResult::success();
}

// The integer parameters are bound to these fields once; each insert refills them.
struct InsertNumbers {
    long long id = 0;
    long long selection = 0;
    std::array<long long, 4> channels{};
};

OdbcResult bindNumbers(OdbcStatement& insert, const InsertNumbers& numbers) {
    OdbcResult bound = insert.bindInteger(1, numbers.id);
    if (bound)
        bound = insert.bindInteger(4, numbers.selection);
    for (std::size_t c = 0; bound && c < numbers.channels.size(); ++c)
        bound = insert.bindInteger(static_cast<int>(c) + 6, numbers.channels[c]);
    return bound;
}

// The texts go straight from the event, which outlives the insert.
OdbcResult bindTexts(OdbcStatement& insert, const ScheduleEvent& event) {
    OdbcResult bound = insert.bindText(2, event.Time);
    if (bound)
        bound = insert.bindText(3, event.MelodyVoice);
    if (bound)
        bound = insert.bindText(5, event.AC);
    return bound;
}

OdbcResult fillNumbers(const ScheduleEvent& event, Weekday day, int row, InsertNumbers& numbers) {
    numbers.id = row;
    if (OdbcResult ok = integerField(event.Selection, "Selection", day, row, numbers.selection);
        !ok)
        return ok;
    const std::array<const std::string*, 4> channels{&event.ch1, &event.ch2, &event.ch3,
                                                     &event.ch4};
    static constexpr std::array<const char*, 4> kChannelNames{"ch1", "ch2", "ch3", "ch4"};
    for (std::size_t c = 0; c < channels.size(); ++c) {
        if (OdbcResult ok =
                integerField(*channels[c], kChannelNames[c], day, row, numbers.channels[c]);
            !ok)
            return ok;
    }
    return OdbcResult::success();
}

OdbcResult saveWeekday(const OdbcConnection& connection, Weekday day, const ScheduleTable& table) {
    const std::string name = tableName(day);
    {
        OdbcStatement remove(connection);
        if (OdbcResult run = remove.executeDirect("delete from " + name); !run)
            return run;
    }
    OdbcStatement insert(connection);
    if (OdbcResult prepared =
            insert.prepare("insert into " + name + " values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        !prepared)
        return prepared;
    InsertNumbers numbers;
    if (OdbcResult bound = bindNumbers(insert, numbers); !bound)
        return bound;
    for (int r = 1; r <= table.count(); ++r) {
        const ScheduleEvent& event = table.row(r);
        if (OdbcResult filled = fillNumbers(event, day, r, numbers); !filled)
            return filled;
        if (OdbcResult bound = bindTexts(insert, event); !bound)
            return bound;
        if (OdbcResult run = insert.execute(); !run)
            return run;
    }
    return OdbcResult::success();
}

} // namespace

ScheduleDatabase::ScheduleDatabase(std::string connectString)
    : m_connectString(std::move(connectString)) {}

OdbcResult ScheduleDatabase::loadAllWeekdays(WeekTables& tables) const {
    OdbcConnection connection(m_environment);
    if (OdbcResult opened = connect(m_environment, connection, m_connectString); !opened)
        return opened;
    std::vector<std::optional<ScheduleEvent>> byId(ScheduleTable::kMaxEvents + 1);
    for (Weekday day : kAllWeekdays) {
        if (OdbcResult loaded = loadWeekday(connection, day, tables.weekday(day), byId); !loaded)
            return loaded;
    }
    return OdbcResult::success();
}

OdbcResult ScheduleDatabase::saveAllWeekdays(const WeekTables& tables) const {
    OdbcConnection connection(m_environment);
    if (OdbcResult opened = connect(m_environment, connection, m_connectString); !opened)
        return opened;
    if (OdbcResult begun = connection.beginTransaction(); !begun)
        return begun;
    for (Weekday day : kAllWeekdays) {
        if (OdbcResult saved = saveWeekday(connection, day, tables.weekday(day)); !saved) {
            connection.rollback();
            return saved;
        }
    }
    return connection.commit();
}

} // namespace qm530
