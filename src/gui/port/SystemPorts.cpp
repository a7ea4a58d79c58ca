/*
 * Lists the machine's serial ports through Qt and checks a device path against the file system and
 * such a list. devicePathHint joins the two: it scans afresh on each call, gathers the facts about
 * the path and turns the resulting advice into text, so a port plugged in between two calls can
 * change the hint.
 */
#include "gui/port/SystemPorts.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {
// Adapters that report a USB vendor, and the names the USB serial drivers give.
bool isUsbAdapter(const QSerialPortInfo& info) {
    return info.hasVendorIdentifier() || info.portName().startsWith(u"ttyUSB"_s) ||
           info.portName().startsWith(u"ttyACM"_s);
}

// Unix 98 pty slaves have the majors 136..143.
bool isPseudoTerminalDevice(const struct stat& status) {
    constexpr unsigned kFirstPtySlaveMajor = 136, kLastPtySlaveMajor = 143;
    // st_rdev is the device the node stands for; st_dev would be the file system that holds the
    // node.
    const unsigned majorNumber = major(status.st_rdev);
    return majorNumber >= kFirstPtySlaveMajor && majorNumber <= kLastPtySlaveMajor;
}
} // namespace

std::vector<PortCandidate> scanSerialPorts() {
    std::vector<PortCandidate> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        QString description = info.description();
        // The manufacturer is added only where the description lacks it: "Adapter" from "Maker"
        // becomes "Adapter (Maker)", and an empty description becomes "Maker".
        if (!info.manufacturer().isEmpty() && !description.contains(info.manufacturer()))
            description = description.isEmpty()
                              ? info.manufacturer()
                              : u"%1 (%2)"_s.arg(description, info.manufacturer());
        ports.push_back(
            {info.systemLocation().toStdString(), description.toStdString(), isUsbAdapter(info)});
    }
    return ports;
}

DevicePathFacts devicePathFacts(const QString& path, const std::vector<PortCandidate>& scanned) {
    DevicePathFacts facts;
    // Follow links: /dev/serial/by-id/... names the adapter's node.
    const QString target = QFileInfo(path).canonicalFilePath();
    struct stat status {};
    // An empty path or a failed stat returns the facts as constructed, so the scanned list is not
    // consulted for a missing node.
    if (path.isEmpty() || ::stat(path.toLocal8Bit().constData(), &status) != 0)
        return facts;
    facts.exists = true;
    facts.characterDevice = S_ISCHR(status.st_mode);
    // The major number is meaningful only for a device node, hence the character device test
    // first.
    facts.pseudoTerminal = facts.characterDevice && isPseudoTerminalDevice(status);
    facts.foundByScan = std::any_of(scanned.begin(), scanned.end(), [&](const PortCandidate& port) {
        const QString scannedPath = QString::fromStdString(port.path);
        // Either the path as typed or its link target may match; canonicalFilePath is empty when
        // it cannot resolve the path, and an empty target must match nothing.
        return scannedPath == path || (!target.isEmpty() && scannedPath == target);
    });
    return facts;
}

QString devicePathHint(const QString& path) {
    return QString::fromStdString(portChoiceHint(
        adviseDevicePath(path.toStdString(), devicePathFacts(path, scanSerialPorts()))));
}

} // namespace qm530
