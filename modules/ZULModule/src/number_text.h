// Numbers as text, the same whatever locale the host has set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zul {

// Both read the decimal number that the text starts with, after any white space, and give 0 if there is none.
// An integer beyond 32 bits saturates; a real beyond a double's range becomes infinite or zero.
int32_t readInteger(std::string_view text);
double readReal(std::string_view text);

// Like "%g", but with at least three digits in an exponent.
std::string formatReal(float value);

}  // namespace zul
