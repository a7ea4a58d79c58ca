/*
 * Runs New, Open and Save of a ScheduleFileSession against an in-memory store and checks what they
 * leave behind. The fixture creates the template and one file in use, runs New and then Open, and
 * empties the call log, so a test sees just the store calls its own commands cause. Failures are
 * set on the store's fields before the command runs. Three things are then compared: the order of
 * the logged calls, the outcome handed back for the window, and the week, file name and
 * registration that remain.
 */
#include "FakeScheduleStore.h"

#include "core/schedule/DisplayText.h"
#include "core/schedule/TableListSync.h"
#include "core/storage/ScheduleFileSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace qm530 {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::string kTemplate = "/opt/qm/default.mdb";
const std::string kInUse = "/home/a/in-use.mdb";

// The time is eleven blanks followed by hh:mm, so "06:00" becomes a text of 16 characters whose
// clock part starts at index 11. mondayTime() cuts at that same index; change both together.
ScheduleEvent eventAt(const std::string& hhmm, const std::string& selection = "1") {
    ScheduleEvent e;
    e.Time = std::string(11, ' ') + hhmm;
    e.MelodyVoice = "Melody";
    e.Selection = selection;
    e.ch1 = e.ch2 = e.ch3 = e.ch4 = "0";
    return e;
}

// The rules of New, Open and Save over a store in memory. Every case starts
// with the template and one file that is in use, opened.
class ScheduleFileSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Subscripting is enough to create the file: a new entry already has a week that can be
        // dereferenced.
        m_store.files[kTemplate];
        fileWithMonday(kInUse, "06:00");
        // New comes first and Open second, so the session ends up with kInUse as its file and
        // 06:00 on Monday.
        m_session.newSchedule(*m_state);
        m_session.open(*m_state, {kInUse});
        // Without this the calls of the set-up would stand in front of those the tests list with
        // ElementsAre.
        m_store.calls.clear();
    }

    // A file in the store whose Monday holds one event at hhmm.
    std::string fileWithMonday(const std::string& path, const std::string& hhmm) {
        // Taken by reference, so the writes land in the store. On a file that exists already,
        // Monday's first row is replaced and its count becomes 1, while the other weekdays stay as
        // they were.
        WeekTables& week = *m_store.files[path].week;
        week.weekday(Weekday::Monday).row(1) = eventAt(hhmm);
        week.weekday(Weekday::Monday).setCount(1);
        return path;
    }
    const ScheduleTable& day(Weekday d) const { return m_state->tables.weekday(d); }
    // Needs a loaded Monday event: substr throws when the text is shorter than 11 characters.
    std::string mondayTime() const { return day(Weekday::Monday).row(1).Time.substr(11); }

    test::FakeScheduleStore m_store;
    // Declared after the store it is built on, so the store is constructed before it and destroyed
    // after it. The folder is the one that holds kTemplate.
    ScheduleFileSession m_session{m_store, "/opt/qm"};
    std::unique_ptr<ScheduleState> m_state = std::make_unique<ScheduleState>();
};

TEST_F(ScheduleFileSessionTest, NewRegistersTheTemplateAndLoadsIt) {
    // 08:00 differs from the 06:00 of the file in use, so the final check can tell the template's
    // week from the one loaded before.
    fileWithMonday(kTemplate, "08:00");
    // A shown day other than Monday, so that the check below proves that New goes back to Monday.
    m_state->tables.setCurrent(Weekday::Friday);
    const FileCommandOutcome outcome = m_session.newSchedule(*m_state);
    // The data source has to point at the file before the load, which names no path of its own.
    EXPECT_THAT(m_store.calls, ElementsAre("register " + kTemplate, "load"));
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(outcome.title, "Untitled");
    EXPECT_TRUE(outcome.reload);
    EXPECT_EQ(m_state->tables.current(), Weekday::Monday);
    EXPECT_EQ(mondayTime(), "08:00");
    EXPECT_EQ(m_session.scheduleFile().fullPath(), kTemplate);
}

TEST_F(ScheduleFileSessionTest, OpenLoadsEachFileInTurnAndTitlesTheLast) {
    fileWithMonday("/home/a/one.mdb", "07:00");
    // Shares only its base name with the template, yet "Untitled" is expected: the title depends
    // on the file name and not on the full path.
    fileWithMonday("/home/a/default.mdb", "08:00");
    const FileCommandOutcome outcome =
        m_session.open(*m_state, {"/home/a/one.mdb", "/home/a/default.mdb"});
    // Each file is registered and loaded before the next one is registered, so the last one's week
    // is what remains in memory.
    EXPECT_THAT(m_store.calls, ElementsAre("register /home/a/one.mdb", "load",
                                           "register /home/a/default.mdb", "load"));
    EXPECT_EQ(outcome.title, "Untitled");
    EXPECT_TRUE(outcome.reload);
    EXPECT_EQ(mondayTime(), "08:00");
}

TEST_F(ScheduleFileSessionTest, AFailedOpenKeepsTheWeekAndPointsTheDataSourceBackAtTheFileInUse) {
    fileWithMonday("/home/a/good.mdb", "07:00");
    fileWithMonday("/home/a/bad.mdb", "09:00");
    // The registration of this file still succeeds and only its load fails, which leaves the data
    // source on the wrong file until the session points it back.
    m_store.failLoad.insert("/home/a/bad.mdb");
    // Puts the shown day's rows into the list, so that list and table agree before the open.
    reloadShownWeekday(m_state->tables, m_state->list);

    // The first of two files loads and stays; the second fails.
    const FileCommandOutcome outcome =
        m_session.open(*m_state, {"/home/a/good.mdb", "/home/a/bad.mdb"});
    // The fifth call is the way back: it registers good.mdb, the last file that loaded, and not
    // the one in use before the command. No second load follows, because the week in memory is
    // still that of good.mdb.
    EXPECT_THAT(m_store.calls,
                ElementsAre("register /home/a/good.mdb", "load", "register /home/a/bad.mdb", "load",
                            "register /home/a/good.mdb"));
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].icon, UserMessage::Icon::Critical);
    EXPECT_EQ(outcome.messages[0].text,
              "\"bad.mdb\" was not opened; the week in memory is unchanged.\nThe file is not a "
              "schedule database.");
    EXPECT_EQ(outcome.messages[0].detail, "damaged /home/a/bad.mdb");
    // One command can both fail and change the title: the first file did load, so its name is
    // shown beside the error.
    EXPECT_EQ(outcome.title, "good.mdb");
    // 07:00 comes from good.mdb; 06:00 would mean the first file was lost, 09:00 that the damaged
    // one got through.
    EXPECT_EQ(mondayTime(), "07:00");
    EXPECT_EQ(m_store.registered, "/home/a/good.mdb");
    EXPECT_EQ(m_session.scheduleFile().fullPath(), "/home/a/good.mdb");
}

// The window speaks of the week it keeps; a tool that keeps none speaks of the file.
TEST(ScheduleFileSessionWordingTest, AFailedOpenIsWordedForItsAudience) {
    struct Case {
        ScheduleFileSession::Audience audience;
        const char* firstLine;
    };
    const Case cases[] = {
        {ScheduleFileSession::Audience::Window,
         "\"bad.mdb\" was not opened; the week in memory is unchanged."},
        {ScheduleFileSession::Audience::Tool, "\"bad.mdb\" could not be read."},
    };
    // Store, session and state are new for each case, so the first failure cannot influence the
    // second. No file has been opened before, and the failed open must still give exactly one
    // message.
    for (const Case& c : cases) {
        test::FakeScheduleStore store;
        store.files["/opt/qm/default.mdb"];
        store.files["/home/a/bad.mdb"];
        store.failLoad.insert("/home/a/bad.mdb");
        ScheduleFileSession session{store, "/opt/qm", c.audience};
        auto state = std::make_unique<ScheduleState>();
        const FileCommandOutcome outcome = session.open(*state, {"/home/a/bad.mdb"});
        ASSERT_EQ(outcome.messages.size(), 1u);
        EXPECT_EQ(outcome.messages[0].text,
                  std::string(c.firstLine) + "\nThe file is not a schedule database.");
    }
}

TEST_F(ScheduleFileSessionTest, SaveCommitsTheListAndNamesTheNewFileOnlyOnceItIsWhole) {
    // The new event is put into the list alone, while Monday's table still holds selection 1.
    // Finding selection 5 in the saved file therefore proves that save commits the list first.
    m_state->list.clear();
    m_state->list.append(displayRowFromEvent(eventAt("14:10", "5"), 1));
    const FileCommandOutcome outcome = m_session.save(*m_state, "/home/a/week.mdb");
    // The week is written into a copy of the template under a temporary name in the target's
    // folder, and the target's name appears only with the move. The last registration is needed
    // because the move has taken away the name the data source pointed at.
    EXPECT_THAT(m_store.calls, ElementsAre("stage " + kTemplate + " -> /home/a/.staged",
                                           "register /home/a/.staged", "save",
                                           "move /home/a/.staged -> /home/a/week.mdb",
                                           "register /home/a/week.mdb"));
    EXPECT_EQ(m_store.registered, "/home/a/week.mdb");
    EXPECT_EQ(m_store.files.count("/home/a/.staged"), 0u);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(outcome.title, "week.mdb");
    EXPECT_TRUE(outcome.reload);
    EXPECT_EQ(m_store.files["/home/a/week.mdb"].week->weekday(Weekday::Monday).row(1).Selection,
              "5");
    EXPECT_EQ(m_session.scheduleFile().fullPath(), "/home/a/week.mdb");
}

// One way for a save to fail. Exactly one step is made to fail per case, with the others left at
// success, so the expected reason belongs to that step.
struct FailingSave {
    const char* label;
    std::string target;
    StoreResult copyFailure;
    StoreResult saveFailure;
    StoreResult moveFailure;
    bool refuseRegistration;
    // What the store must hold afterwards besides the template and the file in use.
    bool targetExistsAfter;
    // A part of the last message, not its whole text.
    std::string reason;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const FailingSave& c, std::ostream* out) {
    *out << c.label;
}

class FailingSaveTest : public ScheduleFileSessionTest,
                        public ::testing::WithParamInterface<FailingSave> {};

TEST_P(FailingSaveTest, ChangesNothingVisibleAndSaysWhy) {
    const FailingSave& c = GetParam();
    // Created for all cases, also those that save to new.mdb. Its 10:00 differs from the 06:00 in
    // memory, so an overwritten file would show.
    fileWithMonday("/home/a/existing.mdb", "10:00");
    m_store.copyFailure = c.copyFailure;
    m_store.saveFailure = c.saveFailure;
    m_store.moveFailure = c.moveFailure;
    m_store.refuseRegistration = c.refuseRegistration;
    // Not Monday, which New selects, so a failed save that reset the shown day would be noticed.
    m_state->tables.setCurrent(Weekday::Thursday);

    const FileCommandOutcome outcome = m_session.save(*m_state, c.target);
    // An unset title and no reload tell the window to leave what it shows as it is.
    EXPECT_FALSE(outcome.title);
    EXPECT_FALSE(outcome.reload);
    EXPECT_EQ(m_state->tables.current(), Weekday::Thursday);
    ASSERT_FALSE(outcome.messages.empty());
    // Other messages may come before it; the reason for the failure is expected last.
    const UserMessage& why = outcome.messages.back();
    EXPECT_THAT(why.text, StartsWith("The week was not saved to \""));
    EXPECT_THAT(why.text, HasSubstr(c.reason));
    EXPECT_EQ(m_store.files.count(c.target) == 1, c.targetExistsAfter);
    // The temporary copy must be gone whichever step failed, also when it had already been written
    // in full.
    EXPECT_EQ(m_store.files.count("/home/a/.staged"), 0u);
    if (c.targetExistsAfter) {
        EXPECT_EQ(m_store.files[c.target].week->weekday(Weekday::Monday).row(1).Time.substr(11),
                  "10:00");
    }
    EXPECT_EQ(m_session.scheduleFile().fullPath(), kInUse);
    // While registrations are refused the data source cannot be pointed back either, so the
    // registered name is checked only in the other cases.
    if (!c.refuseRegistration) {
        EXPECT_EQ(m_store.registered, kInUse);
    }
}

// The two flags in each case are refuseRegistration and then targetExistsAfter:
// SaveOntoAnExistingFile passes false, true, since its target was there before and must survive
// with 10:00. The label becomes part of the test's name, so it has to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailingSaveTest,
    ::testing::Values(
        FailingSave{"CopyOntoAFullDisk", "/home/a/new.mdb",
                    StoreResult::failure(StoreProblem::DiskFull), StoreResult::success(),
                    StoreResult::success(), false, false, "The disk is full."},
        FailingSave{"SaveIntoTheNewCopy", "/home/a/new.mdb", StoreResult::success(),
                    StoreResult::failure(StoreProblem::InUse), StoreResult::success(), false, false,
                    "in use"},
        FailingSave{"RenameRefused", "/home/a/new.mdb", StoreResult::success(),
                    StoreResult::success(), StoreResult::failure(StoreProblem::ReadOnlyFolder),
                    false, false, "folder is read-only"},
        FailingSave{"SaveOntoAnExistingFile", "/home/a/existing.mdb", StoreResult::success(),
                    StoreResult::failure(StoreProblem::ReadOnlyFile), StoreResult::success(), false,
                    true, "read-only"},
        FailingSave{"RegistrationRefused", "/home/a/new.mdb", StoreResult::success(),
                    StoreResult::success(), StoreResult::success(), true, false,
                    "could not be registered"}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(ScheduleFileSessionTest, SavingOntoTheFileInUseAsksFirstWhenAnotherProgramChangedIt) {
    // Unchanged since it was opened: saved without a question.
    EXPECT_FALSE(m_session.save(*m_state, kInUse).question);
    // The second save shows that the session's own write does not count as a change by another
    // program.
    EXPECT_FALSE(m_session.save(*m_state, kInUse).question);

    // Changes the file behind the session's back; the log is emptied so that the next save can be
    // shown to make no call before the question is answered.
    m_store.touch(kInUse);
    m_store.calls.clear();
    const FileCommandOutcome asked = m_session.save(*m_state, kInUse);
    ASSERT_TRUE(asked.question);
    EXPECT_THAT(asked.question->text, HasSubstr("changed by another program"));
    EXPECT_FALSE(asked.title);
    EXPECT_TRUE(m_store.calls.empty());

    // Another file that exists is no file in use: no question.
    fileWithMonday("/home/a/other.mdb", "11:00");
    m_store.touch("/home/a/other.mdb");
    // This save goes through and makes other.mdb the file in use, which is why the next touch of
    // the same file does lead to a question.
    EXPECT_FALSE(m_session.save(*m_state, "/home/a/other.mdb").question);
    m_store.touch("/home/a/other.mdb");
    EXPECT_TRUE(m_session.save(*m_state, "/home/a/other.mdb").question);

    // Confirmed is the answer to the question: the same save now runs although the change is still
    // there.
    const FileCommandOutcome confirmed =
        m_session.save(*m_state, "/home/a/other.mdb", ScheduleFileSession::Overwrite::Confirmed);
    EXPECT_FALSE(confirmed.question);
    EXPECT_EQ(confirmed.title, "other.mdb");
}

TEST_F(ScheduleFileSessionTest, ARefusedRegistrationSaysSoAndNothingIsLoaded) {
    m_store.refuseRegistration = true;
    const FileCommandOutcome outcome = m_session.newSchedule(*m_state);
    // The refused registration is logged too. "remove" follows it and no "load" does.
    EXPECT_THAT(m_store.calls, ElementsAre("register " + kTemplate, "remove"));
    ASSERT_EQ(outcome.messages.size(), 2u);
    EXPECT_EQ(outcome.messages[0],
              (UserMessage{"DB Loading Error !", "QM530", UserMessage::Icon::None}));
    EXPECT_THAT(outcome.messages[1].text, HasSubstr("could not be registered"));
    EXPECT_TRUE(outcome.listEmptied);
}

TEST_F(ScheduleFileSessionTest, APathTheDataSourceCannotHoldTouchesNothing) {
    m_store.tooLong.insert("/home/a/long.mdb");
    // A line break in a folder name, a blank at the start of the file name, no file name at all,
    // and a path the store reports as too long.
    for (const std::string path :
         {"/home/a\nb/week.mdb", "/home/a/ week.mdb", "/home/a/", "/home/a/long.mdb"}) {
        const FileCommandOutcome saved = m_session.save(*m_state, path);
        const FileCommandOutcome opened = m_session.open(*m_state, {path});
        ASSERT_EQ(saved.messages.size(), 1u) << path;
        EXPECT_EQ(saved.messages[0].icon, UserMessage::Icon::Warning);
        EXPECT_EQ(opened.messages.size(), 1u) << path;
        EXPECT_FALSE(saved.title);
        EXPECT_FALSE(opened.title);
    }
    // Checked after the loop and never cleared in between, so it covers both commands for all four
    // paths.
    EXPECT_TRUE(m_store.calls.empty());
    EXPECT_EQ(mondayTime(), "06:00");
}

TEST_F(ScheduleFileSessionTest, ARelativeNameIsTheFileInTheWorkingFolder) {
    fileWithMonday("/work/week.mdb", "09:30");
    // The file in use lies in /home/a, so the result /work/week.mdb shows that a bare name is
    // resolved against the working folder and not against the folder of the file in use.
    const FileCommandOutcome opened = m_session.open(*m_state, {"week.mdb"});
    EXPECT_TRUE(opened.messages.empty());
    EXPECT_EQ(m_store.registered, "/work/week.mdb");
    EXPECT_EQ(mondayTime(), "09:30");
    EXPECT_EQ(m_session.scheduleFile().directory(), "/work");

    m_store.calls.clear();
    m_session.save(*m_state, "sub/new.mdb");
    EXPECT_THAT(m_store.calls.back(), "register /work/sub/new.mdb");
}

TEST_F(ScheduleFileSessionTest, TheFileInUseIsKnownByIdentityWhateverItsSpelling) {
    const std::string alias = "/home/b/linked/in-use.mdb";
    // Makes the second path another spelling of the same file.
    m_store.links[alias] = kInUse;
    EXPECT_TRUE(m_session.isFileInUse(alias));
    EXPECT_FALSE(m_session.isFileInUse("/home/a/other.mdb"));

    m_store.touch(kInUse);
    // The question leaves the file unsaved, so the change is still pending and the next line can
    // ask about it under the real name.
    EXPECT_TRUE(m_session.save(*m_state, alias).question);
    EXPECT_TRUE(m_session.save(*m_state, kInUse).question);

    // Opened through the alias, the real name is the file in use as well.
    m_session.open(*m_state, {alias});
    // The open took over the file's changed state, so another change is needed before a save has
    // something to ask.
    m_store.touch(kInUse);
    EXPECT_TRUE(m_session.save(*m_state, kInUse).question);
}

TEST_F(ScheduleFileSessionTest, TheNameInUseStaysInUseAfterAnotherProgramReplacedTheFile) {
    // A rename over it gives the name another inode; the name still asks.
    WeekTables replaced = *m_store.files[kInUse].week;
    // The week was copied beforehand because erasing the entry destroys it. The new file gets the
    // same rows, so the question below comes from the replacement and not from different contents.
    m_store.files.erase(kInUse);
    m_store.files["/home/a/aaa-first.mdb"];
    *m_store.files[kInUse].week = replaced;
    EXPECT_TRUE(m_session.isFileInUse(kInUse));
    EXPECT_TRUE(m_session.save(*m_state, kInUse).question);
}

TEST_F(ScheduleFileSessionTest, ASpecialFileIsRefusedBeforeTheStoreTouchesIt) {
    const std::vector<std::pair<std::string, FileKind>> specials = {
        {"/home/a/pipe", FileKind::Fifo},
        {"/home/a/folder", FileKind::Directory},
        {"/home/a/socket", FileKind::Socket},
        {"/home/a/zero", FileKind::Device}};
    for (const auto& [path, kind] : specials) {
        m_store.specials[path] = kind;
        const FileCommandOutcome opened = m_session.open(*m_state, {path});
        // Overwriting is confirmed in advance, so that what stops the save is the refusal and not
        // a question.
        const FileCommandOutcome saved =
            m_session.save(*m_state, path, ScheduleFileSession::Overwrite::Confirmed);
        // An ASSERT, because the next line dereferences the result.
        ASSERT_TRUE(m_session.refusal(path)) << path;
        EXPECT_EQ(m_session.refusal(path)->problem, StoreProblem::NotRegularFile);
        for (const FileCommandOutcome* outcome : {&opened, &saved}) {
            ASSERT_EQ(outcome->messages.size(), 1u) << path;
            EXPECT_THAT(outcome->messages[0].text, HasSubstr("not a regular file")) << path;
            EXPECT_FALSE(outcome->title);
        }
    }
    // The counterpart: an ordinary file gives no refusal.
    EXPECT_FALSE(m_session.refusal(kInUse));
    EXPECT_TRUE(m_store.calls.empty());
    EXPECT_EQ(mondayTime(), "06:00");
}

} // namespace
} // namespace qm530
