/*
 * Asks an SQLite file for the parts of its schema that could run code and refuses the file at the
 * first one found. The query narrows the schema to candidate rows, and the checks then judge each
 * row by its type and its SQL text. A plain weekday table is a candidate too and passes them all.
 * A query or fetch that fails is returned as a failure, so a schema that can't be read does not
 * pass.
 */
#include "adapters/odbc/DataOnlyCheck.h"

#include "adapters/odbc/OdbcStatement.h"
#include "core/schedule/Weekday.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace qm530 {

namespace {

// Builds one query for three kinds of row: every trigger, tables and views named like a weekday,
// and any object whose SQL mentions a file function. In LIKE a bare underscore matches any
// character, hence the escapes. The coalesce gives an empty text for entries without SQL, such as
// automatic indexes.
std::string schemaQuery() {
    std::string names;
    for (Weekday day : kAllWeekdays)
        names += (names.empty() ? "'" : ", '") + std::string(weekdayName(day)) + "'";
    // SQLite matches table names without regard to case.
    return "select type, name, coalesce(sql, '') from sqlite_master where type = 'trigger' or "
           "(type in ('table', 'view') and name collate nocase in (" +
           names +
           ")) or sql like '%blob\\_export%' escape '\\' or sql like "
           "'%blob\\_import%' escape '\\'";
}

// Lowers the case and folds each run of white space into one space, dropping it at the start, so
// "CREATE  Virtual\tTABLE" compares equal to the phrase below.
bool isVirtualTable(const std::string& sql) {
    std::string words;
    for (char c : sql) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!words.empty() && words.back() != ' ')
                words += ' ';
        } else {
            words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // The phrase "create virtual table" is 20 characters long, so the rest of the SQL can't
        // change the answer.
        if (words.size() >= 20)
            break;
    }
    return words.starts_with("create virtual table");
}

// The driver's functions that reach the file system. SQLite's untrusted
// schema keeps them out of views and triggers, but not out of a CHECK
// constraint or a computed column.
std::string fileFunctionIn(const std::string& sql) {
    // SQL function names ignore case, so the search runs on a lowered copy. It is a plain text
    // search: the name counts wherever it stands in the SQL, even inside a longer word.
    std::string lower;
    for (char c : sql)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* name : {"blob_export", "blob_import"})
        if (lower.find(name) != std::string::npos)
            return name;
    return {};
}

const char* const kDataOnly = " A schedule file holds data only, so this one is not used.";

} // namespace

OdbcResult DataOnlyCheck::check() const {
    if (m_connection.dbmsName() != "SQLite")
        return OdbcResult::success();
    OdbcStatement schema(m_connection);
    if (OdbcResult run = schema.executeDirect(schemaQuery()); !run)
        return run;
    std::string type, name, sql;
    // Success is reached only when the rows run out; a single bad row ends the check with its own
    // message.
    for (;;) {
        bool hasRow = false;
        if (OdbcResult fetched = schema.fetch(hasRow); !fetched)
            return fetched;
        if (!hasRow)
            return OdbcResult::success();
        if (OdbcResult read = schema.text(1, type); !read)
            return read;
        if (OdbcResult read = schema.text(2, name); !read)
            return read;
        if (OdbcResult read = schema.text(3, sql); !read)
            return read;
        // Type is tested before content, so a trigger or view that also calls a file function is
        // reported as a trigger or view.
        if (type == "trigger")
            return OdbcResult::failure("The file holds a trigger (\"" + name +
                                       "\"), code that would run when rows are written." +
                                       kDataOnly);
        if (type == "view")
            return OdbcResult::failure("\"" + name +
                                       "\" is a view, not a table: reading it would run the "
                                       "query it holds." +
                                       kDataOnly);
        if (const std::string function = fileFunctionIn(sql); !function.empty())
            return OdbcResult::failure("The file's " + type + " \"" + name + "\" calls " +
                                       function + ", which reaches files outside it." + kDataOnly);
        if (isVirtualTable(sql))
            return OdbcResult::failure("\"" + name +
                                       "\" is a virtual table, not a plain table: reading it "
                                       "would run the module behind it." +
                                       kDataOnly);
    }
}

} // namespace qm530
