#pragma once

#include <optional>

namespace qm530 {

struct LockKeys {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;

    bool operator==(const LockKeys&) const = default;
};

// The keyboard's lock indicators as the windowing system reports them: read
// from the X server's keyboard extension under X11; nothing (unknown) on every
// other platform, where Qt offers no query.
std::optional<LockKeys> queryLockKeys();

} // namespace qm530
