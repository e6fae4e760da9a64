#pragma once

#include "factories.h"
#include "stage_table.h"
#include "vectors.h"

namespace test {

inline constexpr zul::ModuleContext kUsualContext{.sampleRate = 44100, .windowSize = 1323, .fftLength = 2048};

// Matches a callable that raises a CModuleException with this in its message.
inline auto Complains(const char* text) {
  using zul::CModuleException;
  return testing::Throws<CModuleException>(
      testing::Field(&CModuleException::message, testing::HasSubstr(text)));
}

// A parameter text that a module must refuse, and what it must say.
struct Refusal {
  const char* params;
  const char* complaint;
};

template <class Module>
void expectRefusals(std::initializer_list<Refusal> refusals) {
  for (const Refusal& refusal : refusals)
    EXPECT_THAT([&] { Module().configure(kUsualContext, refusal.params); }, Complains(refusal.complaint))
        << refusal.params;
}

// Keeps what it was last given, and puts out the same.
class Probe : public zul::CBaseModule<float> {
  using Vector = vrkm::BaseVector<float>;

 public:
  int32_t configure(const zul::ModuleContext&, std::string_view) override { return 0; }
  std::string getParams() const override { return {}; }
  const Vector* process(const Vector& data) override { return &(seen = data); }
  const Vector* finish() override { return nullptr; }
  const zul::ModuleDescriptor* getDescriptor() const override { return nullptr; }

  // Real and imaginary parts in turn.
  const Vector* processComplex(const vrkm::BaseVector<std::complex<float>>& bins) override {
    return process({reinterpret_cast<float*>(bins.data), 2 * bins.size});
  }

 private:
  vrkm::HeapVector<float> seen;
};

// For frames of the usual size.
inline zul::StageTable everyFeatureAndLoudness() {
  zul::StageTable stages;
  for (const char* feature : {"ase_mp7", "sfm_mp7", "beat_module"}) {
    auto module = zul::createModule(feature);
    module->configure(kUsualContext, "ln=1slow=1");
    auto& stage = stages[static_cast<size_t>(module->getDescriptor()->stage)];
    stage.push_back({std::move(module)});
  }
  stages[zul::kStageLoudness].push_back({std::make_unique<Probe>()});
  return stages;
}

}  // namespace test
