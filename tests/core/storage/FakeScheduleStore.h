/*
 * Stands in for the schedule store in tests, keeping files in a map instead of on disk.
 * Registering a file picks the path that load and save then work on, while a new file is made by
 * staging a copy of a template and moving it into place. Tests prepare files and failures through
 * the public fields and read the recorded calls afterwards. A call is recorded before its failure
 * is decided, so refused calls appear in the list too.
 */
#pragma once

#include "core/storage/ScheduleStore.h"

#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qm530::test {

// Schedule files in memory: each path holds a week and a version that every
// write moves on. Records every call that changes something, in order, and
// fails the calls a test names.
class FakeScheduleStore final : public ScheduleStore {
public:
    struct File {
        // Owned through a pointer, so a File can be moved but not copied, and a new entry starts
        // with a week of its own.
        std::unique_ptr<WeekTables> week = std::make_unique<WeekTables>();
        std::int64_t version = 1;
    };

    StoreResult checkPath(const DataSourceEntry& entry) const override {
        if (tooLong.count(entry.fullPath()))
            return StoreResult::failure(StoreProblem::PathTooLong);
        return StoreResult::success();
    }
    StoreResult registerFile(const DataSourceEntry& entry) override {
        calls.push_back("register " + entry.fullPath());
        // A refusal leaves the earlier registration in force.
        if (refuseRegistration)
            return StoreResult::failureBecause("refused");
        registered = entry.fullPath();
        return StoreResult::success();
    }
    void removeRegistration() override {
        calls.push_back("remove");
        // With no path registered, load and save report NotFound.
        registered.clear();
    }
    // Relative names are taken from the folder "/work".
    std::string absolutePath(const std::string& path) const override {
        // An empty path stays empty instead of becoming the folder.
        return path.empty() || path.front() == '/' ? path : "/work/" + path;
    }
    // A name in links designates the file it names there (a symbolic link).
    std::string canonicalPath(const std::string& path) const override {
        // Follows one link only; a target that is itself a link is returned as it stands.
        const auto link = links.find(path);
        return link == links.end() ? path : link->second;
    }
    FileStamp stamp(const std::string& path) const override {
        // Resolved first, so a link and the file it names get the same stamp.
        const std::string target = canonicalPath(path);
        // Special kinds are looked up before the files, so they win when a path is in both.
        if (const auto special = specials.find(target); special != specials.end())
            return FileStamp{true, special->second, 1, 0, FileTimes{true, 0, 0, 0}, FileTimes{}};
        const auto file = files.find(target);
        if (file == files.end())
            return FileStamp{};
        // The place of the path in the sorted map, counted from 1. It depends on the other files:
        // "/c" has 2 beside "/a", and 3 once "/b" is added.
        const auto inode = static_cast<std::uint64_t>(std::distance(files.begin(), file)) + 1;
        // The version serves as a time, so each save or touch gives a different stamp.
        return FileStamp{true,
                         FileKind::Regular,
                         1,
                         inode,
                         FileTimes{true, 0, file->second.version, file->second.version},
                         FileTimes{}};
    }
    StagedFile stageTemplateCopy(const std::string& templatePath,
                                 const std::string& target) override {
        // Keeps the folder of the target: "/work/week.mdb" gives "/work/.staged". Without a slash,
        // rfind returns npos, adding 1 wraps to 0, and the name is just ".staged".
        const std::string staged = target.substr(0, target.rfind('/') + 1) + ".staged";
        calls.push_back("stage " + templatePath + " -> " + staged);
        if (!copyFailure.ok)
            return {copyFailure, {}};
        // The staged name is fixed per folder, so a copy that was neither moved nor deleted blocks
        // the next one. Both lookups use count because indexing the map would create the missing
        // entry.
        if (files.count(staged) || !files.count(templatePath))
            return {StoreResult::failure(StoreProblem::Other, "no copy"), {}};
        *files[staged].week = *files[templatePath].week;
        return {StoreResult::success(), staged};
    }
    StoreResult moveIntoPlace(const std::string& staged, const std::string& target) override {
        calls.push_back("move " + staged + " -> " + target);
        if (!moveFailure.ok)
            return moveFailure;
        // An existing target is never overwritten; the staged file then stays where it is.
        if (files.count(target) || !files.count(staged))
            return StoreResult::failure(StoreProblem::Other, "no move");
        files[target] = std::move(files[staged]);
        // The move has emptied the week pointer of the staged entry, so the entry must go.
        files.erase(staged);
        return StoreResult::success();
    }
    void removeFile(const std::string& path) override {
        calls.push_back("delete " + path);
        files.erase(path);
    }
    StoreResult load(WeekTables& tables) override {
        calls.push_back("load");
        if (registered.empty() || !files.count(registered))
            return StoreResult::failure(StoreProblem::NotFound, registered);
        // Fails before the assignment below, so the caller's tables keep their content.
        if (failLoad.count(registered))
            return StoreResult::failure(StoreProblem::NotScheduleDatabase, "damaged " + registered);
        tables = *files[registered].week;
        return StoreResult::success();
    }
    StoreResult save(const WeekTables& tables) override {
        calls.push_back("save");
        if (registered.empty() || !files.count(registered))
            return StoreResult::failure(StoreProblem::NotFound, registered);
        // Checked after the lookup, so a missing file is reported as NotFound even when a save
        // failure is set. The stored week and version stay as they were.
        if (!saveFailure.ok)
            return saveFailure;
        File& file = files[registered];
        *file.week = tables;
        ++file.version;
        return StoreResult::success();
    }

    // Another program writes the file.
    void touch(const std::string& path) { ++files[path].version; }

    std::map<std::string, File> files;
    // Paths listed here can be registered and saved, but loading them fails as damaged.
    std::set<std::string> failLoad;
    std::set<std::string> tooLong;
    std::map<std::string, std::string> links;
    std::map<std::string, FileKind> specials;
    // Any result that is not ok makes the matching call return it, until a test sets success
    // again.
    StoreResult copyFailure = StoreResult::success();
    StoreResult moveFailure = StoreResult::success();
    StoreResult saveFailure = StoreResult::success();
    bool refuseRegistration = false;
    std::string registered;
    std::vector<std::string> calls;
};

} // namespace qm530::test
