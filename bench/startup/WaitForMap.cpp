// Starts a program and prints the milliseconds from the start until its first
// top-level window is mapped on the X display, then ends the program.
// With --ready it waits further, until the program is ready to use: the
// window's title holds TITLE (when given) and the program has gone idle, its
// threads all asleep and using no processor time for kQuietMs. The moment it
// last ran counts as ready (the first week opened and painted). It then
// prints both figures and the program's resident memory once idle:
//   MAPPED_MS READY_MS RSS_KB
// Usage: wait-for-map [--ready[=TITLE]] TIMEOUT_MS PROGRAM [ARGUMENTS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

namespace {

constexpr double kQuietMs = 60;
// Processor time below this per sample is housekeeping, not start-up work.
constexpr long long kIdleNanosecondsPerSample = 30'000;

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The processor time of all the program's threads, and whether all of them sleep.
struct Activity {
    long long cpuNanoseconds = 0;
    bool asleep = true;
};

Activity activityOf(pid_t pid) {
    Activity activity;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = ::opendir(tasks.c_str());
    if (folder == nullptr)
        return {0, false};
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = tasks + "/" + entry->d_name;
        std::ifstream schedule(task + "/schedstat");
        long long onCpu = 0;
        schedule >> onCpu;
        activity.cpuNanoseconds += onCpu;
        std::ifstream stat(task + "/stat");
        std::string line;
        std::getline(stat, line);
        // The state follows the command name in parentheses.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'S')
            activity.asleep = false;
    }
    ::closedir(folder);
    return activity;
}

std::string windowTitle(Display* display, Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &items,
                           &after, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<const char*>(data), items);
        XFree(data);
    }
    return title;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    bool ready = false;
    std::optional<std::string> title;
    if (argc > 1 && std::strncmp(argv[1], "--ready", 7) == 0) {
        ready = true;
        if (argv[1][7] == '=')
            title = std::string(argv[1] + 8);
        first = 2;
    }
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: %s [--ready[=TITLE]] TIMEOUT_MS PROGRAM [ARGUMENTS...]\n",
                     argv[0]);
        return 2;
    }
    const long timeoutMs = std::strtol(argv[first], nullptr, 10);
    // A freshly started X server may take a moment to accept connections.
    Display* display = XOpenDisplay(nullptr);
    for (int attempt = 0; display == nullptr && attempt < 40; ++attempt) {
        usleep(50000);
        display = XOpenDisplay(nullptr);
    }
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    // Without a window manager a top-level window is a child of the root window.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first + 1], argv + first + 1);
        std::perror(argv[first + 1]);
        _exit(127);
    }
    const auto elapsedMs = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    Window window = None;
    double mappedMs = -1;
    bool titleMayHaveChanged = false;
    bool watching = false; // the title is right: wait for the program to go idle
    double lastActiveMs = 0;
    long long lastCpu = 0;
    int status = 1;
    while (status != 0 && elapsedMs() < static_cast<double>(timeoutMs)) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (window == None && event.type == MapNotify && !event.xmap.override_redirect) {
                mappedMs = elapsedMs();
                window = event.xmap.window;
                XSelectInput(display, window, PropertyChangeMask);
                titleMayHaveChanged = true;
            } else if (event.type == PropertyNotify && event.xproperty.window == window) {
                titleMayHaveChanged = true;
            }
        }
        if (window != None && !ready) {
            std::printf("%.1f\n", mappedMs);
            status = 0;
            break;
        }
        if (window != None && !watching && titleMayHaveChanged) {
            titleMayHaveChanged = false;
            if (!title || windowTitle(display, window).find(*title) != std::string::npos) {
                watching = true;
                lastActiveMs = elapsedMs();
                lastCpu = activityOf(child).cpuNanoseconds;
            }
        }
        if (watching) {
            const Activity now = activityOf(child);
            if (!now.asleep || now.cpuNanoseconds - lastCpu > kIdleNanosecondsPerSample)
                lastActiveMs = elapsedMs();
            lastCpu = now.cpuNanoseconds;
            if (elapsedMs() - lastActiveMs >= kQuietMs) {
                std::printf("%.1f %.1f %ld\n", mappedMs, lastActiveMs, residentKilobytes(child));
                status = 0;
                break;
            }
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "%s ended before it was %s\n", argv[first + 1],
                         ready ? "ready" : "mapped");
            return 1;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 1);
    }
    if (status != 0)
        std::fprintf(stderr, "not %s within %ld ms\n", ready ? "ready" : "mapped", timeoutMs);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return status;
}
