#pragma once

#include "gui/files/FileChooser.h"

namespace qm530 {

// The real dialogs: "Database file(*.mdb)", default suffix mdb, Open with
// several files, Save without asking before an existing file is replaced.
class QtFileChooser final : public FileChooser {
public:
    QStringList chooseFilesToOpen(QWidget* parent, const QString& folder) override;
    std::optional<QString> chooseSaveTarget(QWidget* parent, const QString& folder,
                                            const QString& fileName) override;
    QString chooseFolder(QWidget* parent, const QString& start) override;
};

} // namespace qm530
