// Drives the built library as a host does, with the built-in configuration and 16-bit stereo.
//
// Machines differ and are noisy. So each case reports its best run, and as `units` for one second of audio: a
// unit is the time of 44100 dependent filter steps, measured between the runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "documents.h"
#include "host.h"
#include "signals.h"
#include "watched_heap.h"

namespace {

using test::Audio;
using test::Instance;

constexpr size_t kMinute = 60;

template <class Work>
double secondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double measureUnit() {
  const std::vector<float> noise = test::noise(44100);
  const std::vector<double> x(noise.begin(), noise.end());
  const auto steps = [&] {
    double s = 0;
    for (const double input : x) {
      const double y = s + input;
      s = input - 0.5 * y;
    }
    [[maybe_unused]] const volatile double result = s;
  };
  double best = HUGE_VAL;
  for (int run = 0; run < 20; ++run) best = std::min(best, secondsOf(steps));
  return best;
}

// `run` returns the time that it took for that many seconds of audio.
template <class Run>
void reportBest(benchmark::State& state, size_t audioSeconds, Run run) {
  double best = HUGE_VAL;
  double unit = HUGE_VAL;
  for ([[maybe_unused]] auto iteration : state) {
    unit = std::min(unit, measureUnit());
    const double seconds = run();
    state.SetIterationTime(seconds);
    best = std::min(best, seconds / static_cast<double>(audioSeconds));
  }
  state.counters["units"] = best / unit;
  state.counters["unit_us"] = unit * 1e6;
  state.counters["real_time_x"] = 1 / best;
}

void streamToResult(const Instance& instance, const Audio& minute, size_t minutes, size_t framesPerWrite) {
  for (size_t i = 0; i < minutes; ++i) instance.stream(minute, {framesPerWrite});
  instance.end();
  benchmark::DoNotOptimize(instance.document());
}

void music(benchmark::State& state, uint32_t sampleRate, size_t minutes, size_t framesPerWrite) {
  const Audio minute = test::secondsOfMusic({.sampleRate = sampleRate}, kMinute);
  reportBest(state, minutes * kMinute, [&] {
    return secondsOf([&] { streamToResult(Instance(minute.format), minute, minutes, framesPerWrite); });
  });
}

void silenceAfterMusic(benchmark::State& state) {
  constexpr size_t kMinutes = 5;
  const Audio minute = test::secondsOfMusic({}, kMinute);
  const Audio silence{minute.format, std::vector<uint8_t>(minute.bytes.size())};
  reportBest(state, kMinutes * kMinute, [&] {
    const Instance instance;
    instance.stream(minute);
    return secondsOf([&] { streamToResult(instance, silence, kMinutes, 4096); });
  });
}

// The most that an instance needs beyond three times the rows and histograms that it keeps, over ten minutes.
void memory(benchmark::State& state, uint32_t sampleRate) {
  const Audio minute = test::secondsOfMusic({.sampleRate = sampleRate}, kMinute);
  double keptInAMinute = 0;
  for (const auto& [feature, codes] : test::codesOf(test::fingerprint(minute)))
    keptInAMinute += static_cast<double>(codes.size() * (feature == "beat_module" ? 1 + sizeof(float) : 1));

  double worst = 0;
  for ([[maybe_unused]] auto iteration : state) {
    for (const int minutes : {0, 1, 10}) {
      const size_t peak = test::heap.peakDuring([&] {
        const Instance instance(minute.format);
        for (int i = 0; i < minutes; ++i) instance.stream(minute);
      });
      worst = std::max(worst, static_cast<double>(peak) - 3 * keptInAMinute * minutes);
    }
  }
  state.counters["bytes"] = worst;
}

template <int Runs>
void bestOf(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(Runs)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Google Benchmark's macros use __COUNTER__, which Clang 22 reports as an extension.
#if __clang_major__ >= 22
#pragma clang diagnostic ignored "-Wc2y-extensions"
#endif

BENCHMARK_CAPTURE(music, at_44100_Hz, 44100, 1, 4096)->Apply(bestOf<40>);
BENCHMARK_CAPTURE(music, at_48000_Hz, 48000, 1, 4096)->Apply(bestOf<40>);
BENCHMARK_CAPTURE(music, in_writes_of_64, 44100, 1, 64)->Apply(bestOf<40>);
BENCHMARK_CAPTURE(music, at_48000_Hz_in_writes_of_64, 48000, 1, 64)->Apply(bestOf<40>);
BENCHMARK_CAPTURE(music, for_ten_hours, 44100, 600, 4096)->Apply(bestOf<2>);
BENCHMARK(silenceAfterMusic)->Apply(bestOf<10>);
BENCHMARK_CAPTURE(memory, at_16000_Hz, 16000)->Iterations(1);
BENCHMARK_CAPTURE(memory, at_44100_Hz, 44100)->Iterations(1);
BENCHMARK_CAPTURE(memory, at_48000_Hz, 48000)->Iterations(1);

}  // namespace
