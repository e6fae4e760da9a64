// If one of these digests moves, stored fingerprints no longer match new ones.
#include <gtest/gtest.h>

#include <cfenv>

#include "code_paths.h"
#include "documents.h"
#include "host.h"
#include "interface_tables.h"
#include "signals.h"

#ifdef __SSE2__
#include <xmmintrin.h>
#endif

namespace test {
namespace {

// An input together with the digest of the container it must give. tempoCodes is the length in
// bytes of the beat_module codes, 6 * 354 = 2124 for kFadingOut.
struct Pin {
  const char* name;
  Format format;
  size_t seconds, silentSeconds;
  const char* config;
  size_t tempoCodes;
  uint64_t digest;

  Audio audio() const {
    Audio audio = secondsOfMusic(format, seconds);
    // The resize appends zero bytes, which are silence in 16-bit samples. For kFadingOut the total
    // is (9 + 20) * 44100 * 4 = 5115600 bytes.
    audio.bytes.resize((seconds + silentSeconds) * format.sampleRate * format.frameBytes());
    return audio;
  }
};

// GoogleTest finds this by argument-dependent lookup and PrintToStringParamName makes the test's
// name from it, so a pin's name may hold only letters, digits and underscores.
void PrintTo(const Pin& pin, std::ostream* out) { *out << pin.name; }

constexpr const char* kOverlapping =
    "FEATURE=ase_mp7\nFEATURE=sfm_mp7,ln=1 lf=250 nb=20\nFEATURE=beat_module,hopSize=300 slow=2 bands=246\n"
    "WINDOWSIZE=4000\nWINDOWOVERLAPSIZE=3000\nFFTLENGTH=4096";

constexpr Pin kFadingOut{"FadingOut", {2, 44100, 16}, 9, 20, nullptr, size_t{6} * 354, 0xbe71802b1d825b7bu};

constexpr Pin kPins[] = {
    kFadingOut,
    {"Resampled", {2, 48000, 16}, 13, 0, nullptr, size_t{2} * 354, 0x11cd7ecafe670962u},
    {"OddRateAndOverlap", {1, 11027, 8}, 4, 0, kOverlapping, size_t{2} * 186, 0x8f59734b8ba16bb7u},
};

class SameBytes : public testing::TestWithParam<Pin> {};

INSTANTIATE_TEST_SUITE_P(Pinned, SameBytes, testing::ValuesIn(kPins), testing::PrintToStringParamName());

TEST_P(SameBytes, FromTheLoadedLibrary) {
  const std::string container = fingerprint(GetParam().audio(), GetParam().config);
  // Checked apart from the digest, so that a failure shows whether the number of codes changed or
  // just their values.
  EXPECT_EQ(codesOf(container).at("beat_module").size(), GetParam().tempoCodes);
  EXPECT_EQ(digest(container), GetParam().digest);
}

// The library has no way to select a path, so this goes through the same code linked in.
TEST_P(SameBytes, FromEveryPath) {
  const Audio audio = GetParam().audio();
  onEveryPath([&] {
    EXPECT_EQ(digest(fingerprint(audio, GetParam().config, {4096}, Plugin(zul::findInterface))),
              GetParam().digest);
  });
}

#ifdef __SSE2__

// Rounds upwards, flushes denormal numbers, and traps on the division that silence causes.
constexpr unsigned kHostileMode = _MM_ROUND_UP | _MM_FLUSH_ZERO_ON | (_MM_MASK_MASK & ~_MM_MASK_DIV_ZERO);

// Sets the whole control and status register and returns the former value, so a second call can
// both restore the mode and tell what the code in between left behind.
unsigned exchangeFloatMode(unsigned mode) {
  const unsigned before = _mm_getcsr();
  _mm_setcsr(mode);
  return before;
}

#else

constexpr int kHostileMode = FE_UPWARD;

int exchangeFloatMode(int mode) {
  const int before = std::fegetround();
  std::fesetround(mode);
  return before;
}

#endif

TEST(FloatMode, TheHostsChangesNothingAndIsKept) {
  const Audio audio = kFadingOut.audio();
  const Plugin& plugin = loadedPlugin();
  // The audio and the library are ready by now, so only the fingerprint runs in the hostile mode.
  const auto usual = exchangeFloatMode(kHostileMode);
  const std::string container = fingerprint(audio, nullptr, {4096}, plugin);
  // Restores the usual mode before the digest is taken. With SSE2 the comparison includes the
  // sticky exception flags, which are clear in kHostileMode, so the plug-in may not leave any of
  // them raised.
  EXPECT_EQ(exchangeFloatMode(usual), kHostileMode);
  EXPECT_EQ(digest(container), kFadingOut.digest);
}

}  // namespace
}  // namespace test
