// Arithmetic on runs of numbers. The first argument sets the count, and the others hold at least as many.
#pragma once

#include <span>

namespace vrkm::kit {

void zero(std::span<float> data);
void set(std::span<float> data, float value);
void copy(std::span<const float> source, std::span<float> target);
void copy(std::span<const double> source, std::span<double> target);
void move(std::span<const float> source, std::span<float> target);  // the two may overlap
void convert(std::span<const float> source, std::span<double> target);

void addInPlace(std::span<float> data, std::span<const float> addend);
void multiply(std::span<const float> a, std::span<const float> b, std::span<float> product);
void squareInPlace(std::span<float> data);
void squareRoot(std::span<const float> source, std::span<float> target);
void multiplyInPlace(std::span<float> data, float factor);
void divideInPlace(std::span<float> data, float divisor);
void subtract(std::span<const float> source, float constant, std::span<float> target);
void absoluteInPlace(std::span<double> data);

// Values below the level become the level.
void thresholdInPlace(std::span<float> data, float level);

// These need at least one value.
float sum(std::span<const float> values);
float mean(std::span<const float> values);
float maximum(std::span<const float> values);
double maximum(std::span<const double> values);

// Writes signal.size() + taps.size() - 1 values, each summed in the order of the taps.
void convolve(std::span<const float> signal, std::span<const float> taps, std::span<float> target);

// lags[k] = sum of x[i] x[i + k], in ascending i, for every k that lags has room for.
void autocorrelate(std::span<const float> x, std::span<float> lags);

}  // namespace vrkm::kit
