/*
 * Turns a failed size or range check into an exception that carries a text and a fixed place. Each
 * check names one of the constant faults below and hands it to require, which copies the fault
 * into a VRKMException.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace vrkm {

// A check's text and place. The places are fixed identifiers: they do not move when the code does. Line 0
// stands for none.
struct Fault {
  const char* message;
  const char* file;
  int32_t line;
};

// Shared by the faults whose text is identical; they are told apart by file and line.
inline constexpr const char* kUnequalSize = "unequal vector size";

inline constexpr Fault kSubVectorOutOfRange{"subvector parameters out of range", "vrkm/base_vector", 245};
inline constexpr Fault kUnequalSizeInProduct{kUnequalSize, "vrkm/base_vector", 345};
inline constexpr Fault kUnequalSizeInAssignment{kUnequalSize, "vrkm/base_vector", 382};
inline constexpr Fault kNoColumns{"column size is 0", "vrkm/heap_matrix", 209};
inline constexpr Fault kDifferentColumns{"different column sizes", "vrkm/heap_matrix", 240};
inline constexpr Fault kUnequalSizeInApplyInPlace{kUnequalSize, "vrkm/window", 89};
inline constexpr Fault kUnequalSizeInApply{kUnequalSize, "vrkm/window", 99};
inline constexpr Fault kUnequalSizeInApplyReversedInPlace{kUnequalSize, "vrkm/window", 109};
inline constexpr Fault kUnequalSizeInApplyReversed{kUnequalSize, "vrkm/window", 119};
inline constexpr Fault kUnequalSizeInMultiplyVectors{kUnequalSize, "vrkm/vector_ops", 133};
// Spelled out because its text ends in "sizes", unlike kUnequalSize.
inline constexpr Fault kUnequalSizeInLoudness{"unequal vector sizes", "src/specific_loud", 36};
inline constexpr Fault kFftInputTooShort{"input shorter than the transform", "vrkm/real_fft", 0};

// A size or range error.
class VRKMException : public std::exception {
 public:
  // Copies both texts, so the exception does not depend on the lifetime of the caller's pointers.
  VRKMException(const char* message, const char* file, int32_t line)
      : message(message), file(file), line(line) {}

  // The pointer belongs to the message member, and lasts only as long as the exception lives and
  // that member is unchanged.
  const char* what() const noexcept override { return message.c_str(); }

  std::string message;
  std::string file;
  int32_t line;
};

// The fault comes by reference and its strings are built only on failure, so a check that holds
// costs no allocation.
inline void require(bool holds, const Fault& otherwise) {
  if (!holds) throw VRKMException(otherwise.message, otherwise.file, otherwise.line);
}

}  // namespace vrkm
