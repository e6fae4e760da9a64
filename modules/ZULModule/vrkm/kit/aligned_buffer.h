#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>

namespace vrkm::kit {

// Owns zeroed floats that start on a cache line. Without elements it holds no block.
class AlignedBuffer {
 public:
  static constexpr size_t kAlignment = 64;

  AlignedBuffer() = default;

  explicit AlignedBuffer(size_t count) : count(count) {
    if (count > PTRDIFF_MAX / sizeof(float)) throw std::bad_alloc();
    if (count > 0) block.reset(new (std::align_val_t{kAlignment}) float[count]());
  }

  AlignedBuffer(AlignedBuffer&& other) noexcept { *this = std::move(other); }

  AlignedBuffer& operator=(AlignedBuffer&& other) noexcept {
    block = std::move(other.block);
    count = std::exchange(other.count, 0);
    return *this;
  }

  size_t size() const { return count; }
  float* begin() { return block.get(); }
  float* end() { return begin() + count; }
  const float* begin() const { return block.get(); }
  const float* end() const { return begin() + count; }
  float& operator[](size_t i) { return block[i]; }
  const float& operator[](size_t i) const { return block[i]; }

  std::span<float> part(size_t offset, size_t length) { return {begin() + offset, length}; }

 private:
  struct Release {
    void operator()(float* floats) const { ::operator delete[](floats, std::align_val_t{kAlignment}); }
  };

  std::unique_ptr<float[], Release> block;
  size_t count = 0;
};

}  // namespace vrkm::kit
