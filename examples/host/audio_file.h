#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Decodes a file into PCM that the plug-in takes. 8- and 16-bit samples keep their values; all others are
// rounded and clipped to 16 bits. A failure raises std::runtime_error.
class AudioFile {
 public:
  explicit AudioFile(const std::string& path);

  uint32_t channels() const { return static_cast<uint32_t>(info.channels); }
  uint32_t sampleRate() const { return static_cast<uint32_t>(info.samplerate); }
  uint32_t bitsPerSample() const;

  // Valid until the next call, and empty at the end of the file.
  std::span<const uint8_t> nextBlock();

 private:
  void append(double sample);

  std::string path;
  SF_INFO info{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file;
  sf_count_t framesRead = 0;
  std::vector<double> decoded;
  std::vector<uint8_t> pcm;
};
