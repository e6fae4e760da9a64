#include "music.h"

#include <cstdlib>

#include "signals.h"

namespace test {
namespace {

constexpr int64_t kFullScale = 32768;

// The players, at one moment of the piece.
class Band {
 public:
  Band(uint32_t sampleRate, size_t frame) : rate(sampleRate), now(static_cast<int64_t>(frame)) {}

  int64_t rhythm(int64_t noise) const {
    const int64_t kick = struck(tone(60), kBeat, 150);
    const int64_t hiHat = struck(noise, kBeat / 2, 40);
    const int64_t bass = struck(tone(root()), kBeat / 2, 240);
    return kick / 3 + hiHat / 8 + bass / 6;
  }

  int64_t chord() const {
    return struck(tone(root() * 2) + tone(root() * 5) + tone(root() * 12) / 2, 2 * kBeat, 1000) / 10;
  }

 private:
  static constexpr int64_t kBeat = 500;  // ms

  int64_t root() const {
    constexpr int64_t kBars[] = {110, 87, 131, 98};
    return kBars[now * 1000 / rate / (4 * kBeat) % 4];
  }

  // Two parabolas: a sine with a few overtones.
  int64_t tone(int64_t hertz) const {
    const int64_t phase = now * hertz % rate * 2 * kFullScale / rate - kFullScale;
    return 4 * phase * (kFullScale - std::llabs(phase)) / kFullScale;
  }

  // The sound, struck every `period` ms and dying away within `length` ms.
  int64_t struck(int64_t sound, int64_t period, int64_t length) const {
    const int64_t left = length - now * 1000 / rate % period;
    return left > 0 ? sound * left * left / (length * length) : 0;
  }

  int64_t rate;
  int64_t now;
};

}  // namespace

Audio music(Format format, size_t frames) {
  Audio audio{format, {}};
  Random random;
  for (size_t frame = 0; frame < frames; ++frame) {
    const Band band(format.sampleRate, frame);
    const int64_t rhythm = band.rhythm(random.sample());
    const int64_t chord = band.chord();
    for (int64_t channel = 0; channel < format.channels; ++channel) {
      const int64_t sample = rhythm + chord / (channel + 1) + random.sample() / 256;
      if (format.bitsPerSample == 16) audio.bytes.push_back(static_cast<uint8_t>(sample));
      audio.bytes.push_back(static_cast<uint8_t>((sample >> 8) + (format.bitsPerSample == 8 ? 128 : 0)));
    }
  }
  return audio;
}

}  // namespace test
