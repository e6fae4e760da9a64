/*
 * Checks when streamed audio turns into codes and that the way it is cut into writes has no
 * influence. Each test makes music, sends it through fingerprint and compares containers or the
 * codes read from them. The window size in the config sets the hop, so short inputs give a known
 * number of rows.
 */
#include <gtest/gtest.h>

#include "documents.h"
#include "host.h"

namespace test {
namespace {

TEST(Streaming, BlockSizeDoesNotChangeTheContainer) {
  const std::pair<Format, size_t> cases[] = {{{2, 44100, 16}, 30000}, {{2, 48000, 16}, 30000},
                                             {{1, 44099, 8}, 20000},  {{2, 8000, 8}, 9000},
                                             {{1, 1, 16}, 130},       {{1, 5644800, 8}, 400000}};
  for (const auto& [format, frames] : cases) {
    const Audio audio = music(format, frames);
    const std::string whole = fingerprint(audio, nullptr, {frames});
    // Without codes the comparisons below would prove little.
    EXPECT_FALSE(codesOf(whole).at("ase_mp7").empty());
    // The sizes are used in turn. The write of 0 frames passes a non-null pointer and must neither
    // fail nor end the stream.
    EXPECT_EQ(fingerprint(audio, nullptr, {0, 1, 100, 7, 8191, 1323}), whole) << format.sampleRate << " Hz";
    EXPECT_EQ(fingerprint(audio, nullptr, {64}), whole) << format.sampleRate << " Hz";
  }
}

TEST(Streaming, AHopIsAnalysedAsSoonAsItsInputIsThere) {
  // The resampler looks 128 frames ahead of its last output.
  const struct {
    // The frames are the fewest that give one row. At 22050 Hz the last of 1323 outputs, number
    // 1322, lies at input 1322 * 22050 / 44100 = 661. The filter reads up to frame 661 + 128,
    // which takes 661 + 129 frames.
    uint32_t rate;
    size_t hop, frames;
  } cases[] = {{44100, 1323, 1323},
               {22050, 1323, 661 + 129},
               {48000, 1323, 1438 + 129},
               {88200, 1, 129},
               {96000, 16000, 34827 + 129}};
  for (const auto& c : cases) {
    const std::string config =
        "FEATURE=sfm_mp7,uf=9000nb=1\nFFTLENGTH=16384\nWINDOWSIZE=" + std::to_string(c.hop);
    const auto rowsOf = [&](size_t frames) {
      return codesOf(fingerprint(music({1, c.rate, 16}, frames), config.c_str())).at("sfm_mp7").size();
    };
    // The stream is ended before the codes are read, so an incomplete hop must not be padded into
    // a row.
    EXPECT_EQ(rowsOf(c.frames - 1), 0u) << c.rate << " Hz";
    EXPECT_EQ(rowsOf(c.frames), 1u) << c.rate << " Hz";
  }
}

TEST(Streaming, AFeatureNamedTwiceGetsTheRowsOfBothInTurn) {
  const Audio audio = music({}, 512);
  const auto rowsWith = [&](const std::string& features) {
    return codesOf(fingerprint(audio, ("WINDOWSIZE=256\nFFTLENGTH=256\n" + features).c_str())).at("sfm_mp7");
  };
  const std::string low = "FEATURE=sfm_mp7,uf=3000nb=1\n";
  const std::string high = "FEATURE=sfm_mp7,lf=9000uf=20000nb=1\n";
  // 512 frames hold two windows of 256, so each feature gives two rows, and the rows alternate
  // within one record.
  EXPECT_EQ(rowsWith(low + high),
            (std::string{rowsWith(low)[0], rowsWith(high)[0], rowsWith(low)[1], rowsWith(high)[1]}));
}

}  // namespace
}  // namespace test
