/*
 * Takes the plug-in's documents apart for the tests. The base64 text of the DATA element is
 * decoded to a container, which is one outer record holding a GPAR record and then three records
 * for each feature. Takers move a view forward over the bytes, and the codes are copied out at the
 * end.
 */
#include "documents.h"

#include <cstdint>
#include <stdexcept>

namespace test {
namespace {

void check(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

std::string decodeBase64(std::string_view text) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  size_t bits = 0;
  int pending = 0;
  for (const char digit : text.substr(0, text.find('='))) {
    bits = bits << 6 | kDigits.find(digit);
    pending += 6;
    // The cast keeps the low 8 bits, so older digits left above them do no harm. For "QUI=" the
    // first two digits give 1044, and 1044 >> 4 is 65, "A"; the third leaves 2 spare bits after
    // "B".
    if (pending >= 8) bytes += static_cast<char>(bits >> (pending -= 8));
  }
  return bytes;
}

// Removes a tag, its count, its data and their padding from the front, and returns the data.
std::string_view takeRecord(std::string_view& rest, const std::string& tag) {
  check(rest.starts_with(tag), "expected " + tag);
  size_t count = 0;
  // The count is stored with its highest byte first. If fewer than 8 bytes are left, the length
  // check below fails.
  for (const char byte : rest.substr(4, 4)) count = count << 8 | static_cast<uint8_t>(byte);
  // Data is padded to a multiple of 4: a count of 5 takes 8 + 8 = 16 bytes.
  const size_t length = 8 + (count + 3) / 4 * 4;
  check(length <= rest.size(), tag + " is cut short");
  const std::string_view data = rest.substr(8, count);
  rest.remove_prefix(length);
  return data;
}

}  // namespace

std::string elementOf(std::string_view document, const std::string& name) {
  const size_t start = document.find('>', document.find('<' + name));
  const size_t end = document.find("</" + name + '>');
  // A missing opening tag makes start npos, which is never below end.
  check(start < end && end != std::string_view::npos, "no element " + name);
  return std::string(document.substr(start + 1, end - start - 1));
}

std::string containerOf(std::string_view document) {
  std::string container = decodeBase64(elementOf(document, "DATA"));
  check(document.find("COUNT=\"" + std::to_string(container.size()) + '"') != std::string_view::npos,
        "wrong COUNT");
  return container;
}

std::map<std::string, std::string> codesOf(std::string_view container) {
  std::string_view rest = takeRecord(container, "ZUL ");
  check(container.empty(), "bytes behind the container");
  takeRecord(rest, "GPAR");
  std::map<std::string, std::string> codes;
  while (!rest.empty()) {
    const std::string name(takeRecord(rest, "FNAM"));
    takeRecord(rest, "FPAR");
    // Copies the bytes, so the map does not depend on the container. A name that came twice would
    // keep its last codes.
    codes[name] = takeRecord(rest, "FDAT");
  }
  return codes;
}

}  // namespace test
