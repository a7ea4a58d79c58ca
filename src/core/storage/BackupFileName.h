#pragma once

#include <functional>
#include <string>

namespace qm530 {

// When a backup is made, in local time.
struct BackupTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

// "qm530-backup-2026-12-30-0815.mdb"; a second backup in the same minute gets
// "-2" before the extension, a third "-3", and so on.
std::string backupFileName(const BackupTime& time, int attempt = 1);

// The first backup name in the folder that is not taken, so that a backup
// never replaces another file. taken(name) says whether a file of that name
// exists there.
std::string freeBackupFileName(const BackupTime& time,
                               const std::function<bool(const std::string&)>& taken);

} // namespace qm530
