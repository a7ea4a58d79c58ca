/*
 * Checks that the constant tables behind the menus, the toolbar and the keyboard agree with each
 * other. The command rows are the centre: menus, toolbar and accelerators refer to them by command
 * id, and the texts, prompts, key hints and pictures come from them. Most tests walk a whole
 * table, so a new entry is covered without a change here, while the last two compare chosen
 * commands with exact texts.
 */
#include "core/menu/MenuTable.h"
#include "core/menu/AcceleratorTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qm530 {
namespace {

// Every place of the menus and the toolbar, with the place it is in.
std::vector<std::pair<CommandId, CommandPlace>> placedCommands() {
    // A command found in several places is listed once for each of them, because its wording can
    // differ by place. Items that hold no command are skipped.
    std::vector<std::pair<CommandId, CommandPlace>> placed;
    for (const MenuBarMenu& menu : kMenuBar) {
        for (const MenuItem& item : menu.items) {
            if (item)
                placed.emplace_back(*item, CommandPlace::MenuBar);
        }
    }
    for (const MenuItem& item : kContextMenu) {
        if (item)
            placed.emplace_back(*item, CommandPlace::ContextMenu);
    }
    for (const MenuItem& item : kToolBar) {
        if (item)
            placed.emplace_back(*item, CommandPlace::ToolBar);
    }
    return placed;
}

// The key hint a menu would write for an accelerator entry.
std::string hintOf(const AcceleratorEntry& entry) {
    // A key missing here makes at() throw and the test fail, so a new key used by a command with a
    // hint needs a name. The names must match the rows' spelling, such as the brackets in
    // "[Delete]".
    static const std::map<AcceleratorKey, std::string> kNames{
        {AcceleratorKey::A, "A"},
        {AcceleratorKey::C, "C"},
        {AcceleratorKey::E, "E"},
        {AcceleratorKey::N, "N"},
        {AcceleratorKey::O, "O"},
        {AcceleratorKey::P, "P"},
        {AcceleratorKey::S, "S"},
        {AcceleratorKey::T, "T"},
        {AcceleratorKey::V, "V"},
        {AcceleratorKey::X, "X"},
        {AcceleratorKey::Y, "Y"},
        {AcceleratorKey::Z, "Z"},
        {AcceleratorKey::Delete, "[Delete]"},
        {AcceleratorKey::Insert, "[Insert]"},
        {AcceleratorKey::F1, "F1"},
        {AcceleratorKey::F2, "F2"},
        {AcceleratorKey::F3, "F3"},
        {AcceleratorKey::F4, "F4"},
        {AcceleratorKey::F5, "F5"},
        {AcceleratorKey::Backspace, "Backspace"},
    };
    // Ctrl comes before Shift, so a hint that names them the other way round does not match.
    return std::string(entry.modifiers.ctrl ? "Ctrl+" : "") +
           (entry.modifiers.shift ? "Shift+" : "") + kNames.at(entry.key);
}

// Removes leading blanks only, so the hint "   F2" becomes "F2". Text that is empty or all blanks
// gives an empty view; without that check substr() would throw.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// insert() reports false in second when the id is already in the set, which means a second row for
// the same command.
TEST(MenuTableTest, EachCommandHasOneRow) {
    std::set<CommandId> seen;
    for (const CommandRow& row : kCommandRows)
        EXPECT_TRUE(seen.insert(row.id).second) << "two rows for " << commandNumber(row.id);
}

TEST(MenuTableTest, EveryPlacedCommandIsWordedForItsPlace) {
    for (const auto& [id, place] : placedCommands()) {
        const CommandRow* row = findCommandRow(id);
        // The row is used on the next line, so a missing one must end the test here.
        ASSERT_NE(row, nullptr) << commandNumber(id);
        EXPECT_FALSE(commandText(*row, place).empty()) << commandNumber(id);
        EXPECT_FALSE(statusPrompt(id).empty()) << commandNumber(id);
    }
}

TEST(MenuTableTest, ToolbarButtonsEachShowTheirOwnPictureOfTheStrip) {
    // Pictures are indexes into the strip, so they run from 0 to 16.
    constexpr int kStripImages = 17;
    std::set<int> pictures;
    for (const MenuItem& item : kToolBar) {
        if (!item)
            continue;
        const CommandRow* row = findCommandRow(*item);
        ASSERT_NE(row, nullptr);
        EXPECT_GE(row->picture, 0) << commandNumber(*item);
        EXPECT_LT(row->picture, kStripImages) << commandNumber(*item);
        // The set spans the whole toolbar, so two buttons with the same picture fail even when
        // each index is valid.
        EXPECT_TRUE(pictures.insert(row->picture).second) << "picture shared: " << row->picture;
    }
}

TEST(MenuTableTest, EveryKeyHintNamesAKeyThatRunsItsCommand) {
    for (const CommandRow& row : kCommandRows) {
        if (row.keyHint.empty())
            continue;
        // A command may have several keys, and one that matches the hint is enough. If two entries
        // share a key and modifiers, the one findAccelerator() does not return counts for nothing.
        // Keys without a hint are not reported.
        bool found = false;
        for (const AcceleratorEntry& entry : kAcceleratorTable) {
            // Only an entry that is reached runs its command.
            if (entry.command == row.id && findAccelerator(entry.key, entry.modifiers) == row.id)
                found = found || hintOf(entry) == trimmed(row.keyHint);
        }
        EXPECT_TRUE(found) << "hint \"" << row.keyHint << "\" of " << commandNumber(row.id);
    }
}

// Covers commands that can be reached by key but may stand in no menu, which the test of placed
// commands would not see.
TEST(MenuTableTest, EveryKeyRunsACommandThatHasARow) {
    for (const AcceleratorEntry& entry : kAcceleratorTable)
        EXPECT_NE(findCommandRow(entry.command), nullptr) << commandNumber(entry.command);
}

// One prompt supplies both the status bar text and the tool tip. Insert has only the first part,
// so its tool tip is empty.
TEST(MenuTableTest, PromptsSplitIntoStatusTextAndToolTip) {
    struct Case {
        CommandId id;
        std::string_view status;
        std::string_view toolTip;
    };
    const Case cases[] = {
        {CommandId::FileSave, "Save the active document", "Save"},
        {CommandId::FileSaveAs, "Save the active document with a new name", "Save As"},
        {CommandId::Insert, "Insert an Item.", ""},
        {CommandId::ViewWeekOverview, "Show or hide the whole week beside the list",
         "Week Overview"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(statusPrompt(c.id), c.status) << commandNumber(c.id);
        EXPECT_EQ(toolTipPrompt(c.id), c.toolTip) << commandNumber(c.id);
    }
    // An id without a row has no prompt at all.
    EXPECT_EQ(commandPrompt(static_cast<CommandId>(2)), std::string_view{});
    EXPECT_EQ(toolTipPrompt(static_cast<CommandId>(2)), std::string_view{});
}

// Both menus add the key hint after a tab, blanks included, and the toolbar leaves it out. A
// command without a hint gets no tab either. The ampersand marks the letter to press and can
// differ between places, as for Select All. The what text goes before the tab: "&Undo" with
// "Paste" gives "&Undo Paste".
TEST(MenuTableTest, EachPlaceWordsTheSameRow) {
    struct Case {
        CommandId id;
        CommandPlace place;
        std::string_view what;
        std::string text;
    };
    const Case cases[] = {
        {CommandId::EditCut, CommandPlace::MenuBar, {}, "Cu&t\tCtrl+X"},
        {CommandId::EditCut, CommandPlace::ContextMenu, {}, "Cu&t\tCtrl+X"},
        {CommandId::EditSelectAll, CommandPlace::MenuBar, {}, "Select All\tCtrl+A"},
        {CommandId::EditSelectAll, CommandPlace::ContextMenu, {}, "Select &All\tCtrl+A"},
        {CommandId::TimeSetting, CommandPlace::MenuBar, {}, "Time setting\t   F2"},
        {CommandId::TimeSetting, CommandPlace::ToolBar, {}, "Time Set"},
        {CommandId::Modify, CommandPlace::MenuBar, {}, "Modify"},
        {CommandId::Undo, CommandPlace::MenuBar, "Paste", "&Undo Paste\tCtrl+Z"},
        {CommandId::Undo, CommandPlace::MenuBar, {}, "&Undo\tCtrl+Z"},
    };
    for (const Case& c : cases) {
        const CommandRow* row = findCommandRow(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(commandText(*row, c.place, c.what), c.text);
    }
}

} // namespace
} // namespace qm530
