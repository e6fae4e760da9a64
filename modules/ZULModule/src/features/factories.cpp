/*
 * Maps a feature's descriptor name to a new module and to the quantizer for its output. A new
 * feature needs an entry in both functions.
 */
#include "factories.h"

#include "beat/beat_module.h"
#include "spectral_flatness.h"
#include "spectrum_envelope.h"

namespace zul {

using Envelope = CSpectrumEnvelopeMP7<float>;
using Flatness = CSpectralFlatnessMP7<float>;
using Beat = CBeatModule<float>;

std::unique_ptr<CBaseModule<float>> createModule(std::string_view name) {
  if (name == Envelope::kDescriptor.name) return std::make_unique<Envelope>();
  if (name == Flatness::kDescriptor.name) return std::make_unique<Flatness>();
  if (name == Beat::kDescriptor.name) return std::make_unique<Beat>();
  return nullptr;
}

std::unique_ptr<CQuant> createQuantizer(std::string_view name) {
  // Covers values from 1e-9 to 0.1 by their logarithm.
  if (name == Envelope::kDescriptor.name) return std::make_unique<CQuant_log>(-9.0f, -1.0f);
  // Flatness and beat histograms do not exceed 1.
  if (name == Flatness::kDescriptor.name || name == Beat::kDescriptor.name) return createQuant(0, 1);
  return nullptr;
}

}  // namespace zul
