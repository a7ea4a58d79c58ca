/*
 * Moves a progress bar by counting timer ticks; the exchange starts the timer.
 */
#include "core/exchange/ExchangeProgress.h"

namespace qm530 {

void ExchangeProgress::prepare() {
    m_ticks = 0;
    m_shell.setProgressRange(0, m_end);
    m_shell.setProgress(0);
}

void ExchangeProgress::tick() {
    ++m_ticks;
    // With an end of 55, tick 55 fills the bar and tick 56 stops the timer.
    if (m_ticks > m_end) {
        m_shell.stopTimer(kProgressTimer);
        m_shell.setProgress(m_end);
        return;
    }
    m_shell.setProgress(m_ticks);
}

// The bar stays still until the exchange starts the timer again.
void ExchangeProgress::rewind() {
    m_shell.stopTimer(kProgressTimer);
    m_shell.setProgress(0);
    m_ticks = 0;
}

void ExchangeProgress::showEnd() {
    m_shell.setProgress(m_end);
}

} // namespace qm530
