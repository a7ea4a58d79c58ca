#pragma once

#include "core/common/UserMessage.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace qm530 {

// The first bytes of a file that tell a Microsoft Access database (Jet 3/4 or
// ACE) apart: a four-byte page signature, then "Standard Jet DB" or
// "Standard ACE DB" and a NUL.
inline constexpr std::size_t kAccessHeaderSize = 20;

// Whether firstBytes (the start of a file; fewer than kAccessHeaderSize bytes
// never match) is the header of an Access database. Such files cannot be
// opened through the SQLite driver and need converting first.
bool isAccessDatabaseHeader(std::span<const std::uint8_t> firstBytes);

// The message for a schedule file that turned out to be an Access database:
// what it is and how to convert it. fileName is shown as given.
UserMessage accessDatabaseMessage(std::string_view fileName);

} // namespace qm530
