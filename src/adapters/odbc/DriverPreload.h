#pragma once

#include <string>
#include <thread>

namespace qm530 {

// Loads the ODBC driver's library on a thread of its own while the program
// starts, so that the first connection (which the first week waits for)
// finds it loaded and linked, and keeps it loaded for the run: the driver
// manager would otherwise unload and load it again whenever the file in use
// changes. A driver whose library the installer does not name by a full path
// is left to the driver manager alone.
class DriverPreload final {
public:
    explicit DriverPreload(const std::string& driver);
    ~DriverPreload();
    DriverPreload(const DriverPreload&) = delete;
    DriverPreload& operator=(const DriverPreload&) = delete;

    // Waits for the load; true when the library is loaded.
    bool loaded();

private:
    std::thread m_thread;
    void* m_handle = nullptr;
};

} // namespace qm530
