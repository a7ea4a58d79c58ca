#include "protocol/DeviceMessages.h"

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

} // namespace qm530
