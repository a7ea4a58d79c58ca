#pragma once

#include "gui/week/CsvFileChooser.h"

#include <optional>

namespace qm530::test {

// Answers the CSV file dialogs with what the test set; by default both are cancelled.
class ScriptedCsvChooser final : public CsvFileChooser {
public:
    std::optional<QString> chooseCsvToImport(QWidget*) override { return importFile; }
    std::optional<QString> chooseCsvExportTarget(QWidget*) override { return exportFile; }
    std::optional<QString> importFile;
    std::optional<QString> exportFile;
};

} // namespace qm530::test
