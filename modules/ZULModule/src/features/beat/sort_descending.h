#pragma once

#include <cstdint>
#include <span>

namespace zul {

// Puts the first companion.size() values in descending order and moves the companion's entries alike. Equal
// values keep their order. Nothing is larger or smaller than a NaN, so nothing moves past one.
void sortDescending(std::span<float> values, std::span<uint32_t> companion);

}  // namespace zul
