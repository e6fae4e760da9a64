// The fingerprint document. docs/formats.md shows one.
#include <initializer_list>
#include <string_view>

#include "base64.h"
#include "identity.h"
#include "zul_plugin.h"

namespace zul {
namespace {

// Covers what element content needs. Quotes stay as they are, so the result does not suit an
// attribute value. Each input character is looked at once, so "<" becomes "&lt;" and its new
// ampersand is not escaped again.
std::string escaped(std::string_view text) {
  std::string result;
  for (const char c : text) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      default: result += c;
    }
  }
  return result;
}

// In one allocation of the exact size, since a document can run to many megabytes.
std::string joined(std::initializer_list<std::string_view> pieces) {
  // The pieces are walked twice, first to add up the lengths and then to append. They are only
  // views, so what they point to must live until the call returns; temporaries made in the call's
  // own argument list do.
  size_t length = 0;
  for (const std::string_view piece : pieces) length += piece.size();
  std::string text;
  text.reserve(length);
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

}  // namespace

// Encodes the container, joins it with the stream's figures and keeps the text in document. Only
// the work-order id is escaped, since it is the one text that comes from outside. An empty id
// leaves out its whole element.
bool ZULPlugin::writeXml(int32_t offsetMs, int32_t durationMs, std::string_view workorderId) {
  using std::to_string;
  std::string data;
  // An empty container fails here as well, because the encoder refuses empty input.
  if (base64EncodeAlloc(container, data) != 0) return false;

  // clang-format off
  std::string text = joined({
      "<FINGERPRINT ALG=\"", kAlgorithmName, "\" VERSION=\"", kVersionText, "\" BUILD=\"", kBuildText, "\">\n",
      R"(<DATA TYPE="BINARY" COUNT=")", to_string(container.size()), R"(" ENCODING="Base64">)", data, "</DATA>\n",
      "<COMP_TIME UNITS=\"ms\">", to_string(static_cast<int32_t>(computeTimeMs)), "</COMP_TIME>\n",
      "<TOTAL_TIME UNITS=\"ms\">", to_string(static_cast<int32_t>(totalTimeMs)), "</TOTAL_TIME>\n",
      "<AUDIO>\n",
      "<CHANNELS>", to_string(format.channels), "</CHANNELS>\n",
      "<SAMPLE_RATE>", to_string(format.sampleRate), "</SAMPLE_RATE>\n",
      "<SAMPLE_SIZE>", to_string(format.bitsPerSample), "</SAMPLE_SIZE>\n",
      "<OFFSET UNITS=\"ms\">", to_string(offsetMs), "</OFFSET>\n",
      "<DURATION UNITS=\"ms\">", to_string(durationMs), "</DURATION>\n",
      "</AUDIO>\n",
      workorderId.empty() ? "" : joined({"<WORKORDER_ID>", escaped(workorderId), "</WORKORDER_ID>\n"}),
      "</FINGERPRINT>\n"});
  // clang-format on

  if (text.size() >= UINT32_MAX) return false;  // the host is told the size, with the NUL, in 32 bits
  // Reached only when nothing has failed, so a false return or an exception leaves the previous
  // document in place.
  document = std::move(text);
  return true;
}

}  // namespace zul
