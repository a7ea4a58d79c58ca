#pragma once

#include <string>
#include <utility>

namespace qm530 {

// Success, or why a storage operation failed: the store's own text (for the
// database, the driver's message).
struct StoreResult {
    bool ok = true;
    std::string error;

    static StoreResult success() { return {}; }
    static StoreResult failure(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

} // namespace qm530
