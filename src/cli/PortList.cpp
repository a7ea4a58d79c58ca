#include "PortList.h"

#include <QSerialPortInfo>

namespace qm530::cli {

using namespace Qt::Literals::StringLiterals;

CommandReport listPorts(const QString& defaultPort) {
    CommandReport report;
    QJsonArray ports;
    QString lines;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        ports.append(QJsonObject{{u"name"_s, port.portName()},
                                 {u"path"_s, port.systemLocation()},
                                 {u"description"_s, port.description()},
                                 {u"manufacturer"_s, port.manufacturer()}});
        QString line = port.systemLocation();
        QStringList details;
        for (const QString& detail : {port.description(), port.manufacturer()}) {
            if (!detail.isEmpty())
                details.append(detail);
        }
        if (!details.isEmpty())
            line += u"  ("_s + details.join(u", "_s) + u")"_s;
        if (port.systemLocation() == defaultPort)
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
