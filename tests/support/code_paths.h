#pragma once

#include <gtest/gtest.h>

#include "code_path.h"

namespace test {

// Runs the check on each path that this processor has, and leaves the best one selected.
template <class Check>
void onEveryPath(Check check) {
  using vrkm::kit::CodePath;
  for (const CodePath path : {CodePath::kBaseline, CodePath::kAvx2, CodePath::kAvx512}) {
    if (!vrkm::kit::selectPath(path)) continue;
    SCOPED_TRACE(testing::Message() << "code path " << static_cast<int>(path));
    check();
  }
}

}  // namespace test
