// The encoder on arbitrary table texts, and decode(encode(day)) == day for
// valid events.
#include "FuzzCheck.h"
#include "ScheduleInput.h"

#include "core/protocol/DecodeTransferImage.h"
#include "core/protocol/TransferImage.h"

#include <memory>

using namespace qm530;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto tables = std::make_unique<WeekTables>();
    static const auto table = std::make_unique<ScheduleTable>();
    FuzzedDataProvider in(data, size);

    // Any texts: the image keeps its tags, and every slot the encoder set
    // belongs to an event with a time of day.
    std::vector<ScheduleEvent> any;
    const int count = in.ConsumeIntegralInRange(0, 64);
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i)
        any.push_back(fuzz::anyEvent(in));
    fuzz::fillTable(*table, any);
    TransferImage image;
    image.clear();
    image.loadWeekday(*table);
    FUZZ_CHECK(passesTagCheck(image.image()));
    std::vector<bool> owned(kSlotCount, false);
    for (const ScheduleEvent& e : any) {
        if (const auto slot = slotOfTime(e.Time))
            owned[*slot] = true;
    }
    const ImageBytes empty = emptyImage();
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (!owned[slot])
            FUZZ_CHECK(std::equal(empty.begin() + slot * kSlotSize,
                                  empty.begin() + (slot + 1) * kSlotSize,
                                  image.image().begin() + slot * kSlotSize));
    }

    // Valid events come back exactly, in time order.
    const std::vector<ScheduleEvent> day = fuzz::validDay(in);
    fuzz::fillTable(*table, day);
    image.clear();
    image.loadWeekday(*table);
    FUZZ_CHECK(!decodeTransferImage(image.image(), 'D', *tables));
    FUZZ_CHECK(fuzz::eventsOf(tables->weekday(Weekday::Wednesday)) == day);
    return 0;
}
