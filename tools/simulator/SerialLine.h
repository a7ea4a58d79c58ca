#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>

namespace qm530::simulator {

// The simulator's end of the line: the master of a new pty pair, or a tty it
// was given. Non-blocking. A pty's far end comes and goes with the program's
// port: while nobody has it open, poll() reports POLLHUP and reads find nothing.
class SerialLine final {
public:
    // A new pty pair; path() is the device the program opens.
    static std::variant<std::unique_ptr<SerialLine>, std::string> openPty();
    static std::variant<std::unique_ptr<SerialLine>, std::string>
    openDevice(const std::string& path, int baud);
    ~SerialLine();
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    int fd() const { return m_fd; }
    bool isPty() const { return m_isPty; }
    const std::string& path() const { return m_path; }
    // Bytes read; 0 when nothing is there; -1 when the line is gone.
    long read(std::span<std::uint8_t> buffer);
    // Bytes taken (maybe fewer than given); -1 when the line is gone.
    long write(std::span<const std::uint8_t> bytes);
    // Closes our end: on a pty the program sees a hang-up.
    void hangUp();

private:
    SerialLine(int fd, bool isPty, std::string path);
    int m_fd = -1;
    bool m_isPty = false;
    std::string m_path;
};

} // namespace qm530::simulator
