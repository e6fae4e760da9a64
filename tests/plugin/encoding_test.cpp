/*
 * Checks the Base64 encoder, with its padding and size limits, and the conversion of sample counts
 * to milliseconds.
 */
#include <gtest/gtest.h>

#include "base64.h"
#include "milliseconds.h"

namespace zul {
namespace {

std::span<const uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(Base64, PadsTheLastGroup) {
  for (const auto& [bytes, expected] :
       {std::pair{"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"\xfb\xff\xfe\xff", "+//+/w=="}}) {
    std::string text;
    EXPECT_EQ(base64EncodeAlloc(bytesOf(bytes), text), 0);
    EXPECT_EQ(text, expected);
  }
}

TEST(Base64, RefusesNothingAndTooMuch) {
  std::string text;
  char buffer[3];
  uint32_t capacity = sizeof buffer;
  EXPECT_EQ(base64Encode(bytesOf("a"), buffer, capacity), -1);
  EXPECT_EQ(base64EncodeAlloc({}, text), -1);
  // 3 * 2^30 bytes would need 2^32 characters, one more than 32 bits can count. The span only
  // claims that size, so the refusal has to come before any reading.
  EXPECT_EQ(base64EncodeAlloc({bytesOf("unread").data(), 3u << 30}, text), -1);
}

TEST(Milliseconds, AreRoundedThroughAFloat) {
  EXPECT_EQ(millisecondsOf(22, 44100), 0);
  EXPECT_EQ(millisecondsOf(23, 44100), 1);
  // The quotient is just above 16777217, which a float cannot hold; the nearest one is 16777218.
  EXPECT_EQ(millisecondsOf(739875270, 44100), 16777218);
  EXPECT_EQ(millisecondsOf(1, 0), 0);
}

}  // namespace
}  // namespace zul
