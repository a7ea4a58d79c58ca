/*
 * Turns a failed StoreResult into a sentence for the user. The store's own reason wins; without
 * one the problem selects a fixed text, and the two table problems name the weekday when it is
 * known.
 */
#include "core/storage/StoreResult.h"

namespace qm530 {

namespace {
// A failure may carry no weekday; "a weekday" then still reads well in the middle of a sentence.
std::string tableOf(const StoreResult& failure) {
    return failure.weekday ? std::string(weekdayName(*failure.weekday)) : std::string("a weekday");
}
} // namespace

std::string describeStoreFailure(const StoreResult& failure) {
    // Must come before the switch: failureBecause sets the problem to Other, so its words would
    // otherwise give way to the general driver sentence.
    if (!failure.reason.empty())
        return failure.reason;
    switch (failure.problem) {
    case StoreProblem::UnsafeName:
        return "The name cannot be held by the ODBC data source. Choose another name.";
    case StoreProblem::PathTooLong:
        return "The path is too long for the ODBC data source. Choose a shorter one.";
    case StoreProblem::NotFound:
        return "The file does not exist.";
    case StoreProblem::NotRegularFile:
        return "The name is not a regular file.";
    case StoreProblem::NotScheduleDatabase:
        return "The file is not a schedule database.";
    case StoreProblem::MissingTable:
        return "The table for " + tableOf(failure) +
               " is missing: a schedule database has one table for each weekday.";
    case StoreProblem::MissingColumns:
        // Here the table's name opens the sentence, so the case without a weekday needs its own
        // capitalised words.
        return (failure.weekday ? tableOf(failure) + "'s table" : std::string("A weekday table")) +
               " lacks columns: a schedule table has nine (ID, time, melody or voice, "
               "selection, AC and four channels).";
    case StoreProblem::ReadOnlyFile:
        return "The file is read-only.";
    case StoreProblem::ReadOnlyFolder:
        return "The folder is read-only, so the file cannot be written there.";
    case StoreProblem::DiskFull:
        return "The disk is full.";
    case StoreProblem::InUse:
        return "The file is in use by another program. Try again when it has finished.";
    // With no default label, a compiler that checks enum switches can point out a new StoreProblem
    // that has no text yet.
    case StoreProblem::Other:
        break;
    }
    return "The database driver reported an error.";
}

} // namespace qm530
