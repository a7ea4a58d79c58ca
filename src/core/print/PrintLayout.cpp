/*
 * Builds the pages of one weekday's printout from the list rows. page puts the heading lines
 * before its share of events, and widestLine measures text from the same line builders, so the two
 * agree on widths. The rows are held by reference and read at each call, so the list has to
 * outlive the layout. The file name and first page number affect both calls and belong before
 * them.
 */
#include "core/print/PrintLayout.h"

#include <algorithm>

namespace qm530 {

namespace {
const std::string kDatePrefix = std::string(77, ' ') + "DATE :  ";
} // namespace

PrintLayout::PrintLayout(const ListRows& rows, Weekday day, int count)
    : m_rows(rows)
    , m_day(day)
    , m_count(std::max(count, 0)) {}

int PrintLayout::pageCount() const {
    // An empty weekday still gets one page with its headings; 60 events give 60 / 55 + 1 = 2.
    return m_count / kEventsPerPage + 1;
}

std::vector<std::string> PrintLayout::page(int pageIndex, const PrintTimestamp& now) const {
    // An unnamed file leaves an empty line here instead of dropping it, so the heading keeps the
    // eight lines that kLinesPerFullPage counts.
    std::vector<std::string> lines{dateLine(now, m_firstPageNumber + pageIndex),
                                   "",
                                   weekdayHeading(m_day),
                                   m_fileName.empty() ? std::string() : fileLine(m_fileName),
                                   "",
                                   columnHeading(),
                                   equalsRule(),
                                   ""};
    const int first = pageIndex * kEventsPerPage;
    // With 60 events, page 1 covers rows 55 to 59. The list size is a limit too, because the count
    // is handed in separately and may be larger.
    const int last = std::min({first + kEventsPerPage, m_count, m_rows.size()});
    for (int r = first; r < last; ++r) {
        const int place = r - first;
        // The rule goes in before places 5, 10 and so on up to 50, so none opens the page or
        // follows its last event.
        if (place != 0 && place % 5 == 0)
            lines.push_back(dashRule());
        lines.push_back(eventLine(m_rows.row(r)));
    }
    return lines;
}

std::size_t PrintLayout::widestLine() const {
    // The widest date line: every number at its widest.
    std::size_t widest =
        dateLine({9999, 12, 31, 23, 59, 59}, m_firstPageNumber + pageCount() - 1).size();
    // Wednesday's heading is measured whatever day is printed, so the result does not vary with
    // the weekday name.
    widest = std::max({widest, columnHeading().size(), equalsRule().size(), dashRule().size(),
                       weekdayHeading(Weekday::Wednesday).size()});
    if (!m_fileName.empty())
        widest = std::max(widest, fileLine(m_fileName).size());
    // Goes through the rows of the whole job, not of one page, so a single width serves all its
    // pages.
    const int rows = std::min(m_count, m_rows.size());
    for (int r = 0; r < rows; ++r)
        widest = std::max(widest, eventLine(m_rows.row(r)).size());
    return widest;
}

std::string PrintLayout::dateLine(const PrintTimestamp& now, int pageNumber) {
    // Numbers are not padded with zeros: five past nine and three seconds prints as 9:5:3.
    return kDatePrefix + std::to_string(now.year) + "/" + std::to_string(now.month) + "/" +
           std::to_string(now.day) + "   " + std::to_string(now.hour) + ":" +
           std::to_string(now.minute) + ":" + std::to_string(now.second) + "     Page #" +
           std::to_string(pageNumber);
}

std::string PrintLayout::weekdayHeading(Weekday day) {
    return "  *****   Schedule of " + std::string(weekdayName(day)) + "   ***** ";
}

std::string PrintLayout::fileLine(const std::string& fileName) {
    return "  File :  " + fileName;
}

// Padding aims at fixed column ends, not at a fixed number of spaces. After a 14-character first
// text the second starts at 14 instead of 12, but if it is short the third is back at 24.
std::string PrintLayout::eventLine(const ListRow& row) {
    std::string line;
    for (std::size_t column = 0; column < row.cells.size(); ++column) {
        line += row.cells[column];
        // A longer text is not cut: the following columns move right.
        const std::size_t columnEnd = kColumnWidth * (column + 1);
        if (line.size() < columnEnd)
            line.append(columnEnd - line.size(), ' ');
    }
    return line;
}

const std::string& PrintLayout::columnHeading() {
    // Built on the first call and kept, so the returned reference stays valid between calls; the
    // two rules below do the same.
    static const std::string heading =
        "ID          AM/PM       TIME      MELODY/VOICE  SELECTION   AC          CH1         "
        "CH2         CH3         CH4";
    return heading;
}

const std::string& PrintLayout::equalsRule() {
    static const std::string rule(116, '=');
    return rule;
}

const std::string& PrintLayout::dashRule() {
    static const std::string rule = "    " + std::string(107, '-');
    return rule;
}

} // namespace qm530
