/*
 * Reduces successive hops of audio to one envelope peak per beat band. CBeatFilterBank passes a
 * hop to its CIIRFilterBank, whose EnvelopeBank applies the band-passes and the low-pass, and
 * rounds the peaks that come back to float. Each call takes the next piece of the signal, so hops
 * must arrive in order and once each.
 */
#include "beat_filter_bank.h"

#include <string>

#include "diagnostics.h"
#include "precision.h"

namespace zul {
namespace {

using vrkm::kit::EnvelopeBank;
using vrkm::kit::Status;

// Lays out seven numerator taps, then the denominator with its leading 1. Each b2 in the table is
// -3 times b0, so the numerator is b0 (1 - z^-2)^3, which blocks 0 Hz and half the sample rate.
// Change the two together.
constexpr EnvelopeBank::BandPassTaps bandPass(double b0, double b2, const std::array<double, 6>& a) {
  return {b0, 0, b2, 0, -b2, 0, -b0, 1, a[0], a[1], a[2], a[3], a[4], a[5]};
}

// Butterworth filters. The comments give their -3 dB points.
constexpr std::array<EnvelopeBank::BandPassTaps, kBeatBandCount> kBeatBandPassTaps{
    // 86 to 147.5 Hz
    bandPass(8.336172863503488e-08, -2.500851859051046e-07,
             {-5.981705300941117, 14.90945912980083, -19.82077342161414, 14.82261873474742, -5.91222721794756,
              0.9826280759714978}),
    // 147.5 to 209.5 Hz
    bandPass(8.540810940717204e-08, -2.562243282215161e-07,
             {-5.980456850319286, 14.90433940712345, -19.81276392572155, 14.81682512254136, -5.910431837191797,
              0.9824880838124386}),
    // 209.5 to 347.5 Hz
    bandPass(9.316969976294097e-07, -2.795090992888229e-06,
             {-5.956273294485779, 14.78666135418923, -19.58377580391608, 14.59409999488826, -5.802151428669449,
              0.9614391811575911}),
    // 347.5 to 1050 Hz
    bandPass(0.0001136775577216627, -0.0003410326731649881,
             {-5.778420417614272, 13.9360811552745, -17.95593818397966, 13.03584124616076, -5.056079421823246,
              0.8185159898376546}),
    // 1050 to 7750 Hz
    bandPass(0.05108901165472395, -0.1532670349641718,
             {-3.773878293176185, 6.093622467479248, -5.559656777206778, 3.095614726166037, -0.9874639557142734,
              0.1337925531891226}),
    // 7750 to 22000 Hz
    bandPass(0.3074764763466053, -0.9224294290398158,
             {2.128874538034954, 0.943360352406106, -0.0679076844050413, 0.4607301793637991, 0.2539986814383761,
              -0.08912410153672291}),
};

// 11.025 Hz
constexpr EnvelopeBank::LowPassTaps kBeatLowPassTaps{6.1616576e-07,     1.23233152e-06,  6.1616576e-07, 1,
                                                     -1.99777855944293, 0.99778102410597};

}  // namespace

CIIRFilterBank::CIIRFilterBank() {
  const Status status = filters.create(kBeatBandPassTaps, kBeatLowPassTaps);
  if (status != Status::kOk) printLine(stdout, "ippStatus = ", std::to_string(static_cast<int32_t>(status)));
}

// The reference is to a member that the next call overwrites.
const std::array<double, kBeatBandCount>& CIIRFilterBank::bandEnvelopePeaks(std::span<const float> frame) {
  filters.filter(frame, bandPeaks);
  return bandPeaks;
}

// Both sizes are copied here, so the parameters must be complete before the bank is made, as
// CBeatModule::configure does.
CBeatFilterBank::CBeatFilterBank(const BeatParams& params)
    : bandCount(static_cast<uint32_t>(params.bandCount)), hopLength(static_cast<uint32_t>(params.hopLength)) {}

int32_t CBeatFilterBank::analyzeHop(const float* hop, float* bandValues) {
  // Held until the peaks are copied, because they live in the shared iirBank and another call
  // would overwrite them.
  const std::lock_guard guard(lock);
  const auto& peaks = iirBank.bandEnvelopePeaks({hop, hopLength});
  // The bank computes all its bands whatever bandCount is, and only the first bandCount are passed
  // on. It must not exceed kBeatBandCount, the length of the peaks.
  for (uint32_t band = 0; band < bandCount; ++band) bandValues[band] = toFloat(peaks[band]);
  return 0;
}

}  // namespace zul
