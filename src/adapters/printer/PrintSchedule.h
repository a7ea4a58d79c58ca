#pragma once

#include "core/print/PrintLayout.h"

#include <QFont>

#include <functional>

class QPainter;
class QPrinter;

namespace qm530 {

using PrintClock = std::function<PrintTimestamp()>;

// The local time now, broken down.
PrintTimestamp currentLocalTime();

// The fixed-pitch font for the printout, as large as fits (up to 10 pt): lines
// of widestLine characters from x = 50 and lineCount lines from y = 150, in the
// printer's dots, on the printer's current paper.
QFont printFont(QPrinter& printer, std::size_t widestLine, int lineCount);

// Prints every page of the layout as the job "QM530 Schedule" on a printer that
// is set up already; the clock is read once per page. Line k of a page is drawn
// at x = 50, y = 150 + k x line height, in the printer's dots. Returns false
// when the job could not be started (nothing was printed).
// The layout's pages on a painter that is active on the printer, from the
// current page on (a new page between pages, none before the first).
void drawLayoutPages(QPrinter& printer, QPainter& painter, const PrintLayout& layout,
                     const PrintClock& clock);

bool PrintSchedule(QPrinter& printer, const PrintLayout& layout, const PrintClock& clock);

} // namespace qm530
