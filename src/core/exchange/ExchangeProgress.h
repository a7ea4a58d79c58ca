#pragma once

#include "core/exchange/ExchangeShell.h"

namespace qm530 {

// The progress bar of an exchange: one step per progress tick up to its end,
// where the progress timer stops itself.
class ExchangeProgress final {
public:
    ExchangeProgress(ExchangeShell& shell, int end)
        : m_shell(shell)
        , m_end(end) {}

    void prepare(); // range 0..end, position 0
    void tick();    // one step; past the end the timer stops and the bar shows the end
    void rewind();  // stops the timer, position 0, ticks 0
    void showEnd(); // position at the end
    void resetTicks() { m_ticks = 0; }
    int ticks() const { return m_ticks; }

private:
    ExchangeShell& m_shell;
    int m_end = 0;
    int m_ticks = 0;
};

} // namespace qm530
