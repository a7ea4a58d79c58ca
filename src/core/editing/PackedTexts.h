#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm530 {

// Rows of texts kept in one buffer, each text behind its length: what an undo
// step holds of a weekday or of the list. A full day of events takes about
// 60 KB this way against about 400 KB as rows of strings, and any byte of a
// text (NULs included) comes back as it was.
class PackedTexts final {
public:
    void append(std::string_view text);
    void endRow() { ++m_rows; }

    int rows() const { return m_rows; }
    std::size_t bytes() const { return m_buffer.size(); }
    bool operator==(const PackedTexts&) const = default;

    // Reads the texts back in the order they were appended.
    class Reader final {
    public:
        explicit Reader(const PackedTexts& packed)
            : m_buffer(packed.m_buffer) {}
        std::string_view next();

    private:
        std::string_view m_buffer;
        std::size_t m_at = 0;
    };

private:
    std::string m_buffer;
    int m_rows = 0;
};

} // namespace qm530
