/*
 * Sorts the pairs through a temporary array of entries, one stretch between NaNs at a time, then
 * writes both spans back.
 */
#include "sort_descending.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zul {

void sortDescending(std::span<float> values, std::span<uint32_t> companion) {
  struct Entry {
    float value;
    uint32_t companion;
    size_t position;
  };
  std::vector<Entry> entries(companion.size());
  for (size_t i = 0; i < entries.size(); ++i) entries[i] = {values[i], companion[i], i};

  // std::sort is not stable, so the position settles ties.
  const auto comesFirst = [](Entry a, Entry b) {
    return a.value == b.value ? a.position < b.position : a.value > b.value;
  };
  const auto isNan = [](Entry entry) { return std::isnan(entry.value); };
  // A NaN would break the strict ordering that std::sort needs. {1, NaN, 2, 3} becomes {1, NaN, 3,
  // 2}.
  for (auto run = entries.begin(); run != entries.end();) {
    const auto runEnd = std::find_if(run, entries.end(), isNan);
    std::sort(run, runEnd, comesFirst);
    run = std::find_if_not(runEnd, entries.end(), isNan);
  }

  for (size_t i = 0; i < entries.size(); ++i) {
    values[i] = entries[i].value;
    companion[i] = entries[i].companion;
  }
}

}  // namespace zul
