#pragma once

#include <QString>

#include <memory>

namespace qm530 {

class CommandContext;
class FileChooser;
class ScheduleFileCommands;
class ScheduleStore;

// The commands on the week as a document: New, Open, a file of the recent-file
// list or of the command line, Save, Save As, the question about unsaved changes,
// Print and Print Setup.
class DocumentCommands final {
    Q_DISABLE_COPY_MOVE(DocumentCommands)

public:
    explicit DocumentCommands(CommandContext& context);
    ~DocumentCommands();

    // Start-up, once the window shows: File New, and the first weekday shown.
    void initialUpdate();

    // Before the week is replaced or the program ends: asks whether unsaved
    // changes are saved first. False when the user cancelled or the save failed.
    bool settleUnsavedChanges();

    void fileNew();
    void fileOpen();
    // A file named on the command line.
    // A file named on the command line; true when it replaced the week.
    bool openFile(const QString& path);
    // A file of the recent-file list; one that is gone leaves the list.
    void openRecentFile(const QString& path);
    // Writes the file in use without a dialog (asks while there is none).
    bool fileSave();
    bool fileSaveAs();
    void filePrint();
    void filePrintSetup();

    // New, Open and Save; tests answer their file dialogs.
    ScheduleFileCommands& fileCommands();
    // Where files and folders are chosen (the dialogs tests answer).
    FileChooser& fileChooser();

private:
    bool reportSaved(bool saved);

    CommandContext& m_context;
    // Made at the first file command; removes the data source with the
    // commands, before the store it uses goes.
    std::unique_ptr<ScheduleStore> m_fileStore;
    std::unique_ptr<ScheduleFileCommands> m_fileCommands;
};

} // namespace qm530
