/*
 * Checks where a command's serial port comes from and which failures mention it. choosePort tries
 * the option, then QM530_COM1, then the settings, and remembers the origin for description.
 * withPortNamed later puts that description into a report. The environment variable belongs to the
 * whole process, so the order of the steps in the first test matters.
 */
#include "cli/PortChoice.h"
#include "adapters/settings/AppSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace qm530::cli {
namespace {

// Which port a run takes, and what it says it took.
TEST(PortChoiceTest, TheOptionWinsOverTheEnvironmentWhichWinsOverTheSettings) {
    // Declared before the settings and so destroyed after them, because their file lies in this
    // folder.
    QTemporaryDir folder;
    AppSettings settings(folder.filePath(u"qm530.conf"_s));
    settings.setSerialDevicePath(1, u"/dev/ttyUSB3"_s);
    ::unsetenv("QM530_COM1");

    // With the variable removed, a value inherited from the shell cannot win over the settings.
    const PortChoice fromSettings = choosePort(std::nullopt, settings);
    EXPECT_EQ(fromSettings.path, u"/dev/ttyUSB3"_s);
    EXPECT_EQ(fromSettings.description(), "on /dev/ttyUSB3, from the settings; use --port");

    ::setenv("QM530_COM1", "/dev/pts/9", 1);
    const PortChoice fromEnvironment = choosePort(std::nullopt, settings);
    EXPECT_EQ(fromEnvironment.path, u"/dev/pts/9"_s);
    EXPECT_EQ(fromEnvironment.description(), "on /dev/pts/9, from QM530_COM1; use --port");

    // The variable is still set, so the option beats both other sources; its description drops the
    // hint to use --port.
    const PortChoice fromOption = choosePort(std::string("/dev/ttyACM0"), settings);
    EXPECT_EQ(fromOption.path, u"/dev/ttyACM0"_s);
    EXPECT_EQ(fromOption.description(), "on /dev/ttyACM0, from --port");
    ::unsetenv("QM530_COM1");
}

// The description follows the reason after a blank, or stands alone when the reason is empty. File
// and usage failures keep their reason unchanged.
TEST(PortChoiceTest, OnlyPortAndDeviceFailuresNameThePort) {
    const PortChoice port{u"/dev/ttyS0"_s, PortChoice::Origin::Option, {}};
    struct Case {
        ExitStatus status;
        std::string reason;
        std::string expected;
    };
    const Case cases[] = {
        {ExitStatus::PortError, "/dev/ttyS0 does not exist.",
         "/dev/ttyS0 does not exist. (on /dev/ttyS0, from --port)"},
        {ExitStatus::DeviceError, "the line went away",
         "the line went away. (on /dev/ttyS0, from --port)"},
        {ExitStatus::DeviceError, "", "(on /dev/ttyS0, from --port)"},
        {ExitStatus::FileError, "week.mdb does not exist.", "week.mdb does not exist."},
        {ExitStatus::UsageError, "not confirmed.", "not confirmed."},
    };
    for (const Case& c : cases) {
        const CommandReport named =
            withPortNamed(CommandReport::failed(Failure{c.status, "Message", c.reason}), port);
        ASSERT_TRUE(named.failure);
        EXPECT_EQ(named.failure->reason, c.expected) << c.reason;
        EXPECT_EQ(named.failure->message, "Message");
    }
    // A report without a failure gains neither a failure nor a port entry in its JSON.
    CommandReport fine;
    fine.text = "done\n";
    EXPECT_FALSE(withPortNamed(fine, port).failure);
    EXPECT_FALSE(withPortNamed(fine, port).json.contains(u"port"_s));
}

} // namespace
} // namespace qm530::cli
