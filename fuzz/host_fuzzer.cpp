// Plays a host that makes any calls in any order.
//
// An input is a configuration text up to a NUL, then the format, then a script of calls with their arguments.
// Beside what the sanitizers find, it is an error if a document is malformed, or if the same audio gives
// another container in one write on the baseline path.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "code_path.h"
#include "documents.h"
#include "engine_config.h"
#include "host.h"
#include "interface_tables.h"
#include "parameter_text.h"
#include "signals.h"
#include "watched_heap.h"

namespace {

using test::heap;
using test::Outcome;
using vrkm::kit::CodePath;

const test::Plugin plugin(zul::findInterface);

// Aborts in any build, unlike assert, so that the fuzzer records the input as a crash.
void check(bool holds) {
  if (!holds) std::abort();
}

// Reads the input from the front, and zeros after its end.
class Script {
 public:
  explicit Script(std::string_view input) : rest(input) {}

  bool ended() const { return rest.empty(); }

  // substr cuts the count down to what is left, so reading past the end gives a shorter view or an
  // empty one. The view points into the input.
  std::string_view bytes(size_t count) {
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
  }

  // Without a NUL, find returns npos and the text is all that remains; the second read then
  // removes nothing.
  std::string text() {
    std::string taken(bytes(rest.find('\0')));
    bytes(1);
    return taken;
  }

  // Big-endian: the bytes 01 02 give 258 for a width of 2. If the input ends early, the bytes that
  // are left make up the number, so a lone 01 gives 1 for any width.
  uint32_t number(size_t width) {
    uint32_t value = 0;
    for (const char byte : bytes(width)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
  }

 private:
  std::string_view rest;
};

// A valid configuration can ask for hours of work. This is as many frames as it can take in a moment.
size_t affordableFrames(const std::string& text, uint32_t sampleRate) {
  zul::EngineConfig config;
  // The outcome is not looked at, because the constructor calls this only after the plug-in has
  // accepted the same text.
  zul::parseConfig(text.empty() ? zul::kDefaultConfigText : text, config);
  double points = 700000;  // enough for a tempo update or two
  // One feature with a hop below 128 cuts the budget for the whole configuration; a missing
  // hopSize counts as 256.
  for (const auto& feature : config.features)
    if (zul::ParameterText(feature.params).integer("hopSize=").value_or(256) < 128) points = 100000;
  const double hops =
      points / std::max(config.fftLength, 512) / double(std::max<size_t>(config.features.size() / 3, 1));
  // For example, an fftLength of 1024, six features and 512 new samples per hop give 700000 / 1024
  // / 2 = 341.8 hops, or 175000 samples.
  const double samples = hops * (config.windowSize - config.windowOverlapSize);
  if (sampleRate == 44100) return static_cast<size_t>(samples);
  // Other rates get less. At 88200 Hz those 175000 samples are capped to 20000, which scale to
  // 40000 frames, plus 128.
  return 128 + static_cast<size_t>(std::min(std::min(samples, 20000.0) * sampleRate / 44100, 400000.0));
}

class Host {
 public:
  // Members are initialized in the order of their declaration and braced lists from left to right,
  // so the script is read as text, channels, sample rate, bits per sample. Reordering the members
  // would change the meaning of the inputs.
  explicit Host(Script& script)
      : script(script),
        config(script.text()),
        accepted{
            {.channels = script.number(1), .sampleRate = script.number(4), .bitsPerSample = script.number(1)},
            {}},
        instance(accepted.format, config.c_str(), plugin) {
    // After a refusal the defaults stay, and play returns at once. The frame size is taken only
    // from an accepted format, since write divides by it.
    if (instance.created != Outcome{}) return;
    frameBytes = accepted.format.frameBytes();
    framesLeft = affordableFrames(config, accepted.format.sampleRate);
  }

  ~Host() {
    // An even byte, or the 0 of a script that has ended, destroys the instance before its records
    // are freed. An odd byte leaves it to the member, which is destroyed after this body, so both
    // orders are tried.
    if (script.number(1) % 2 == 0) plugin.sigGen.destroy(&instance.handle, nullptr);
    for (WorkorderRecord* record : records) plugin.workorder.free(record);
  }

  void play() {
    if (!instance.handle) return;
    for (int calls = 0; calls < 64 && !script.ended(); ++calls) makeCall();
    compareWithOneWrite();
  }

 private:
  // The script selects calls by these values, so a new order changes what stored inputs do. kCalls
  // is the count and must stay last.
  enum Call {
    kWriteBytes,
    kWriteRepeats,
    kWriteNoise,
    kEnd,
    kResult,
    kTimes,
    kOrder,
    kSet,
    kFree,
    kStarve,
    kCalls
  };

  void makeCall() {
    const uint32_t choice = script.number(1);
    // One byte selects both the call and the record: 17 gives 17 % 10 = 7, which is kSet, and 17 /
    // 10 = 1, the second record.
    WorkorderRecord*& record = records[choice / kCalls % records.size()];
    switch (choice % kCalls) {
      case kWriteBytes: return write(script.bytes(script.number(1)));
      case kWriteRepeats: return writeRepeats();
      case kWriteNoise: return writeNoise();
      case kEnd: return starved([&] { instance.end(); });
      case kResult: return fetchResult();
      case kTimes: return askForTimes();
      case kOrder: return createOrder(record);
      case kSet: return setTexts(record);
      // The slot is emptied along with the free, so that the record cannot be freed twice and the
      // slot can be filled again.
      case kFree: plugin.workorder.free(std::exchange(record, nullptr)); return;
      // kStarve makes no call itself. It stores a count that the next call through starved uses
      // up.
      default: allocationsLeft = script.number(1);
    }
  }

  // Runs a call of the plug-in, in which an allocation fails if the script has asked for that.
  template <class Work>
  void starved(Work work) {
    // The exchange resets the count, so it applies to one call. Failing stops right after the
    // work, to keep the harness's own allocations out of it.
    heap.failAfter(std::exchange(allocationsLeft, UINT32_MAX));
    work();
    heap.stopFailing();
  }

  size_t blockSize() { return std::min<size_t>(script.number(3), framesLeft) * frameBytes; }

  void writeRepeats() {
    std::string block(blockSize(), '\0');
    const std::string_view pattern = script.bytes(script.number(1));
    // An empty pattern leaves the block zeroed, and testing for it also avoids a remainder by
    // zero.
    for (size_t i = 0; i < block.size() && !pattern.empty(); ++i) block[i] = pattern[i % pattern.size()];
    write(block);
  }

  void writeNoise() {
    std::string block(blockSize(), '\0');
    test::Random random(script.number(1));
    std::generate(block.begin(), block.end(), [&] { return static_cast<char>(random.sample()); });
    write(block);
  }

  void write(std::string_view block) {
    // Blocks beyond the frame budget are dropped before they reach the plug-in.
    if (block.size() / frameBytes > framesLeft) return;
    Outcome outcome;
    starved([&] { outcome = instance.write(block.data(), block.size()); });
    // A block that ends inside a frame has to be refused. It changes neither the fault state nor
    // the budget.
    if (block.size() % frameBytes != 0) return check(outcome != Outcome{});
    // A fault is lasting: once a write of whole frames has failed, the later ones must fail too.
    check(!faulted || outcome != Outcome{});
    faulted = outcome != Outcome{};
    framesLeft -= block.size() / frameBytes;
    // Audio that comes after the document was built is not part of it, so it is left out of the
    // comparison.
    if (!documentBuilt) accepted.bytes.insert(accepted.bytes.end(), block.begin(), block.end());
  }

  void fetchResult() {
    std::vector<char> buffer(script.number(2));
    Outcome outcome;
    starved([&] { outcome = instance.result(buffer.data(), static_cast<uint32_t>(buffer.size())); });
    // The results are dropped; the parsing itself is the test that the document is well formed.
    if (outcome == Outcome{}) test::codesOf(test::containerOf(buffer.data()));
    // Any outcome except running out of memory counts as built, even a refusal.
    documentBuilt = documentBuilt || outcome != Outcome{kSigGenNoMemory};
  }

  void askForTimes() const {
    check(plugin.sigGen3.getDurationMs(instance.handle) >= 0);
    check(plugin.sigGen3.getComputeTimeMs(instance.handle) <= plugin.sigGen3.getTotalTimeMs(instance.handle));
  }

  void createOrder(WorkorderRecord*& record) {
    // A filled slot is kept, as creating over it would lose the record.
    if (!record) starved([&] { plugin.workorder.create(&record, instance.handle); });
  }

  void setTexts(WorkorderRecord* record) {
    const std::string text = script.text();
    const WorkorderInterface& orders = plugin.workorder;
    // The record gets its own strings back, so set may see arguments that point into what it
    // changes. An empty slot passes null.
    starved(
        [&] { orders.set(record, orders.getId(record), nullptr, text.c_str(), orders.getStringOne(record)); });
  }

  void compareWithOneWrite() const {
    uint32_t size = 0;
    if (instance.resultSize(&size) != Outcome{}) return;
    // The limit is lifted so that neither the document nor the reference run fails for lack of
    // memory.
    heap.largestBlock = SIZE_MAX / 2;
    const std::string container = test::containerOf(instance.document());
    test::codesOf(container);
    // A faulted stream must still give a well-formed document, but has no single-write counterpart
    // to match.
    if (faulted) return;
    vrkm::kit::selectPath(CodePath::kBaseline);
    check(container == test::fingerprint(accepted, config.c_str(), {accepted.bytes.size()}, plugin));
  }

  Script& script;
  std::string config;
  test::Audio accepted;  // until the document was built
  test::Instance instance;
  std::array<WorkorderRecord*, 2> records{};
  size_t frameBytes = 1;
  size_t framesLeft = 1000;
  uint32_t allocationsLeft = UINT32_MAX;
  bool faulted = false;
  bool documentBuilt = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An odd size tries AVX-512 and falls back to AVX2; an even size takes AVX2 directly. The path
  // is set for each input because the comparison leaves the baseline selected.
  if (size % 2 == 0 || !vrkm::kit::selectPath(CodePath::kAvx512)) vrkm::kit::selectPath(CodePath::kAvx2);
  heap.largestBlock = size_t{8} << 20;  // what asks for more meets an allocation failure
  Script script({reinterpret_cast<const char*>(data), size});
  // The temporary Host is destroyed at the end of this statement, before the limit is lifted for
  // the fuzzer itself.
  Host(script).play();
  heap.largestBlock = SIZE_MAX / 2;
  return 0;
}
