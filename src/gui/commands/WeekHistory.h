#pragma once

#include "core/menu/MenuTable.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class QAction;

namespace qm530 {

class CommandContext;
class WeekChangeCommand;
struct MergeReport;
struct WeekSnapshot;

// The history of the week's changes, kept in the document's undo stack: every
// user action on the week runs through recordChange, and each step it keeps
// can be taken back and done again. It also words the notices of a step,
// which stay in the status bar only while their step is the last one done.
class WeekHistory final {
    Q_DISABLE_COPY_MOVE(WeekHistory)

public:
    explicit WeekHistory(CommandContext& context);

    // Runs a user action on the week and keeps it in the history when it
    // changed anything; true when it did.
    bool recordChange(const QString& what, const std::function<void()>& action);
    void undo();
    void redo();
    // Another week replaced this one: its history is not this week's.
    void forget();

    // The week as a step left it, shown in the list (undo and redo call it).
    void showSnapshot(const WeekSnapshot& snapshot);
    // A step was taken back: its notice, if shown, offers what is no longer so.
    void stepUndone();
    // A step was done again: its notice is true again, and the one of the
    // step before it no longer offers the right Ctrl+Z.
    void stepRedone(const WeekChangeCommand& step);

    // Keeps an Undo or Redo item enabled and worded as the stack stands:
    // "&Undo Paste\tCtrl+Z", greyed when nothing is there.
    void drive(QAction& action, CommandId id) const;

    // A notice of what a step did in the status bar; it offers Ctrl+Z only for
    // a step that was kept (one that changed nothing is not).
    void reportStep(const QString& notice, bool kept);
    // The merge notice of a rebuild, paste or Auto Setup, when there is one.
    void reportMerges(const MergeReport& report, bool kept);

private:
    void showNotice(const QString& text, const WeekChangeCommand* step);
    void clearNotice();

    CommandContext& m_context;
    // The step recordChange kept last, until the history moves on.
    WeekChangeCommand* m_lastKept = nullptr;
    // The step whose notice the status bar shows; none once another line took its place.
    const WeekChangeCommand* m_noticeStep = nullptr;
    bool m_showingNotice = false; // the status line being sent is this history's own
};

} // namespace qm530
