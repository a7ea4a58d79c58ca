#pragma once

#include "core/menu/MenuTable.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class QAction;

namespace qm530 {

class CommandContext;
struct MergeReport;
struct WeekSnapshot;

// The history of the week's changes, kept in the document's undo stack: every
// user action on the week runs through recordChange, and each step it keeps
// can be taken back and done again. It also words the notices of a step.
class WeekHistory final {
    Q_DISABLE_COPY_MOVE(WeekHistory)

public:
    explicit WeekHistory(CommandContext& context)
        : m_context(context) {}

    // Runs a user action on the week and keeps it in the history when it
    // changed anything; true when it did.
    bool recordChange(const QString& what, const std::function<void()>& action);
    void undo();
    void redo();
    // Another week replaced this one: its history is not this week's.
    void forget();

    // The week as a step left it, shown in the list (undo and redo call it).
    void showSnapshot(const WeekSnapshot& snapshot);

    // Keeps an Undo or Redo item enabled and worded as the stack stands:
    // "&Undo Paste\tCtrl+Z", greyed when nothing is there.
    void drive(QAction& action, CommandId id) const;

    // A notice of what a step did in the status bar; it offers Ctrl+Z only for
    // a step that was kept (one that changed nothing is not).
    void reportStep(const QString& notice, bool kept);
    // The merge notice of a rebuild, paste or Auto Setup, when there is one.
    void reportMerges(const MergeReport& report, bool kept);

private:
    CommandContext& m_context;
};

} // namespace qm530
