/*
 * Loads the plug-in library at run time and drives one instance of it through two tables of C
 * functions. The constructor finds both tables through a single entry point, and open makes the
 * instance that the later calls work on, so the order is open, setWorkorderId, write, finish.
 * Calls on the signature table leave their details in the shared status, from which expect builds
 * the exception text.
 */
#include "stream.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace {

// Memory is tested first because either field can report it. Codes without a text of their own are
// given as numbers.
std::string reasonFor(const SigGenStatus& status) {
  if (status.code == kSigGenNoMemory || status.detail == kEngineOutOfMemory) return "out of memory";
  switch (status.detail) {
    case kEngineError: return "the analysis failed";
    case kEngineConfigError: return "the configuration cannot be used";
    case kEngineUnknownFeature: return "the configuration names an unknown feature";
    case kEngineUnsupportedFormat: return "it takes 1 or 2 channels at up to 5644800 Hz";
    default: return "code " + std::to_string(status.code) + ", detail " + std::to_string(status.detail);
  }
}

}  // namespace

Stream::Stream(const std::string& libraryPath) {
  // dlopen looks up a name without a slash in the system's library directories, so the path is
  // made absolute to find a file in the current directory. RTLD_NOW makes unresolved functions
  // fail here and not in a later call.
  void* library = dlopen(std::filesystem::absolute(libraryPath).c_str(), RTLD_NOW);
  void* entryPoint = library ? dlsym(library, "QORAModuleQueryInterface") : nullptr;
  if (!entryPoint) throw std::runtime_error(std::string("cannot load the plug-in: ") + dlerror());

  const auto query = reinterpret_cast<QORAModuleQueryFunction>(entryPoint);
  sigGen = static_cast<const SigGenInterface*>(query("siggen"));
  workorders = static_cast<const WorkorderInterface*>(query("workorder"));
  if (!sigGen || !workorders) throw std::runtime_error(libraryPath + " makes no fingerprints");
}

// Runs only if the constructor succeeded, so both tables are set.
Stream::~Stream() {
  workorders->free(record);
  sigGen->destroy(&instance, nullptr);
}

void Stream::open(uint32_t channels, uint32_t sampleRate, uint32_t bitsPerSample, const std::string& config) {
  // The call is an argument of expect, so status is filled in before expect reads it.
  expect(kSigGenOk, sigGen->create(channels, sampleRate, bitsPerSample, config.c_str(), &instance, &status),
         "the stream");
}

void Stream::setWorkorderId(const std::string& id) {
  // If create fails, set is not called.
  if (workorders->create(&record, instance) != 0 ||
      workorders->set(record, nullptr, nullptr, id.c_str(), nullptr) != 0)
    throw std::runtime_error("the plug-in refused the work-order id");
}

void Stream::write(std::span<const uint8_t> pcm) {
  expect(kSigGenOk, sigGen->write(instance, pcm.data(), static_cast<uint32_t>(pcm.size()), &status),
         "the audio");
}

std::string Stream::finish() {
  // A write of no data ends the stream, and success is then kSigGenFinished, not kSigGenOk.
  expect(kSigGenFinished, sigGen->write(instance, nullptr, 0, &status), "to end the stream");
  uint32_t size = 0;
  // The size counts the closing NUL: a document of 10 characters reports 11, and pop_back brings
  // it back to 10.
  expect(kSigGenOk, sigGen->getResultSize(instance, &size, &status), "the result");
  std::string document(size, '\0');
  expect(kSigGenOk, sigGen->getResult(instance, document.data(), size, &status), "the result");
  document.pop_back();  // the NUL
  return document;
}

void Stream::expect(int32_t wanted, int32_t code, const char* subject) const {
  if (code != wanted)
    throw std::runtime_error(std::string("the plug-in refused ") + subject + ": " + reasonFor(status));
}
