#pragma once

namespace qm530 {

// Why a weekday asked for in an upload was not read.
enum class ReadFailure {
    Damaged,    // its image arrived damaged or cut short ("Line Error")
    NoReply,    // the device did not answer in time ("Communication error")
    LineLost,   // the port closed under the request
    PortClosed, // the port never opened ("Serial Port Open Fail")
    NotReached, // the upload ended before the weekday's turn
    Cancelled,  // the user cancelled the upload before the weekday was read
};

// The reason in words, to follow "Tuesday could not be read back: ".
constexpr const char* readFailureText(ReadFailure failure) {
    switch (failure) {
    case ReadFailure::Damaged:
        return "its image arrived damaged or cut short (Line Error)";
    case ReadFailure::NoReply:
        return "the device did not answer (Communication error)";
    case ReadFailure::LineLost:
        return "the line went away";
    case ReadFailure::PortClosed:
        return "the port did not open (Serial Port Open Fail)";
    case ReadFailure::NotReached:
        return "the read-back ended before its turn";
    case ReadFailure::Cancelled:
        return "the read-back was cancelled";
    }
    return "";
}

} // namespace qm530
