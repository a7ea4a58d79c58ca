/*
 * Keeps the shown time as an offset from the reference, wrapped to one week: shown 1000 at
 * reference 5000 gives 2000 at 6000.
 */
#include "core/common/FollowingClock.h"

namespace qm530 {

namespace {

long long wrapped(long long value) {
    const long long rest = value % FollowingClock::kWeek;
    return rest < 0 ? rest + FollowingClock::kWeek : rest;
}

} // namespace

void FollowingClock::follow(long long shown, long long reference) {
    m_offset = wrapped(shown - reference);
    m_running = true;
}

long long FollowingClock::shownAt(long long reference) const {
    return wrapped(reference + m_offset);
}

} // namespace qm530
