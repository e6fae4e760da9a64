#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace zul {

// A byte buffer that grows as it is written to. Beyond what 32 bits can count, it raises std::bad_alloc.
class StringStream {
 public:
  virtual ~StringStream() = default;

  void write(const void* bytes, size_t count);

  // The write position. Setting it clamps to the storage.
  uint32_t offset() const { return static_cast<uint32_t>(position - begin.get()); }
  void seek(uint32_t offset);

  // Everything before the write position.
  std::string_view written() const { return {begin.get(), offset()}; }

 private:
  size_t capacity() const { return static_cast<size_t>(storageEnd - begin.get()); }
  void grow(uint64_t missing);

  std::unique_ptr<char[]> begin;
  char* storageEnd = nullptr;
  char* position = nullptr;
};

}  // namespace zul
