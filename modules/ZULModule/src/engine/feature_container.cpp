// The binary feature container. docs/formats.md draws it.
#include <algorithm>

#include "extraction_engine.h"
#include "string_stream.h"

namespace zul {
namespace {

constexpr uint32_t kVersion = 0x10100;
// The VERS header takes 8 bytes, the TUID tag 4 and its value 20, which makes 32.
constexpr uint32_t kGeneralPartLength = 32;
constexpr uint32_t kTagLength = 4;
constexpr uint32_t kHeaderLength = kTagLength + sizeof(uint32_t);

// A tag and a big-endian number.
void writeHeader(StringStream& stream, const char* tag, uint32_t number) {
  // Shifting gives the same bytes on any host: 0x10100 becomes 00 01 01 00.
  const uint8_t bytes[] = {static_cast<uint8_t>(number >> 24), static_cast<uint8_t>(number >> 16),
                           static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number)};
  stream.write(tag, kTagLength);
  stream.write(bytes, sizeof bytes);
}

// The header holds the length without padding. Zeros then fill up to a multiple of 4: 7 bytes get
// one, and 8 get none thanks to the outer remainder.
template <class Bytes>
void writeRecord(StringStream& stream, const char* tag, const Bytes& bytes) {
  constexpr uint8_t kPadding[4] = {};
  const std::span data(bytes);
  writeHeader(stream, tag, static_cast<uint32_t>(data.size()));
  stream.write(data.data(), data.size());
  stream.write(kPadding, (sizeof kPadding - data.size() % sizeof kPadding) % sizeof kPadding);
}

}  // namespace

uint32_t CExtractionEngine::serialize() {
  container.clear();
  StringStream stream;
  // Holds the place of the length, which is known only after the last record.
  writeHeader(stream, "ZUL ", 0);
  writeHeader(stream, "GPAR", kGeneralPartLength);
  writeHeader(stream, "VERS", kVersion);
  stream.write("TUID", kTagLength);
  stream.write(tuid.data(), tuid.size());

  // The map yields features sorted by name, not in configuration order. addFeature fills both maps
  // under the same key, so at() finds the module.
  for (const auto& [name, matrix] : featureData) {
    writeRecord(stream, "FNAM", name);
    writeRecord(stream, "FPAR", modules.at(name)->getParams());
    writeRecord(stream, "FDAT", matrix.elements());
  }

  const uint32_t total = stream.offset();
  stream.seek(0);
  // The length leaves out this header's own 8 bytes.
  writeHeader(stream, "ZUL ", total - kHeaderLength);
  // written() ends at the write position, so without this step the container would be cut to 8
  // bytes.
  stream.seek(total);
  container = stream.written();
  return total;
}

EngineStatus CExtractionEngine::copyContainer(std::span<uint8_t> buffer) {
  // The container is empty until serialize has run, so a copy before that is refused.
  if (buffer.empty() || buffer.size() != container.size())
    return fail(EngineStatus::kEngineError, "Buffer size unequal to required size or equal 0");
  std::copy(container.begin(), container.end(), buffer.begin());
  return EngineStatus::kEngineOk;
}

}  // namespace zul
