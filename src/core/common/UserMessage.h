#pragma once

#include <string>

namespace qm530 {

// A message for the user, produced by the core as a value; only the gui turns
// it into a message box.
struct UserMessage {
    enum class Icon { None, Information, Warning, Critical };

    std::string text;
    std::string title; // empty: the application's title
    Icon icon = Icon::None;
    // The technical text behind the message (a driver's own words), shown on request.
    std::string detail = {};

    bool operator==(const UserMessage&) const = default;
};

} // namespace qm530
