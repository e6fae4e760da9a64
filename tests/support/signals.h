#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace test {

// The same numbers on every platform.
class Random {
 public:
  explicit Random(uint32_t seed = 1) : state(seed) {}

  // From -32768 to 32767.
  int32_t sample() {
    state = state * 1664525 + 1013904223;
    return static_cast<int32_t>(state >> 16) - 32768;
  }

 private:
  uint32_t state;
};

// White noise from -1 to 1.
std::vector<float> noise(size_t count, uint32_t seed = 1);

std::vector<float> sine(size_t count, double frequency, double rate = 44100);

// The 64-bit FNV-1a hash of the values' bytes.
template <class Values>
uint64_t digest(const Values& values) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const std::byte byte : std::as_bytes(std::span(values))) hash = (hash ^ uint64_t(byte)) * 0x100000001b3;
  return hash;
}

}  // namespace test
