#pragma once

#include "storage/ScheduleStore.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qm530::test {

// Schedule files in memory: each path holds a week (or nothing). Records every
// call in order, and fails the calls a test names.
class FakeScheduleStore final : public ScheduleStore {
public:
    StoreResult registerFile(const DataSourceEntry& entry) override {
        calls.push_back("register " + entry.fullPath());
        if (refuseRegistration)
            return StoreResult::failure("refused");
        registered = entry.fullPath();
        return StoreResult::success();
    }
    void removeRegistration() override {
        calls.push_back("remove");
        registered.clear();
    }
    StoreResult copyTemplate(const std::string& templatePath, const std::string& target) override {
        calls.push_back("copy " + templatePath + " -> " + target);
        if (files.count(target) || !files.count(templatePath))
            return StoreResult::failure("no copy");
        files[target] = files[templatePath];
        return StoreResult::success();
    }
    StoreResult load(WeekTables& tables) override {
        calls.push_back("load");
        if (registered.empty() || !files.count(registered))
            return StoreResult::failure("no such file: " + registered);
        if (failLoad.count(registered))
            return StoreResult::failure("damaged: " + registered);
        for (Weekday day : kAllWeekdays)
            tables.weekday(day) = files[registered].weekday(day);
        return StoreResult::success();
    }
    StoreResult save(const WeekTables& tables) override {
        calls.push_back("save");
        if (registered.empty() || !files.count(registered))
            return StoreResult::failure("no such file: " + registered);
        if (failSave)
            return StoreResult::failure("disk trouble");
        for (Weekday day : kAllWeekdays)
            files[registered].weekday(day) = tables.weekday(day);
        return StoreResult::success();
    }

    std::map<std::string, WeekTables> files;
    std::set<std::string> failLoad;
    bool failSave = false;
    bool refuseRegistration = false;
    std::string registered;
    std::vector<std::string> calls;
};

} // namespace qm530::test
