/*
 * Declares windows that are vectors of coefficients, with shared methods to multiply a frame by
 * them. The derived classes differ only in how their constructors fill the vector.
 */
#pragma once

#include "heap_vector.h"

namespace vrkm {

// An analysis window is the vector of its coefficients. Inputs must have its size; outputs are not checked.
template <class T>
class Window : public HeapVector<T> {
 public:
  virtual void apply(const BaseVector<T>& in, BaseVector<T>& out) const;
  virtual void applyInPlace(BaseVector<T>& values) const;
  virtual void applyReversed(const BaseVector<T>& in, BaseVector<T>& out) const;
  virtual void applyReversedInPlace(BaseVector<T>& values) const;

 protected:
  // Only sets the size. The derived constructor has to write every coefficient.
  explicit Window(uint32_t length) : HeapVector<T>(length) {}
};

template <class T>
class SineWindow : public Window<T> {
 public:
  explicit SineWindow(uint32_t length);
};

template <class T>
class HannWindow : public Window<T> {
 public:
  explicit HannWindow(uint32_t length);
};

// Not a default: callers pass an alpha to HammingWindow themselves.
inline constexpr double kHammingAlpha = 0.54;

template <class T>
class HammingWindow : public Window<T> {
 public:
  HammingWindow(uint32_t length, double alpha);
};

// Keeps including sources from instantiating these themselves. Each line needs its counterpart in
// window.cpp, or linking fails.
extern template class Window<float>;
extern template class SineWindow<float>;
extern template class HannWindow<float>;
extern template class HammingWindow<float>;

}  // namespace vrkm
