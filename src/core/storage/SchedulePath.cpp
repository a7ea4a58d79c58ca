/*
 * Splits a full path and derives a window title from a file name, working on the text alone
 * without touching the disk.
 */
#include "core/storage/SchedulePath.h"

namespace qm530 {

DataSourceEntry splitSchedulePath(const std::string& fullPath) {
    const std::size_t slash = fullPath.rfind('/');
    if (slash == std::string::npos)
        return DataSourceEntry(std::string(), fullPath);
    // "/data/a.mdb" gives "/data" and "a.mdb"; "/a.mdb" gives an empty directory, just as a bare
    // name does.
    return DataSourceEntry(fullPath.substr(0, slash), fullPath.substr(slash + 1));
}

std::string documentTitleFor(const std::string& fileName) {
    return fileName == kTemplateFileName ? std::string(kUntitled) : fileName;
}

} // namespace qm530
