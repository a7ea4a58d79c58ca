#pragma once

#include "core/schedule/ListRows.h"
#include "core/schedule/Weekday.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace qm530 {

// A local clock reading, broken down; the printer reads the clock for every page.
struct PrintTimestamp {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The printout of one weekday as pages of plain text lines: a dated heading,
// the column heading and rules, then up to 55 event lines a page with a dash
// rule after every fifth. Texts come from the list rows, so edits that were not
// committed print too. A named file shows under the weekday heading, so a sheet
// found later says where it came from; a job of several weekdays numbers its
// pages on from where the previous weekday stopped.
class PrintLayout final {
public:
    static constexpr int kEventsPerPage = 55;
    static constexpr int kColumnWidth = 12;
    // 8 heading lines, 55 events and the 10 dash rules between them.
    static constexpr int kLinesPerFullPage = 8 + kEventsPerPage + (kEventsPerPage - 1) / 5;

    // count is the shown weekday's work count; rows beyond the list are not printed.
    PrintLayout(const ListRows& rows, Weekday day, int count);

    // The file the week comes from, as the window names it; empty leaves that line blank.
    void setFileName(std::string fileName) { m_fileName = std::move(fileName); }
    // The number the first page carries (1 unless other pages come before it).
    void setFirstPageNumber(int number) { m_firstPageNumber = std::max(number, 1); }
    int firstPageNumber() const { return m_firstPageNumber; }

    int pageCount() const;
    // The lines of page pageIndex (from 0), dated with the given reading.
    std::vector<std::string> page(int pageIndex, const PrintTimestamp& now) const;
    // The longest line any page of this job can hold, in characters.
    std::size_t widestLine() const;

    static std::string dateLine(const PrintTimestamp& now, int pageNumber);
    static std::string weekdayHeading(Weekday day);
    static std::string fileLine(const std::string& fileName);
    static std::string eventLine(const ListRow& row);
    static const std::string& columnHeading();
    static const std::string& equalsRule();
    static const std::string& dashRule();

private:
    const ListRows& m_rows;
    Weekday m_day;
    int m_count;
    std::string m_fileName;
    int m_firstPageNumber = 1;
};

} // namespace qm530
