#pragma once

#include "common/UserMessage.h"

#include <optional>
#include <string>
#include <vector>

namespace qm530 {

// What the window must do after a file command, in this order: show the
// messages, set the title, then reload the shown weekday (Monday is already
// current) or, after a failed load, show the emptied list as it is.
struct FileCommandOutcome {
    std::vector<UserMessage> messages;
    std::optional<std::string> title;
    bool reload = false;
    bool listEmptied = false;
};

} // namespace qm530
