#include "FakeScheduleStore.h"

#include "schedule/DisplayText.h"
#include "schedule/TableListSync.h"
#include "storage/ScheduleFileSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace qm530 {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string kTemplate = "/opt/qm/default.mdb";

ScheduleEvent eventAt(const std::string& hhmm, const std::string& selection = "1") {
    ScheduleEvent e;
    e.Time = std::string(11, ' ') + hhmm;
    e.MelodyVoice = "Melody";
    e.Selection = selection;
    e.ch1 = e.ch2 = e.ch3 = e.ch4 = "0";
    return e;
}

// The rules of New, Open and Save over a store in memory.
class ScheduleFileSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_store.files[kTemplate];
        m_session.newSchedule(*m_state);
        m_store.calls.clear();
    }

    // A file in the store whose Monday holds one event at hhmm.
    std::string fileWithMonday(const std::string& path, const std::string& hhmm) {
        WeekTables& week = m_store.files[path];
        week.weekday(Weekday::Monday).row(1) = eventAt(hhmm);
        week.weekday(Weekday::Monday).setCount(1);
        return path;
    }
    const ScheduleTable& day(Weekday d) const { return m_state->tables.weekday(d); }

    test::FakeScheduleStore m_store;
    ScheduleFileSession m_session{m_store, "/opt/qm"};
    std::unique_ptr<ScheduleState> m_state = std::make_unique<ScheduleState>();
};

TEST_F(ScheduleFileSessionTest, NewRegistersTheTemplateAfreshAndLoadsIt) {
    fileWithMonday(kTemplate, "08:00");
    m_state->tables.setCurrent(Weekday::Friday);
    const FileCommandOutcome outcome = m_session.newSchedule(*m_state);
    EXPECT_THAT(m_store.calls, ElementsAre("remove", "register " + kTemplate, "load"));
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(outcome.title, "Untitled");
    EXPECT_TRUE(outcome.reload);
    EXPECT_EQ(m_state->tables.current(), Weekday::Monday);
    EXPECT_EQ(day(Weekday::Monday).count(), 1);
    EXPECT_EQ(m_session.scheduleFile().fullPath(), kTemplate);
}

TEST_F(ScheduleFileSessionTest, OpenLoadsEachFileInTurnAndTitlesTheLast) {
    fileWithMonday("/home/a/one.mdb", "06:00");
    fileWithMonday("/home/a/default.mdb", "07:00");
    const FileCommandOutcome outcome =
        m_session.open(*m_state, {"/home/a/one.mdb", "/home/a/default.mdb"});
    EXPECT_THAT(m_store.calls, ElementsAre("register /home/a/one.mdb", "load",
                                           "register /home/a/default.mdb", "load"));
    EXPECT_EQ(outcome.title, "Untitled");
    EXPECT_TRUE(outcome.reload);
    EXPECT_EQ(day(Weekday::Monday).row(1).Time, std::string(11, ' ') + "07:00");
}

TEST_F(ScheduleFileSessionTest, AFileThatFailsToOpenKeepsTheWeekInMemory) {
    fileWithMonday("/home/a/good.mdb", "06:00");
    fileWithMonday("/home/a/bad.mdb", "09:00");
    m_store.failLoad.insert("/home/a/bad.mdb");
    m_session.open(*m_state, {"/home/a/good.mdb"});
    reloadShownWeekday(m_state->tables, m_state->list);

    const FileCommandOutcome outcome = m_session.open(*m_state, {"/home/a/bad.mdb"});
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].icon, UserMessage::Icon::Critical);
    EXPECT_THAT(outcome.messages[0].text, HasSubstr("damaged: /home/a/bad.mdb"));
    EXPECT_FALSE(outcome.title);
    EXPECT_FALSE(outcome.reload);
    EXPECT_EQ(day(Weekday::Monday).row(1).Time, std::string(11, ' ') + "06:00");
    EXPECT_EQ(m_state->list.size(), 1);
}

TEST_F(ScheduleFileSessionTest, SaveCommitsTheListCopiesTheTemplateAndWritesTheWeek) {
    m_state->list.append(displayRowFromEvent(eventAt("14:10", "5"), 1));
    const FileCommandOutcome outcome = m_session.save(*m_state, "/home/a/week.mdb");
    EXPECT_THAT(m_store.calls, ElementsAre("remove", "copy " + kTemplate + " -> /home/a/week.mdb",
                                           "register /home/a/week.mdb", "save"));
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(outcome.title, "week.mdb");
    EXPECT_TRUE(outcome.reload);
    EXPECT_EQ(m_store.files["/home/a/week.mdb"].weekday(Weekday::Monday).row(1).Selection, "5");
    EXPECT_EQ(m_session.scheduleFile().fullPath(), "/home/a/week.mdb");
}

TEST_F(ScheduleFileSessionTest, AFailedSaveSaysWhyAndKeepsTheShownWeekday) {
    m_state->tables.setCurrent(Weekday::Thursday);
    m_store.failSave = true;
    const FileCommandOutcome outcome = m_session.save(*m_state, "/home/a/week.mdb");
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_THAT(outcome.messages[0].text, HasSubstr("disk trouble"));
    EXPECT_FALSE(outcome.reload);
    EXPECT_EQ(m_state->tables.current(), Weekday::Thursday);
}

TEST_F(ScheduleFileSessionTest, ARefusedRegistrationSaysSoAndNothingIsLoaded) {
    m_store.refuseRegistration = true;
    const FileCommandOutcome outcome = m_session.newSchedule(*m_state);
    EXPECT_THAT(m_store.calls, ElementsAre("remove", "register " + kTemplate, "remove"));
    ASSERT_EQ(outcome.messages.size(), 2u);
    EXPECT_EQ(outcome.messages[0],
              (UserMessage{"DB Loading Error !", "QM530", UserMessage::Icon::None}));
    EXPECT_THAT(outcome.messages[1].text, HasSubstr("could not be registered"));
    EXPECT_TRUE(outcome.listEmptied);
}

TEST_F(ScheduleFileSessionTest, AnUnsafePathTouchesNothing) {
    for (const std::string path : {"/home/a\nb/week.mdb", "/home/a/ week.mdb", "/home/a/"}) {
        const FileCommandOutcome saved = m_session.save(*m_state, path);
        const FileCommandOutcome opened = m_session.open(*m_state, {path});
        EXPECT_EQ(saved.messages.size(), 1u) << path;
        EXPECT_EQ(opened.messages.size(), 1u) << path;
        EXPECT_FALSE(saved.title);
        EXPECT_FALSE(opened.title);
    }
    EXPECT_TRUE(m_store.calls.empty());
}

} // namespace
} // namespace qm530
