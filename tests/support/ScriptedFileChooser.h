#pragma once

#include "gui/files/FileChooser.h"

namespace qm530::test {

// Answers the file dialogs with what the test set; by default both are cancelled.
class ScriptedFileChooser final : public FileChooser {
public:
    QStringList chooseFilesToOpen(QWidget*, const QString& folder) override {
        ++openRuns;
        openFolder = folder;
        return filesToOpen;
    }
    std::optional<QString> chooseSaveTarget(QWidget*, const QString& folder,
                                            const QString& fileName) override {
        ++saveRuns;
        saveFolder = folder;
        saveFileName = fileName;
        return saveTarget;
    }

    QString chooseFolder(QWidget*, const QString& start) override {
        folderStart = start;
        return folderChosen;
    }
    QStringList filesToOpen;
    QString folderChosen;
    QString folderStart;
    std::optional<QString> saveTarget;
    int openRuns = 0;
    int saveRuns = 0;
    // Where the last dialogs would have started.
    QString openFolder;
    QString saveFolder;
    QString saveFileName;
};

} // namespace qm530::test
