// The main window on the offscreen platform, with full days of 1440 events:
// each step is timed to the list repainted.
#include "AgainstReference.h"
#include "MainWindowHarness.h"
#include "TestEnvironment.h"
#include "core/editing/ScheduleState.h"
#include "gui/autosetup/AutoSetupDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/overview/WeekOverview.h"
#include "gui/overview/WeekOverviewDock.h"
#include "gui/schedule/ScheduleView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

using namespace qm530;
using namespace qm530::test;

namespace {

// Builds the events of a day in time order. Selection runs from 1 to 999 and wraps: unshifted,
// minute 998 gets 999 and minute 999 gets 1. A shift of 1 gives every minute another number than
// the unshifted day has.
std::vector<ScheduleEvent> fullDay(const std::string& sound, int selectionShift = 0) {
    std::vector<ScheduleEvent> events;
    for (int minute = 0; minute < ScheduleTable::kMaxEvents; ++minute) {
        char hhmm[8];
        std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", minute / 60, minute % 60);
        events.push_back(tableEvent(hhmm, sound,
                                    std::to_string((minute + selectionShift) % 999 + 1),
                                    minute % 2 ? "ON" : "OFF", minute % 3 ? "1000" : "0001"));
    }
    return events;
}

void repaint(ScheduleView& view) {
    // repaint() paints before it returns, where update() would only queue the painting and leave
    // it outside the measured time.
    view.viewport()->repaint();
}

void BM_WeekdaySwitchFullDay(benchmark::State& bench) {
    MainWindowHarness window;
    window.setWeekday(Weekday::Tuesday, fullDay("Voice"));
    window.setWeekday(Weekday::Monday, fullDay("Melody"));
    bool toTuesday = true;
    for (auto _ : bench) {
        // From the second round on, each round asks for the other day than the round before, so a
        // switch never asks for the day already shown.
        window.commands().context().showWeekday(toTuesday ? Weekday::Tuesday : Weekday::Monday);
        repaint(window.view());
        toTuesday = !toTuesday;
    }
    if (window.rowCount() != ScheduleTable::kMaxEvents)
        bench.SkipWithError("the switch lost rows");
}

void BM_HeaderClickRebuildFullDay(benchmark::State& bench) {
    MainWindowHarness window;
    const std::vector<ScheduleEvent> day = fullDay("Melody");
    for (auto _ : bench) {
        bench.PauseTiming();
        // The rebuild leaves the day in time order, so the reversed day has to be put back before
        // every round, or later rounds would sort a sorted list. The refill is kept out of the
        // timing.
        window.setWeekday(Weekday::Monday, {day.rbegin(), day.rend()}); // latest minute first
        bench.ResumeTiming();
        window.commands().edit().rebuildByTime();
        repaint(window.view());
    }
    if (window.rowCount() != ScheduleTable::kMaxEvents)
        bench.SkipWithError("the rebuild lost rows");
}

void BM_PasteFullDay(benchmark::State& bench) {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, fullDay("Melody"));
    // Monday is copied before Tuesday is filled and shown; from then on the clip holds 1440 Melody
    // events and every round pastes them onto the same shown day.
    window.commands().edit().selectAll();
    window.commands().edit().copy();
    window.setWeekday(Weekday::Tuesday, fullDay("Voice"));
    window.commands().context().showWeekday(Weekday::Tuesday);
    for (auto _ : bench) {
        window.commands().edit().paste(); // 1440 rows onto a full day: every minute fuses
        repaint(window.view());
    }
    // The clip is checked as well as the list: with an empty clip the paste would do nothing and
    // the day would still show its 1440 rows.
    if (window.commands().state().clip.count() != ScheduleTable::kMaxEvents ||
        window.rowCount() != ScheduleTable::kMaxEvents)
        bench.SkipWithError("the paste lost rows");
}

using Clock = std::chrono::steady_clock;

double millisecondsOf(const std::function<void()>& step) {
    const auto start = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// An action on a full day, then its undo and redo, each to the list
// repainted; the counters give undo and redo as a ratio of the action.
void timeUndoRedo(benchmark::State& bench, MainWindowHarness& window,
                  const std::function<void()>& action) {
    QUndoStack& history = window.commands().document().history();
    double actionMs = 0, undoMs = 0, redoMs = 0;
    for (auto _ : bench) {
        // The repaint belongs to the step, so the three times compare what a user waits for and
        // not only the change of the data.
        const double acted = millisecondsOf([&] {
            action();
            repaint(window.view());
        });
        // Without a step on the history the undo and redo below would time nothing and give ratios
        // near zero, so the run ends with an error instead.
        if (!history.canUndo()) {
            bench.SkipWithError("the action left no step to undo");
            return;
        }
        const double undo = millisecondsOf([&] {
            window.commands().history().undo();
            repaint(window.view());
        });
        const double redo = millisecondsOf([&] {
            window.commands().history().redo();
            repaint(window.view());
        });
        // After the redo the week is changed again. This untimed undo takes the action back, so
        // the next round's action meets the same week and not its own result.
        window.commands().history().undo(); // the next round starts from the same week
        actionMs += acted;
        undoMs += undo;
        redoMs += redo;
        // The three timed steps make up the iteration time in seconds; the extra undo is left out.
        // This needs UseManualTime() where the benchmark is registered.
        bench.SetIterationTime((acted + undo + redo) / 1000.0);
    }
    const double rounds = static_cast<double>(bench.iterations());
    bench.counters["action_ms"] = actionMs / rounds;
    bench.counters["undo_ms"] = undoMs / rounds;
    bench.counters["redo_ms"] = redoMs / rounds;
    // The ratios divide the totals, so long rounds weigh more than short ones. Actions of 40 and
    // 60 ms with undos of 10 and 20 ms give 30 / 100 = 0.3.
    bench.counters["undo_ratio"] = undoMs / actionMs;
    bench.counters["redo_ratio"] = redoMs / actionMs;
}

void BM_UndoRedoOfAFullDayPaste(benchmark::State& bench) {
    MainWindowHarness window;
    // Other Selection numbers than Tuesday's: every minute of Tuesday changes.
    window.setWeekday(Weekday::Monday, fullDay("Melody", 1));
    window.commands().edit().selectAll();
    window.commands().edit().copy();
    window.setWeekday(Weekday::Tuesday, fullDay("Voice"));
    window.commands().context().showWeekday(Weekday::Tuesday);
    // The last undo of each round brings back Tuesday's Voice events, so each paste again changes
    // all 1440 minutes.
    timeUndoRedo(bench, window, [&] { window.commands().edit().paste(); });
}

// Auto Setup filling a whole day, every minute, as OK in the dialog runs it.
void BM_UndoRedoOfAFullDayAutoSetup(benchmark::State& bench) {
    MainWindowHarness window;
    window.setWeekday(Weekday::Monday, fullDay("Voice"));
    timeUndoRedo(bench, window, [&] {
        // The timer is set before autoSet() because the modal dialog keeps that call from
        // returning until it closes. The zero timer then fires in the dialog's own event loop and
        // fills it in. Opening and filling the dialog thus count in the action's time.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<AutoSetupDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            // The fields are found by object name, so these strings have to match the names the
            // dialog gives its widgets.
            dialog->findChild<QLineEdit*>(QStringLiteral("startTime"))
                ->setText(QStringLiteral("0:00"));
            // From 0:00 to 23:59 with an interval of 1 there are 24 * 60 = 1440 times, one for
            // each row of a full day.
            dialog->findChild<QLineEdit*>(QStringLiteral("endTime"))
                ->setText(QStringLiteral("23:59"));
            dialog->findChild<QLineEdit*>(QStringLiteral("interval"))->setText(QStringLiteral("1"));
            dialog->findChild<QComboBox*>(QStringLiteral("melodyVoice"))->setCurrentIndex(1);
            dialog->findChild<QLineEdit*>(QStringLiteral("selection"))
                ->setText(QStringLiteral("3"));
            dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        });
        window.commands().edit().autoSet();
    });
    // The last step of a round is an undo, so this looks at the restored day and not at the one
    // Auto Setup made.
    if (window.rowCount() != ScheduleTable::kMaxEvents)
        bench.SkipWithError("Auto Setup lost rows");
}

void BM_StartUpToShownWindow(benchmark::State& bench) {
    RecordingMessageBoxes messages;
    QTemporaryDir dir;
    // The settings file lies in a fresh temporary directory, so no settings of an earlier run or
    // of the user shape the start-up.
    AppSettings settings(dir.filePath(QStringLiteral("settings.ini")));
    for (auto _ : bench) {
        auto app = std::make_unique<TimerApplication>(messages, settings);
        if (!app->start()) {
            bench.SkipWithError("start-up failed");
            // SkipWithError only marks the run as failed; the loop has to be left explicitly.
            break;
        }
        // The first week opens just after the window shows.
        while (app->isOpeningFirstWeek())
            QCoreApplication::processEvents();
        app->mainWindow().repaint();
        bench.PauseTiming();
        // Closing the application is not part of starting it. The events still queued after it are
        // handled while the timing is paused, so they do not burden the next start.
        app.reset();
        QCoreApplication::processEvents();
        bench.ResumeTiming();
    }
    // A start-up that could not load its template would be quicker and wrong.
    if (!messages.shown.empty())
        bench.SkipWithError(messages.shown.front().text.c_str());
}

// The week overview with seven full days repainted, against the list's own
// repaint of its 1440 rows in the same run: "frames" is the overview's time over
// one 60 Hz frame (median, target <= 1), "ratio" overview over list (target <= 1).
void BM_OverviewRepaintFullWeekAgainstList(benchmark::State& state) {
    MainWindowHarness window;
    window.mainWindow().resize(1280, 800);
    // Days with an odd number hold Melody and the others Voice, so the overview has both sounds to
    // draw.
    for (const Weekday day : kAllWeekdays)
        window.setWeekday(day, fullDay(weekdayNumber(day) % 2 ? "Melody" : "Voice"));
    window.mainWindow().weekOverview().show();
    WeekOverview& overview = window.mainWindow().weekOverview().overview();
    overview.resize(560, 700);
    // The marks are read before the timing starts; the rounds below measure painting alone.
    overview.refresh();
    window.view().resize(700, 700);
    std::vector<double> overviewMs;
    bench::againstReference(
        state, "list", [&] { return bench::millisecondsOf([&] { repaint(window.view()); }); },
        [&] {
            // againstReference keeps only the ratios of the measured step, so its times are
            // collected here for the "frames" counter.
            overviewMs.push_back(bench::millisecondsOf([&] { overview.repaint(); }));
            return overviewMs.back();
        });
    for (const Weekday day : kAllWeekdays) {
        if (overview.marks().of(day).size() != std::size_t(ScheduleTable::kMaxEvents))
            state.SkipWithError("the overview lost marks");
    }
    if (!overviewMs.empty()) {
        std::sort(overviewMs.begin(), overviewMs.end());
        // The middle element is the median only once the times are sorted; of an even number it is
        // the upper of the two middle ones. A frame at 60 Hz lasts 16.67 ms, so a median of 5 ms
        // gives 0.3.
        state.counters["frames"] = overviewMs[overviewMs.size() / 2] / (1000.0 / 60);
    }
}

// A change of the week read again into the overview (every command runs it).
void BM_OverviewRefreshFullWeek(benchmark::State& bench) {
    MainWindowHarness window;
    for (const Weekday day : kAllWeekdays)
        window.setWeekday(day, fullDay("Melody"));
    window.mainWindow().weekOverview().show();
    WeekOverview& overview = window.mainWindow().weekOverview().overview();
    // Only the reading of the week is timed here; nothing asks for a repaint at once.
    for (auto _ : bench)
        overview.refresh();
    if (overview.marks().of(Weekday::Sunday).size() != std::size_t(ScheduleTable::kMaxEvents))
        bench.SkipWithError("the overview did not read the week");
}

// againstReference sets the iteration time itself, so manual time is required; otherwise the
// reported time would cover the list's repaint too.
BENCHMARK(BM_OverviewRepaintFullWeekAgainstList)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_OverviewRefreshFullWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeekdaySwitchFullDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeaderClickRebuildFullDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteFullDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoOfAFullDayPaste)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoOfAFullDayAutoSetup)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    TestEnvironment environment;
    // Qt picks its platform plugin while the QApplication is constructed, so the variable has to
    // be set before that. It makes the windows work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
