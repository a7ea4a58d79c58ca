// The store when memory runs out: every allocation of the program's own code
// above a size fails while the store works, as a week too large for the
// memory left would. The driver's own (malloc) allocations are untouched.
#include "StorageTestSupport.h"

#include "adapters/odbc/OdbcScheduleStore.h"
#include "core/storage/ScheduleFileSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
// 0: no allocation fails.
std::atomic<std::size_t> g_failFrom{0};

// Both operator new forms end here. The limit is read once, so the test for 0 and the comparison
// see the same value.
void* allocate(std::size_t size) {
    const std::size_t limit = g_failFrom.load();
    if (limit != 0 && size >= limit)
        throw std::bad_alloc();
    // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
    // for one byte.
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
} // namespace

// Replaces the operator for the whole test program, googletest included, which is why a size limit
// is used instead of failing every request. Blocks come from malloc, so each delete form below
// must give them back with free.
void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
// The sized form has to be replaced along with the plain one, as the compiler may call either.
// free needs no size, so it is ignored.
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

namespace qm530 {
namespace {

using ::testing::HasSubstr;

const std::string kEleven(11, ' ');
// 1048576 characters. The tests fail allocations from half of that, 524288 bytes, so the long text
// cannot be copied while short strings and messages still can.
constexpr std::size_t kLongText = 1 << 20;

// Allocations of that size and more fail while it lives.
class FailingAllocations final {
public:
    explicit FailingAllocations(std::size_t from) { g_failFrom = from; }
    // Sets the limit to 0, not to an earlier value, so two of these must not be nested.
    ~FailingAllocations() { g_failFrom = 0; }
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
};

class AllocationFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_programDirectory = test::freshFolder();
        test::copyOfTemplate(m_programDirectory, "default.mdb");
        m_files = std::make_unique<ScheduleFileSession>(m_store, m_programDirectory);
        m_file = test::copyOfTemplate(test::freshFolder(), "week.mdb");
        // One known row, so that the open test can tell the old week from a new or half-loaded
        // one.
        test::sqlite(m_file, "insert into Monday values (1,'" + kEleven +
                                 "06:00','Melody',3,'ON',1,0,0,0);");
        ASSERT_TRUE(m_files->open(*m_state, {m_file}).reload);
    }

    std::string m_programDirectory;
    std::string m_file;
    OdbcScheduleStore m_store{"SQLite3"};
    std::unique_ptr<ScheduleFileSession> m_files;
    std::unique_ptr<ScheduleState> m_state = std::make_unique<ScheduleState>();
};

TEST_F(AllocationFailureTest, OpenSaysSoAndKeepsTheWeekInMemory) {
    const std::string large = test::copyOfTemplate(test::freshFolder(), "large.mdb");
    // SQLite's printf builds the long text itself, from the precision given as a number, so the
    // SQL statement stays short.
    test::sqlite(large, "insert into Tuesday values (1,'" + kEleven + "07:00', printf('%.*c', " +
                            std::to_string(kLongText) + ", 'x'),1,'',0,0,0,0);");

    FileCommandOutcome outcome;
    {
        // The inner scope ends the failures before the checks, which allocate too. The outcome is
        // declared outside so that it outlives the scope.
        const FailingAllocations failing(kLongText / 2);
        outcome = m_files->open(*m_state, {large});
    }
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_THAT(outcome.messages[0].text, HasSubstr("There was not enough memory"));
    EXPECT_FALSE(outcome.reload);
    // Monday still has its row and Tuesday has none, so no part of the large file reached the
    // tables.
    ASSERT_EQ(m_state->tables.weekday(Weekday::Monday).count(), 1);
    EXPECT_EQ(m_state->tables.weekday(Weekday::Monday).row(1).Time, kEleven + "06:00");
    EXPECT_EQ(m_state->tables.weekday(Weekday::Tuesday).count(), 0);
    EXPECT_EQ(m_files->scheduleFile().fullPath(), m_file);
}

TEST_F(AllocationFailureTest, SaveSaysSoAndLeavesTheFileAsItWas) {
    const std::string before = test::sqlite(m_file, ".dump");
    ScheduleTable& sunday = m_state->tables.weekday(Weekday::Sunday);
    // The long row is built before allocations start to fail, since its own text would already
    // exceed the limit.
    sunday.row(1) = ScheduleEvent{
        kEleven + "09:00", std::string(kLongText, 'x'), "1", "ON", "1", "0", "0", "0"};
    sunday.setCount(1);

    FileCommandOutcome outcome;
    {
        const FailingAllocations failing(kLongText / 2);
        outcome = m_files->save(*m_state, m_file, ScheduleFileSession::Overwrite::Confirmed);
    }
    ASSERT_FALSE(outcome.messages.empty());
    EXPECT_THAT(outcome.messages[0].text, HasSubstr("There was not enough memory"));
    // Comparing the SQL dumps checks the stored contents, tables and rows, not the bytes of the
    // file.
    EXPECT_EQ(test::sqlite(m_file, ".dump"), before);
    EXPECT_EQ(m_state->tables.weekday(Weekday::Sunday).row(1).MelodyVoice.size(), kLongText);
}

} // namespace
} // namespace qm530
