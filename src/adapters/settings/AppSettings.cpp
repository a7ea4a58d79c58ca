/*
 * Keeps the program's settings as keys of one QSettings object. Nothing is cached here: getters
 * ask QSettings and supply the default for a missing key, and setters store under the same key, so
 * a key's text must change in both places and values under the old key are then no longer found. A
 * serial device path is looked up in layers: environment variable, stored value, built-in default.
 */
#include "adapters/settings/AppSettings.h"

#include <QByteArray>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// Every number from 5 up shares one key, so setting port 5 also sets port 9.
QString portKey(int portNumber) {
    if (portNumber >= 5)
        return u"Serial/TelnetDevice"_s;
    return u"Serial/Com%1Device"_s.arg(portNumber);
}

QString defaultPortPath(int portNumber) {
    if (portNumber >= 5)
        return u"/dev/ttyS4"_s;
    // Ports count from 1 and ttyS devices from 0: port 1 is /dev/ttyS0 and port 4 is /dev/ttyS3.
    return u"/dev/ttyS%1"_s.arg(portNumber - 1);
}

const char* portEnvironmentVariable(int portNumber) {
    if (portNumber >= 5)
        return "QM530_TELNET";
    // Null means that no variable can override the port, as for ports 2 to 4.
    return portNumber == 1 ? "QM530_COM1" : nullptr;
}

} // namespace

AppSettings::AppSettings()
    : m_settings(u"Local AppWizard-Generated Applications"_s, u"QM530"_s) {}

AppSettings::AppSettings(const QString& fileName)
    : m_settings(fileName, QSettings::IniFormat) {}

QStringList AppSettings::recentFiles() const {
    QStringList files;
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString path = m_settings.value(u"Recent File List/File%1"_s.arg(i)).toString();
        // Gaps are skipped, so a stored File1 and File3 come back as two neighbouring entries.
        if (!path.isEmpty())
            files.append(path);
    }
    return files;
}

void AppSettings::addRecentFile(const QString& path) {
    QStringList files = recentFiles();
    // Removing the path first moves a known file to the front instead of listing it twice. The
    // match is by exact text.
    files.removeAll(path);
    files.prepend(path);
    writeRecentFiles(files);
}

void AppSettings::removeRecentFile(const QString& path) {
    QStringList files = recentFiles();
    files.removeAll(path);
    writeRecentFiles(files);
}

QString AppSettings::lastFolder() const {
    return m_settings.value(u"Files/LastFolder"_s).toString();
}

void AppSettings::setLastFolder(const QString& folder) {
    m_settings.setValue(u"Files/LastFolder"_s, folder);
}

void AppSettings::writeRecentFiles(const QStringList& files) {
    // Visits every slot: paths beyond the limit are dropped, and slots past the end of a shorter
    // list are removed so that old entries do not reappear.
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString key = u"Recent File List/File%1"_s.arg(i);
        if (i <= files.size())
            m_settings.setValue(key, files.at(i - 1));
        else
            m_settings.remove(key);
    }
}

QString AppSettings::serialDevicePath(int portNumber) const {
    if (const auto environment = serialDeviceOverride(portNumber))
        return environment->path;
    return storedSerialDevicePath(portNumber);
}

QString AppSettings::storedSerialDevicePath(int portNumber) const {
    return m_settings.value(portKey(portNumber), defaultPortPath(portNumber)).toString();
}

std::optional<AppSettings::SerialDeviceOverride>
AppSettings::serialDeviceOverride(int portNumber) const {
    const char* variable = portEnvironmentVariable(portNumber);
    if (!variable)
        return std::nullopt;
    const QByteArray fromEnvironment = qgetenv(variable);
    // A variable that is unset and one that is set to nothing both count as no override.
    if (fromEnvironment.isEmpty())
        return std::nullopt;
    return SerialDeviceOverride{QString::fromLatin1(variable),
                                QString::fromLocal8Bit(fromEnvironment)};
}

void AppSettings::setSerialDevicePath(int portNumber, const QString& path) {
    // Changes only the stored value; while an override is set, serialDevicePath still returns the
    // override.
    m_settings.setValue(portKey(portNumber), path);
}

QByteArray AppSettings::windowGeometry() const {
    return m_settings.value(u"Window/Geometry"_s).toByteArray();
}

void AppSettings::setWindowGeometry(const QByteArray& geometry) {
    m_settings.setValue(u"Window/Geometry"_s, geometry);
}

QString AppSettings::backupFolder() const {
    return m_settings.value(u"Device/BackupFolder"_s).toString();
}

void AppSettings::setBackupFolder(const QString& folder) {
    m_settings.setValue(u"Device/BackupFolder"_s, folder);
}

bool AppSettings::verifyAfterDownload() const {
    return m_settings.value(u"Device/VerifyAfterDownload"_s, false).toBool();
}

void AppSettings::setVerifyAfterDownload(bool verify) {
    m_settings.setValue(u"Device/VerifyAfterDownload"_s, verify);
}

bool AppSettings::twentyFourHourClock() const {
    return m_settings.value(u"View/TwentyFourHourClock"_s, false).toBool();
}

void AppSettings::setTwentyFourHourClock(bool on) {
    m_settings.setValue(u"View/TwentyFourHourClock"_s, on);
}

QString AppSettings::odbcDriver() const {
    // The default applies only to a missing key; a stored name is returned unchecked.
    return m_settings.value(u"Storage/OdbcDriver"_s, u"SQLite3"_s).toString();
}

void AppSettings::setOdbcDriver(const QString& driver) {
    m_settings.setValue(u"Storage/OdbcDriver"_s, driver);
}

} // namespace qm530
