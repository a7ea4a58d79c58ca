#pragma once

#include "core/schedule/ScheduleEvent.h"

#include <string>

namespace qm530::test {

// The folder of this test process (its odbc.ini lives there too).
std::string processRoot();
void setProcessRoot(std::string root);

// A fresh empty folder under the process root.
std::string freshFolder();

// Runs the sqlite3 command-line tool on a file: an independent reader and
// writer of what the program stores. Rows come back one per line, fields
// separated by '|'. A failing run fails the test.
std::string sqlite(const std::string& file, const std::string& sql);

// The seven weekday tables, nine columns, without a key (so any ID order and
// gaps can be stored). timeType is the declared type of column 2.
std::string weekSchema(const std::string& timeType = "TEXT");

// A copy of the template schedule database that the build made.
std::string copyOfTemplate(const std::string& folder, const std::string& name);

// A folder under base, made, such that folder + "/" + fileName is exactly
// length bytes long.
std::string folderForPathOfLength(const std::string& base, std::size_t length,
                                  const std::string& fileName);

std::string fileBytes(const std::string& path);
bool fileExists(const std::string& path);

ScheduleEvent storedEvent(const std::string& time, const std::string& melodyVoice,
                          const std::string& selection, const std::string& ac = "",
                          const std::string& channels = "0000");

} // namespace qm530::test
