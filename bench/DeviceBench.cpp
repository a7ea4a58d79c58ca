/*
 * Times the work between a weekday table and the device's bytes: encoding a full day into a
 * transfer image, decoding such an image into the week tables, and collecting an image reply from
 * chunks. Each benchmark builds its input before its loop, so only the step itself is measured.
 * The decoding benchmark also checks after its loop that the whole day arrived.
 */
#include "core/protocol/DecodeTransferImage.h"
#include "core/protocol/ReplyBuffer.h"
#include "core/protocol/TransferImage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace qm530;

// A weekday with an event in every minute of the day.
ScheduleTable fullDay() {
    ScheduleTable table;
    for (int minute = 0; minute < 1440; ++minute) {
        char time[32];
        std::snprintf(time, sizeof time, "           %02d:%02d", minute / 60, minute % 60);
        // Rows count from 1, so minute 0 goes to row 1. Minute 61 becomes "01:01", Melody,
        // Selection "61", AC "ON"; from minute 1000 the Selection starts again at "0".
        table.row(minute + 1) = {time,
                                 minute % 2 ? "Melody" : "Voice",
                                 std::to_string(minute % 1000),
                                 minute % 3 ? "ON" : "OFF",
                                 "1",
                                 "0",
                                 "1",
                                 "0"};
    }
    table.setCount(1440);
    return table;
}

void BM_EncodeFullDay(benchmark::State& state) {
    const auto table = std::make_unique<ScheduleTable>(fullDay());
    TransferImage image;
    for (auto _ : state) {
        image.clear();
        image.loadWeekday(*table);
        benchmark::DoNotOptimize(image.image().data());
    }
}
BENCHMARK(BM_EncodeFullDay)->Unit(benchmark::kMicrosecond);

void BM_DecodeFullDay(benchmark::State& state) {
    TransferImage image;
    image.clear();
    image.loadWeekday(fullDay());
    const auto tables = std::make_unique<WeekTables>();
    for (auto _ : state) {
        // Each round decodes over the result of the round before; the check after the loop
        // therefore sees the last round's Monday, the day that letter 'B' has to select.
        auto message = decodeTransferImage(image.image(), 'B', *tables);
        benchmark::DoNotOptimize(message);
    }
    if (tables->weekday(Weekday::Monday).count() != 1440)
        state.SkipWithError("the decoded day lost events");
}
BENCHMARK(BM_DecodeFullDay)->Unit(benchmark::kMicrosecond);

// An image reply arriving in 64-byte chunks, as the serial port delivers it.
void BM_CollectImageReply(benchmark::State& state) {
    std::vector<std::uint8_t> reply(3 + kImageSize + 1, 0x20);
    reply.back() = 0xFF;
    const auto buffer = std::make_unique<ReplyBuffer>();
    for (auto _ : state) {
        bool complete = false;
        // The last chunk is cut to what remains of the reply, as subspan must not reach past its
        // end. Only the result of the last append counts.
        for (std::size_t i = 0; i < reply.size(); i += 64)
            complete = buffer->append(
                std::span(reply).subspan(i, std::min<std::size_t>(64, reply.size() - i)));
        benchmark::DoNotOptimize(complete);
    }
}
BENCHMARK(BM_CollectImageReply)->Unit(benchmark::kMicrosecond);

} // namespace
