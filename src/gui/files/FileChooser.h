#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace qm530 {

// The file dialogs of New, Open and Save, behind an interface so that tests
// answer them without a modal dialog.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // Full paths in the dialog's order; empty when cancelled. The dialog
    // starts in folder (the working folder when empty).
    virtual QStringList chooseFilesToOpen(QWidget* parent, const QString& folder = {}) = 0;
    // The full path to save to; nothing when cancelled. The dialog starts in
    // folder with fileName filled in (nothing filled in when empty).
    virtual std::optional<QString> chooseSaveTarget(QWidget* parent, const QString& folder = {},
                                                    const QString& fileName = {}) = 0;
    // A folder (for device backups), starting in start; empty when cancelled.
    virtual QString chooseFolder(QWidget* parent, const QString& start) = 0;
};

} // namespace qm530
