// A host that knows the plug-in only by its public header.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "music.h"
#include "qora_module.h"

namespace test {

struct Plugin {
  explicit Plugin(QORAModuleQueryFunction query);

  QORAModuleQueryFunction query;
  const SigGenInterface& sigGen;
  const SigGen3Interface& sigGen3;
  const WorkorderInterface& workorder;
};

// The built library, loaded at run time.
const Plugin& loadedPlugin();

// What a call reported.
struct Outcome {
  int32_t code = kSigGenOk;
  int32_t detail = kEngineOk;

  bool operator==(const Outcome&) const = default;
};

// Owns one instance. Raises std::runtime_error if a call's status record does not echo its code.
class Instance {
 public:
  explicit Instance(Format format = {}, const char* config = nullptr, const Plugin& plugin = loadedPlugin());
  ~Instance() { plugin.sigGen.destroy(&handle, nullptr); }
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  Outcome write(const void* pcm, size_t byteCount) const;
  Outcome end() const { return write(nullptr, 0); }
  Outcome resultSize(uint32_t* size) const;
  Outcome result(char* buffer, uint32_t size) const;

  // These raise if the plug-in refuses.
  void stream(const Audio& audio, const std::vector<size_t>& framesPerWrite = {4096}) const;
  std::string document() const;

  const Plugin& plugin;
  SigGenInstance* handle = nullptr;
  Outcome created;
};

// The container of a whole stream, written in blocks of the given sizes over and over.
std::string fingerprint(const Audio& audio, const char* config = nullptr,
                        const std::vector<size_t>& framesPerWrite = {4096},
                        const Plugin& plugin = loadedPlugin());

}  // namespace test
