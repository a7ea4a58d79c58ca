/*
 * Checks that backup file names carry the date and time, and that a number is added when a name is
 * taken.
 */
#include "core/storage/BackupFileName.h"

#include <gtest/gtest.h>

#include <set>

namespace qm530 {
namespace {

TEST(BackupFileNameTest, NamedWithDateAndTime) {
    EXPECT_EQ(backupFileName({2026, 12, 30, 8, 15}), "qm530-backup-2026-12-30-0815.mdb");
    // One-digit parts are padded with zeros, so names sort by time.
    EXPECT_EQ(backupFileName({2027, 1, 2, 0, 0}), "qm530-backup-2027-01-02-0000.mdb");
    EXPECT_EQ(backupFileName({2026, 12, 30, 8, 15}, 3), "qm530-backup-2026-12-30-0815-3.mdb");
}

TEST(BackupFileNameTest, NeverATakenName) {
    std::set<std::string> taken;
    const BackupTime time{2026, 12, 30, 23, 59};
    // Captures the set by reference, so names inserted later count as taken.
    const auto isTaken = [&taken](const std::string& name) { return taken.count(name) > 0; };
    EXPECT_EQ(freeBackupFileName(time, isTaken), "qm530-backup-2026-12-30-2359.mdb");
    taken.insert("qm530-backup-2026-12-30-2359.mdb");
    taken.insert("qm530-backup-2026-12-30-2359-2.mdb");
    // Numbering starts at 2, so 3 is the first free one.
    EXPECT_EQ(freeBackupFileName(time, isTaken), "qm530-backup-2026-12-30-2359-3.mdb");
}

} // namespace
} // namespace qm530
