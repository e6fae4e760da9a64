// Readers for what the plug-in writes. They raise std::runtime_error for anything malformed.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace test {

// The text between <name ...> and </name>.
std::string elementOf(std::string_view document, const std::string& name);

std::string containerOf(std::string_view document);

// Each feature's codes, by its name.
std::map<std::string, std::string> codesOf(std::string_view container);

}  // namespace test
