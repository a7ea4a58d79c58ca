#pragma once

#include <QtGlobal>

namespace qm530 {

class CommandContext;
struct AddEventsPlan;

// The commands that edit the shown weekday's rows: Insert, Delete, Cut, Copy,
// Paste, Modify, Select All, the sort by time of a column-header click, Auto
// Set and Add Events. Each change is one step of the history.
class EditCommands final {
    Q_DISABLE_COPY_MOVE(EditCommands)

public:
    explicit EditCommands(CommandContext& context)
        : m_context(context) {}

    void insertEvent();
    void modify();
    void deleteEvents();
    void selectAll();
    void copy();
    void cut();
    void paste();
    // Sort by Time, and a click on a column header.
    void rebuildByTime();
    void autoSet();
    // The dialog, then addEvents with its plan.
    void addEvents();
    // Changes the week: the plan's events merged into its weekdays, in one step.
    void addEvents(const AddEventsPlan& plan);

private:
    CommandContext& m_context;
};

} // namespace qm530
