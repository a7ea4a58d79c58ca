/*
 * Runs a modal file dialog for opening or saving a CSV file. Each public method sets up its own
 * direction, and the shared run() adds the filter and suffix and reads the answer.
 */
#include "gui/week/CsvFileChooser.h"

#include <QFileDialog>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {
std::optional<QString> run(QFileDialog& dialog) {
    dialog.setNameFilter(u"CSV file (*.csv)"_s);
    // Added to a typed name that has no suffix.
    dialog.setDefaultSuffix(u"csv"_s);
    // Cancelling, or accepting with no file, gives nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
} // namespace

std::optional<QString> QtCsvFileChooser::chooseCsvToImport(QWidget* parent) {
    QFileDialog dialog(parent, u"Import CSV"_s);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}

std::optional<QString> QtCsvFileChooser::chooseCsvExportTarget(QWidget* parent) {
    QFileDialog dialog(parent, u"Export CSV"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return run(dialog);
}

} // namespace qm530
