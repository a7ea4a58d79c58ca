#pragma once

#include "core/schedule/Weekday.h"

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace qm530 {

class AppSettings;
class FileChooser;
class MessageBoxes;
struct ScheduleState;

// The commands that talk to the device: Time setting, Download (with its
// read-back), Upload and the device backup. They open their dialogs over the
// week of the schedule controller, which records the changes.
class DeviceCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceCommands)

public:
    // What the commands need of the controller that owns the week.
    struct Hooks {
        // Runs an action that may change the week, as one step of the history.
        std::function<void(const QString& what, const std::function<void()>& action)> recordChange;
        // The list shows the current weekday's table again.
        std::function<void()> reloadShownWeekday;
        // Where a backup folder is chosen (the file dialogs tests answer).
        std::function<FileChooser&()> fileChooser;
    };

    DeviceCommands(ScheduleState& state, AppSettings& settings, MessageBoxes& messages, Hooks hooks,
                   QWidget* dialogParent);

    void timeSetting();
    // Sends the ticked weekdays; with Verify on, reads them back and compares.
    void download();
    // Reads the ticked weekdays into the week.
    void upload();
    // All seven weekdays of the device into a new file; the week here stays.
    void backUpDevice();

Q_SIGNALS:
    // A short word for the status bar (what was sent, a port hint, a verdict).
    void statusMessage(const QString& text);

private:
    // A port setting that names no serial port says so.
    void hintAtThePort();
    void verifyDownload(const std::vector<Weekday>& sent);

    ScheduleState& m_state;
    AppSettings& m_settings;
    MessageBoxes& m_messages;
    Hooks m_hooks;
    QWidget* m_dialogParent = nullptr;
};

} // namespace qm530
