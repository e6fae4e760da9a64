/*
 * Loads the plug-in and drives it through its tables as a host would. A Plugin holds the tables
 * that a query function returns, and an Instance sends its calls through them. Each call passes a
 * status, which is checked against the returned code. Failures in stream and document raise
 * exceptions, while the single calls return their Outcome for the test to judge.
 */
#include "host.h"

#include <algorithm>
#include <stdexcept>

#include "documents.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace test {
namespace {

// The library is never unloaded, so the entry point and the tables stay valid until the process
// ends.
QORAModuleQueryFunction loadEntryPoint() {
#ifdef _WIN32
  const HMODULE library = LoadLibraryA(ZUL_PLUGIN_PATH);
  void* entry =
      library ? reinterpret_cast<void*>(GetProcAddress(library, "QORAModuleQueryInterface")) : nullptr;
#else
  void* library = dlopen(ZUL_PLUGIN_PATH, RTLD_NOW);
  void* entry = library ? dlsym(library, "QORAModuleQueryInterface") : nullptr;
#endif
  if (!entry) throw std::runtime_error("cannot load " ZUL_PLUGIN_PATH);
  return reinterpret_cast<QORAModuleQueryFunction>(entry);
}

template <class Callback, class... Arguments>
Outcome call(Callback callback, Arguments... arguments) {
  // The starting values are ones that a successful call must overwrite, so a callback that ignores
  // the status is noticed.
  SigGenStatus status{-1, -1, 1};
  const int32_t code = callback(arguments..., &status);
  if (status.code != code || status.flag != 0) throw std::runtime_error("the status does not echo the code");
  return {code, status.detail};
}

void expectOk(Outcome outcome) {
  if (outcome != Outcome{})
    throw std::runtime_error("code " + std::to_string(outcome.code) + ", detail " +
                             std::to_string(outcome.detail));
}

}  // namespace

// In the initialisers, query means the parameter and not the member. Each table is dereferenced at
// once, so the query function must know all three names.
Plugin::Plugin(QORAModuleQueryFunction query)
    : query(query),
      sigGen(*static_cast<const SigGenInterface*>(query("siggen"))),
      sigGen3(*static_cast<const SigGen3Interface*>(query("siggen3"))),
      workorder(*static_cast<const WorkorderInterface*>(query("workorder"))) {}

const Plugin& loadedPlugin() {
  // Loaded at the first call, by one thread even if several arrive together. If loading throws,
  // the next call tries again.
  static const Plugin plugin(loadEntryPoint());
  return plugin;
}

// The call that yields created also fills handle, so handle has to be initialised before created.
Instance::Instance(Format format, const char* config, const Plugin& plugin)
    : plugin(plugin),
      created(call(plugin.sigGen.create, format.channels, format.sampleRate, format.bitsPerSample, config,
                   &handle)) {}

Outcome Instance::write(const void* pcm, size_t byteCount) const {
  return call(plugin.sigGen.write, handle, pcm, static_cast<uint32_t>(byteCount));
}

Outcome Instance::resultSize(uint32_t* size) const { return call(plugin.sigGen.getResultSize, handle, size); }

Outcome Instance::result(char* buffer, uint32_t size) const {
  return call(plugin.sigGen.getResult, handle, buffer, size);
}

void Instance::stream(const Audio& audio, const std::vector<size_t>& framesPerWrite) const {
  // The list must not be empty and needs at least one size above 0, or the loop would not end.
  auto frames = framesPerWrite.begin();
  for (std::span rest(audio.bytes); !rest.empty();) {
    // The last write is cut to what is left. Empty audio causes no write at all.
    const size_t count = std::min(rest.size(), *frames * audio.format.frameBytes());
    expectOk(write(rest.data(), count));
    rest = rest.subspan(count);
    if (++frames == framesPerWrite.end()) frames = framesPerWrite.begin();
  }
}

std::string Instance::document() const {
  uint32_t size = 0;
  expectOk(resultSize(&size));
  // Filled with a character other than NUL, so that bytes left unwritten are not taken for the
  // terminator.
  std::string text(size, '?');
  expectOk(result(text.data(), size));
  // The reported size includes the terminating NUL, so the first NUL must be the very last byte.
  if (text.find('\0') != size - 1) throw std::runtime_error("the document does not have its size");
  text.pop_back();
  return text;
}

std::string fingerprint(const Audio& audio, const char* config, const std::vector<size_t>& framesPerWrite,
                        const Plugin& plugin) {
  const Instance instance(audio.format, config, plugin);
  instance.stream(audio, framesPerWrite);
  instance.end();
  return containerOf(instance.document());
}

}  // namespace test
