#include "csv/CsvReader.h"

namespace qm530 {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvScanner final {
public:
    explicit CsvScanner(std::string_view text)
        : m_text(text) {}

    CsvParse run() {
        if (m_text.starts_with(kByteOrderMark))
            m_pos = kByteOrderMark.size();
        while (m_pos < m_text.size() && !m_result.error)
            readRecord();
        return std::move(m_result);
    }

private:
    bool atLineEnd() const { return m_text[m_pos] == '\n' || m_text.substr(m_pos, 2) == "\r\n"; }
    void skipLineEnd() {
        m_pos += m_text[m_pos] == '\r' ? 2 : 1;
        ++m_line;
    }
    void fail(std::string reason) { m_result.error = CsvError{m_line, std::move(reason)}; }

    void readRecord() {
        CsvRecord record;
        record.line = m_line;
        for (;;) {
            std::optional<std::string> field = readField();
            if (!field)
                return;
            record.fields.push_back(std::move(*field));
            if (m_pos >= m_text.size())
                break;
            if (m_text[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            skipLineEnd(); // readField stops only at a comma, a line end or the end
            break;
        }
        m_result.records.push_back(std::move(record));
    }

    std::optional<std::string> readField() {
        if (m_pos < m_text.size() && m_text[m_pos] == '"')
            return readQuoted();
        std::string field;
        while (m_pos < m_text.size() && m_text[m_pos] != ',' && !atLineEnd()) {
            if (m_text[m_pos] == '"') {
                fail("a quote inside a field that does not start with one");
                return std::nullopt;
            }
            if (m_text[m_pos] == '\r') {
                fail("a carriage return without a line feed");
                return std::nullopt;
            }
            field += m_text[m_pos++];
        }
        return field;
    }

    std::optional<std::string> readQuoted() {
        const int startLine = m_line;
        ++m_pos;
        std::string field;
        for (;;) {
            if (m_pos >= m_text.size()) {
                m_line = startLine;
                fail("a quoted field is not closed");
                return std::nullopt;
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
        if (m_pos < m_text.size() && m_text[m_pos] != ',' && !atLineEnd()) {
            fail("text after a closing quote");
            return std::nullopt;
        }
        return field;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
    CsvParse m_result;
};

} // namespace

CsvParse readCsv(std::string_view text) {
    return CsvScanner(text).run();
}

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
