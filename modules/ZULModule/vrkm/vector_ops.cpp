/*
 * Computes per-bin power and element-wise products, sizing the output vector before writing
 * through it.
 */
#include "vector_ops.h"

#include "code_path.h"

namespace vrkm {

HeapVector<float>& powerSpectrum(const BaseVector<std::complex<float>>& spectrum, HeapVector<float>& power) {
  power.resize(spectrum.size);
  kit::forEachIndex(spectrum.size, [bins = spectrum.data, out = power.data](size_t i) {
    // Squared in double and rounded once: stored fingerprints depend on it.
    const auto re = static_cast<double>(bins[i].real());
    // A float has 24 significant bits, so each square fits a double's 53 exactly. Rounding happens
    // only in the sum and in the final conversion.
    const auto im = static_cast<double>(bins[i].imag());
    out[i] = static_cast<float>(re * re + im * im);
  });
  return power;
}

HeapVector<float> multiplyVectors(const BaseVector<float>& a, const BaseVector<float>& b) {
  HeapVector<float> product;
  multiplyVectors(a, b, product);
  return product;
}

void multiplyVectors(const BaseVector<float>& a, const BaseVector<float>& b, HeapVector<float>& product) {
  require(a.size == b.size, kUnequalSizeInMultiplyVectors);
  // Comes after the check, so that a mismatch leaves the product as it was.
  product.resize(a.size);
  multiplyValues(a, b, product);
}

}  // namespace vrkm
