/*
 * Builds the user-facing results of device exchanges: failures go through plain, without title or
 * icon, and finished transfers through completion, with both. withIgnoredSlots can then extend
 * such a message with a count of skipped slots.
 */
#include "core/protocol/DeviceMessages.h"

#include <string>

namespace qm530 {

namespace {
UserMessage plain(const char* text) {
    return UserMessage{text, {}, UserMessage::Icon::None};
}

UserMessage completion(const char* text) {
    return UserMessage{text, "QM530", UserMessage::Icon::Information};
}
} // namespace

UserMessage serialPortOpenFailMessage() {
    return plain("Serial Port Open Fail");
}

UserMessage lineErrorMessage() {
    return plain("Line Error");
}

UserMessage downloadingCompleteMessage() {
    return completion("Downloading complete");
}

UserMessage failedMessage() {
    return plain("Failed");
}

UserMessage makeNoResponseMessage() {
    return plain("Make no Response");
}

UserMessage uploadingCompleteMessage() {
    return completion("Uploading complete");
}

UserMessage communicationErrorMessage() {
    return plain("Communication error");
}

UserMessage withIgnoredSlots(UserMessage message, std::size_t ignoredSlots) {
    if (ignoredSlots == 0)
        return message;
    // The message was taken by value, so the caller's own copy keeps its text. The count picks
    // noun and verbs: 1 gives "1 slot holds ... was left out.", 3 gives "3 slots hold ... were
    // left out."
    message.text += "\n\n" + std::to_string(ignoredSlots) +
                    (ignoredSlots == 1 ? " slot holds" : " slots hold") +
                    " neither a sound nor an AC switch and " +
                    (ignoredSlots == 1 ? "was" : "were") + " left out.";
    return message;
}

} // namespace qm530
