#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qm530::test {

// What the file-commands runner printed, by key, in order.
struct RunnerOutput {
    int exitCode = -1;
    // Set when the child could not prepare its case (no privileges to drop,
    // no mount allowed): the test is skipped with this text.
    std::string skipped;
    std::map<std::string, std::vector<std::string>> values;

    std::string first(const std::string& key) const {
        const auto found = values.find(key);
        return found == values.end() || found->second.empty() ? std::string("<none>")
                                                              : found->second.front();
    }
};

// Runs the runner with these arguments in a child process. prepare runs in the
// child before the runner starts (as root: mount, fill, drop privileges);
// it returns an empty text, or why the case cannot run here. inspect runs in
// that child after the runner ended, so it sees what the runner saw (a
// private mount); it prints "key=value" lines of its own.
RunnerOutput runRunner(const std::vector<std::string>& arguments,
                       const std::function<std::string()>& prepare = {},
                       const std::function<void()>& inspect = {});

// Starts several runners at once and collects each one's output.
std::vector<RunnerOutput> runRunnersTogether(const std::vector<std::vector<std::string>>& runs);

// Drops to the unprivileged user "nobody" when running as root; the reason
// when that is impossible. Call in the child only.
std::string dropRootPrivileges();

} // namespace qm530::test
