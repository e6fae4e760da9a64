// N real values are read as N/2 complex points. These go through self-sorting radix-4 passes, from one buffer
// to the other and back, and the result is unpacked into the real signal's bins.
//
// A lane holds one butterfly, and no sum crosses lanes: the width of the registers cannot change a bit.
#include "fft.h"

#include <numbers>

#include "elementary.h"
#include "simd.h"

namespace vrkm::kit {
namespace {

struct Point {
  float re, im;
};

// Complex numbers, one in each lane.
template <size_t Lanes>
struct Points {
  Simd<float, Lanes> re, im;

  KIT_INLINE Points operator+(Points b) const { return {re + b.re, im + b.im}; }
  KIT_INLINE Points operator-(Points b) const { return {re - b.re, im - b.im}; }
  KIT_INLINE Points plusI(Points b) const { return {re - b.im, im + b.re}; }
  KIT_INLINE Points minusI(Points b) const { return {re + b.im, im - b.re}; }
  KIT_INLINE Points mirrored() const { return {reverse(re), -reverse(im)}; }  // conjugates, last lane first

  // By Points, or all lanes by one Point.
  template <class Factor>
  KIT_INLINE Points operator*(Factor b) const {
    return {re * b.re - im * b.im, re * b.im + im * b.re};
  }
};

// Complex numbers in memory: all real parts, then all imaginary parts.
template <class Float>
struct Planes {
  Float* re;
  Float* im;

  Planes(Float* start, size_t distance) : re(start), im(start + distance) {}

  template <size_t Lanes>
  KIT_INLINE Points<Lanes> get(size_t i) const {
    return {load<Lanes>(re + i), load<Lanes>(im + i)};
  }

  KIT_INLINE Point operator[](size_t i) const { return {re[i], im[i]}; }

  template <size_t Lanes>
  KIT_INLINE void put(size_t i, Points<Lanes> points) const {
    store(re + i, points.re);
    store(im + i, points.im);
  }
};

using Buffer = Planes<float>;
using Twiddles = Planes<const float>;

// One cache line between the planes keeps equal indices out of each other's cache sets.
constexpr size_t planeSize(size_t points) { return points + WidestRegisters::kFloats; }

Twiddles planesOf(const AlignedBuffer& table) { return {table.begin(), table.size() / 2}; }

// A table of scale * e^(-2 pi i turnsOf(k)).
template <class Turns>
AlignedBuffer makeTwiddles(size_t count, double scale, Turns turnsOf) {
  AlignedBuffer table(2 * count);
  for (size_t k = 0; k < count; ++k) {
    const double angle = -2 * std::numbers::pi * turnsOf(k);
    table[k] = static_cast<float>(scale * math::cos(angle));
    table[count + k] = static_cast<float>(scale * math::sin(angle));
  }
  return table;
}

// The factors for outputs 1, 2 and 3 of every butterfly. Runs of `stride` butterflies have the same ones.
AlignedBuffer makePassTwiddles(size_t points, size_t stride) {
  const size_t butterflies = points / 4;
  return makeTwiddles(3 * butterflies, 1, [=](size_t k) {
    const size_t output = k / butterflies + 1;
    const size_t runStart = k % butterflies / stride * stride;
    return static_cast<double>(output * runStart) / static_cast<double>(points);
  });
}

template <size_t Lanes>
class Transform {
 public:
  KIT_INLINE Transform(size_t points, float* work)
      : points(points),
        quarter(points / 4),
        from(work, planeSize(points)),
        to(work + 2 * planeSize(points), planeSize(points)) {}

  KIT_INLINE void pack(const float* input) {
    for (size_t i = 0; i < points; i += Lanes) {
      const auto [even, odd] = deinterleave(load<Lanes>(input + 2 * i), load<Lanes>(input + 2 * i + Lanes));
      from.put(i, Vector{even, odd});
    }
  }

  KIT_INLINE void runPasses(Twiddles first, Twiddles second) {
    size_t stride = 1;
    if constexpr (Lanes > 1) stride = narrowPass<1>(first);
    if constexpr (Lanes > 4) stride = narrowPass<4>(second);
    while (stride < quarter) stride = widePass(stride, first);
    if (stride == quarter) {
      lastPassOfFour();
    } else if (stride < points) {
      lastPassOfTwo();
    }
  }

  // With Z the points' transform: X[k] = (Z[k] + Z*[n-k]) / 2 - i w^k (Z[k] - Z*[n-k]) / 2.
  KIT_INLINE void unpack(Twiddles halfTwiddles, std::complex<float>* bins) const {
    bins[0] = from.re[0] + from.im[0];
    bins[points] = from.re[0] - from.im[0];
    for (size_t k = 1; k <= points / 2; k += Lanes) {
      const size_t opposite = points - k - (Lanes - 1);
      const Vector low = from.get<Lanes>(k);
      const Vector high = from.get<Lanes>(opposite).mirrored();
      const Vector sum = low + high;
      const Vector even{sum.re * 0.5f, sum.im * 0.5f};
      const Vector odd = (low - high) * halfTwiddles.get<Lanes>(k - 1);
      putBins(bins + k, even.minusI(odd));
      putBins(bins + opposite, even.plusI(odd).mirrored());
    }
  }

 private:
  using Vector = Points<Lanes>;

  KIT_INLINE std::array<Vector, 4> butterfly(size_t i) const {
    const Vector a = from.get<Lanes>(i);
    const Vector b = from.get<Lanes>(i + quarter);
    const Vector c = from.get<Lanes>(i + 2 * quarter);
    const Vector d = from.get<Lanes>(i + 3 * quarter);
    return {(a + c) + (b + d), (a - c).minusI(b - d), (a + c) - (b + d), (a - c).plusI(b - d)};
  }

  // A vector spans several runs, so the four outputs are interleaved in the registers. Returns the next stride.
  template <size_t Stride>
  KIT_INLINE size_t narrowPass(Twiddles twiddles) {
    for (size_t i = 0; i < quarter; i += Lanes) {
      const auto [y0, x1, x2, x3] = butterfly(i);
      const Vector y1 = x1 * twiddles.get<Lanes>(i);
      const Vector y2 = x2 * twiddles.get<Lanes>(i + quarter);
      const Vector y3 = x3 * twiddles.get<Lanes>(i + 2 * quarter);
      storeInterleaved<Stride>(to.re + 4 * i, y0.re, y1.re, y2.re, y3.re);
      storeInterleaved<Stride>(to.im + 4 * i, y0.im, y1.im, y2.im, y3.im);
    }
    std::swap(from, to);
    return 4 * Stride;
  }

  // A run spans whole vectors. Returns the next stride.
  KIT_INLINE size_t widePass(size_t stride, Twiddles twiddles) {
    for (size_t run = 0; run < quarter; run += stride) {
      const Point w1 = twiddles[run];
      const Point w2 = twiddles[run + quarter];
      const Point w3 = twiddles[run + 2 * quarter];
      for (size_t i = run; i < run + stride; i += Lanes) {
        const auto [y0, x1, x2, x3] = butterfly(i);
        putFour(i + 3 * run, stride, {y0, x1 * w1, x2 * w2, x3 * w3});
      }
    }
    std::swap(from, to);
    return 4 * stride;
  }

  KIT_INLINE void lastPassOfFour() {
    for (size_t i = 0; i < quarter; i += Lanes) putFour(i, quarter, butterfly(i));
    std::swap(from, to);
  }

  KIT_INLINE void lastPassOfTwo() {
    const size_t half = points / 2;
    for (size_t i = 0; i < half; i += Lanes) {
      const Vector a = from.get<Lanes>(i);
      const Vector b = from.get<Lanes>(i + half);
      from.put(i, a + b);
      from.put(i + half, a - b);
    }
  }

  KIT_INLINE void putFour(size_t i, size_t stride, const std::array<Vector, 4>& outputs) const {
    to.put(i, outputs[0]);
    to.put(i + stride, outputs[1]);
    to.put(i + 2 * stride, outputs[2]);
    to.put(i + 3 * stride, outputs[3]);
  }

  template <size_t Run, class V>
  KIT_INLINE static void storeInterleaved(float* target, V a, V b) {
    const auto [first, second] = interleave<Run>(a, b);
    store(target, first);
    store(target + Lanes, second);
  }

  template <size_t Run, class V>
  KIT_INLINE static void storeInterleaved(float* target, V a, V b, V c, V d) {
    const auto ac = interleave<Run>(a, c);
    const auto bd = interleave<Run>(b, d);
    storeInterleaved<Run>(target, ac[0], bd[0]);
    storeInterleaved<Run>(target + 2 * Lanes, ac[1], bd[1]);
  }

  KIT_INLINE static void putBins(std::complex<float>* bins, Vector values) {
    storeInterleaved<1>(reinterpret_cast<float*>(bins), values.re, values.im);
  }

  size_t points;
  size_t quarter;
  Buffer from;
  Buffer to;
};

// Shorter transforms have too few butterflies in a pass to fill the widest registers.
constexpr size_t kShortestVectorized = 8 * WidestRegisters::kFloats;

size_t workFloats(size_t length) { return 4 * planeSize(length / 2); }

}  // namespace

Status Fft::create(int order) {
  if (order < 0 || order > kMaxOrder) return Status::kBadSize;
  const size_t length = size_t{1} << order;
  realLength = 0;  // in case a table cannot be allocated
  firstPassTwiddles = makePassTwiddles(length / 2, 1);
  secondPassTwiddles = makePassTwiddles(length / 2, 4);
  unpackTwiddles = makeTwiddles(
      length / 4, 0.5, [=](size_t k) { return static_cast<double>(k + 1) / static_cast<double>(length); });
  realLength = length;
  return Status::kOk;
}

Status Fft::workBufferSize(size_t& floats) const {
  if (realLength == 0) return Status::kNotCreated;
  floats = workFloats(realLength);
  return Status::kOk;
}

Status Fft::forward(std::span<const float> input, std::span<std::complex<float>> bins,
                    std::span<float> work) const {
  if (realLength == 0) return Status::kNotCreated;
  if (input.size() < realLength || bins.size() <= realLength / 2 || work.size() < workFloats(realLength))
    return Status::kBadSize;

  const auto kernel = [&](auto registers) {
    Transform<registers.kFloats> transform(realLength / 2, work.data());
    transform.pack(input.data());
    transform.runPasses(planesOf(firstPassTwiddles), planesOf(secondPassTwiddles));
    transform.unpack(planesOf(unpackTwiddles), bins.data());
  };
  if (realLength >= kShortestVectorized) {
    vectorized(kernel);
  } else if (realLength > 1) {
    kernel(Registers<sizeof(float)>{});
  } else {
    bins[0] = input[0];
  }
  return Status::kOk;
}

}  // namespace vrkm::kit
