/*
 * Keeps a virtual clock and notes the calls an exchange makes on its dialog. Those calls land in
 * public fields, with the time added where it matters, while advance() works the other way and
 * hands due timers and queued bytes to onTimer and onData. deliver() fills that queue, typically
 * from the device callback during a write. Both handlers must be set before events fall due, since
 * calling an empty std::function throws.
 */
#pragma once

#include "core/exchange/ExchangeShell.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qm530::test {

// A dialog stand-in for the device exchanges that records what they do and runs
// their timers and the device's replies in virtual time.
class RecordingExchangeShell final : public UploadShell {
public:
    struct Write {
        long long at = 0;
        std::vector<std::uint8_t> bytes;
    };
    struct Shown {
        long long at = 0;
        UserMessage message;
    };

    // The exchange's handlers, set by the test.
    std::function<bool(int)> onTimer;
    std::function<void(std::span<const std::uint8_t>)> onData;
    // Called for each write; may schedule replies with deliver().
    std::function<void(const Write&)> device;
    // Runs while a message is open, as a modal loop would run timers.
    std::function<void(const UserMessage&)> whileShown;

    // Schedules a chunk of received bytes, delay milliseconds from now.
    void deliver(std::vector<std::uint8_t> bytes, long long delay = 0) {
        // Chunks due at the same time keep the order of their deliver() calls, as a multimap does
        // for equal keys.
        m_deliveries.emplace(m_now + delay, std::move(bytes));
    }

    // Runs timers and deliveries due up to now + milliseconds, in time order; at
    // equal times received bytes come first, then timers by id.
    void advance(long long milliseconds) {
        const long long until = m_now + milliseconds;
        // Tested again on each turn because a handler may end the dialog; events still due are
        // then left unrun.
        while (!endResult) {
            const auto delivery = m_deliveries.begin();
            const auto timer = nextTimer();
            // With nothing queued the time becomes until + 1, just past the span, so the loop ends
            // when neither side has work.
            const long long deliveryAt =
                delivery != m_deliveries.end() ? delivery->first : until + 1;
            const long long timerAt = timer ? m_timers[*timer].due : until + 1;
            if (deliveryAt > until && timerAt > until)
                break;
            if (deliveryAt <= timerAt) {
                m_now = deliveryAt;
                // Moved out and erased before the handler runs, so the chunk cannot be handed over
                // twice and the iterator is not needed after the queue may have changed.
                auto bytes = std::move(delivery->second);
                m_deliveries.erase(delivery);
                onData(bytes);
            } else {
                m_now = timerAt;
                // Must come before the call. The handler may stop or restart this timer, and
                // operator[] afterwards would bring a stopped one back with interval 0.
                m_timers[*timer].due += m_timers[*timer].interval;
                onTimer(*timer);
            }
        }
        // The clock reaches the end of the span even if the dialog ended earlier; endedAt keeps
        // the time of the end.
        m_now = std::max(m_now, until);
    }

    long long now() const { return m_now; }
    bool timerRunning(int id) const { return m_timers.contains(id); }
    std::optional<int> timerInterval(int id) const {
        const auto found = m_timers.find(id);
        return found == m_timers.end() ? std::nullopt : std::optional<int>(found->second.interval);
    }

    void write(std::span<const std::uint8_t> bytes) override {
        // Copies the bytes, since the span need not outlive the call.
        writes.push_back({m_now, {bytes.begin(), bytes.end()}});
        // The callback gets a reference into writes, so it should queue its reply with deliver()
        // and not cause another write, which could move the vector's storage.
        if (device)
            device(writes.back());
    }
    void startTimer(int id, int milliseconds) override {
        // Starting a running timer replaces it and counts from now: an 800 ms timer restarted at
        // 1000 is next due at 1800.
        m_timers[id] = {milliseconds, m_now + milliseconds};
        // Stays after stopTimer(), whereas timerInterval() answers for running timers only.
        startedIntervals[id] = milliseconds;
    }
    void stopTimer(int id) override { m_timers.erase(id); }
    void setProgressRange(int minimum, int maximum) override {
        progressMinimum = minimum;
        progressMaximum = maximum;
    }
    void setProgress(int position) override {
        progress = position;
        progressHistory.push_back(position);
    }
    void setBoxPicture(DeviceBox box, BoxPicture picture) override {
        pictures[static_cast<std::size_t>(box)] = picture;
    }
    void setBoxChecked(DeviceBox box, bool isChecked) override {
        checked[static_cast<std::size_t>(box)] = isChecked;
    }
    void setBoxesEnabled(bool enabled) override { boxesEnabled = enabled; }
    void showMessage(const UserMessage& message) override {
        // Recorded before whileShown runs, so a message raised meanwhile is listed after this one.
        messages.push_back({m_now, message});
        if (whileShown)
            whileShown(message);
    }
    void endDialog(DialogResult result) override {
        endResult = result;
        endedAt = m_now;
    }
    void setCountdownVisible(bool visible) override { countdownVisible = visible; }
    void setCountdownText(const std::string& text) override { countdownTexts.push_back(text); }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const Shown& shown : messages)
            texts.push_back(shown.message.text);
        return texts;
    }
    std::vector<char> writtenLetters() const {
        std::vector<char> letters;
        // Byte 2 holds the letter; a write too short to have one shows as '?'.
        for (const Write& w : writes)
            letters.push_back(w.bytes.size() > 2 ? static_cast<char>(w.bytes[2]) : '?');
        return letters;
    }
    BoxPicture picture(DeviceBox box) const { return pictures[static_cast<std::size_t>(box)]; }

    std::vector<Write> writes;
    std::vector<Shown> messages;
    std::optional<DialogResult> endResult;
    long long endedAt = -1;
    std::array<bool, kDeviceBoxCount> checked{};
    std::array<BoxPicture, kDeviceBoxCount> pictures{};
    std::map<int, int> startedIntervals;
    // -1 means not set yet, which keeps an untouched field distinct from a real position of 0.
    int progressMinimum = -1, progressMaximum = -1, progress = -1;
    std::vector<int> progressHistory;
    bool boxesEnabled = true;
    bool countdownVisible = true;
    std::vector<std::string> countdownTexts;

private:
    struct Timer {
        int interval = 0;
        long long due = 0;
    };

    std::optional<int> nextTimer() const {
        std::optional<int> next;
        for (const auto& [id, timer] : m_timers) {
            // The map goes through ids in ascending order and only a strictly earlier time
            // replaces the choice, so the lowest id wins a tie.
            if (!next || timer.due < m_timers.at(*next).due)
                next = id;
        }
        return next;
    }

    long long m_now = 0;
    std::map<int, Timer> m_timers;
    std::multimap<long long, std::vector<std::uint8_t>> m_deliveries;
};

} // namespace qm530::test
