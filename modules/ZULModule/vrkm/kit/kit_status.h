#pragma once

#include <cstdint>

namespace vrkm::kit {

// Zero is success and a negative value an error. Memory that runs out is no status: it raises std::bad_alloc.
enum class Status : int32_t {
  kOk = 0,
  kBadSize = -1,
  kBadTaps = -2,
  kNotCreated = -3,
};

}  // namespace vrkm::kit
