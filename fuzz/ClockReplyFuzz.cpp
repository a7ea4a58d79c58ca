// The clock reply on arbitrary bytes, and the clock frame read back.
#include "FuzzCheck.h"

#include "core/protocol/DeviceFrames.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

using namespace qm530;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> reply(data, size);
    if (const auto reading = parseClockReply(reply)) {
        // Only a reply that starts 'T' '!' and holds six digits before its end.
        FUZZ_CHECK(size >= 9 && data[0] == 0x54 && data[1] == 0x21);
        FUZZ_CHECK(std::find(data, data + 9, 0xFF) == data + 9);
        FUZZ_CHECK(reading->letter == static_cast<char>(data[2]));
        FUZZ_CHECK(reading->hour == (data[3] & 0xF) * 10 + (data[4] & 0xF));
        FUZZ_CHECK(reading->minute == (data[5] & 0xF) * 10 + (data[6] & 0xF));
        FUZZ_CHECK(reading->second == (data[7] & 0xF) * 10 + (data[8] & 0xF));
    }

    // A clock frame with the reply's command byte reads back as what was set.
    FuzzedDataProvider in(data, size);
    const char letter = static_cast<char>('A' + in.ConsumeIntegralInRange(0, 7));
    const int hour = in.ConsumeIntegralInRange(0, 23);
    const int minute = in.ConsumeIntegralInRange(0, 59);
    const int second = in.ConsumeIntegralInRange(0, 59);
    ClockFrame frame = clockFrame(letter, hour, minute, second);
    FUZZ_CHECK(frame.front() == 0x54 && frame.back() == 0xFF);
    for (std::size_t i = 3; i < 9; ++i)
        FUZZ_CHECK(frame[i] != 0x00 && frame[i] != 0xFF && frame[i] != 0x54);
    frame[1] = kClockReplyCommand;
    FUZZ_CHECK(parseClockReply(frame) == (ClockReading{letter, hour, minute, second}));
    return 0;
}
