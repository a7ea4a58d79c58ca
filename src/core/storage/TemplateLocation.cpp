/*
 * Builds the two folders that may hold the template and picks the first for which the caller's
 * fileExists says yes. The only question to the disk is the one that callback may ask.
 */
#include "core/storage/TemplateLocation.h"

#include "core/storage/SchedulePath.h"

#include <filesystem>

namespace qm530 {

std::vector<std::string> templateDirectoryCandidates(const std::string& programDirectory) {
    // Lexical only: "/usr/bin/../share/qm530" reads "/usr/share/qm530" in the data source.
    const std::filesystem::path shared =
        (std::filesystem::path(programDirectory) / "../share/qm530").lexically_normal();
    // No symbolic link is resolved for the second folder: ".." just removes the last name as
    // written in programDirectory.
    return {programDirectory, shared.string()};
}

std::string templateDirectory(const std::string& programDirectory,
                              const std::function<bool(const std::string& path)>& fileExists) {
    for (const std::string& directory : templateDirectoryCandidates(programDirectory)) {
        if (fileExists(directory + '/' + kTemplateFileName))
            return directory;
    }
    return programDirectory;
}

} // namespace qm530
