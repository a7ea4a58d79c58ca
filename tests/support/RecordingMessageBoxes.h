#pragma once

#include "widgets/MessageBoxes.h"

#include <vector>

namespace qm530::test {

// Records the messages instead of showing them; each "box" is closed with OK at once.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    void show(const UserMessage& message, QWidget*) override { shown.push_back(message); }

    std::vector<UserMessage> shown;
};

} // namespace qm530::test
