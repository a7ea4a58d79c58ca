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
    // Full paths in the dialog's order; empty when cancelled.
    virtual QStringList chooseFilesToOpen(QWidget* parent) = 0;
    // The full path to save to; nothing when cancelled.
    virtual std::optional<QString> chooseSaveTarget(QWidget* parent) = 0;
};

} // namespace qm530
