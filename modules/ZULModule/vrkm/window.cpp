/*
 * Fills the sine, Hann and Hamming windows with their coefficients and applies them to vectors,
 * forwards or reversed. Coefficients are computed once, in double through the math functions here,
 * and then rounded to T. Each apply method checks the input's size before the multiplication
 * starts.
 */
#include "window.h"

#include <numbers>

#include "elementary.h"

namespace vrkm {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;

// One turn of the cosine from the first coefficient to the last. A lone coefficient is the window's middle.
double cosineAt(uint32_t i, uint32_t length) { return length == 1 ? -1 : math::cos(i * kTwoPi / (length - 1)); }

}  // namespace

template <class T>
void Window<T>::apply(const BaseVector<T>& in, BaseVector<T>& out) const {
  // Only the input is checked. The caller must already have given out the window's size.
  require(in.size == this->size, kUnequalSizeInApply);
  multiplyValues(in, *this, out);
}

template <class T>
void Window<T>::applyInPlace(BaseVector<T>& values) const {
  require(values.size == this->size, kUnequalSizeInApplyInPlace);
  multiplyInPlace(values, *this);
}

template <class T>
void Window<T>::applyReversed(const BaseVector<T>& in, BaseVector<T>& out) const {
  require(in.size == this->size, kUnequalSizeInApplyReversed);
  multiplyReversed(in, *this, out);
}

template <class T>
void Window<T>::applyReversedInPlace(BaseVector<T>& values) const {
  require(values.size == this->size, kUnequalSizeInApplyReversedInPlace);
  multiplyReversedInPlace(values, *this);
}

template <class T>
SineWindow<T>::SineWindow(uint32_t length) : Window<T>(length) {
  // Sampling at half steps keeps the window symmetric and its ends above zero: length 2 gives
  // sin(pi/4) and sin(3 pi/4), both about 0.707.
  for (uint32_t i = 0; i < length; ++i) this->data[i] = static_cast<T>(math::sin((i + 0.5) * kPi / length));
}

template <class T>
HannWindow<T>::HannWindow(uint32_t length) : Window<T>(length) {
  // Length 5 gives 0, 0.5, 1, 0.5, 0. For length 1 the cosine is taken as -1, so the single
  // coefficient is 1 and there is no division by length - 1 = 0.
  for (uint32_t i = 0; i < length; ++i) this->data[i] = static_cast<T>((1 - cosineAt(i, length)) * 0.5);
}

template <class T>
HammingWindow<T>::HammingWindow(uint32_t length, double alpha) : Window<T>(length) {
  // With alpha 0.54 the ends are 0.54 - 0.46 = 0.08 and the middle is 0.54 + 0.46 = 1.
  for (uint32_t i = 0; i < length; ++i)
    this->data[i] = static_cast<T>(alpha - cosineAt(i, length) * (1 - alpha));
}

// The member definitions are visible only in this source, so another element type needs its own
// instantiations here.
template class Window<float>;
template class SineWindow<float>;
template class HannWindow<float>;
template class HammingWindow<float>;

}  // namespace vrkm
