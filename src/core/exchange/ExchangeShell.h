#pragma once

#include "core/common/UserMessage.h"
#include "core/schedule/Weekday.h"

#include <cstdint>
#include <span>
#include <string>

namespace qm530 {

// The check boxes of the Download and Upload dialogs (Upload has no AllClear).
enum class DeviceBox {
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
    Sunday,
    Weekly,
    AllClear
};
inline constexpr int kDeviceBoxCount = 9;

DeviceBox boxOf(Weekday day);

// What a box shows: its normal/checked/hover set, the check mark alone, or the
// transfer mark alone.
enum class BoxPicture { NormalDownHover, CheckMarkOnly, TransferMark };

enum class DialogResult { OK, Cancel };

// Timer ids of the exchanges.
inline constexpr int kResponseTimer = 1;  // 1000 ms
inline constexpr int kProgressTimer = 2;  // 100 ms, 800 ms for an ALL Clear run
inline constexpr int kCountdownTimer = 3; // 1000 ms, Upload's cancel countdown
inline constexpr int kResponseInterval = 1000;
inline constexpr int kProgressInterval = 100;
inline constexpr int kAllClearProgressInterval = 800;
inline constexpr int kCountdownInterval = 1000;

// What an exchange does to its dialog and port. The dialog implements it; the
// exchange calls it from the dialog's own event handlers, on one thread.
class ExchangeShell {
public:
    virtual ~ExchangeShell() = default;

    // Hands bytes to the serial port in one write.
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    // Starts a repeating timer, or restarts it with the new interval when it runs.
    virtual void startTimer(int id, int milliseconds) = 0;
    virtual void stopTimer(int id) = 0;
    virtual void setProgressRange(int minimum, int maximum) = 0;
    virtual void setProgress(int position) = 0;
    virtual void setBoxPicture(DeviceBox box, BoxPicture picture) = 0;
    virtual void setBoxChecked(DeviceBox box, bool checked) = 0;
    virtual void setBoxesEnabled(bool enabled) = 0;
    // Modal: returns when the user has closed the message.
    virtual void showMessage(const UserMessage& message) = 0;
    // Ends the modal dialog; the exchange does nothing more afterwards.
    virtual void endDialog(DialogResult result) = 0;
};

// Upload's dialog also has the cancel countdown label.
class UploadShell : public ExchangeShell {
public:
    virtual void setCountdownVisible(bool visible) = 0;
    virtual void setCountdownText(const std::string& text) = 0;
};

} // namespace qm530
