#pragma once

#include <cstdint>

namespace qm530 {

// What a name on disk designates, as far as a schedule file is concerned.
enum class FileKind { Regular, Directory, Fifo, Socket, Device, Other };

// The part of a file's status that any write moves on: another program that
// writes it changes its size or modification time, and the status-change time
// moves on even when the modification time is set back afterwards.
struct FileTimes {
    bool exists = false;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t statusChangedNanoseconds = 0;

    bool operator==(const FileTimes&) const = default;
};

// What tells whether a file changed on disk without reading it. A program in
// write-ahead-log mode leaves its change in "<file>-wal" until a checkpoint,
// so that file counts too; one that replaces the file changes its inode.
// Nothing is ever written into the file for this.
struct FileStamp {
    bool exists = false;
    FileKind kind = FileKind::Regular;
    // The file's identity, whatever spelling of its path reached it.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    FileTimes times;
    FileTimes writeAheadLog;

    bool sameFileAs(const FileStamp& other) const {
        return exists && other.exists && device == other.device && inode == other.inode;
    }
    bool operator==(const FileStamp&) const = default;
};

} // namespace qm530
