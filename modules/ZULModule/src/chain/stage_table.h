#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base_module.h"

namespace zul {

struct StageEntry {
  std::unique_ptr<CBaseModule<float>> module;
  const BaseVector<float>* output = nullptr;  // what the module returned for the last hop
};

// For each AnalysisStage, its modules in the order in which they are called.
using StageTable = std::array<std::vector<StageEntry>, kStageCount>;

}  // namespace zul
