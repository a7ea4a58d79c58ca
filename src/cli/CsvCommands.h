#pragma once

#include "cli/CommandLine.h"
#include "cli/CommandReport.h"
#include "cli/ScheduleFileStore.h"

#include <functional>
#include <string>

namespace qm530::cli {

// export and import: the week of a schedule file as a week CSV file and back,
// by the window's own CSV rules and storage code. No device.
class CsvCommands final {
public:
    // Shows the preview and asks on a terminal; true to go ahead.
    using Confirmation =
        std::function<bool(const std::string& preview, const std::string& question)>;

    explicit CsvCommands(ScheduleFileStore& files)
        : m_files(files) {}

    // An existing CSV file is replaced only with --force.
    CommandReport exportWeek(const Request& request);
    // Reads and checks the whole CSV file first: a bad line writes nothing.
    // Without a terminal (confirm empty) it writes only with --yes.
    CommandReport importWeek(const Request& request, const Confirmation& confirm);

private:
    ScheduleFileStore& m_files;
};

} // namespace qm530::cli
