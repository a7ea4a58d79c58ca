#pragma once

#include "core/common/UserMessage.h"

namespace qm530 {

// Shown when the printer (or the PDF file chosen in the print dialog) refused the job.
inline UserMessage printJobFailedMessage() {
    return {"The print job could not be started. Check the printer, or the folder of the "
            "PDF file, and print again.",
            "", UserMessage::Icon::Warning};
}

} // namespace qm530
