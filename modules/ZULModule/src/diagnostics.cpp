#include "diagnostics.h"

#include <string>

namespace zul {

void printLine(std::FILE* stream, std::string_view message, std::string_view detail) {
  // In one write, so that the lines of two threads do not mix.
  const std::string line = std::string(message).append(detail) + '\n';
  std::fputs(line.c_str(), stream);
  std::fflush(stream);
}

}  // namespace zul
