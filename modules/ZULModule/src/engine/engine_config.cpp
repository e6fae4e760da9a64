/*
 * Turns configuration text into an EngineConfig, line by line. Each line loses its comment, blanks
 * and tabs; then the entry of kKeys whose text begins it passes the remainder to a function that
 * converts the value and writes one field. A repeated key overwrites a number or a string but
 * appends to the weights and the features. Fields without a line keep their defaults, and the
 * frame sizes are checked later by the engine.
 */
#include "engine_config.h"

#include <algorithm>

#include "ascii.h"
#include "diagnostics.h"
#include "extractor.h"
#include "number_text.h"
#include "precision.h"

namespace zul {
namespace {

constexpr size_t kLongestLine = 2047;

// Returns the text up to the first separator, and removes both from the front of `rest`.
std::string_view takeUntil(char separator, std::string_view& rest) {
  // Without a separator, find returns npos and the piece is all of `rest`.
  const std::string_view piece = rest.substr(0, rest.find(separator));
  // The 1 skips the separator, and the minimum covers its absence: "1,2" leaves "2", while "12"
  // leaves nothing.
  rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
  return piece;
}

void read(std::string_view value, int32_t& field) { field = readInteger(value); }

void read(std::string_view value, float& field) { field = toFloat(readReal(value)); }

void read(std::string_view value, std::string& field) { field = value; }

// Appends one number per piece. A comma at the very end adds no element, as nothing is left after
// it.
void read(std::string_view value, std::vector<float>& list) {
  while (!value.empty()) read(takeUntil(',', value), list.emplace_back());
}

// Only the first comma splits. Blanks are gone by now, so "ase_mp7, lf=125 uf=8000" gives the name
// "ase_mp7" and the parameters "lf=125uf=8000".
void read(std::string_view value, std::vector<FeatureEntry>& features) {
  const std::string_view name = takeUntil(',', value);
  features.push_back({std::string(name), std::string(value)});
}

// With the member as template argument, each instance is a plain function that fits Key::store,
// and the member's type selects the overload of read.
template <auto Field>
void store(std::string_view value, EngineConfig& config) {
  read(value, config.*Field);
}

// Compares prefixes in upper case, so "hann" and "Hanning" both select Hann. Any other name leaves
// the window type as it was.
void storeWindowType(std::string_view value, EngineConfig& config) {
  std::string name(value);
  std::transform(name.begin(), name.end(), name.begin(), toUpperAscii);
  if (name.starts_with("HANN")) {
    config.windowType = kWindowHann;
  } else if (name.starts_with("HAMMING")) {
    config.windowType = kWindowHamming;
  } else {
    printLine(stderr, "Unsupported window type: ", name);
  }
}

struct Key {
  std::string_view text;
  void (*store)(std::string_view value, EngineConfig& config);
};

// Each text ends in its only "=", so none can be a prefix of another and the order of the entries
// does not matter.
constexpr Key kKeys[] = {
    {"DURATION=", store<&EngineConfig::duration>},
    {"SKIP=", store<&EngineConfig::skip>},
    {"WINDOWSIZE=", store<&EngineConfig::windowSize>},
    {"WINDOWTYPE=", storeWindowType},
    {"FFTLENGTH=", store<&EngineConfig::fftLength>},
    {"WINDOWOVERLAPSIZE=", store<&EngineConfig::windowOverlapSize>},
    {"LOEDGE=", store<&EngineConfig::loEdge>},
    {"HIEDGE=", store<&EngineConfig::hiEdge>},
    {"TRANSFORM=", store<&EngineConfig::transform>},
    {"WEIGHTS=", store<&EngineConfig::weights>},
    {"PROCDIM=", store<&EngineConfig::procDim>},
    {"CODEBOOK=", store<&EngineConfig::codebook>},
    {"IDTABLE=", store<&EngineConfig::idTable>},
    {"FEATURE=", store<&EngineConfig::features>},
    {"ALLFEATDIM=", store<&EngineConfig::allFeatDim>},
    {"FEATGRP=", store<&EngineConfig::featGrp>},
    {"STATSGROUP=", store<&EngineConfig::statsGroup>},
    {"STATSOVERLAP=", store<&EngineConfig::statsOverlap>},
};

// The line without its comment, blanks and tabs. A carriage return stays.
std::string workingTextOf(std::string_view line) {
  std::string text(takeUntil('#', line));
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t'; });
  return text;
}

void parseLine(std::string_view line, EngineConfig& config) {
  if (line.empty()) return;
  for (const Key& key : kKeys)
    if (line.starts_with(key.text)) return key.store(line.substr(key.text.size()), config);
  printLine(stderr, "unknown paramter: ", line);
}

}  // namespace

int parseConfig(std::string_view text, EngineConfig& config) {
  while (!text.empty()) {
    const std::string_view line = takeUntil('\n', text);
    // Measured before the comment and blanks are removed. Fields set by earlier lines keep their
    // values.
    if (line.size() > kLongestLine) {
      printLine(stderr, "configuration line of 2048 characters or more: it and all later lines are ignored");
      break;
    }
    parseLine(workingTextOf(line), config);
  }
  return 0;
}

}  // namespace zul
