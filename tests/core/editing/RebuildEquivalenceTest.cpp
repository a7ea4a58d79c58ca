// The rebuild and Paste skip copies whose results the decode or the reload
// overwrite anyway, and encode rows without storing them; they must leave
// exactly the state that the plain sequence of steps leaves: commit, clear,
// load and encode, decode, reload.
#include "core/editing/Clipboard.h"
#include "core/editing/ScheduleState.h"
#include "core/editing/TimeOrderRebuild.h"
#include "core/protocol/DecodeTransferImage.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/TableListSync.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace qm530;

namespace {

// The yardstick for both operations: without extra it is the rebuild, with extra it is Paste,
// whose clip rows join the weekday's rows in one image before the decode.
std::optional<UserMessage> plainRebuild(ScheduleState& state, const ClipBuffer* extra) {
    commitList(state.list, state.tables);
    // The state carries the image of earlier rounds, so it is cleared before the weekday is
    // loaded.
    state.transferImage.clear();
    state.transferImage.loadWeekday(state.tables.currentTable());
    if (extra) {
        ScheduleTable scratch;
        // Clip rows count from 0 and table rows from 1, so clip row 0 lands in scratch row 1.
        for (int i = 0; i < extra->count(); ++i)
            storeClipRow(extra->row(i), scratch.row(i + 1));
        scratch.setCount(extra->count());
        // No clear comes between the two loads, so rows of the same minute from the weekday and
        // the clip meet in the image.
        state.transferImage.loadWeekday(scratch);
    }
    WeekTables& tables = state.tables;
    auto message =
        decodeTransferImage(state.transferImage.image(), deviceLetter(tables.current()), tables);
    // The list is refilled from the decoded tables whether or not the decode returned a message.
    state.list.clear();
    tables.loadWorkTable();
    showWorkTable(tables, state.list);
    return message;
}

// Texts a list can hold: good and bad times, both halves of the day, sounds,
// numbers with leading zeros or letters, AC and channel texts.
ListRow randomRow(std::mt19937& random) {
    const auto pick = [&random](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    const int minute = std::uniform_int_distribution<int>(0, 1439)(random);
    // Adding 100 and cutting the first digit pads to two digits: 7 becomes "107", then "07". The
    // hour is taken modulo 13 and so stays in 0..12; minute 1439 gives 23 % 13 = 10 and the text
    // "10:59".
    const std::string hhmm = std::to_string(100 + minute / 60 % 13).substr(1) + ":" +
                             std::to_string(100 + minute % 60).substr(1);
    ListRow row;
    row.cell(ListColumn::Id) = pick({"1", "", "x"});
    row.cell(ListColumn::AmPm) = pick({"AM", "PM", "", "pm"});
    // hhmm stands three times among seven choices, so that enough rows have a readable time and
    // some share a minute.
    row.cell(ListColumn::Time) = pick({hhmm, hhmm, hhmm, "24:00", "7:5", "", "ab:cd"});
    row.cell(ListColumn::MelodyVoice) = pick({"Melody", "Voice", "", "melody"});
    row.cell(ListColumn::Selection) = pick({"1", "007", "999", "0", "", "12x", "65535"});
    row.cell(ListColumn::AC) = pick({"ON", "OFF", "", "on"});
    for (ListColumn c : {ListColumn::Ch1, ListColumn::Ch2, ListColumn::Ch3, ListColumn::Ch4})
        row.cell(c) = pick({"ON", "", "", "1"});
    return row;
}

// Rows above the count are compared too, since left-overs there belong to the state that must
// match. A failed ASSERT leaves just this helper, not the test that called it.
void expectSameTable(const ScheduleTable& actual, const ScheduleTable& expected,
                     const std::string& what) {
    ASSERT_EQ(actual.count(), expected.count()) << what;
    for (int r = 0; r <= ScheduleTable::kMaxEvents; ++r)
        ASSERT_EQ(actual.row(r), expected.row(r)) << what << " row " << r;
}

void expectSameState(const ScheduleState& actual, const ScheduleState& expected) {
    for (Weekday d : kAllWeekdays)
        expectSameTable(actual.tables.weekday(d), expected.tables.weekday(d),
                        std::string(weekdayName(d)));
    EXPECT_EQ(actual.tables.workCount(), expected.tables.workCount());
    EXPECT_EQ(actual.tables.current(), expected.tables.current());
    ASSERT_EQ(actual.list.size(), expected.list.size());
    EXPECT_EQ(actual.list.anchor(), expected.list.anchor());
    for (int i = 0; i < actual.list.size(); ++i) {
        ASSERT_EQ(actual.list.row(i).cells, expected.list.row(i).cells) << "list row " << i;
    }
}

class RebuildEquivalence : public testing::TestWithParam<int> {};

// One state goes through all four rounds, so each starts from what the one before left: rounds 0
// and 2 rebuild, rounds 1 and 3 paste.
TEST_P(RebuildEquivalence, RebuildAndPasteLeaveWhatThePlainStepsLeave) {
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    auto state = std::make_unique<ScheduleState>();
    // Earlier rows of different lengths leave left-overs above each count.
    for (int round = 0; round < 4; ++round) {
        const bool paste = round % 2 == 1;
        const std::vector<int> sizes{0, 1, 37, 700, 1440};
        const int size = sizes[random() % sizes.size()];
        state->tables.setCurrent(kAllWeekdays[random() % kAllWeekdays.size()]);
        state->list.clear();
        for (int i = 0; i < size; ++i)
            state->list.append(randomRow(random));
        // An empty list has no row to anchor, and the modulo by its size would divide by zero.
        if (size > 0)
            state->list.setAnchor(static_cast<int>(random() % static_cast<unsigned>(size)));
        if (paste) {
            state->clip.clear();
            const int clipRows = sizes[random() % sizes.size()];
            for (int i = 0; i < clipRows; ++i)
                state->clip.add(clipRowOf(randomRow(random)));
        }
        // The copy is taken after the list and clip are filled and before either way runs, so both
        // start from identical rows and left-overs.
        auto expected = std::make_unique<ScheduleState>(*state);
        const auto expectedMessage = plainRebuild(*expected, paste ? &expected->clip : nullptr);
        const auto message = paste ? pasteClip(*state) : rebuildByTime(*state);
        // Whether a message came back is compared, not its text.
        EXPECT_EQ(message.has_value(), expectedMessage.has_value());
        expectSameState(*state, *expected);
        // After a mismatch the two states have parted, and further rounds would just repeat the
        // failure.
        if (HasFatalFailure())
            return;
    }
}

// Range leaves out its end, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RebuildEquivalence, testing::Range(1, 9));

} // namespace
