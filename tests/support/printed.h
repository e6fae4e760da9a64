#pragma once

#include <gtest/gtest.h>

#include <string>

namespace test {

// What `work` writes to the standard error stream.
template <class Work>
std::string errorsOf(Work work) {
  testing::internal::CaptureStderr();
  work();
  return testing::internal::GetCapturedStderr();
}

// What `work` writes to the standard output stream.
template <class Work>
std::string outputOf(Work work) {
  testing::internal::CaptureStdout();
  work();
  return testing::internal::GetCapturedStdout();
}

}  // namespace test
