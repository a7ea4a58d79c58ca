// The simulator's frame reader and device fed arbitrary chunks: every answer is
// a whole frame, and whatever the tables came to hold, their dump loads back
// the same.
#include "FuzzCheck.h"

#include "DeviceModel.h"
#include "Slot.h"
#include "TableText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <variant>

using namespace qm530::simulator;

namespace {

// Index 0 is table 'A', index 1 is 'B' and so on, the same mapping the tag check below uses.
DeviceTables tablesOf(const DeviceModel& device) {
    DeviceTables tables;
    for (std::size_t i = 0; i < tables.size(); ++i)
        tables[i] = device.table(static_cast<char>('A' + i));
    return tables;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const bool stray = in.ConsumeBool();
    DeviceModel device(stray ? Fault::Stray : Fault::None);
    const TimePoint now{};
    bool changed = false;
    while (in.remaining_bytes() > 0) {
        const auto chunk = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(1, 9000));
        const DeviceOutcome outcome = device.receive(chunk, now);
        // Stays true once any chunk has changed a table, even if later chunks change nothing.
        changed = changed || outcome.changed;
        for (const DeviceReply& reply : outcome.replies) {
            const auto bytes = reply.allBytes();
            // With the stray fault each reply begins with extra bytes, so the frame's start byte
            // is looked for after them.
            const std::size_t lead = stray ? DeviceModel::kStrayBytes.size() : 0;
            FUZZ_CHECK(bytes.size() >= lead + 4);
            FUZZ_CHECK(bytes[lead] == wire::kStart && bytes.back() == wire::kEnd);
            // One end byte in the whole reply, stray bytes included: a second would cut the frame
            // short for a reader that stops at the first.
            FUZZ_CHECK(std::count(bytes.begin(), bytes.end(), wire::kEnd) == 1);
        }
        // Closing the line between some chunks also tries the device with a frame broken off
        // halfway.
        if (in.ConsumeBool())
            (void)device.lineClosed();
    }
    for (std::size_t i = 0; i < wire::kTableCount; ++i)
        FUZZ_CHECK(!firstMistaggedSlot(device.table(static_cast<char>('A' + i))));
    // The dump and reload are tried only on tables the input has altered.
    if (!changed)
        return 0;
    const DeviceTables tables = tablesOf(device);
    const auto loaded = tablesFromText(tablesToText(tables));
    FUZZ_CHECK(std::holds_alternative<DeviceTables>(loaded));
    FUZZ_CHECK(std::get<DeviceTables>(loaded) == tables);
    return 0;
}
