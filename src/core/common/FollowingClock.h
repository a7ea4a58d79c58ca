#pragma once

namespace qm530 {

// What a clock field shows while it runs with a reference clock (the PC's):
// the reference plus an offset, so that a value taken from elsewhere (the
// device's reply) keeps running too. Once the user sets a value by hand the
// field stops and shows that value until it is sent. Times are milliseconds
// of the week, 0 .. kWeek - 1.
class FollowingClock final {
public:
    static constexpr long long kDay = 86'400'000;
    static constexpr long long kWeek = 7 * kDay;

    // From now on the field shows `shown` when the reference reads `reference`,
    // and runs with it.
    void follow(long long shown, long long reference);
    void stop() { m_running = false; }
    bool isRunning() const { return m_running; }

    // What the field shows when the reference reads `reference`; only
    // meaningful while running.
    long long shownAt(long long reference) const;

private:
    bool m_running = true;
    long long m_offset = 0;
};

} // namespace qm530
