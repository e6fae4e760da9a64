/*
 * Tests the engine's input and output ends: decoding PCM bytes to mono floats, the byte layout of
 * the finished container, and the growing stream buffer. The container is compared byte for byte,
 * so a change to a tag, length, padding or order shows here.
 */
#include "extraction_engine.h"

#include <gmock/gmock.h>

#include "code_paths.h"
#include "string_stream.h"

namespace zul {
namespace {

using namespace std::string_literals;

TEST(PcmFormat, DecodesToMonoAtAnyAlignment) {
  const struct {
    PcmFormat format;
    std::vector<uint8_t> bytes;
    std::vector<float> mono;
  } cases[] = {
      {{1, 44100, 8}, {0, 128, 255}, {-1, 0, 0.9921875f}},
      {{2, 44100, 8}, {255, 255, 0, 129}, {0.9921875f, -0.49609375f}},
      {{1, 44100, 16}, {0x00, 0x80, 0, 0, 0xff, 0x7f}, {-1, 0, 32767 / 32768.f}},
      {{2, 44100, 16}, {100, 0, 0x9d, 0xff, 0xff, 0x7f, 0xff, 0x7f}, {1 / 65536.f, 32767 / 32768.f}},
  };
  test::onEveryPath([&] {
    for (const auto& c : cases) {
      // One extra byte in front, skipped below, puts the samples at an odd offset.
      std::vector<uint8_t> bytes{0};
      std::vector<float> expected;
      // Repeated so that the input is long enough for code that handles several samples at once.
      for (int repeat = 0; repeat < 50; ++repeat) {
        bytes.insert(bytes.end(), c.bytes.begin(), c.bytes.end());
        expected.insert(expected.end(), c.mono.begin(), c.mono.end());
      }
      auto pcm = std::span<const uint8_t>(bytes).subspan(1);
      std::vector<float> mono(expected.size());
      EXPECT_EQ(c.format.decode(pcm, mono), mono.size());
      EXPECT_EQ(mono, expected);
      // decode moves the span past what it has used.
      EXPECT_TRUE(pcm.empty());
    }
  });
}

TEST(ExtractionEngine, TheContainerHoldsEachFeatureInTheOrderOfTheNames) {
  EngineStatus status{};
  CExtractionEngine engine(
      {1, 44100, 8}, "WINDOWSIZE=4\nFFTLENGTH=8\nFEATURE=sfm_mp7,lf=0uf=9nb=3\nFEATURE=beat_module", status);
  // Nine samples are two whole windows of 4 with one left over. Two frames of three bands give the
  // 6 data bytes at the end.
  engine.feed(std::vector<uint8_t>(9, 128));
  std::vector<uint8_t> container(engine.serialize());
  ASSERT_EQ(engine.copyContainer(container), EngineStatus::kEngineOk);
  // Features come sorted by name, not as configured. Lengths leave out the zeros that pad each
  // chunk to a multiple of 4: 11 bytes of name take 12. The outer length, 0xc0 or 192, leaves out
  // its own 8-byte header.
  EXPECT_EQ(std::string(container.begin(), container.end()),
            "ZUL \0\0\0\xc0GPAR\0\0\0\x20VERS\0\1\1\0TUID"s + std::string(20, '\0') +
                "FNAM\0\0\0\13beat_module\0"
                "FPAR\0\0\0\63loBpm=50 upBpm=300 hopSize=256 bands=123456 slow=0 \0"
                "FDAT\0\0\0\0"
                "FNAM\0\0\0\7sfm_mp7\0"
                "FPAR\0\0\0\30lf=0 uf=9 nb=3 rs=4 ln=0"
                "FDAT\0\0\0\6\xff\xff\xff\xff\xff\xff\0\0"s);

  // A buffer one byte too short is refused.
  container.pop_back();
  EXPECT_EQ(engine.copyContainer(container), EngineStatus::kEngineError);
}

TEST(StringStream, KeepsItsBytesAsItGrowsAndRefusesToPass32Bits) {
  const std::string text(5000, 'x');
  StringStream stream;
  stream.write("ab", 2);
  stream.write(text.data(), text.size());
  EXPECT_EQ(stream.written(), "ab" + text);
  stream.seek(UINT32_MAX);
  // The seek is held at 8192, beyond the 5002 bytes written.
  EXPECT_EQ(stream.offset(), 8192u);
  // 8192 plus this length is exactly 2^32, one more than 32 bits hold. It must raise before
  // copying, as the text has only 5000 bytes.
  EXPECT_THROW(stream.write(text.data(), UINT32_MAX - 8191), std::bad_alloc);
}

}  // namespace
}  // namespace zul
