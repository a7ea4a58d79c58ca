/*
 * Settles which serial device a run uses and names it in the reports of runs that fail on it. A
 * requested path wins over the environment override, and that over the stored setting. The origin
 * kept beside the path later decides how the hint is worded.
 */
#include "cli/PortChoice.h"

#include "adapters/settings/AppSettings.h"
#include "cli/TextConversions.h"

#include <QFileInfo>

namespace qm530::cli {

using namespace Qt::Literals::StringLiterals;

std::string PortChoice::description() const {
    const std::string on = "on " + toPath(path) + ", from ";
    switch (origin) {
    case Origin::Option:
        return on + "--port";
    case Origin::Environment:
        return on + variable.toStdString() + "; use --port";
    case Origin::Settings:
        break;
    }
    return on + "the settings; use --port";
}

PortChoice choosePort(const std::optional<std::string>& requested, const AppSettings& settings) {
    // A relative --port is a path from the working folder, as any file argument
    // is; the serial port would otherwise look it up under /dev.
    if (requested)
        return {QFileInfo(fromPath(*requested)).absoluteFilePath(), PortChoice::Origin::Option, {}};
    if (const auto override = settings.serialDeviceOverride(1))
        return {override->path, PortChoice::Origin::Environment, override->variable};
    return {settings.storedSerialDevicePath(1), PortChoice::Origin::Settings, {}};
}

CommandReport withPortNamed(CommandReport report, const PortChoice& port) {
    if (!report.failure)
        return report;
    Failure& failure = *report.failure;
    if (failure.status != ExitStatus::PortError && failure.status != ExitStatus::DeviceError)
        return report;
    std::string& reason = failure.reason;
    // The port note follows as a sentence of its own: "no answer" becomes "no answer. (on
    // /dev/ttyS0, from --port)", while an empty reason becomes the bracketed note alone, without a
    // leading space.
    if (!reason.empty() && reason.back() != '.')
        reason += '.';
    reason += (reason.empty() ? "" : " ") + std::string("(") + port.description() + ")";
    // A report that already carries its port, as send's does when verifying fails, keeps that
    // value.
    if (!report.json.contains(u"port"_s))
        report.json.insert(u"port"_s, port.path);
    return report;
}

} // namespace qm530::cli
