#pragma once

#include "core/schedule/Weekday.h"

#include <optional>
#include <string>
#include <utility>

namespace qm530 {

// What went wrong in a storage operation, as far as the store could tell.
enum class StoreProblem {
    Other,
    UnsafeName,
    PathTooLong,
    NotFound,
    NotRegularFile,
    NotScheduleDatabase,
    MissingTable,
    MissingColumns,
    ReadOnlyFile,
    ReadOnlyFolder,
    DiskFull,
    InUse,
};

// Success, or why a storage operation failed: the problem, the weekday table
// it concerns, words of the store's own when it has better ones than the
// problem's, and the driver's or system's own text as the detail.
struct StoreResult {
    bool ok = true;
    StoreProblem problem = StoreProblem::Other;
    std::optional<Weekday> weekday;
    std::string reason;
    std::string detail;

    static StoreResult success() { return {}; }
    static StoreResult failure(StoreProblem problem, std::string detail = {},
                               std::optional<Weekday> weekday = std::nullopt) {
        return {false, problem, weekday, std::string(), std::move(detail)};
    }
    // A failure the store describes in its own words.
    static StoreResult failureBecause(std::string reason, std::string detail = {}) {
        return {false, StoreProblem::Other, std::nullopt, std::move(reason), std::move(detail)};
    }
    explicit operator bool() const { return ok; }
};

// The failure in words for the user (the detail is not part of it).
std::string describeStoreFailure(const StoreResult& failure);

} // namespace qm530
