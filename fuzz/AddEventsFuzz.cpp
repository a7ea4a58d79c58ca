// Add Events on arbitrary typed time lists and any events already in the week:
// the list reads into minutes of the day, and what OK stores at each added
// minute is what the preview said it would be.
#include "FuzzCheck.h"
#include "ScheduleInput.h"

#include "core/addevents/AddEventsPlan.h"
#include "core/editing/ScheduleState.h"
#include "core/schedule/TableListSync.h"

#include <algorithm>
#include <memory>

using namespace qm530;

namespace {

// The search looks for the first pair that does not rise, so equal neighbours fail as well: 480,
// 480 is caught just like 490, 480. The binary search further down relies on this strict order.
void checkTimeList(const TimeList& list) {
    FUZZ_CHECK(std::adjacent_find(list.minutes.begin(), list.minutes.end(),
                                  [](int a, int b) { return a >= b; }) == list.minutes.end());
    for (const int minute : list.minutes)
        FUZZ_CHECK(minute >= 0 && minute < 1440);
    // A minute typed more than once must still be in the list itself; being reported as repeated
    // does not remove it.
    for (const int minute : list.repeated)
        FUZZ_CHECK(std::binary_search(list.minutes.begin(), list.minutes.end(), minute));
    for (const std::string& problem : list.problems)
        FUZZ_CHECK(!problem.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The state is kept between runs, so each run clears the weekdays and sets the current one
    // before it reads anything.
    static const auto state = std::make_unique<ScheduleState>();
    FuzzedDataProvider in(data, size);
    AddEventsForm form;
    form.times = in.ConsumeRandomLengthString(200);
    form.action.sound = static_cast<AddedSound>(in.ConsumeIntegralInRange(0, 2));
    form.action.selection = in.ConsumeIntegralInRange(-1, 1000);
    form.action.ac = static_cast<AddedAc>(in.ConsumeIntegralInRange(0, 2));
    for (bool& channel : form.action.channels)
        channel = in.ConsumeBool();
    for (const Weekday day : kAllWeekdays) {
        if (in.ConsumeBool())
            form.weekdays.push_back(day);
    }
    // The shown weekday holds anything at all; another one valid events.
    state->clearAllWeekdays();
    state->tables.setCurrent(Weekday::Monday);
    std::vector<ScheduleEvent> shown;
    for (int i = in.ConsumeIntegralInRange(0, 8); i > 0; --i)
        shown.push_back(fuzz::anyEvent(in));
    fuzz::fillTable(state->tables.weekday(Weekday::Monday), shown);
    fuzz::fillTable(state->tables.weekday(Weekday::Wednesday), fuzz::validDay(in));
    // The tables were filled directly, so the list is loaded from them before the plan is made.
    reloadShownWeekday(state->tables, state->list);

    checkTimeList(readTimeList(form.times));
    const AddEventsPlan plan = planAddEvents(*state, form);
    // A plan that is not ready must carry no lines, and nothing is added from it.
    if (!plan.ready()) {
        FUZZ_CHECK(plan.lines.empty());
        return 0;
    }
    // Each pair of minute and weekday has exactly one outcome: 3 minutes on 2 weekdays must add up
    // to 6.
    FUZZ_CHECK(plan.newEvents + plan.fusedEvents + plan.unchangedEvents ==
               static_cast<int>(plan.times.minutes.size() * plan.weekdays.size()));
    addPlannedEvents(*state, plan);
    for (const PlanLine& line : plan.lines) {
        for (const Weekday day : line.days) {
            const ScheduleTable& table = state->tables.weekday(day);
            FUZZ_CHECK(table.count() <= ScheduleTable::kMaxEvents);
            const ScheduleEvent* stored = nullptr;
            // Rows count from 1. A row whose time gives no slot never equals the minute, and if
            // several rows match, the last one is taken.
            for (int r = 1; r <= table.count(); ++r) {
                if (slotOfTime(table.row(r).Time) == static_cast<std::size_t>(line.minute))
                    stored = &table.row(r);
            }
            FUZZ_CHECK(stored != nullptr);
            const std::string said = describeSlot(slotBitsOf(*stored));
            const std::string& text = line.text;
            // An unchanged line has the description in its middle, the others end with it. The
            // length is tested first because the unsigned subtraction would wrap for a shorter
            // text.
            FUZZ_CHECK(line.outcome == AddOutcome::Unchanged
                           ? text.find("already " + said + ", nothing changes") != std::string::npos
                           : text.size() >= said.size() &&
                                 text.compare(text.size() - said.size(), said.size(), said) == 0);
        }
    }
    return 0;
}
