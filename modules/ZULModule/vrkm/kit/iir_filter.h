#pragma once

#include <span>
#include <vector>

#include "kit_status.h"

namespace vrkm::kit {

// One recursive filter of any order, in transposed direct form. Its state carries over from call to call.
class IirFilter {
 public:
  // The taps are b0 to bn, then a0 to an, with a0 = 1. The delay line starts at zero.
  Status create(std::span<const double> taps);

  void filter(std::span<const double> input, std::span<double> output);
  void filterInPlace(std::span<double> data) { filter(data, data); }

 private:
  struct Stage {
    double b, a;
    double delayed = 0;  // stays zero in the last stage
  };

  std::vector<Stage> stages;
};

}  // namespace vrkm::kit
