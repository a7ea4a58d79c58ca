/*
 * Packs texts into one string, each behind its length, and reads them back by position alone. The
 * buffer holds no row or field marks, so a reader must call next in the same order and number as
 * append was called.
 */
#include "core/editing/PackedTexts.h"

namespace qm530 {

// Lengths as base-128 digits, low first: one byte for every text shorter than 128.
void PackedTexts::append(std::string_view text) {
    std::size_t length = text.size();
    do {
        const auto digit = static_cast<unsigned char>(length & 0x7f);
        length >>= 7;
        // The high bit says another digit follows: length 300 goes in as 0xAC (44 with the bit
        // set), then 0x02. An empty text still takes one zero byte.
        m_buffer.push_back(static_cast<char>(length ? digit | 0x80 : digit));
    } while (length);
    m_buffer.append(text);
}

std::string_view PackedTexts::Reader::next() {
    std::size_t length = 0;
    for (int shift = 0; m_at < m_buffer.size(); shift += 7) {
        const auto digit = static_cast<unsigned char>(m_buffer[m_at++]);
        length |= static_cast<std::size_t>(digit & 0x7f) << shift;
        if (!(digit & 0x80))
            break;
    }
    const std::string_view text = m_buffer.substr(m_at, length);
    m_at += text.size();
    return text;
}

} // namespace qm530
