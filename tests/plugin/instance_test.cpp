/*
 * Drives the plug-in through its function tables, mostly by way of Instance, and checks status
 * codes, the document and the times. The usual path is stream(), end() and then document(). The
 * tests depart from it with refused settings, null arguments, a result call before the end, broken
 * frames, huge block sizes and a fault during analysis. The container in the document is compared
 * with fingerprint() of the audio that was accepted, whereas the duration also counts audio that
 * was refused.
 */
#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <cstring>
#include <thread>

#include "documents.h"
#include "host.h"

namespace test {
namespace {

constexpr Outcome kOk;
constexpr Outcome kFinished{kSigGenFinished};
constexpr Outcome kBadArgument{kSigGenBadArgument};
constexpr Outcome kRefused{kSigGenEngineError, kEngineError};

// Without a FEATURE line the container carries no codes, so the document can be compared as fixed
// text and large streams need no analysis results.
constexpr const char* kNoFeatures = "WINDOWSIZE=1\nFFTLENGTH=1";

TEST(Instance, RefusesWhatItCannotAnalyse) {
  // The settings break one rule at a time: a window or an FFT length missing, a window longer than
  // the FFT, an FFT length of 12 that is no power of two, and an overlap that is negative or as
  // long as the window.
  const struct {
    Format format;
    const char* config;
    int32_t detail;
    // Some failed creations still hand out a handle. It refuses audio, the end and results, and
    // reports a duration of 0; in the other cases the handle stays null.
    bool handedOut = true;
  } cases[] = {
      {{3, 44100, 16}, "", kEngineUnsupportedFormat},
      {{2, 48000, 24}, "", kEngineUnsupportedFormat},
      {{2, 0, 16}, "", kEngineUnsupportedFormat},
      {{2, 5644801, 16}, "", kEngineUnsupportedFormat},
      {{}, "FEATURE=nothing", kEngineConfigError},
      {{}, "WINDOWSIZE=8", kEngineConfigError},
      {{}, "FFTLENGTH=8", kEngineConfigError},
      {{}, "WINDOWSIZE=9\nFFTLENGTH=8", kEngineConfigError},
      {{}, "WINDOWSIZE=8\nFFTLENGTH=12", kEngineConfigError},
      {{}, "WINDOWSIZE=8\nFFTLENGTH=8\nWINDOWOVERLAPSIZE=8", kEngineConfigError},
      {{}, "WINDOWSIZE=8\nFFTLENGTH=8\nWINDOWOVERLAPSIZE=-1", kEngineConfigError},
      {{}, "WINDOWSIZE=8\nFFTLENGTH=8\nFEATURE=ase_mp7\nFEATURE=nothing", kEngineUnknownFeature},
      {{}, "WINDOWSIZE=8\nFFTLENGTH=8\nFEATURE=ase_mp7\nFEATURE=sfm_mp7", kEngineConfigError, false},
      {{}, "WINDOWSIZE=8\nFFTLENGTH=1073741824", kEngineOutOfMemory, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const Instance instance(c.format, c.config);
    EXPECT_EQ(instance.created, (Outcome{kSigGenCreateFailed, c.detail}));
    ASSERT_EQ(instance.handle != nullptr, c.handedOut);
    if (!c.handedOut) continue;
    uint32_t size = 0;
    EXPECT_EQ(instance.write("abcd", 4), kBadArgument);
    EXPECT_EQ(instance.end(), kBadArgument);
    EXPECT_EQ(instance.resultSize(&size), kBadArgument);
    EXPECT_EQ(instance.plugin.sigGen3.getDurationMs(instance.handle), 0);
  }
}

TEST(Instance, WithoutOneTheStatusStaysAndWithOneNineBytesChange) {
  const auto& [query, sigGen, sigGen3, workorder] = loadedPlugin();
  SigGenStatus status;
  std::memset(&status, '?', sizeof status);
  // A view of the status itself, not a copy, so the comparisons below see what the calls have
  // written to it.
  const std::string_view bytes(reinterpret_cast<const char*>(&status), sizeof status);
  SigGenInstance* instance = nullptr;
  uint32_t size = 0;
  EXPECT_THAT(
      (std::array{sigGen.create(2, 44100, 16, nullptr, nullptr, &status), sigGen.destroy(nullptr, &status),
                  sigGen.destroy(&instance, &status), sigGen.write(nullptr, nullptr, 0, &status),
                  sigGen.getResultSize(nullptr, &size, &status),
                  sigGen.getResult(nullptr, nullptr, 0, &status)}),
      testing::Each(kSigGenBadArgument));
  EXPECT_THAT((std::array{sigGen3.getDurationMs(nullptr), sigGen3.getComputeTimeMs(nullptr),
                          sigGen3.getTotalTimeMs(nullptr)}),
              testing::Each(0));
  EXPECT_EQ(bytes, "????????????");

  EXPECT_EQ(sigGen.create(2, 44100, 16, nullptr, &instance, nullptr), kSigGenOk);
  EXPECT_EQ(sigGen.destroy(&instance, &status), kSigGenOk);
  EXPECT_EQ(instance, nullptr);
  // Only nine of the twelve bytes are written; the last three keep their old content.
  EXPECT_EQ(bytes, std::string(9, '\0') + "???");
}

TEST(Instance, WritesItsDocument) {
  const Instance instance({1, 22050, 8}, kNoFeatures);
  instance.stream(music({1, 22050, 8}, 11025));
  EXPECT_EQ(instance.end(), kFinished);
  // The times differ from run to run, so they are read from the plug-in and put into the expected
  // text. This comes after end(), which records them for the document.
  const std::string computeTime = std::to_string(instance.plugin.sigGen3.getComputeTimeMs(instance.handle));
  const std::string totalTime = std::to_string(instance.plugin.sigGen3.getTotalTimeMs(instance.handle));
  EXPECT_EQ(instance.document(), R"(<FINGERPRINT ALG="ZULModule" VERSION="1.1.0" BUILD="1.1.6">
<DATA TYPE="BINARY" COUNT="48" ENCODING="Base64">WlVMIAAAAChHUEFSAAAAIFZFUlMAAQEAVFVJRAAAAAAAAAAAAAAAAAAAAAAAAAAA</DATA>
<COMP_TIME UNITS="ms">)" + computeTime +
                                     R"(</COMP_TIME>
<TOTAL_TIME UNITS="ms">)" + totalTime +
                                     R"(</TOTAL_TIME>
<AUDIO>
<CHANNELS>1</CHANNELS>
<SAMPLE_RATE>22050</SAMPLE_RATE>
<SAMPLE_SIZE>8</SAMPLE_SIZE>
<OFFSET UNITS="ms">0</OFFSET>
<DURATION UNITS="ms">500</DURATION>
</AUDIO>
</FINGERPRINT>
)");
}

TEST(Instance, TheFirstResultCallFixesTheDocument) {
  const Audio second = secondsOfMusic({}, 1);
  const Instance instance;
  instance.stream(second);
  // The call is refused for its null pointer but still fixes the document. The second block and
  // end() therefore come too late: the container holds one second of audio, and the duration, not
  // yet recorded, is 0.
  EXPECT_EQ(instance.resultSize(nullptr), kBadArgument);
  instance.stream(second);
  instance.end();
  const std::string document = instance.document();
  EXPECT_EQ(elementOf(document, "DURATION"), "0");
  EXPECT_EQ(containerOf(document), fingerprint(second));

  // One byte more than the result needs with its terminating zero, so that the last '?' shows that
  // nothing is written beyond it.
  std::string buffer(document.size() + 2, '?');
  EXPECT_EQ(instance.result(nullptr, UINT32_MAX), kBadArgument);
  // This leaves no room for the terminating zero, so the call fails and the buffer stays as it
  // was.
  EXPECT_EQ(instance.result(buffer.data(), static_cast<uint32_t>(document.size())), kBadArgument);
  EXPECT_EQ(buffer[0], '?');
  EXPECT_EQ(instance.result(buffer.data(), static_cast<uint32_t>(buffer.size())), kOk);
  EXPECT_EQ(buffer, document + '\0' + '?');
}

TEST(Instance, OnlyTheTotalTimeCountsWaitingAndTheFirstEndRecordsIt) {
  using namespace std::chrono_literals;
  const Instance instance;
  std::this_thread::sleep_for(50ms);
  instance.end();
  std::this_thread::sleep_for(50ms);
  instance.end();
  const std::string document = instance.document();
  const int total = std::stoi(elementOf(document, "TOTAL_TIME"));
  // The limits lie 5 ms below each sleep to allow for coarse clocks. The document has the total at
  // the first end(), so the value read now must be larger by the second sleep.
  EXPECT_GE(total, 45);
  EXPECT_GE(instance.plugin.sigGen3.getTotalTimeMs(instance.handle), total + 45);
  // Neither sleep may count as computing, so the two times differ by nearly 100 ms.
  EXPECT_GE(instance.plugin.sigGen3.getTotalTimeMs(instance.handle),
            std::stoi(elementOf(document, "COMP_TIME")) + 90);
}

TEST(Instance, ABrokenFrameIsRefusedButCountsAndTheStreamGoesOn) {
  const Audio second = secondsOfMusic({}, 1);
  const Instance instance;
  EXPECT_EQ(instance.write(nullptr, 4), kBadArgument);
  // 22050 whole frames of 4 bytes and 3 bytes left over. The block is refused, but its whole
  // frames count as 500 ms, which makes 1500 with the second that follows.
  EXPECT_EQ(instance.write(second.bytes.data(), 22050 * 4 + 3), kRefused);
  instance.stream(second);
  EXPECT_EQ(instance.plugin.sigGen3.getDurationMs(instance.handle), 1500);
  EXPECT_EQ(elementOf(instance.document(), "DURATION"), "1500");
  EXPECT_EQ(containerOf(instance.document()), fingerprint(second));
}

TEST(Instance, TheDurationPasses32BitsOfFramesAndThenSaturates) {
  // Refused blocks are counted without being read, so they can claim any size.
  Instance instance({1, 44100, 16}, kNoFeatures);
  const auto durationAfter = [&](int blocks) {
    // In mono with 16 bits this is 441000000 frames, or 10000 s, and the odd byte gets the block
    // refused.
    for (int i = 0; i < blocks; ++i) instance.write("", size_t{2} * 441000000 + 1);
    return instance.plugin.sigGen3.getDurationMs(instance.handle);
  };
  // 4410000000 frames are more than 2^32, so a 32-bit count would have wrapped.
  EXPECT_EQ(durationAfter(10), 100000000);
  // The instance keeps counting: 220 blocks in all are 2200000000 ms, more than INT32_MAX.
  EXPECT_EQ(durationAfter(210), INT32_MAX);
}

TEST(Instance, AfterAFaultItRefusesAudioAndKeepsItsRows) {
  // Both modules write to one matrix, so the second's wider row fails the first hop.
  const Instance instance(
      {}, "WINDOWSIZE=64\nFFTLENGTH=64\nFEATURE=sfm_mp7,uf=9000nb=2\nFEATURE=sfm_mp7,uf=9000nb=3");
  const Audio hop = music({}, 64);
  EXPECT_EQ(instance.write(hop.bytes.data(), hop.bytes.size()), kRefused);
  // A single whole frame would be valid in itself; it is refused because the instance remembers
  // the fault.
  EXPECT_EQ(instance.write(hop.bytes.data(), 4), kRefused);
  EXPECT_EQ(instance.end(), kFinished);
  // The two codes are the row that the first module, with nb=2, wrote before the second one
  // failed.
  EXPECT_EQ(codesOf(containerOf(instance.document())).at("sfm_mp7").size(), 2u);
}

}  // namespace
}  // namespace test
