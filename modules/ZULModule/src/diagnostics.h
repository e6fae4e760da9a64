#pragma once

#include <cstdio>
#include <string_view>

namespace zul {

// Writes the message and its detail as one line, and flushes it. There is no other log.
void printLine(std::FILE* stream, std::string_view message, std::string_view detail = "");

}  // namespace zul
