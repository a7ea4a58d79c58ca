#pragma once

#include "adapters/printer/PrintSchedule.h"
#include "core/overview/WeekMarks.h"
#include "core/print/PrintLayout.h"

#include <vector>

class QPrinter;

namespace qm530 {

// The week on paper: a landscape page with the week chart, its hour axis and a
// legend, then the pages of each layout given (a weekday's list each), upright,
// as the job "QM530 Week". The chart page names the file and is page 1; the
// lists' pages are numbered on from it through the whole job. The printer's own
// orientation is restored after the job, so the next Print prints as Print Setup
// left it. False when the job could not be started.
bool PrintWeek(QPrinter& printer, const WeekMarks& marks, Weekday shown, const QString& fileName,
               std::vector<PrintLayout> lists, const PrintClock& clock);

} // namespace qm530
