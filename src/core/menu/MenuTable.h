#pragma once

#include "core/schedule/Weekday.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qm530 {

// The numeric command ids of menus, toolbar and accelerators. Every action
// carries one; each id has one row below and one handler, bound in one place
// (gui/mainwindow/CommandBinding).
enum class CommandId : int {
    HelpKey = 1, // F1 and About > Help: the built-in help

    FileNew = 57600,
    FileOpen = 57601,
    FileSave = 57603,
    FileSaveSecondEntry = 57604, // the second Ctrl+S entry: never reached
    FilePrintSetup = 57606,
    FilePrint = 57607,

    EditCopy = 57634,
    EditCut = 57635,
    EditPaste = 57637,
    EditSelectAll = 57642,
    EditUndo = 57643, // Backspace: no handler, the key is consumed
    Undo = 32840,     // Ctrl+Z
    Redo = 32841,     // Ctrl+Y, Ctrl+Shift+Z
    Port = 32842,     // Baudrate > Port...: the serial port of COM1
    BackUpDevice = 32843,

    AppAbout = 57664,
    AppExit = 57665,

    Insert = 32771,
    Modify = 32772,
    Delete = 32773,
    TimeSetting = 32776,
    Download = 32777,
    Upload = 32778,

    Tuesday = 32780,
    Wednesday = 32781,
    Thursday = 32782,
    Friday = 32783,
    Saturday = 32784,
    Sunday = 32785,
    Monday = 32787, // not 32779

    AutoSet = 32816,
    Baud9600 = 32817,
    Baud19200 = 32818,

    ViewToolbar = 59392,
    ViewStatusBar = 59393,

    // The week at a glance.
    ViewWeekOverview = 32900,
    EditCopyWeekdayTo = 32901,
    FilePrintWeek = 32902,
    FileExportCsv = 32903,
    FileImportCsv = 32904,
    EditAddEvents = 32905,
    FileSaveAs = 32906,
    EditSortByTime = 32907, // what a click on a column header does
    ViewTwentyFourHourClock = 32920,
};

constexpr int commandNumber(CommandId id) {
    return static_cast<int>(id);
}

constexpr CommandId weekdayCommand(Weekday day) {
    switch (day) {
    case Weekday::Monday:
        return CommandId::Monday;
    case Weekday::Tuesday:
        return CommandId::Tuesday;
    case Weekday::Wednesday:
        return CommandId::Wednesday;
    case Weekday::Thursday:
        return CommandId::Thursday;
    case Weekday::Friday:
        return CommandId::Friday;
    case Weekday::Saturday:
        return CommandId::Saturday;
    case Weekday::Sunday:
        return CommandId::Sunday;
    }
    return CommandId::Monday;
}

constexpr std::optional<Weekday> weekdayOfCommand(CommandId id) {
    for (Weekday day : kAllWeekdays) {
        if (weekdayCommand(day) == id)
            return day;
    }
    return std::nullopt;
}

// Everything the menus, the toolbar and the status bar say about one command.
struct CommandRow {
    CommandId id;
    // With its mnemonic "&"; empty for a command that no menu shows.
    std::string_view menuText = {};
    // The key hint after the tab, as the menus write it; empty: none.
    std::string_view keyHint = {};
    // The status bar text, then after a "\n" the tool tip where there is one.
    std::string_view prompt = {};
    // The button text; empty for a command that is not on the toolbar.
    std::string_view toolbarText = {};
    // The index of its picture in the toolbar's image strip.
    int picture = -1;
    // A menu item or button that shows a check mark.
    bool checkable = false;
    // Where the list's context menu words the item otherwise (another mnemonic).
    std::string_view contextMenuText = {};
};

// One row per command. The standard commands (New, Open, Cut, Exit, ...)
// keep the usual wording of a desktop program's prompts and tool tips.
inline constexpr auto kCommandRows = std::to_array<CommandRow>({
    {.id = CommandId::FileNew,
     .menuText = "&New",
     .keyHint = "Ctrl+N",
     .prompt = "Create a new document\nNew",
     .toolbarText = "New",
     .picture = 0},
    {.id = CommandId::FileOpen,
     .menuText = "&Open...",
     .keyHint = "Ctrl+O",
     .prompt = "Open an existing document\nOpen",
     .toolbarText = "Open",
     .picture = 1},
    {.id = CommandId::FileSave,
     .menuText = "&Save",
     .keyHint = "Ctrl+S",
     .prompt = "Save the active document\nSave",
     .toolbarText = "Save",
     .picture = 2},
    {.id = CommandId::FileSaveAs,
     .menuText = "Save &As...",
     .keyHint = "Ctrl+Shift+S",
     .prompt = "Save the active document with a new name\nSave As"},
    {.id = CommandId::FileSaveSecondEntry,
     .prompt = "Save the active document with a new name\nSave As"},
    {.id = CommandId::FilePrint,
     .menuText = "&Print...",
     .keyHint = "Ctrl+P",
     .prompt = "Print the active document\nPrint",
     .toolbarText = "Print",
     .picture = 3},
    {.id = CommandId::FilePrintSetup,
     .menuText = "P&rint Setup...",
     .prompt = "Change the printer and printing options\nPage Setup"},
    {.id = CommandId::FilePrintWeek,
     .menuText = "Print &Week...",
     .prompt = "Print the whole week on one page"},
    {.id = CommandId::FileImportCsv,
     .menuText = "&Import CSV...",
     .prompt = "Replace the week with the events of a CSV file"},
    {.id = CommandId::FileExportCsv,
     .menuText = "&Export CSV...",
     .prompt = "Write the week to a CSV file for a spreadsheet"},
    {.id = CommandId::BackUpDevice,
     .menuText = "Back &up Device...",
     .prompt = "Read all seven weekdays of the QM-530 into a new schedule file"},
    {.id = CommandId::AppExit,
     .menuText = "E&xit",
     .prompt = "Quit the application; prompts to save documents\nExit"},

    {.id = CommandId::Undo,
     .menuText = "&Undo",
     .keyHint = "Ctrl+Z",
     .prompt = "Undo the last change of the week"},
    {.id = CommandId::Redo,
     .menuText = "&Redo",
     .keyHint = "Ctrl+Y",
     .prompt = "Redo the change that was undone"},
    {.id = CommandId::EditUndo, .prompt = "Undo the last action\nUndo"},
    {.id = CommandId::EditCut,
     .menuText = "Cu&t",
     .keyHint = "Ctrl+X",
     .prompt = "Cut the selection and put it on the Clipboard\nCut"},
    {.id = CommandId::EditCopy,
     .menuText = "&Copy",
     .keyHint = "Ctrl+C",
     .prompt = "Copy the selection and put it on the Clipboard\nCopy"},
    {.id = CommandId::EditPaste,
     .menuText = "&Paste",
     .keyHint = "Ctrl+V",
     .prompt = "Insert Clipboard contents\nPaste"},
    {.id = CommandId::EditSelectAll,
     .menuText = "Select All",
     .keyHint = "Ctrl+A",
     .prompt = "Select the entire document\nSelect All",
     .contextMenuText = "Select &All"},
    {.id = CommandId::Insert,
     .menuText = "Insert",
     .keyHint = "[Insert]",
     .prompt = "Insert an Item."},
    {.id = CommandId::Modify, .menuText = "Modify", .prompt = "Modify an Item."},
    {.id = CommandId::Delete,
     .menuText = "Delete",
     .keyHint = "[Delete]",
     .prompt = "Delete an Item"},
    {.id = CommandId::EditSortByTime,
     .menuText = "Sort by &Time",
     .keyHint = "Ctrl+T",
     .prompt = "Order the shown weekday by time; events of the same minute become one"},
    {.id = CommandId::EditCopyWeekdayTo,
     .menuText = "Copy &Weekday To...",
     .prompt = "Copy the shown weekday to other weekdays"},
    {.id = CommandId::EditAddEvents,
     .menuText = "Add &Events...",
     .keyHint = "Ctrl+E",
     .prompt = "Add events at many times on chosen weekdays at once\nAdd Events",
     .toolbarText = "Events",
     .picture = 16},
    {.id = CommandId::AutoSet,
     .menuText = "Auto Set",
     .keyHint = "F3",
     .prompt = "Auto Setting",
     .toolbarText = "Auto Set",
     .picture = 5},

    {.id = CommandId::ViewToolbar,
     .menuText = "&Toolbar",
     .prompt = "Show or hide the toolbar\nToggle ToolBar",
     .checkable = true},
    {.id = CommandId::ViewStatusBar,
     .menuText = "&Status Bar",
     .prompt = "Show or hide the status bar\nToggle StatusBar",
     .checkable = true},
    {.id = CommandId::ViewWeekOverview,
     .menuText = "&Week Overview",
     .prompt = "Show or hide the whole week beside the list\nWeek Overview",
     .toolbarText = "Week",
     .picture = 15,
     .checkable = true},
    {.id = CommandId::ViewTwentyFourHourClock,
     .menuText = "24-&Hour Clock",
     .prompt = "Show and type times as 00:00 to 23:59, without the AM/PM column\n24-Hour Clock",
     .checkable = true},

    {.id = CommandId::TimeSetting,
     .menuText = "Time setting",
     .keyHint = "   F2",
     .prompt = "Time setting of QM-530",
     .toolbarText = "Time Set",
     .picture = 4},
    {.id = CommandId::Download,
     .menuText = "Download",
     .keyHint = "   F4",
     .prompt = "Download",
     .toolbarText = "Download",
     .picture = 6},
    {.id = CommandId::Upload,
     .menuText = "Upload",
     .keyHint = "   F5",
     .prompt = "Upload",
     .toolbarText = "Upload",
     .picture = 7},

    {.id = CommandId::Monday,
     .menuText = "Monday",
     .prompt = "Make a schedule for the Monday",
     .toolbarText = "MON",
     .picture = 8,
     .checkable = true},
    {.id = CommandId::Tuesday,
     .menuText = "Tuesday",
     .prompt = "Make a schedule for the Tuesday",
     .toolbarText = "TUE",
     .picture = 9,
     .checkable = true},
    {.id = CommandId::Wednesday,
     .menuText = "Wednesday",
     .prompt = "Make a schedule for the Wednesday",
     .toolbarText = "WED",
     .picture = 10,
     .checkable = true},
    {.id = CommandId::Thursday,
     .menuText = "Thursday",
     .prompt = "Make a schedule for the Thursday",
     .toolbarText = "THU",
     .picture = 11,
     .checkable = true},
    {.id = CommandId::Friday,
     .menuText = "Friday",
     .prompt = "Make a schedule for the Friday",
     .toolbarText = "FRI",
     .picture = 12,
     .checkable = true},
    {.id = CommandId::Saturday,
     .menuText = "Saturday",
     .prompt = "Make a schedule for the Saturday",
     .toolbarText = "SAT",
     .picture = 13,
     .checkable = true},
    {.id = CommandId::Sunday,
     .menuText = "Sunday",
     .prompt = "Make a schedule for the Sunday",
     .toolbarText = "SUN",
     .picture = 14,
     .checkable = true},

    {.id = CommandId::Baud9600,
     .menuText = "9600",
     .prompt = "Baudrate set 9600",
     .checkable = true},
    {.id = CommandId::Baud19200,
     .menuText = "19200",
     .prompt = "Baudrate set 19200",
     .checkable = true},
    {.id = CommandId::Port,
     .menuText = "&Port...",
     .prompt = "Choose the serial port of the QM-530"},

    {.id = CommandId::HelpKey,
     .menuText = "&Help",
     .keyHint = "F1",
     .prompt = "Show how to use the program"},
    {.id = CommandId::AppAbout,
     .menuText = "&About QM530...",
     .prompt = "Display program information, version number and copyright\nAbout"},
});

// The idle text of the status bar's message pane.
inline constexpr std::string_view kIdlePrompt = "For Help, press F1";

// The row of a command; nullptr for an id without one.
constexpr const CommandRow* findCommandRow(CommandId id) {
    const auto* row = std::find_if(kCommandRows.begin(), kCommandRows.end(),
                                   [id](const CommandRow& r) { return r.id == id; });
    return row == kCommandRows.end() ? nullptr : row;
}

constexpr std::string_view commandPrompt(CommandId id) {
    const CommandRow* row = findCommandRow(id);
    return row == nullptr ? std::string_view{} : row->prompt;
}

// The part shown in the status bar: the text before the "\n".
constexpr std::string_view statusPrompt(CommandId id) {
    const std::string_view prompt = commandPrompt(id);
    return prompt.substr(0, prompt.find('\n'));
}

// The part shown as tool tip: the text after the "\n"; empty when there is none.
constexpr std::string_view toolTipPrompt(CommandId id) {
    const std::string_view prompt = commandPrompt(id);
    const auto newline = prompt.find('\n');
    return newline == std::string_view::npos ? std::string_view{} : prompt.substr(newline + 1);
}

// Where an item shows: each place words it from the same row.
enum class CommandPlace { MenuBar, ContextMenu, ToolBar };

// The item's text in a place; a menu item ends with its key hint after a tab.
// `what` follows the menu text where the item names what it would act on
// (Undo and Redo name the step).
inline std::string commandText(const CommandRow& row, CommandPlace place,
                               std::string_view what = {}) {
    if (place == CommandPlace::ToolBar)
        return std::string(row.toolbarText);
    std::string text(place == CommandPlace::ContextMenu && !row.contextMenuText.empty()
                         ? row.contextMenuText
                         : row.menuText);
    if (!what.empty())
        text.append(" ").append(what);
    if (!row.keyHint.empty())
        text.append("\t").append(row.keyHint);
    return text;
}

// --- Where the commands show, in order; std::nullopt is a separator.

using MenuItem = std::optional<CommandId>;
inline constexpr MenuItem kSeparator = std::nullopt;

namespace menu_layout {
using enum CommandId;
inline constexpr auto kFile = std::to_array<MenuItem>(
    {FileNew, FileOpen, FileSave, FileSaveAs, kSeparator, FilePrint, FilePrintSetup, FilePrintWeek,
     kSeparator, FileImportCsv, FileExportCsv, kSeparator, BackUpDevice, kSeparator, AppExit});
inline constexpr auto kEdit =
    std::to_array<MenuItem>({Undo, Redo, kSeparator, EditCut, EditCopy, EditPaste, kSeparator,
                             EditSelectAll, kSeparator, Insert, Modify, Delete, EditSortByTime,
                             kSeparator, EditCopyWeekdayTo, EditAddEvents, kSeparator, AutoSet});
inline constexpr auto kView = std::to_array<MenuItem>(
    {ViewToolbar, ViewStatusBar, ViewWeekOverview, kSeparator, ViewTwentyFourHourClock});
inline constexpr auto kDevice = std::to_array<MenuItem>({TimeSetting, Download, Upload});
inline constexpr auto kWeekly =
    std::to_array<MenuItem>({Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday});
inline constexpr auto kBaudrate = std::to_array<MenuItem>({Baud9600, Baud19200, kSeparator, Port});
inline constexpr auto kAbout = std::to_array<MenuItem>({HelpKey, kSeparator, AppAbout});
} // namespace menu_layout

struct MenuBarMenu {
    std::string_view title;
    std::span<const MenuItem> items;
};

// The menu bar.
inline constexpr std::array<MenuBarMenu, 7> kMenuBar{{
    {"&File", menu_layout::kFile},
    {"&Edit", menu_layout::kEdit},
    {"&View", menu_layout::kView},
    {"&QM-530", menu_layout::kDevice},
    {"&Weekly", menu_layout::kWeekly},
    {"&Baudrate", menu_layout::kBaudrate},
    {"&About", menu_layout::kAbout},
}};

// The list's context menu.
inline constexpr auto kContextMenu =
    std::to_array<MenuItem>({CommandId::EditCut, CommandId::EditCopy, CommandId::EditPaste,
                             kSeparator, CommandId::EditSelectAll, kSeparator, CommandId::Insert,
                             CommandId::Modify, CommandId::Delete, kSeparator, CommandId::AutoSet});

// The toolbar; the weekday buttons are one exclusive check group.
inline constexpr auto kToolBar = std::to_array<MenuItem>(
    {CommandId::FileNew,   CommandId::FileOpen,         CommandId::FileSave, kSeparator,
     CommandId::FilePrint, CommandId::ViewWeekOverview, kSeparator,          CommandId::TimeSetting,
     CommandId::AutoSet,   CommandId::EditAddEvents,    CommandId::Download, CommandId::Upload,
     kSeparator,           CommandId::Monday,           CommandId::Tuesday,  CommandId::Wednesday,
     CommandId::Thursday,  CommandId::Friday,           CommandId::Saturday, CommandId::Sunday});

} // namespace qm530
