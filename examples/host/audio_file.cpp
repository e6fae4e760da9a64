#include "audio_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr sf_count_t kBlockFrames = 4096;

// The MP3 decoder has much to say on the standard error stream. One line of ours says it better.
template <class Call>
auto quietly(Call call) {
  const int original = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (original >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
  const auto result = call();
  if (original >= 0) dup2(original, STDERR_FILENO);
  if (nowhere >= 0) close(nowhere);
  if (original >= 0) close(original);
  return result;
}

// These decoders skip damaged parts without a word, but know the exact length. An MP3's can be a guess.
bool lengthIsReliable(const SF_INFO& info) {
  const int container = info.format & SF_FORMAT_TYPEMASK;
  return info.seekable && info.frames != SF_COUNT_MAX &&
         (container == SF_FORMAT_OGG || container == SF_FORMAT_FLAC);
}

}  // namespace

AudioFile::AudioFile(const std::string& path)
    : path(path), file(quietly([&] { return sf_open(path.c_str(), SFM_READ, &info); }), sf_close) {
  if (!file) throw std::runtime_error("cannot read " + path + ": " + sf_strerror(nullptr));
  decoded.resize(kBlockFrames * channels());
}

uint32_t AudioFile::bitsPerSample() const {
  const int encoding = info.format & SF_FORMAT_SUBMASK;
  return encoding == SF_FORMAT_PCM_U8 || encoding == SF_FORMAT_PCM_S8 ? 8 : 16;
}

std::span<const uint8_t> AudioFile::nextBlock() {
  const sf_count_t frames = quietly([&] { return sf_readf_double(file.get(), decoded.data(), kBlockFrames); });
  if (sf_error(file.get()) != SF_ERR_NO_ERROR)
    throw std::runtime_error("cannot decode " + path + ": " + sf_strerror(file.get()));
  framesRead += frames;
  if (frames == 0 && framesRead < info.frames && lengthIsReliable(info))
    throw std::runtime_error("cannot decode " + path + ": part of the audio is missing");

  pcm.clear();
  for (const double sample : std::span(decoded).first(static_cast<size_t>(frames) * channels())) append(sample);
  return pcm;
}

// The decoder has divided integer samples by a power of two, so multiplying gives them back exactly.
void AudioFile::append(double sample) {
  const double fullScale = bitsPerSample() == 8 ? 128 : 32768;
  const long value =
      std::isnan(sample) ? 0 : std::lrint(std::clamp(sample * fullScale, -fullScale, fullScale - 1));
  if (bitsPerSample() == 8) {
    pcm.push_back(static_cast<uint8_t>(value + 128));
  } else {
    pcm.push_back(static_cast<uint8_t>(value));
    pcm.push_back(static_cast<uint8_t>(value >> 8));
  }
}
