#pragma once

#include "core/common/UserMessage.h"

#include <optional>
#include <string>
#include <vector>

namespace qm530 {

// What the window must do after a file command, in this order: set the
// title, reload the shown weekday (Monday is already current) or, after a
// failed load, show the emptied list as it is, then show the messages.
// A question means that nothing was done yet: the command runs again only
// if the user says yes.
struct FileCommandOutcome {
    std::optional<UserMessage> question;
    std::vector<UserMessage> messages;
    std::optional<std::string> title;
    bool reload = false;
    bool listEmptied = false;
};

} // namespace qm530
