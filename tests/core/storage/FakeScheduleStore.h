#pragma once

#include "core/storage/ScheduleStore.h"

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
        if (refuseRegistration)
            return StoreResult::failureBecause("refused");
        registered = entry.fullPath();
        return StoreResult::success();
    }
    void removeRegistration() override {
        calls.push_back("remove");
        registered.clear();
    }
    FileStamp stamp(const std::string& path) const override {
        const auto file = files.find(path);
        if (file == files.end())
            return FileStamp{};
        return FileStamp{true, 1, 1, 0, file->second.version};
    }
    StoreResult copyTemplate(const std::string& templatePath, const std::string& target) override {
        calls.push_back("copy " + templatePath + " -> " + target);
        if (!copyFailure.ok)
            return copyFailure;
        if (files.count(target) || !files.count(templatePath))
            return StoreResult::failure(StoreProblem::Other, "no copy");
        *files[target].week = *files[templatePath].week;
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
        if (failLoad.count(registered))
            return StoreResult::failure(StoreProblem::NotScheduleDatabase, "damaged " + registered);
        tables = *files[registered].week;
        return StoreResult::success();
    }
    StoreResult save(const WeekTables& tables) override {
        calls.push_back("save");
        if (registered.empty() || !files.count(registered))
            return StoreResult::failure(StoreProblem::NotFound, registered);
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
    std::set<std::string> failLoad;
    std::set<std::string> tooLong;
    StoreResult copyFailure = StoreResult::success();
    StoreResult saveFailure = StoreResult::success();
    bool refuseRegistration = false;
    std::string registered;
    std::vector<std::string> calls;
};

} // namespace qm530::test
