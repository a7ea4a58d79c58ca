#pragma once

#include "common/UserMessage.h"

class QWidget;

namespace qm530 {

// Every message box of the program goes through this interface, so that tests
// can read what would have been shown instead of blocking on a modal box.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the message modally with an OK button and returns when it is closed.
    virtual void show(const UserMessage& message, QWidget* parent) = 0;
};

// The real message boxes (QMessageBox).
class QtMessageBoxes final : public MessageBoxes {
public:
    void show(const UserMessage& message, QWidget* parent) override;
};

} // namespace qm530
