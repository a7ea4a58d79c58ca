/*
 * Runs the runner program in a forked child and turns what it prints into lists of values by key.
 * start() makes a pipe and forks; finish() drains the pipe, reaps the child and parses the text,
 * so each Started has to pass through finish() once. With an inspect step the child forks again
 * and stays behind as the parent, because exec would replace the very process that has to look
 * around afterwards. Several runs overlap because all of them are started before the first is
 * finished.
 */
#include "RunnerProcess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace qm530::test {

namespace {
constexpr int kSkipExit = 77;
constexpr uid_t kNobody = 65534;

struct Started {
    pid_t pid = -1;
    int output = -1;
};

// execv takes pointers to writable text, so the arguments are copied. The copies are complete
// before the first data() is taken, since growing the vector later could leave argv dangling.
[[noreturn]] void execRunner(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string program = QM530_FILES_RUNNER;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

Started start(const std::vector<std::string>& arguments,
              const std::function<std::string()>& prepare, const std::function<void()>& inspect) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[1]);
        if (prepare) {
            const std::string skip = prepare();
            if (!skip.empty()) {
                std::printf("skipped=%s\n", skip.c_str());
                std::fflush(stdout);
                ::_exit(kSkipExit);
            }
        }
        if (!inspect)
            execRunner(arguments);
        // Sends out what prepare printed before the runner writes to the same pipe, so the lines
        // keep their order.
        std::fflush(stdout);
        const pid_t runner = ::fork();
        if (runner == 0)
            execRunner(arguments);
        int status = 0;
        ::waitpid(runner, &status, 0);
        inspect();
        // _exit does not flush stdio, so inspect's lines would be lost without this.
        std::fflush(stdout);
        ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
    }
    ::close(pipeEnds[1]);
    return {pid, pipeEnds[0]};
}

RunnerOutput finish(const Started& started) {
    RunnerOutput result;
    if (started.pid < 0)
        return result;
    std::string text;
    char buffer[4096];
    // Reads to end of file before waiting: a child blocked on a full pipe would never exit, and
    // waitpid would hang.
    for (ssize_t got; (got = ::read(started.output, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(started.output);
    int status = 0;
    ::waitpid(started.pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Splits at the first '=' only: "a=b=c" gives key "a" and value "b=c". Lines without one
        // are dropped.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            result.values[line.substr(0, equals)].push_back(line.substr(equals + 1));
    }
    if (result.exitCode == kSkipExit)
        result.skipped = result.first("skipped");
    return result;
}
} // namespace

RunnerOutput runRunner(const std::vector<std::string>& arguments,
                       const std::function<std::string()>& prepare,
                       const std::function<void()>& inspect) {
    return finish(start(arguments, prepare, inspect));
}

std::vector<RunnerOutput> runRunnersTogether(const std::vector<std::vector<std::string>>& runs) {
    std::vector<Started> started;
    for (const auto& arguments : runs)
        started.push_back(start(arguments, {}, {}));
    std::vector<RunnerOutput> outputs;
    for (const Started& one : started)
        outputs.push_back(finish(one));
    return outputs;
}

std::string dropRootPrivileges() {
    if (::geteuid() != 0)
        return {};
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        return std::string("cannot drop root privileges: ") + std::strerror(errno);
    return {};
}

} // namespace qm530::test
