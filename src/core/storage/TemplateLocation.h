#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qm530 {

// Where the template "default.mdb" may be, in the order looked at: beside the
// program (the build tree, or a copy the user keeps there), then the shared
// data folder of an installed program, found relative to the program folder
// so that an unpacked or relocated installation finds its own.
std::vector<std::string> templateDirectoryCandidates(const std::string& programDirectory);

// The first candidate directory that holds the template, as fileExists tells
// for a full path; the program directory when none does, so that the error of
// a missing template names the place looked first.
std::string templateDirectory(const std::string& programDirectory,
                              const std::function<bool(const std::string& path)>& fileExists);

} // namespace qm530
