#pragma once

#include "core/common/UserMessage.h"

#include <cstddef>

namespace qm530 {

// The messages of the device exchanges, each text in one place.
UserMessage serialPortOpenFailMessage();  // "Serial Port Open Fail"
UserMessage lineErrorMessage();           // "Line Error": a damaged or short image
UserMessage downloadingCompleteMessage(); // "Downloading complete", titled, information icon
UserMessage failedMessage();              // "Failed": the device refused a schedule
UserMessage makeNoResponseMessage();      // "Make no Response": no answer to a schedule
UserMessage uploadingCompleteMessage();   // "Uploading complete", titled, information icon
UserMessage communicationErrorMessage();  // "Communication error": no image reply
// The message with a line added that says how many slots of the received
// images held neither a sound nor an AC switch and were left out; unchanged
// for none.
UserMessage withIgnoredSlots(UserMessage message, std::size_t ignoredSlots);

} // namespace qm530
