// The reply buffer and the decoder fed arbitrary chunks, as a noisy line
// delivers them.
#include "FuzzCheck.h"

#include "core/protocol/DecodeTransferImage.h"
#include "core/protocol/DeviceFrames.h"
#include "core/protocol/ReplyBuffer.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <memory>

using namespace qm530;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto buffer = std::make_unique<ReplyBuffer>();
    static const auto tables = std::make_unique<WeekTables>();
    buffer->reset();
    FuzzedDataProvider in(data, size);
    const char letter = static_cast<char>('A' + in.ConsumeIntegralInRange(0, 7));
    std::size_t position = 0; // where the next chunk goes, as the buffer promises
    while (in.remaining_bytes() > 0) {
        const auto chunk = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(1, 9000));
        const bool complete = buffer->append(chunk);
        const auto text = buffer->text();
        FUZZ_CHECK(complete == buffer->isComplete());
        FUZZ_CHECK(complete == (std::find(text.begin(), text.end(), 0xFF) != text.end()));
        // Never deaf: a chunk that fits holds its bytes, whatever came before
        // (zeros included), and a 0xFF in it completes the reply.
        if (position + chunk.size() < ReplyBuffer::kCapacity) {
            FUZZ_CHECK(text.size() == position + chunk.size());
            FUZZ_CHECK(std::equal(chunk.begin(), chunk.end(), text.begin() + position));
            if (std::find(chunk.begin(), chunk.end(), 0xFF) != chunk.end())
                FUZZ_CHECK(complete);
        }
        position = complete ? 0 : text.size();
        if (!complete)
            continue;
        const auto image = imageOfReply(text);
        FUZZ_CHECK(image.size() <= kImageSize);
        std::size_t ignored = 0;
        const auto message = decodeTransferImage(image, letter, *tables, &ignored);
        FUZZ_CHECK(message.has_value() || tables->currentTable().count() <= 1440);
        FUZZ_CHECK(ignored <= kSlotCount);
        (void)parseClockReply(text);
        (void)isReply(text, acknowledgement(letter));
    }
    return 0;
}
