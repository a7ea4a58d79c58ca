#pragma once

#include "core/storage/DataSourceEntry.h"

#include <string>

namespace qm530 {

// Cuts a full path at its last '/': the directory before it, the file name after it.
DataSourceEntry splitSchedulePath(const std::string& fullPath);

// The document title for a schedule file: its name, except "Untitled" for the
// template's exact name "default.mdb".
std::string documentTitleFor(const std::string& fileName);

inline constexpr const char* kTemplateFileName = "default.mdb";
inline constexpr const char* kUntitled = "Untitled";

} // namespace qm530
