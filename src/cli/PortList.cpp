/*
 * Lists the serial ports Qt finds, as text for people and as JSON for scripts. The ports are first
 * gathered as plain candidates, because the shared ordering works on those, and one pass over the
 * ordered list then fills both outputs, so they agree in order and content.
 */
#include "cli/PortList.h"

#include "cli/TextConversions.h"
#include "core/port/PortOrder.h"

#include <QSerialPortInfo>

namespace qm530::cli {

using namespace Qt::Literals::StringLiterals;

CommandReport listPorts(const QString& defaultPort) {
    // In the window's order: USB adapters first, then by path.
    std::vector<PortCandidate> found;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        QStringList details;
        for (const QString& detail : {port.description(), port.manufacturer()}) {
            if (!detail.isEmpty())
                details.append(detail);
        }
        // Having a vendor identifier is what makes a port count as USB, both for the order and for
        // the "usb" field.
        found.push_back({toPath(port.systemLocation()), details.join(u", "_s).toStdString(),
                         port.hasVendorIdentifier()});
    }
    orderPortsForChoice(found);

    CommandReport report;
    QJsonArray ports;
    QString lines;
    for (const PortCandidate& port : found) {
        const QString path = fromPath(port.path);
        const QString description = fromUtf8(port.description);
        ports.append(
            QJsonObject{{u"path"_s, path}, {u"description"_s, description}, {u"usb"_s, port.usb}});
        QString line = path;
        if (!description.isEmpty())
            line += u"  ("_s + description + u")"_s;
        // The paths are compared as text, so a default that reaches the same device through a
        // symbolic link gets no mark.
        if (path == defaultPort)
            line += u"  [default]"_s;
        lines += line + u'\n';
    }
    if (ports.isEmpty())
        lines += u"No serial ports found.\n"_s;
    lines += u"qm530ctl uses %1 unless --port names another (set by the program's settings or "
             u"$QM530_COM1).\n"_s.arg(defaultPort);
    report.text = lines.toStdString();
    report.json = {{u"ports"_s, ports}, {u"default"_s, defaultPort}};
    return report;
}

} // namespace qm530::cli
