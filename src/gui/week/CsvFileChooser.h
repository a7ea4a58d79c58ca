#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace qm530 {

// The file dialogs of Import CSV and Export CSV, behind an interface so that
// tests answer them without a modal dialog.
class CsvFileChooser {
public:
    virtual ~CsvFileChooser() = default;
    // The file to import; nothing when cancelled.
    virtual std::optional<QString> chooseCsvToImport(QWidget* parent) = 0;
    // The file to export to; nothing when cancelled.
    virtual std::optional<QString> chooseCsvExportTarget(QWidget* parent) = 0;
};

// The real dialogs: "CSV file (*.csv)", default suffix csv.
class QtCsvFileChooser final : public CsvFileChooser {
public:
    std::optional<QString> chooseCsvToImport(QWidget* parent) override;
    std::optional<QString> chooseCsvExportTarget(QWidget* parent) override;
};

} // namespace qm530
