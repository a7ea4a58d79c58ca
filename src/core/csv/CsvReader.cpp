/*
 * Splits CSV text into records in one forward pass and quotes single fields for writing. next
 * reads field after field; each read leaves m_pos on a separator, a line end or the end of the
 * text, and next decides from that whether the record goes on. The first error is kept in m_error
 * and ends the reading for good, so a caller must look at error() once next returns false.
 */
#include "core/csv/CsvReader.h"

namespace qm530 {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

char detectSeparator(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        // A doubled quote flips the state twice and so changes nothing; a line break inside quotes
        // does not end the first line.
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\n')
            break;
        else if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
        else if (c == '\t')
            ++tabs;
    }
    // On a tie the comma wins over both others, and the semicolon over the tab.
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

bool CsvRecordReader::endsUnquotedField(char c) const {
    return c == m_separator || c == '"' || c == '\r' || c == '\n';
}

CsvRecordReader::CsvRecordReader(std::string_view text, char separator)
    : m_text(text)
    , m_separator(separator) {
    if (m_text.starts_with(kByteOrderMark))
        m_pos = kByteOrderMark.size();
}

// Needs m_pos inside the text; a carriage return counts only with a line feed behind it.
bool CsvRecordReader::atLineEnd() const {
    return m_text[m_pos] == '\n' || m_text.substr(m_pos, 2) == "\r\n";
}

void CsvRecordReader::skipLineEnd() {
    m_pos += m_text[m_pos] == '\r' ? 2 : 1;
    ++m_line;
}

void CsvRecordReader::fail(std::string reason) {
    m_error = CsvError{m_line, std::move(reason)};
}

bool CsvRecordReader::next(CsvRecord& record) {
    if (m_error || m_pos >= m_text.size())
        return false;
    record.line = m_line;
    std::size_t count = 0;
    for (;;) {
        if (count == record.fields.size())
            record.fields.emplace_back();
        // A failed field leaves the record half overwritten, with old fields perhaps still behind
        // it, so its contents count only after true.
        if (!readField(record.fields[count++]))
            return false;
        if (m_pos >= m_text.size())
            break;
        // A separator at the very end of the text still starts a field: "a," gives "a" and an
        // empty one.
        if (m_text[m_pos] == m_separator) {
            ++m_pos;
            continue;
        }
        skipLineEnd(); // readField stops only at a comma, a line end or the end
        break;
    }
    record.fields.resize(count);
    return true;
}

bool CsvRecordReader::readField(std::string& field) {
    if (m_pos < m_text.size() && m_text[m_pos] == '"')
        return readQuoted(field);
    std::size_t end = m_pos;
    while (end < m_text.size() && !endsUnquotedField(m_text[end]))
        ++end;
    field.assign(m_text.substr(m_pos, end - m_pos));
    m_pos = end;
    if (m_pos < m_text.size() && m_text[m_pos] == '"') {
        fail("a quote inside a field that does not start with one");
        return false;
    }
    // Refused here because skipLineEnd steps two characters over any carriage return.
    if (m_pos < m_text.size() && m_text[m_pos] == '\r' && !atLineEnd()) {
        fail("a carriage return without a line feed");
        return false;
    }
    return true;
}

bool CsvRecordReader::readQuoted(std::string& field) {
    const int startLine = m_line;
    ++m_pos;
    field.clear();
    for (;;) {
        if (m_pos >= m_text.size()) {
            // Back to the opening line: the search for the closing quote may have run to the end
            // of the text.
            m_line = startLine;
            fail("a quoted field is not closed");
            return false;
        }
        const char c = m_text[m_pos++];
        if (c == '"') {
            if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                field += '"';
                ++m_pos;
                continue;
            }
            break;
        }
        if (c == '\n')
            ++m_line;
        field += c;
    }
    if (m_pos < m_text.size() && m_text[m_pos] != m_separator && !atLineEnd()) {
        fail("text after a closing quote");
        return false;
    }
    return true;
}

CsvParse readCsv(std::string_view text) {
    CsvRecordReader reader(text);
    CsvParse parse;
    CsvRecord record;
    while (reader.next(record))
        parse.records.push_back(record);
    parse.error = reader.error();
    return parse;
}

// Looks for a comma only, so the result suits comma-separated text; a semicolon or tab alone
// brings no quotes.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

} // namespace qm530
