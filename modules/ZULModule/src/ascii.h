#pragma once

namespace zul {

// Unlike std::toupper, the same whatever locale the host has set.
constexpr char toUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace zul
