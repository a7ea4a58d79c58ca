// A typed time means the same minute wherever it is typed or imported: the
// cell editor (on an AM and a PM row), the editor's paste (the same entry),
// a CSV file and Auto Setup's fields. Hours 1..11 alone take the row's half
// of the day, on a 12-hour clock only; the other paths have no row and read
// them as morning.
#include "ScheduleRows.h"
#include "core/autosetup/AutoSetupRules.h"
#include "core/csv/WeekCsv.h"
#include "core/editing/EntryCheck.h"
#include "core/protocol/TransferImage.h"
#include "core/schedule/DisplayText.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace qm530;
using namespace qm530::testing_rows;

namespace {

struct ReadingCase {
    const char* typed;
    int onAmRow; // minute of the day; -1: refused everywhere
    int onPmRow;
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << "'" << c.typed << "'";
}

// The minute the editor stores for the text on a row of the given half, or -1.
int editorMinute(const char* typed, const char* amPm, ClockMode mode = ClockMode::TwelveHour) {
    ListRows list;
    fillList(list, {listRow(amPm, "03:33", "Melody", "1")});
    if (enterEditorText(list, {0, ListColumn::Time, CellAction::OpenEditor}, typed, mode).refusal)
        return -1;
    const std::optional<std::size_t> slot = slotOfTime(eventFromDisplayRow(list.row(0)).Time);
    return slot ? static_cast<int>(*slot) : -2;
}

int csvMinute(const char* typed) {
    const std::string text =
        std::string(weekCsvHeader()) + "\r\nMonday," + typed + ",Melody,1,,0,0,0,0\r\n";
    auto read = readWeekCsv(text);
    if (!std::holds_alternative<ImportedWeek>(read))
        return -1;
    const auto& events = std::get<ImportedWeek>(read).eventsOf(Weekday::Monday);
    if (events.size() != 1)
        return -2;
    return static_cast<int>(slotOfTime(events[0].Time).value_or(9999));
}

int autoSetupMinute(const char* typed) {
    const NormalisedTime time = normaliseTime(typed, TimeField::Start);
    return time.problem ? -1 : time.minuteOfDay;
}

class OneTimeReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(OneTimeReading, EveryPathReadsTheSameMinute) {
    const ReadingCase& c = GetParam();
    EXPECT_EQ(editorMinute(c.typed, "AM"), c.onAmRow) << "editor, AM row";
    EXPECT_EQ(editorMinute(c.typed, "PM"), c.onPmRow) << "editor, PM row";
    // With no AM/PM in sight, the row's half of the day plays no part.
    for (const char* amPm : {"AM", "PM"})
        EXPECT_EQ(editorMinute(c.typed, amPm, ClockMode::TwentyFourHour), c.onAmRow)
            << "editor on a 24-hour clock, " << amPm << " row";
    EXPECT_EQ(csvMinute(c.typed), c.onAmRow) << "CSV import";
    EXPECT_EQ(autoSetupMinute(c.typed), c.onAmRow) << "Auto Setup";
}

INSTANTIATE_TEST_SUITE_P(
    Times, OneTimeReading,
    testing::Values(ReadingCase{"12:30", 750, 750}, // noon, not midnight
                    ReadingCase{"0:30", 30, 30}, ReadingCase{"00:00", 0, 0},
                    ReadingCase{"12:00", 720, 720}, ReadingCase{"13:15", 795, 795},
                    ReadingCase{"23:59", 1439, 1439}, ReadingCase{"7:30", 450, 1170},
                    ReadingCase{"7.30", 450, 1170}, ReadingCase{"11:59", 719, 1439},
                    ReadingCase{"24:00", -1, -1}, ReadingCase{"7:60", -1, -1},
                    ReadingCase{"1O:30", -1, -1}, ReadingCase{"8:45 pm", -1, -1}));

TEST(AmPmToggle, MovesTwelveOClockBetweenNoonAndMidnight) {
    ListRows list;
    fillList(list, {listRow("PM", "12:30", "Melody", "1"), listRow("AM", "00:00", "Melody", "1"),
                    listRow("AM", "07:15", "Melody", "1")});
    for (int r = 0; r < list.size(); ++r)
        changeCell(list.row(r), ListColumn::AmPm);
    const std::string prefix(11, ' ');
    EXPECT_EQ(list.cell(0, ListColumn::Time), "00:30");
    EXPECT_EQ(eventFromDisplayRow(list.row(0)).Time, prefix + "00:30");
    EXPECT_EQ(list.cell(1, ListColumn::Time), "12:00");
    EXPECT_EQ(eventFromDisplayRow(list.row(1)).Time, prefix + "12:00");
    EXPECT_EQ(eventFromDisplayRow(list.row(2)).Time, prefix + "19:15");
    // A row that says 12 AM, however it came to, is midnight.
    EXPECT_EQ(eventFromDisplayRow(listRow("AM", "12:05")).Time, prefix + "00:05");
}

} // namespace
