#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace test {

struct Format {
  uint32_t channels = 2;
  uint32_t sampleRate = 44100;
  uint32_t bitsPerSample = 16;

  size_t frameBytes() const { return size_t{channels} * bitsPerSample / 8; }
};

struct Audio {
  Format format;
  std::vector<uint8_t> bytes;
};

// Drums, bass and chords at 120 BPM over a little noise. Integer arithmetic makes it the same everywhere.
Audio music(Format format, size_t frames);

inline Audio secondsOfMusic(Format format, size_t seconds) {
  return music(format, seconds * format.sampleRate);
}

}  // namespace test
