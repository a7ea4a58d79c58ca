#pragma once

#include "core/schedule/Weekday.h"

#include <optional>

namespace qm530 {

// The numeric command ids of menus, toolbar and accelerators. Every action
// carries one, and each id has one handler (see CommandActions::bind).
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

} // namespace qm530
