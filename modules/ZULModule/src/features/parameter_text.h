#pragma once

#include <optional>
#include <string_view>

#include "number_text.h"

namespace zul {

// A module's parameters. They arrive without blanks, so a key ("lf=") counts wherever it first occurs.
class ParameterText {
 public:
  explicit ParameterText(std::string_view text) : text(text) {}

  std::optional<int32_t> integer(std::string_view key) const { return find(key, readInteger); }
  std::optional<double> real(std::string_view key) const { return find(key, readReal); }

 private:
  template <class Number>
  std::optional<Number> find(std::string_view key, Number (*read)(std::string_view)) const {
    const size_t at = text.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    return read(text.substr(at + key.size()));
  }

  std::string_view text;
};

}  // namespace zul
