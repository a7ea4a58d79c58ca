#pragma once

#include "DeviceClock.h"
#include "FrameReader.h"
#include "WireFormat.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm530::simulator {

// Ways the simulated device can misbehave, to show the program's error paths.
enum class Fault {
    None,
    Silent,       // never answers (and takes nothing in)
    Refuse,       // refuses every schedule frame
    DamagedImage, // image replies carry a slot with a wrong tag
    ShortImage,   // image replies end after half the image
    Chunked,      // replies come in small pieces with pauses between them
    Stray,        // a few stray bytes come before every reply
    HangUp,       // the line goes dead in the middle of a reply
};
std::optional<Fault> faultFromName(std::string_view name);

// A piece of a reply, sent after a pause (besides the line time of its bytes).
struct ReplyPiece {
    std::vector<std::uint8_t> bytes;
    std::chrono::milliseconds pauseBefore{0};
};

struct DeviceReply {
    std::vector<ReplyPiece> pieces;
    bool hangUpAfter = false; // close the line once the pieces are out

    std::vector<std::uint8_t> allBytes() const;
};

struct DeviceOutcome {
    std::vector<DeviceReply> replies;
    std::vector<std::string> log; // one line per frame, for the user
    bool changed = false;         // a table or the clock was set
};

// The QM-530 as the program sees it: eight tables 'A'..'H', a clock, and an
// answer to every frame. No I/O here: bytes in (as they arrive, line time
// already spent), replies out.
class DeviceModel final {
public:
    static constexpr std::size_t kTableCount = wire::kTableCount;
    // Chunked replies come in about kChunkedPieces pieces of at least
    // kChunkedMinPiece bytes, so that even an acknowledgement is split.
    static constexpr std::size_t kChunkedPieces = 8, kChunkedMinPiece = 2;
    static std::size_t chunkedPieceSize(std::size_t replySize) {
        return std::max(kChunkedMinPiece, (replySize + kChunkedPieces - 1) / kChunkedPieces);
    }
    // Long enough that a busy reader still sees the pieces apart.
    static constexpr std::chrono::milliseconds kChunkedPause{50};
    static constexpr std::array<std::uint8_t, 3> kStrayBytes{0x11, 0x3A, 0x07};
    static constexpr std::size_t kDamagedSlot = 700;

    explicit DeviceModel(Fault fault = Fault::None);

    DeviceOutcome receive(std::span<const std::uint8_t> bytes, TimePoint now);
    // The line closed: a frame in progress will never end. Its log line, if any.
    std::optional<std::string> lineClosed();

    // 'A'..'H'; any other letter names no table.
    static bool isTableLetter(char letter) {
        return letter >= wire::kFirstLetter && letter <= wire::kLastLetter;
    }
    const wire::DayImage& table(char letter) const;
    void setTable(char letter, const wire::DayImage& image);
    DeviceClock& clock() { return m_clock; }
    const DeviceClock& clock() const { return m_clock; }
    Fault fault() const { return m_fault; }

private:
    struct Answer {
        std::optional<std::vector<std::uint8_t>> reply;
        std::string log;
        bool changed = false;
    };
    Answer answer(const ReceivedFrame& frame, TimePoint now);
    Answer storeSchedule(const ReceivedFrame& frame);
    Answer readTable(char letter);
    Answer readClock(TimePoint now);
    Answer setClock(const ReceivedFrame& frame, TimePoint now);
    DeviceReply shape(std::vector<std::uint8_t> bytes) const;

    Fault m_fault = Fault::None;
    FrameReader m_reader;
    std::array<wire::DayImage, kTableCount> m_tables;
    DeviceClock m_clock;
};

} // namespace qm530::simulator
