/*
 * Looks up the text that explains a command and splits it for the two places that show it. One
 * table pairs each listed command id with its prompt, and a newline inside the prompt parts the
 * status bar text from the tool tip. statusPrompt and toolTipPrompt both start from commandPrompt,
 * so a changed row reaches both. The array's length is written out, so adding a row means raising
 * it as well.
 */
#include "core/commands/CommandPrompts.h"

#include <array>
#include <utility>

namespace qm530 {

namespace {

using Prompt = std::pair<CommandId, std::string_view>;

// The program's own prompts, and the window library's standard texts for the
// standard commands the program does not word itself.
constexpr std::array<Prompt, 42> kPrompts{{
    {CommandId::Insert, "Insert an Item."},
    {CommandId::Modify, "Modify an Item."},
    {CommandId::Delete, "Delete an Item"},
    {CommandId::TimeSetting, "Time setting of QM-530"},
    {CommandId::Download, "Download"},
    {CommandId::Upload, "Upload"},
    {CommandId::Monday, "Make a schedule for the Monday"},
    {CommandId::Tuesday, "Make a schedule for the Tuesday"},
    {CommandId::Wednesday, "Make a schedule for the Wednesday"},
    {CommandId::Thursday, "Make a schedule for the Thursday"},
    {CommandId::Friday, "Make a schedule for the Friday"},
    {CommandId::Saturday, "Make a schedule for the Saturday"},
    {CommandId::Sunday, "Make a schedule for the Sunday"},
    {CommandId::AutoSet, "Auto Setting"},
    {CommandId::Baud9600, "Baudrate set 9600"},
    {CommandId::Baud19200, "Baudrate set 19200"},
    {CommandId::FileNew, "Create a new document\nNew"},
    {CommandId::FileOpen, "Open an existing document\nOpen"},
    {CommandId::FileSave, "Save the active document\nSave As"},
    {CommandId::FilePrint, "Print the active document\nPrint"},
    {CommandId::FileSaveSecondEntry, "Save the active document with a new name\nSave As"},
    {CommandId::FilePrintSetup, "Change the printer and printing options\nPage Setup"},
    {CommandId::AppExit, "Quit the application; prompts to save documents\nExit"},
    {CommandId::AppAbout, "Display program information, version number and copyright\nAbout"},
    {CommandId::EditCut, "Cut the selection and put it on the Clipboard\nCut"},
    {CommandId::EditCopy, "Copy the selection and put it on the Clipboard\nCopy"},
    {CommandId::EditPaste, "Insert Clipboard contents\nPaste"},
    {CommandId::EditSelectAll, "Select the entire document\nSelect All"},
    {CommandId::EditUndo, "Undo the last action\nUndo"},
    {CommandId::Undo, "Undo the last change of the week"},
    {CommandId::Redo, "Redo the change that was undone"},
    {CommandId::HelpKey, "Show how to use the program"},
    {CommandId::Port, "Choose the serial port of the QM-530"},
    {CommandId::BackUpDevice, "Read all seven weekdays of the QM-530 into a new schedule file"},
    {CommandId::ViewToolbar, "Show or hide the toolbar\nToggle ToolBar"},
    {CommandId::ViewStatusBar, "Show or hide the status bar\nToggle StatusBar"},
    {CommandId::ViewWeekOverview, "Show or hide the whole week beside the list\nWeek Overview"},
    {CommandId::EditCopyWeekdayTo, "Copy the shown weekday to other weekdays"},
    {CommandId::FilePrintWeek, "Print the whole week on one page"},
    {CommandId::FileExportCsv, "Write the week to a CSV file for a spreadsheet"},
    {CommandId::FileImportCsv, "Replace the week with the events of a CSV file"},
    {CommandId::EditAddEvents, "Add events at many times on chosen weekdays at once\nAdd Events"},
}};

} // namespace

// The view returned points into a string literal of the table, so it stays valid for the whole run
// and callers need not copy it.
std::string_view commandPrompt(CommandId id) {
    // A linear search in table order: if an id were listed twice, the first row would win.
    for (const auto& [command, text] : kPrompts) {
        if (command == id)
            return text;
    }
    // An id without a row gives an empty view, from which both functions below also make an empty
    // text.
    return {};
}

std::string_view statusPrompt(CommandId id) {
    const std::string_view prompt = commandPrompt(id);
    // Without a newline, find gives npos and substr keeps the whole prompt, so "Insert an Item."
    // is shown unchanged. For EditCut the text ends before the newline, at "Clipboard".
    return prompt.substr(0, prompt.find('\n'));
}

std::string_view toolTipPrompt(CommandId id) {
    const std::string_view prompt = commandPrompt(id);
    const auto newline = prompt.find('\n');
    // npos has to be tested here: npos + 1 wraps round to 0, and the whole prompt would come back
    // as a tool tip. EditCut gives "Cut", Insert gives nothing.
    return newline == std::string_view::npos ? std::string_view{} : prompt.substr(newline + 1);
}

} // namespace qm530
