#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zul {

// One "FEATURE=" line.
struct FeatureEntry {
  std::string name;
  std::string params;
};

// One field for each key. The engine reads the features, the FFT length and the three window settings; the
// other keys are accepted and have no effect.
struct EngineConfig {
  int32_t duration = 0;
  int32_t windowSize = -1;
  int32_t windowType = 0;  // a WindowType
  int32_t fftLength = -1;
  int32_t windowOverlapSize = 0;
  int32_t skip = 0;
  std::vector<FeatureEntry> features;
  int32_t allFeatDim = -1;
  int32_t featGrp = -1;
  std::string transform;
  std::vector<float> weights;
  int32_t procDim = -1;
  int32_t statsOverlap = -1;
  int32_t statsGroup = -1;
  float loEdge = -1;
  float hiEdge = -1;
  std::string idTable;
  std::string codebook;
};

inline constexpr char kDefaultConfigText[] =
    "FEATURE=ase_mp7, lf=125 uf=8000 re=-1\n"
    "\t\tFEATURE=sfm_mp7, lf=125 uf=8000 nb=12 rs=2 ln=1\n"
    "\t\tFEATURE=beat_module, loBpm=30 upBpm=300 bands=123456 slow=0\n"
    "\t\tWINDOWSIZE=1323\n"
    "\t\tWINDOWTYPE=hamming\n"
    "\t\tFFTLENGTH=2048\n"
    "\t\tWINDOWOVERLAPSIZE=0\n";

// Sets the fields that the text names. What it cannot use it reports on the standard error stream. Returns 0.
int parseConfig(std::string_view text, EngineConfig& config);

}  // namespace zul
