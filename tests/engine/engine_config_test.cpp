/*
 * Tests how configuration text becomes an EngineConfig. Text goes through the parse helper, which
 * also compares the reported errors, so a test that names none requires silence. Between them the
 * tests cover the built-in text, each key's conversion, input that is skipped, and the limit on
 * line length.
 */
#include "engine_config.h"

#include <gmock/gmock.h>

#include "printed.h"

namespace zul {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

EngineConfig parse(std::string_view text, std::string_view expectedErrors = "") {
  EngineConfig config;
  EXPECT_EQ(test::errorsOf([&] { parseConfig(text, config); }), expectedErrors);
  return config;
}

TEST(EngineConfig, TheBuiltInTextAsksForThreeFeatures) {
  const EngineConfig c = parse(kDefaultConfigText);
  // The name ends at the first comma, and the parameters keep their order but lose their blanks.
  EXPECT_THAT(c.features, ElementsAre(FieldsAre("ase_mp7", "lf=125uf=8000re=-1"),
                                      FieldsAre("sfm_mp7", "lf=125uf=8000nb=12rs=2ln=1"),
                                      FieldsAre("beat_module", "loBpm=30upBpm=300bands=123456slow=0")));
  EXPECT_THAT((std::array{c.windowSize, c.windowType, c.fftLength, c.windowOverlapSize}),
              ElementsAre(1323, 1, 2048, 0));
}

TEST(EngineConfig, EveryKeyReachesItsField) {
  const EngineConfig c = parse(
      "DURATION=1\nSKIP=2\nWINDOWSIZE=9\n WINDOW SIZE\t= 3 # 4\nFFTLENGTH=4\r\nWINDOWOVERLAPSIZE=5\nPROCDIM=6\n"
      "ALLFEATDIM=7\nFEATGRP=8\nSTATSGROUP=9\nSTATSOVERLAP=x\n\n  # a comment\nLOEDGE=0.5\nHIEDGE=1e3\n"
      "TRANSFORM=a\nCODEBOOK=b\nIDTABLE=c=d\nWEIGHTS=1.5,,2,\nWEIGHTS=\nWEIGHTS=3\n"
      "FEATURE=x\r\nFEATURE=\nFEATURE=y, a, b");
  EXPECT_THAT((std::array{c.duration, c.skip, c.windowSize, c.fftLength, c.windowOverlapSize, c.procDim,
                          c.allFeatDim, c.featGrp, c.statsGroup, c.statsOverlap}),
              ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 0));
  EXPECT_THAT((std::array{c.loEdge, c.hiEdge}), ElementsAre(0.5f, 1000));
  EXPECT_THAT((std::array{c.transform, c.codebook, c.idTable}), ElementsAre("a", "b", "c=d"));
  EXPECT_THAT(c.weights, ElementsAre(1.5f, 0, 2, 3));
  EXPECT_THAT(c.features, ElementsAre(FieldsAre("x\r", ""), FieldsAre("", ""), FieldsAre("y", "a,b")));
}

TEST(EngineConfig, WhatItCannotUseIsReportedAndSkipped) {
  // The %s must come out as it went in, which shows that the text is not used as a format. The
  // field keeps its initial -1.
  EXPECT_EQ(parse("window size=%s1 # x", "unknown paramter: windowsize=%s1\n").windowSize, -1);
  // A type that is not supported leaves the earlier choice, 1 for Hamming, in place.
  EXPECT_EQ(
      parse("WINDOWTYPE = Hamming\nWINDOWTYPE=blackman", "Unsupported window type: BLACKMAN\n").windowType, 1);
  EXPECT_EQ(parse("WINDOWTYPE=hamming\nWINDOWTYPE=hanning").windowType, 0);
}

TEST(EngineConfig, AnOverlongLineEndsParsingAndSaysSo) {
  // Pads the second line with blanks to exactly the given length; "SKIP=2" is the 6 that is
  // subtracted.
  const auto textWith = [](size_t length) {
    return "SKIP=1\nSKIP=2" + std::string(length - 6, ' ') + "\nDURATION=3";
  };
  const EngineConfig longest = parse(textWith(2047));
  EXPECT_EQ(longest.skip + longest.duration, 5);
  const EngineConfig cut = parse(
      textWith(2048), "configuration line of 2048 characters or more: it and all later lines are ignored\n");
  // The overlong line is dropped whole, so SKIP stays 1 and DURATION is not read.
  EXPECT_EQ(cut.skip + cut.duration, 1);
}

}  // namespace
}  // namespace zul
