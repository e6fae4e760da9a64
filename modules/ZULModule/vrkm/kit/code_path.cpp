#include "code_path.h"

namespace vrkm::kit {

constinit std::atomic<CodePath> detail::activePath{CodePath::kBaseline};

namespace {

bool isSupported(CodePath path) {
#ifdef KIT_HAS_AVX512
  if (path == CodePath::kAvx512)
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl");
#endif
#ifdef KIT_HAS_AVX2
  if (path == CodePath::kAvx2) return __builtin_cpu_supports("avx2");
#endif
  return path == CodePath::kBaseline;
}

bool activate(CodePath path) {
  if (!isSupported(path)) return false;
  detail::activePath = path;
  return true;
}

}  // namespace

Status initialize() {
  [[maybe_unused]] static const bool isWide = activate(CodePath::kAvx512) || activate(CodePath::kAvx2);
  return Status::kOk;
}

bool selectPath(CodePath path) {
  initialize();  // now, so that it does not undo the selection later
  return activate(path);
}

}  // namespace vrkm::kit
