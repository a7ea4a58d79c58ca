/*
 * Gives storage tests their own folders, databases and paths of a chosen length, and checks stored
 * data through the sqlite3 tool and plain file reads. All fresh folders hang below one
 * process-wide root, so setProcessRoot() has to run before the first freshFolder(). The root and
 * the folder counter are plain globals without locking, meant for use from one thread.
 */
#include "StorageTestSupport.h"

#include "core/schedule/Weekday.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qm530::test {

namespace {
std::string g_root;
int g_folderCount = 0;

std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        // Inside single quotes the shell has no escape, so a quote closes the string, adds an
        // escaped quote and opens it again: it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}
} // namespace

std::string processRoot() {
    return g_root;
}

void setProcessRoot(std::string root) {
    g_root = std::move(root);
}

std::string freshFolder() {
    // The counter only goes up, so each call within a process gets a new name: case1, case2 and so
    // on.
    const std::string folder = g_root + "/case" + std::to_string(++g_folderCount);
    std::filesystem::create_directories(folder);
    return folder;
}

std::string sqlite(const std::string& file, const std::string& sql) {
    const std::string command =
        "sqlite3 -batch -noheader -separator '|' " + shellQuoted(file) + " " + shellQuoted(sql);
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run sqlite3";
        return {};
    }
    std::string output;
    char buffer[4096];
    // The output is read to its end before pclose(), since the tool could otherwise block on a
    // full pipe or lose output.
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, read);
    const int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << "sqlite3 failed on " << sql;
    return output;
}

std::string weekSchema(const std::string& timeType) {
    std::string sql;
    for (Weekday day : kAllWeekdays)
        sql += "create table " + std::string(weekdayName(day)) + " (ID INTEGER, Time " + timeType +
               ", MelodyVoice TEXT, Selection INTEGER, AC TEXT, ch1 INTEGER, ch2 INTEGER, "
               "ch3 INTEGER, ch4 INTEGER);";
    return sql;
}

std::string copyOfTemplate(const std::string& folder, const std::string& name) {
    const std::string target = folder + "/" + name;
    // copy_file() throws when the target already exists, so use a new name or a fresh folder for
    // each copy.
    std::filesystem::copy_file(QM530_TEMPLATE_DATABASE, target);
    return target;
}

std::string folderForPathOfLength(const std::string& base, std::size_t length,
                                  const std::string& fileName) {
    std::string folder = base;
    // Folder names of at most 200 bytes, each after a '/'; none left of one byte.
    std::size_t missing = length - 1 - fileName.size() - base.size();
    // The length must be at least that of base, a slash and fileName together, or the unsigned
    // subtraction wraps. With 202 bytes missing, a step of 201 would leave a lone slash; the step
    // drops to 200, giving a name of 199 bytes, and the last 2 bytes become "/d".
    while (missing > 0) {
        std::size_t step = std::min<std::size_t>(missing, 201);
        if (missing - step == 1)
            --step;
        folder += "/" + std::string(step - 1, 'd');
        missing -= step;
    }
    std::filesystem::create_directories(folder);
    return folder;
}

std::string fileBytes(const std::string& path) {
    // Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string,
    // just like an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool fileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

ScheduleEvent storedEvent(const std::string& time, const std::string& melodyVoice,
                          const std::string& selection, const std::string& ac,
                          const std::string& channels) {
    ScheduleEvent e;
    e.Time = time;
    e.MelodyVoice = melodyVoice;
    e.Selection = selection;
    e.AC = ac;
    // One character per channel, in order: "1000" sets ch1 to "1" and the others to "0".
    e.ch1 = channels.substr(0, 1);
    e.ch2 = channels.substr(1, 1);
    e.ch3 = channels.substr(2, 1);
    e.ch4 = channels.substr(3, 1);
    return e;
}

} // namespace qm530::test
