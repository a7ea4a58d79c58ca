#pragma once

#include "core/common/UserMessage.h"

class QWidget;

namespace qm530 {

// Every message box of the program goes through this interface, so that tests
// can read what would have been shown instead of blocking on a modal box.
class MessageBoxes {
public:
    enum class SaveChoice { Save, Discard, Cancel };

    virtual ~MessageBoxes() = default;
    // Shows the message modally with an OK button and returns when it is closed.
    virtual void show(const UserMessage& message, QWidget* parent) = 0;
    // Asks a yes/no question modally; true for Yes. A box that is never asked
    // anything may keep this answer, No, which leaves everything as it is.
    virtual bool ask(const UserMessage& question, QWidget* parent) {
        (void)question;
        (void)parent;
        return false;
    }
    // Asks whether unsaved changes are saved first; Cancel, the default,
    // leaves everything as it is.
    virtual SaveChoice askToSave(const UserMessage& question, QWidget* parent) {
        (void)question;
        (void)parent;
        return SaveChoice::Cancel;
    }
};

// The real message boxes (QMessageBox).
class QtMessageBoxes final : public MessageBoxes {
public:
    void show(const UserMessage& message, QWidget* parent) override;
    bool ask(const UserMessage& question, QWidget* parent) override;
    SaveChoice askToSave(const UserMessage& question, QWidget* parent) override;
};

} // namespace qm530
