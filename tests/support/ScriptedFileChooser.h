#pragma once

#include "files/FileChooser.h"

namespace qm530::test {

// Answers the file dialogs with what the test set; by default both are cancelled.
class ScriptedFileChooser final : public FileChooser {
public:
    QStringList chooseFilesToOpen(QWidget*) override {
        ++openRuns;
        return filesToOpen;
    }
    std::optional<QString> chooseSaveTarget(QWidget*) override {
        ++saveRuns;
        return saveTarget;
    }

    QStringList filesToOpen;
    std::optional<QString> saveTarget;
    int openRuns = 0;
    int saveRuns = 0;
};

} // namespace qm530::test
