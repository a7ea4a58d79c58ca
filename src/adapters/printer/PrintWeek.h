#pragma once

#include "adapters/printer/PrintSchedule.h"
#include "core/overview/WeekMarks.h"
#include "core/print/PrintLayout.h"

#include <vector>

class QPrinter;

namespace qm530 {

// The week on paper: a landscape page with the week chart, its hour axis and a
// legend, then the pages of each layout given (a weekday's list each), upright,
// as the job "QM530 Week". The printer's own orientation is restored after the
// job, so the next Print prints as Print Setup left it. False when the job could
// not be started.
bool PrintWeek(QPrinter& printer, const WeekMarks& marks, Weekday shown,
               const std::vector<PrintLayout>& lists, const PrintClock& clock);

} // namespace qm530
