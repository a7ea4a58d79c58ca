/*
 * Moves a week of events between a CSV file and memory, turning each failure into a message for
 * the user. Reading goes from a size-limited load to the CSV reader, and only a week that parsed
 * in full is handed back. Writing fills a staged file next to the target, closes it, copies the
 * target's permissions and renames it last, so a failure before the rename leaves the old file as
 * it was.
 */
#include "adapters/files/WeekCsvFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace qm530 {

namespace {

// A full week is about 300 kB; anything far larger is not a week file.
constexpr std::size_t kLargestFile = 8 * 1024 * 1024;

UserMessage importWarning(const std::string& text) {
    return {text, "Import CSV", UserMessage::Icon::Warning};
}

UserMessage exportWarning(const std::string& path, const std::string& reason) {
    return {path + "\ncould not be written: " + reason, "Export CSV", UserMessage::Icon::Warning};
}

// Reads errno, so it must be called before another library call can change it.
std::string lastError() {
    return std::strerror(errno);
}

// Drops the result of fclose, which is enough for reading and for early exits; the writer closes
// its file by hand to see that result.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reads at most `limit` + 1 bytes, so that a larger file shows itself.
bool readUpTo(std::FILE* file, std::size_t limit, std::string& bytes) {
    char block[64 * 1024];
    // The test is <=, so a file of exactly 8 MiB (128 blocks) gets one more read, which returns
    // nothing and ends the loop. A larger file leaves `bytes` above the limit, by one block at
    // most, and the caller refuses it.
    while (bytes.size() <= limit) {
        const std::size_t got = std::fread(block, 1, sizeof block, file);
        bytes.append(block, got);
        // A short read means either the end of the file or an error, and ferror tells them apart.
        if (got < sizeof block)
            return std::ferror(file) == 0;
    }
    return true;
}

// A name beside the target that no file has yet, opened for writing ("x":
// never an existing file).
File createBeside(const std::string& path, std::string& staged) {
    // Tries "week.csv.part0", then "week.csv.part1" and so on up to 99. Only a name already taken
    // moves on to the next; another error, such as a folder that can't be written, would be the
    // same for each name. On success `staged` holds the name that was opened.
    for (int attempt = 0; attempt < 100; ++attempt) {
        staged = path + ".part" + std::to_string(attempt);
        errno = 0;
        if (File file{std::fopen(staged.c_str(), "wbx")})
            return file;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

} // namespace

std::variant<ImportedWeek, UserMessage> readWeekCsvFile(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return importWarning(path + "\ncould not be read: it is a folder");
    const File file{std::fopen(path.c_str(), "rb")};
    if (!file)
        return importWarning(path + "\ncould not be read: " + lastError());
    std::string bytes;
    if (!readUpTo(file.get(), kLargestFile, bytes))
        return importWarning(path + "\ncould not be read: " + lastError());
    if (bytes.size() > kLargestFile)
        return importWarning(path + "\nis too large for a week of events.");
    auto read = readWeekCsv(bytes);
    if (auto* failure = std::get_if<CsvError>(&read))
        return importWarning(path + "\nLine " + std::to_string(failure->line) + ": " +
                             failure->reason + "\nNothing was imported.");
    return std::get<ImportedWeek>(std::move(read));
}

std::optional<UserMessage> writeWeekCsvFile(const std::string& path, std::string_view text) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return exportWarning(path, "it is a folder");
    std::string staged;
    File file = createBeside(path, staged);
    if (!file)
        return exportWarning(path, lastError());
    // The flush pushes buffered bytes out here, so that a full disk shows as a write error.
    const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                         std::fflush(file.get()) == 0;
    // Kept now because fclose may set errno anew.
    const std::string writeError = lastError();
    // release() gives up ownership first; otherwise the deleter would close the file a second
    // time.
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !closed) {
        std::filesystem::remove(staged, error);
        return exportWarning(path, written ? lastError() : writeError);
    }
    // A file replaced keeps who may read it.
    if (const auto target = std::filesystem::status(path, error); std::filesystem::exists(target))
        std::filesystem::permissions(staged, target.permissions(), error);
    // Both names lie in the same folder, so the rename needs no copying. It sets `error` afresh,
    // so permissions that could not be copied do not stop the export.
    std::filesystem::rename(staged, path, error);
    if (error) {
        std::filesystem::remove(staged, error);
        return exportWarning(path, error.message());
    }
    return std::nullopt;
}

} // namespace qm530
