#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm530 {

// One record of a CSV text and the line it starts on (from 1).
struct CsvRecord {
    std::vector<std::string> fields;
    int line = 0;
};

struct CsvError {
    int line = 0;
    std::string reason;
};

// RFC 4180 records: fields separated by one character (a comma unless told
// otherwise), CRLF or LF line ends, a field in double quotes may hold the
// separator, line breaks and doubled quotes. A UTF-8 byte order mark at the
// start is skipped; a last line end is optional. A quote inside an unquoted
// field, text after a closing quote and an unclosed quote are errors.
class CsvRecordReader final {
public:
    explicit CsvRecordReader(std::string_view text, char separator = ',');

    // The next record, into `record` (whose storage is reused); false at the
    // end of the text or at an error, which error() then tells.
    bool next(CsvRecord& record);
    const std::optional<CsvError>& error() const { return m_error; }

private:
    bool atLineEnd() const;
    void skipLineEnd();
    void fail(std::string reason);
    bool readField(std::string& field);
    bool readQuoted(std::string& field);

    bool endsUnquotedField(char c) const;

    std::string_view m_text;
    char m_separator = ',';
    std::size_t m_pos = 0;
    int m_line = 1;
    std::optional<CsvError> m_error;
};

struct CsvParse {
    std::vector<CsvRecord> records;
    std::optional<CsvError> error; // set: records hold what came before it
};

// The separator a spreadsheet chose for the text: of a comma, a semicolon
// (the default where the comma is the decimal sign) and a tab, the one its
// first line holds most often outside quotes; a comma when it holds none.
char detectSeparator(std::string_view text);

// All records of the text at once.
CsvParse readCsv(std::string_view text);

// A field as RFC 4180 writes it: quoted when it holds a comma, quote or line break.
std::string csvField(std::string_view text);

} // namespace qm530
