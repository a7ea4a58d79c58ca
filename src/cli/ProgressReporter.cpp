/*
 * Shows how far a transfer has come, one part at a time. Starting a part ends the one before,
 * advancing only raises its count, and finishing closes its line. On a terminal the bar is redrawn
 * over itself; elsewhere nothing is written until the part finishes.
 */
#include "cli/ProgressReporter.h"

#include <algorithm>

namespace qm530::cli {

namespace {
constexpr std::size_t kBarWidth = 30;
constexpr std::size_t kLabelWidth = 10;
} // namespace

std::string ProgressReporter::barLine(const std::string& label, const std::string& verb,
                                      std::size_t done, std::size_t total) {
    const std::size_t shown = std::min(done, total);
    // Rounded down, so the bar is full only at the last byte: 4321 of 8644 gives 4321 * 30 / 8644
    // = 14 signs. A part of no bytes shows a full bar and avoids a division by zero.
    const std::size_t filled = total == 0 ? kBarWidth : shown * kBarWidth / total;
    std::string line = label;
    line.resize(std::max(label.size(), kLabelWidth), ' ');
    line += " [" + std::string(filled, '#') + std::string(kBarWidth - filled, '-') + "] ";
    line += std::to_string(shown) + "/" + std::to_string(total) + " bytes " + verb;
    return line;
}

void ProgressReporter::begin(const std::string& label, const std::string& verb,
                             std::size_t totalBytes) {
    finish();
    m_running = true;
    m_label = label;
    m_verb = verb;
    m_total = totalBytes;
    m_done = 0;
    // Otherwise a part whose first line equals the last one drawn would not appear.
    m_drawn.clear();
    draw();
}

void ProgressReporter::advance(std::size_t bytesDone) {
    if (!m_running)
        return;
    // Never backwards: an early acknowledgement outruns the line-time estimate.
    m_done = std::max(m_done, std::min(bytesDone, m_total));
    draw();
}

void ProgressReporter::finish() {
    if (!m_running)
        return;
    m_running = false;
    if (m_terminal) {
        std::fputs("\n", m_out);
    } else {
        const std::string line = m_label + ": " + std::to_string(m_done) + " of " +
                                 std::to_string(m_total) + " bytes " + m_verb + "\n";
        std::fputs(line.c_str(), m_out);
    }
    std::fflush(m_out);
}

void ProgressReporter::draw() {
    if (!m_terminal)
        return;
    const std::string line = barLine(m_label, m_verb, m_done, m_total);
    if (line == m_drawn)
        return;
    m_drawn = line;
    // The return to the line's start needs no erasing: within a part the count only grows, so the
    // new line is never shorter.
    std::fputs(("\r" + line).c_str(), m_out);
    std::fflush(m_out);
}

} // namespace qm530::cli
