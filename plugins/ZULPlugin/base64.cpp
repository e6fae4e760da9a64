/*
 * Encodes bytes as padded Base64, three at a time, into the caller's buffer or a string sized for
 * the purpose. Both routes compute the length in 64 bits before narrowing it.
 */
#include "base64.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zul {
namespace {

constexpr std::string_view buildBase64Alphabet() {
  return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

// Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
uint64_t encodedLength(uint64_t bytes) { return (bytes + 2) / 3 * 4; }

// Three bytes become four characters.
void encodeGroup(const uint8_t* bytes, char* text) {
  constexpr std::string_view kAlphabet = buildBase64Alphabet();
  const auto bits = static_cast<uint32_t>(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
  // Takes six bits at a time from the top: bytes 1, 2, 3 give the indices 0, 16, 8, 3, hence
  // "AQID".
  for (int i = 0; i < 4; ++i) text[i] = kAlphabet[bits >> (18 - 6 * i) & 63];
}

}  // namespace

int32_t base64Encode(std::span<const uint8_t> input, char* output, uint32_t& capacity) {
  if (input.empty() || !output || capacity < encodedLength(input.size())) return -1;
  capacity = static_cast<uint32_t>(encodedLength(input.size()));

  for (; input.size() >= 3; input = input.subspan(3), output += 4) encodeGroup(input.data(), output);
  if (!input.empty()) {
    // The missing bytes count as zero. One leftover byte keeps two characters and gets "==", two
    // keep three and get "=".
    std::array<uint8_t, 3> rest{};
    std::copy(input.begin(), input.end(), rest.begin());
    encodeGroup(rest.data(), output);
    std::fill(output + input.size() + 1, output + 4, '=');
  }
  return 0;
}

int32_t base64EncodeAlloc(std::span<const uint8_t> input, std::string& text) {
  if (encodedLength(input.size()) > UINT32_MAX) return -1;
  auto length = static_cast<uint32_t>(encodedLength(input.size()));
  text.resize(length);
  // An empty input fails here with -1, after the text has been emptied.
  return base64Encode(input, text.data(), length);
}

}  // namespace zul
