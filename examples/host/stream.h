#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "qora_module.h"

// One instance of the plug-in, with its work-order record. A refusal raises std::runtime_error.
class Stream {
 public:
  // The library stays loaded until the process ends.
  explicit Stream(const std::string& libraryPath);
  ~Stream();
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  void open(uint32_t channels, uint32_t sampleRate, uint32_t bitsPerSample, const std::string& config);
  void setWorkorderId(const std::string& id);
  void write(std::span<const uint8_t> pcm);

  // Ends the stream and returns its fingerprint document.
  std::string finish();

 private:
  void expect(int32_t wanted, int32_t code, const char* subject) const;

  const SigGenInterface* sigGen = nullptr;
  const WorkorderInterface* workorders = nullptr;
  SigGenInstance* instance = nullptr;
  WorkorderRecord* record = nullptr;
  SigGenStatus status{};
};
