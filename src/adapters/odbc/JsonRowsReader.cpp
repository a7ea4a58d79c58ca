/*
 * Pulls rows one at a time out of a JSON array of arrays, moving a single cursor, m_at, forward
 * through the text without copying it. Each next() checks the punctuation between rows and has
 * readRow() refill m_values. The values are views: plain strings and numbers point into the
 * caller's JSON, which must therefore outlive the reader, while strings with escapes point into
 * m_unescaped and are overwritten by later rows. The first End or Malformed is stored in m_final,
 * and parsing never resumes after it.
 */
#include "adapters/odbc/JsonRowsReader.h"

namespace qm530 {

namespace {

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Writes one code point as one to four UTF-8 bytes, six payload bits per continuation byte. For
// example 0xE9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29). Code 0 adds a real NUL byte, so
// values must be handled by length, not as C strings.
void appendUtf8(std::string& into, unsigned code) {
    if (code < 0x80) {
        into += static_cast<char>(code);
    } else if (code < 0x800) {
        into += static_cast<char>(0xC0 | (code >> 6));
        into += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        into += static_cast<char>(0xE0 | (code >> 12));
        into += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        into += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        into += static_cast<char>(0xF0 | (code >> 18));
        into += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        into += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        into += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

JsonRowsReader::JsonRowsReader(std::string_view json)
    : m_json(json) {}

JsonRowsReader::Step JsonRowsReader::next() {
    if (m_final)
        return *m_final;
    skipSpace();
    if (!m_begun) {
        m_begun = true;
        if (!skip('['))
            return finish(Step::Malformed);
        skipSpace();
        if (skip(']'))
            return finish(Step::End);
    } else if (skip(',')) {
        // A comma promises another row: in "[[1],]" readRow() then meets the closing bracket
        // instead of an opening one, and the text is malformed.
        skipSpace();
    } else if (skip(']')) {
        return finish(Step::End);
    } else {
        return finish(Step::Malformed);
    }
    return readRow() ? Step::Row : finish(Step::Malformed);
}

// Only space may follow the closing bracket.
JsonRowsReader::Step JsonRowsReader::finish(Step step) {
    skipSpace();
    // End holds only if nothing but space is left, so "[] x" turns into Malformed here.
    m_final = step == Step::End && atEnd() ? Step::End : Step::Malformed;
    return *m_final;
}

bool JsonRowsReader::readRow() {
    m_values.clear();
    if (!skip('['))
        return false;
    skipSpace();
    // The empty row is handled before the loop, because inside it a bracket straight after a
    // comma, as in "[1,]", must fail in readValue().
    if (peek() == ']') {
        ++m_at;
        return true;
    }
    for (;;) {
        skipSpace();
        if (!readValue(m_values.size()))
            return false;
        skipSpace();
        if (peek() == ']') {
            ++m_at;
            return true;
        }
        if (!skip(','))
            return false;
    }
}

// The index is the column about to be filled. It picks the buffer in m_unescaped, so two escaped
// strings of one row never share storage.
bool JsonRowsReader::readValue(std::size_t index) {
    if (peek() == '"')
        return readString(index);
    if (m_json.substr(m_at).starts_with("null")) {
        m_at += 4;
        m_values.emplace_back();
        return true;
    }
    const std::size_t start = m_at;
    while (!atEnd() && isNumberCharacter(m_json[m_at]))
        ++m_at;
    if (m_at == start)
        return false;
    // The run of number characters is passed on as written; its grammar and range are not checked
    // here.
    m_values.push_back(m_json.substr(start, m_at - start));
    return true;
}

bool JsonRowsReader::readString(std::size_t index) {
    ++m_at; // the opening quote
    const std::size_t start = m_at;
    // The common case needs no copy: the scan stops at the closing quote or at the first
    // backslash, and only the latter leads to the slower path below.
    while (!atEnd() && m_json[m_at] != '"' && m_json[m_at] != '\\')
        ++m_at;
    if (atEnd())
        return false;
    if (m_json[m_at] == '"') {
        m_values.push_back(m_json.substr(start, m_at - start));
        ++m_at;
        return true;
    }
    // An escape: the value is built apart from the text.
    if (m_unescaped.size() <= index)
        m_unescaped.resize(index + 1);
    std::string& value = m_unescaped[index];
    // assign() drops what an earlier row left in this buffer and starts with the text before the
    // first backslash, where m_at still stands.
    value.assign(m_json.substr(start, m_at - start));
    for (;;) {
        if (atEnd())
            return false;
        const char c = m_json[m_at++];
        if (c == '"')
            break;
        if (c != '\\')
            value += c;
        else if (!readEscape(value))
            return false;
    }
    // The view is taken only once the string is complete, since appending could move its
    // characters.
    m_values.emplace_back(value);
    return true;
}

bool JsonRowsReader::readEscape(std::string& into) {
    if (atEnd())
        return false;
    switch (const char c = m_json[m_at++]) {
    case '"':
    case '\\':
    case '/':
        into += c;
        return true;
    case 'b':
        into += '\b';
        return true;
    case 'f':
        into += '\f';
        return true;
    case 'n':
        into += '\n';
        return true;
    case 'r':
        into += '\r';
        return true;
    case 't':
        into += '\t';
        return true;
    case 'u':
        break;
    default:
        return false;
    }
    unsigned code = 0;
    if (!readHexQuad(code))
        return false;
    if (code >= 0xD800 && code < 0xDC00) {
        // A high surrogate pairs with the low one that follows.
        unsigned low = 0;
        if (!m_json.substr(m_at).starts_with("\\u"))
            return false;
        m_at += 2;
        if (!readHexQuad(low) || low < 0xDC00 || low >= 0xE000)
            return false;
        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else if (code >= 0xDC00 && code < 0xE000) {
        // A low surrogate with no high one before it is no character and has no valid UTF-8 form.
        return false;
    }
    appendUtf8(into, code);
    return true;
}

bool JsonRowsReader::readHexQuad(unsigned& code) {
    // The subtraction cannot wrap, because m_at never passes the end of the text.
    if (m_json.size() - m_at < 4)
        return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = m_json[m_at++];
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        code = code * 16 + digit;
    }
    return true;
}

bool JsonRowsReader::skip(char expected) {
    if (atEnd() || m_json[m_at] != expected)
        return false;
    ++m_at;
    return true;
}

void JsonRowsReader::skipSpace() {
    while (!atEnd() && (m_json[m_at] == ' ' || m_json[m_at] == '\n' || m_json[m_at] == '\r' ||
                        m_json[m_at] == '\t'))
        ++m_at;
}

} // namespace qm530
