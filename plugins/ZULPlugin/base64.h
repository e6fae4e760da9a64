// Base64 as in RFC 4648: standard alphabet, padded, without line breaks.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zul {

// Both return 0, or -1 for an empty input and for a text that does not fit.

// Writes no NUL. On success `capacity` becomes the length of the text.
int32_t base64Encode(std::span<const uint8_t> input, char* output, uint32_t& capacity);

// The text must fit a 32-bit count.
int32_t base64EncodeAlloc(std::span<const uint8_t> input, std::string& text);

}  // namespace zul
