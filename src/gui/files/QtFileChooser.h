#pragma once

#include "files/FileChooser.h"

namespace qm530 {

// The real dialogs: "Database file(*.mdb)", default suffix mdb, Open with
// several files, Save without asking before an existing file is replaced.
class QtFileChooser final : public FileChooser {
public:
    QStringList chooseFilesToOpen(QWidget* parent) override;
    std::optional<QString> chooseSaveTarget(QWidget* parent) override;
};

} // namespace qm530
