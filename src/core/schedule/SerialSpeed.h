#pragma once

namespace qm530 {

// The "Baudrate" menu's choice, kept in memory only: 19200 at start.
class SerialSpeed final {
public:
    enum class Choice { Baud9600 = 1, Baud19200 = 2 };

    Choice choice() const { return m_choice; }
    int baudRate() const { return m_choice == Choice::Baud9600 ? 9600 : 19200; }
    void choose(Choice choice) { m_choice = choice; }

private:
    Choice m_choice = Choice::Baud19200;
};

} // namespace qm530
