#pragma once

#include "adapters/odbc/OdbcScheduleStore.h"
#include "cli/ExitStatus.h"
#include "cli/TextConversions.h"
#include "core/editing/ScheduleState.h"
#include "core/storage/ScheduleFileSession.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace qm530::cli {

// The schedule files of one run, through the window's own storage code (the
// data source rules, the path checks, the one-transaction save). A file that
// is written is never left half-written: a new file is made under a temporary
// name beside it and renamed into place only once it is complete.
class ScheduleFileStore final {
public:
    using Loaded = std::variant<std::unique_ptr<ScheduleState>, Failure>;

    // The folder that holds the template "default.mdb", where the window looks
    // for it: beside the program, else ../share/qm530 from it (an installed tree).
    static QString findTemplateDirectory();

    ScheduleFileStore(const QString& templateDirectory, const std::string& driver);
    ~ScheduleFileStore();
    ScheduleFileStore(const ScheduleFileStore&) = delete;
    ScheduleFileStore& operator=(const ScheduleFileStore&) = delete;

    // The whole week of an existing schedule file.
    Loaded load(const std::string& path);
    // The template's week, the start of a new file.
    Loaded loadTemplate();
    // Why a new file cannot be written under the name, asked before the
    // device is read; nothing when it can.
    std::optional<Failure> checkNew(const std::string& path) const;
    // Writes the week into a file that must not exist yet.
    std::optional<Failure> writeNew(ScheduleState& state, const std::string& path);
    // Replaces all rows of an existing file in one transaction.
    std::optional<Failure> replace(ScheduleState& state, const std::string& path);
    // Whether writeNew (or, replacing, replace) could write path, asked before
    // anything is read from the device: the folder, the name, the rights.
    std::optional<Failure> checkWritable(const std::string& path, bool replacing) const;

private:
    // Saves into path; messages name shownPath, the file the user asked for.
    std::optional<Failure> save(ScheduleState& state, const std::string& path,
                                const std::string& shownPath);

    QString m_templateDirectory;
    OdbcScheduleStore m_store;
    ScheduleFileSession m_session{m_store, toPath(m_templateDirectory),
                                  ScheduleFileSession::Audience::Tool};
};

} // namespace qm530::cli
