// An example host: prints the fingerprint document of one audio file.
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio_file.h"
#include "stream.h"

namespace {

constexpr const char* kUsage = "usage: zul-host [--config FILE] [--workorder ID] LIBRARY AUDIO_FILE";

struct Options {
  std::string config;
  std::string workorderId;
  std::string libraryPath;
  std::string audioPath;
};

// A file that cannot be opened never sets the end-of-file flag, so the one check after the loop
// catches both that and a read that breaks off. An empty file gives an empty text.
std::string textOfFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string text;
  for (char c = 0; file.get(c);) text += c;
  if (!file.eof()) throw std::runtime_error("cannot read " + path);
  return text;
}

Options parseOptions(const std::vector<std::string>& arguments) {
  Options options;
  std::vector<std::string> paths;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // An option that comes last has no value, falls through to the "--" branch and ends in the
    // usage message. A value is taken as it stands, even if it starts with "--".
    const bool hasValue = i + 1 < arguments.size();
    if (arguments[i] == "--config" && hasValue) {
      options.config = textOfFile(arguments[++i]);
    } else if (arguments[i] == "--workorder" && hasValue) {
      options.workorderId = arguments[++i];
    } else if (arguments[i].starts_with("--")) {
      throw std::runtime_error(kUsage);
    } else {
      paths.push_back(arguments[i]);
    }
  }
  if (paths.size() != 2) throw std::runtime_error(kUsage);
  options.libraryPath = paths[0];
  options.audioPath = paths[1];
  return options;
}

// The audio file comes first because its format is needed to open the stream. A block lasts only
// until the next one is decoded, so it is written before the loop advances; an empty block ends
// the loop.
std::string fingerprint(const Options& options) {
  AudioFile audio(options.audioPath);
  Stream stream(options.libraryPath);
  stream.open(audio.channels(), audio.sampleRate(), audio.bitsPerSample(), options.config);
  stream.setWorkorderId(options.workorderId);
  for (auto block = audio.nextBlock(); !block.empty(); block = audio.nextBlock()) stream.write(block);
  return stream.finish();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The flush makes a failed write show here, while it can still change the exit code.
    if (!(std::cout << fingerprint(parseOptions({argv + 1, argv + argc})) << std::flush))
      throw std::runtime_error("cannot write the document");
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "zul-host: " << error.what() << '\n';
    return 1;
  }
}
