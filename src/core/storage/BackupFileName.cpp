/*
 * Builds backup file names from a time and counts the attempt number up until a name is free.
 */
#include "core/storage/BackupFileName.h"

#include <cstdio>

namespace qm530 {

std::string backupFileName(const BackupTime& time, int attempt) {
    char text[64];
    // For values that are not negative, the remainders hold each field to its width: year 12026
    // prints as 2026.
    std::snprintf(text, sizeof text, "qm530-backup-%04d-%02d-%02d-%02d%02d", time.year % 10000,
                  time.month % 100, time.day % 100, time.hour % 100, time.minute % 100);
    std::string name = text;
    if (attempt > 1)
        name += "-" + std::to_string(attempt);
    return name + ".mdb";
}

std::string freeBackupFileName(const BackupTime& time,
                               const std::function<bool(const std::string&)>& taken) {
    int attempt = 1;
    // If the plain name and "-2" are taken, the result ends in "-3". The loop ends only when taken
    // returns false.
    while (taken(backupFileName(time, attempt)))
        ++attempt;
    return backupFileName(time, attempt);
}

} // namespace qm530
