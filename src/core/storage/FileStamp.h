#pragma once

#include <cstdint>

namespace qm530 {

// What tells whether a file changed on disk without reading it: another
// program that writes it changes its size or modification time, and one that
// replaces it changes its inode. Nothing is ever written into the file for this.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

} // namespace qm530
