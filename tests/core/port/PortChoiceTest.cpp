/*
 * Checks the two helpers behind choosing a serial port. One sorts the candidates so that USB
 * adapters lead, and the other judges a configured path from facts handed to it, so no device has
 * to be present. The verdict and problem text it returns then go through a second function that
 * makes the hint shown to the user. A usable path has to leave both texts empty.
 */
#include "core/port/DevicePathHint.h"
#include "core/port/PortOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qm530;

namespace {

std::vector<std::string> pathsOf(const std::vector<PortCandidate>& ports) {
    std::vector<std::string> paths;
    for (const PortCandidate& port : ports)
        paths.push_back(port.path);
    return paths;
}

// Digits compare by value, so ttyUSB2 precedes ttyUSB10 although '1' sorts before '2' as text. The
// number 99999999999 does not fit in 32 bits and must still come last, neither wrapping nor
// failing. The USB flag outranks the path, which puts rfcomm0 behind all the ttyUSB entries.
TEST(PortOrder, UsbAdaptersFirstThenByPathWithNumbersAsNumbers) {
    std::vector<PortCandidate> ports{
        {"/dev/ttyS10", "", false},          {"/dev/ttyUSB1", "FT232R", true},
        {"/dev/ttyS2", "16550A", false},     {"/dev/ttyACM0", "CDC", true},
        {"/dev/ttyUSB10", "CP2102", true},   {"/dev/ttyUSB2", "PL2303", true},
        {"/dev/ttyS0", "16550A", false},     {"/dev/rfcomm0", "", false},
        {"/dev/ttyS99999999999", "", false},
    };
    orderPortsForChoice(ports);
    EXPECT_EQ(pathsOf(ports),
              (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyUSB1", "/dev/ttyUSB2",
                                        "/dev/ttyUSB10", "/dev/rfcomm0", "/dev/ttyS0", "/dev/ttyS2",
                                        "/dev/ttyS10", "/dev/ttyS99999999999"}));
    EXPECT_EQ(ports[1].description, "FT232R"); // entries move whole
}

struct HintCase {
    const char* name;
    std::string path;
    DevicePathFacts facts;
    DevicePathVerdict verdict;
    const char* says; // a part of the hint; empty: no hint at all
};

const HintCase kHintCases[] = {
    {"FoundPort", "/dev/ttyUSB0", {true, true, false, true}, DevicePathVerdict::Usable, ""},
    {"SimulatorPty", "/dev/pts/7", {true, true, true, false}, DevicePathVerdict::Usable, ""},
    {"Unplugged",
     "/dev/ttyUSB0",
     {false, false, false, false},
     DevicePathVerdict::Missing,
     "/dev/ttyUSB0 does not exist"},
    {"Empty", "", {}, DevicePathVerdict::Missing, "No serial device is set."},
    // /dev/ttyS0 is there on every PC, also without a serial port behind it.
    {"NodeWithoutPort",
     "/dev/ttyS0",
     {true, true, false, false},
     DevicePathVerdict::NoPort,
     "/dev/ttyS0 exists, but the system finds no serial port behind it."},
    {"PlainFile",
     "/home/ann/port",
     {true, false, false, false},
     DevicePathVerdict::NotADevice,
     "/home/ann/port is not a serial device."},
};

class DevicePathHint : public testing::TestWithParam<HintCase> {};

TEST_P(DevicePathHint, SaysWhatIsWrongAndWhereToChoose) {
    const HintCase& c = GetParam();
    const DevicePathAdvice advice = adviseDevicePath(c.path, c.facts);
    EXPECT_EQ(advice.verdict, c.verdict);
    const std::string hint = portChoiceHint(advice);
    // The hint has to be exactly empty here, since searching for an empty text would succeed in
    // any hint.
    if (std::string(c.says).empty()) {
        EXPECT_EQ(advice.problem, "");
        EXPECT_EQ(hint, "");
    } else {
        EXPECT_NE(advice.problem.find(c.says), std::string::npos) << advice.problem;
        // Searching backwards from position 0 can match only at the start, so this demands that
        // the hint opens with the problem text. The menu advice comes after it.
        EXPECT_EQ(hint.rfind(advice.problem, 0), 0u) << hint;
        EXPECT_NE(hint.find("Port... in the Baudrate menu"), std::string::npos) << hint;
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Paths, DevicePathHint, testing::ValuesIn(kHintCases),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
