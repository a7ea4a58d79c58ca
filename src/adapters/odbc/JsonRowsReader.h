#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm530 {

// Walks the JSON text of an array of rows, each an array of values, as SQLite's
// json_group_array(json_array(...)) makes it: [[1,"07:00",null],[2,"a\u0000b",3]].
// Each value reads as text: a string unescaped, a number as written, null as
// the empty text. Anything else (true, an object, a broken text) is malformed.
class JsonRowsReader final {
public:
    enum class Step { Row, End, Malformed };

    explicit JsonRowsReader(std::string_view json);

    // The next row; its values() stay valid until the next call. After End or
    // Malformed, every further call gives the same.
    Step next();
    const std::vector<std::string_view>& values() const { return m_values; }

private:
    Step finish(Step step);
    bool readRow();
    bool readValue(std::size_t index);
    bool readString(std::size_t index);
    bool readEscape(std::string& into);
    bool readHexQuad(unsigned& code);
    bool skip(char expected);
    void skipSpace();
    bool atEnd() const { return m_at >= m_json.size(); }
    char peek() const { return atEnd() ? '\0' : m_json[m_at]; }

    std::string_view m_json;
    std::size_t m_at = 0;
    bool m_begun = false;
    std::optional<Step> m_final;
    std::vector<std::string_view> m_values;
    // Values that held escapes, unescaped; one per column, reused row after row
    // (a deque, so that growing it leaves the values already read in place).
    std::deque<std::string> m_unescaped;
};

} // namespace qm530
