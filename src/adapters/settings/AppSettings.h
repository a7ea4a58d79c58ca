#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qm530 {

// The one typed wrapper over the program's settings. They live under the
// organisation "Local AppWizard-Generated Applications" and the application
// "QM530" (on Linux: ~/.config/Local AppWizard-Generated Applications/QM530.conf).
// Nothing of the schedule itself is kept here.
class AppSettings final {
public:
    AppSettings();
    // For tests and tools: a settings file of their own.
    explicit AppSettings(const QString& fileName);

    static constexpr int kRecentFileCount = 4;
    QStringList recentFiles() const;
    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);

    // The folder of the schedule file last opened or saved (Files/LastFolder).
    QString lastFolder() const;
    void setLastFolder(const QString& folder);

    // The serial device that a port number stands for: port 1 ("COM1") is
    // Serial/Com1Device (default /dev/ttyS0), overridden by the environment
    // variable QM530_COM1; port numbers 5 and above ("\\.\TELNET") are
    // Serial/TelnetDevice (default /dev/ttyS4), overridden by QM530_TELNET.
    // Ports 2..4 are Serial/Com<N>Device, default /dev/ttyS<N-1>.
    QString serialDevicePath(int portNumber) const;
    void setSerialDevicePath(int portNumber, const QString& path);
    // The path kept in the settings, whatever the environment says.
    QString storedSerialDevicePath(int portNumber) const;
    // The environment variable that overrides a port's setting, when it is set.
    struct SerialDeviceOverride {
        QString variable; // "QM530_COM1"
        QString path;
    };
    std::optional<SerialDeviceOverride> serialDeviceOverride(int portNumber) const;
    // serialDevicePath() as a function, read at each call (the serial link's lookup).
    std::function<QString(int portNumber)> serialDevicePathLookup() const {
        return [this](int portNumber) { return serialDevicePath(portNumber); };
    }

    // The main window's size, place and maximised state as QWidget::saveGeometry
    // gives them (Window/Geometry); empty until the window first closed.
    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray& geometry);

    // Where device backups go (Device/BackupFolder); empty until one was made.
    QString backupFolder() const;
    void setBackupFolder(const QString& folder);

    // Whether Download reads the weekdays back (Device/VerifyAfterDownload, off).
    bool verifyAfterDownload() const;
    void setVerifyAfterDownload(bool verify);

    // Whether the list shows and takes 24-hour times, with no AM/PM column
    // (View/TwentyFourHourClock, off).
    bool twentyFourHourClock() const;
    void setTwentyFourHourClock(bool on);

    // The ODBC driver behind the schedule data source (Storage/OdbcDriver).
    QString odbcDriver() const;
    void setOdbcDriver(const QString& driver);

private:
    void writeRecentFiles(const QStringList& files);

    mutable QSettings m_settings;
};

} // namespace qm530
