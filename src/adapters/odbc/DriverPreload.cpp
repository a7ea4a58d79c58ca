#include "adapters/odbc/DriverPreload.h"

#include <dlfcn.h>
#include <odbcinst.h>
#include <unistd.h>

#include <array>

namespace qm530 {

namespace {
// The library file that odbcinst.ini names for the driver, or empty. A bare
// name is looked for where the driver manager looks: in the "odbc" folder
// beside its own library.
std::string driverLibrary(const std::string& driver) {
    std::array<char, 1024> named{};
    const int length = SQLGetPrivateProfileString(driver.c_str(), "Driver", "", named.data(),
                                                  static_cast<int>(named.size()), "odbcinst.ini");
    if (length <= 0 || named[0] == '\0')
        return {};
    const std::string library(named.data());
    if (library.front() == '/')
        return library;
    Dl_info manager{};
    void* const anyFunction = ::dlsym(RTLD_DEFAULT, "SQLAllocHandle");
    if (anyFunction == nullptr || ::dladdr(anyFunction, &manager) == 0 ||
        manager.dli_fname == nullptr)
        return {};
    const std::string managerFile(manager.dli_fname);
    const std::string candidate =
        managerFile.substr(0, managerFile.rfind('/') + 1) + "odbc/" + library;
    return ::access(candidate.c_str(), R_OK) == 0 ? candidate : std::string();
}
} // namespace

DriverPreload::DriverPreload(const std::string& driver) {
    // Read here: the installer's reader is not called from two threads at once.
    const std::string library = driverLibrary(driver);
    if (library.empty())
        return;
    m_thread = std::thread([this, library] { m_handle = ::dlopen(library.c_str(), RTLD_NOW); });
}

bool DriverPreload::loaded() {
    if (m_thread.joinable())
        m_thread.join();
    return m_handle != nullptr;
}

DriverPreload::~DriverPreload() {
    if (loaded())
        ::dlclose(m_handle);
}

} // namespace qm530
