#include "iir_filter.h"

namespace vrkm::kit {

Status IirFilter::create(std::span<const double> taps) {
  if (taps.empty() || taps.size() % 2 != 0) return Status::kBadSize;
  const auto b = taps.first(taps.size() / 2);
  const auto a = taps.last(taps.size() / 2);
  if (a[0] != 1) return Status::kBadTaps;

  stages.resize(b.size());
  for (size_t k = 0; k < stages.size(); ++k) stages[k] = {b[k], a[k]};
  return Status::kOk;
}

void IirFilter::filter(std::span<const double> input, std::span<double> output) {
  for (size_t i = 0; i < input.size(); ++i) {
    const double x = input[i];
    const double y = stages[0].b * x + stages[0].delayed;
    for (size_t k = 1; k < stages.size(); ++k)
      stages[k - 1].delayed = stages[k].delayed + stages[k].b * x - stages[k].a * y;
    output[i] = y;
  }
}

}  // namespace vrkm::kit
