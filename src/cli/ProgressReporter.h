#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace qm530::cli {

// Progress of a transfer on standard error: a bar redrawn in place on a
// terminal, otherwise one line per weekday once it is done (a log stays
// readable).
class ProgressReporter final {
public:
    ProgressReporter(std::FILE* out, bool terminal)
        : m_out(out)
        , m_terminal(terminal) {}
    ~ProgressReporter() { finish(); }
    ProgressReporter(const ProgressReporter&) = delete;
    ProgressReporter& operator=(const ProgressReporter&) = delete;

    // A new part starts ("Monday", "sent"); the part before is finished.
    void begin(const std::string& label, const std::string& verb, std::size_t totalBytes);
    void advance(std::size_t bytesDone);
    // Ends the current part's line; nothing when none runs.
    void finish();

    // The line a part shows, "Monday     [######------]  4321/8644 bytes sent".
    static std::string barLine(const std::string& label, const std::string& verb, std::size_t done,
                               std::size_t total);

private:
    void draw();

    std::FILE* m_out = nullptr;
    bool m_terminal = false;
    bool m_running = false;
    std::string m_label;
    std::string m_verb;
    std::size_t m_total = 0;
    std::size_t m_done = 0;
    std::string m_drawn;
};

} // namespace qm530::cli
