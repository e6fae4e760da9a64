/*
 * Checks that feature names lead to the right module and quantizer, and how quantizers turn values
 * into byte codes and back. Modules and quantizers are looked up separately under the same name,
 * and an unknown name gives null from both. Quantizing goes through the factory by feature name,
 * while the way back is tested on the quantizer classes directly.
 */
#include "factories.h"

#include <cmath>

#include "modules.h"

namespace zul {
namespace {

using testing::ElementsAre;

TEST(Factories, MakeEachFeatureByItsExactName) {
  const struct {
    std::string name;
    AnalysisStage stage;
    const char* complaint;
  } features[] = {
      {"ase_mp7", kStagePower, "ASE not defined for complex vectors"},
      {"sfm_mp7", kStagePower, "Spectral flatness measure not implemented for complex vectors"},
      {"beat_module", kStageFrame, "Beat can't be extracted on complex vectors"},
  };
  for (const auto& feature : features) {
    const auto module = createModule(feature.name);
    EXPECT_EQ(module->getDescriptor()->name, feature.name);
    EXPECT_EQ(module->getDescriptor()->stage, feature.stage);
    EXPECT_THAT([&] { module->processComplex({}); }, test::Complains(feature.complaint));
  }
  EXPECT_EQ(createModule("ase_mp7")->finish(), nullptr);
  EXPECT_EQ(createModule("sfm_mp7")->finish(), nullptr);
  // Case, a missing letter and a trailing carriage return, as Windows line ends would leave, each
  // make a name unknown.
  for (const char* name : {"", "ASE_MP7", "ase_mp", "ase_mp7\r"}) {
    EXPECT_EQ(createModule(name), nullptr);
    EXPECT_EQ(createQuantizer(name), nullptr);
  }
}

std::vector<uint8_t> codesOf(const char* feature, const std::vector<float>& values) {
  std::vector<uint8_t> codes(values.size());
  createQuantizer(feature)->quantize(codes.data(), values.data(), static_cast<uint32_t>(values.size()));
  return codes;
}

// The linear quantizers divide 0 to 1 into 256 steps: 0.99 * 256 = 253.44 gives 253, and 1 would
// give 256 but is held at 255. ase_mp7 does the same with the decimal logarithm between -9 and -1:
// 2e-9f gives (-8.699 + 9) / 8 * 256 = 9.6, so 9.
TEST(Quantizer, ClampsAndFloors) {
  for (const char* linear : {"sfm_mp7", "beat_module"})
    EXPECT_THAT(codesOf(linear, {NAN, -0.1f, 0, 0.00390625f, 0.5f, 0.99f, 0.99999994f, 1, INFINITY}),
                ElementsAre(0, 0, 0, 1, 128, 253, 255, 255, 255));
  // The logarithm of 1e-5f lies just below -5: only its rounding to float makes the code 128.
  EXPECT_THAT(codesOf("ase_mp7", {NAN, -1, 0, 1e-9f, 2e-9f, 1e-5f, 0.1f, INFINITY}),
              ElementsAre(0, 0, 0, 0, 9, 128, 255, 255));
}

TEST(Quantizer, CodesTurnBackIntoTheMiddleOfTheirInterval) {
  const uint8_t codes[] = {0, 255};
  float values[2];
  CQuant(0, 1).dequantize(values, codes, 2);
  EXPECT_THAT(values, ElementsAre(0.001953125f, 0.998046875f));
  CQuant_log(-9, -1).dequantize(values, codes, 2);
  EXPECT_THAT(values, ElementsAre(testing::FloatEq(1.0366329e-9f), testing::FloatEq(0.096466162f)));
}

TEST(Quantizer, RefusesAnEmptyRange) {
  EXPECT_THAT([] { createQuant(1, 1); }, testing::Throws<int>(-1));
  EXPECT_THAT([] { CQuant_log(1, 0); }, testing::Throws<int>(-1));
}

}  // namespace
}  // namespace zul
