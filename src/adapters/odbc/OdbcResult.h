#pragma once

#include <string>
#include <utility>

namespace qm530 {

// Success, or the text that says why not (for database errors: the driver's own).
struct OdbcResult {
    bool ok = true;
    std::string error;

    static OdbcResult success() { return {}; }
    static OdbcResult failure(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

} // namespace qm530
