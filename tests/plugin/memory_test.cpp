/*
 * Lets allocations fail one after another and checks that the plug-in reports the failure, still
 * gives correct output and returns its memory. A sweep first takes a container made without
 * failures, then runs one life per n and compares. The heap and its counters are shared by the
 * test and the linked-in plug-in, so failing has to be stopped before the checks build strings of
 * their own.
 */
#include <gmock/gmock.h>

#include "documents.h"
#include "host.h"
#include "interface_tables.h"
#include "watched_heap.h"

namespace test {
namespace {

// Linked in, so that it allocates from the watched heap on every platform.
const Plugin plugin(zul::findInterface);

constexpr const char* kFirstId = "a first id, long enough to need the heap";
constexpr const char* kSecondId = "a second id, long enough to need the heap";

// One instance from its creation to its document, while allocations fail. Allocates nothing itself until
// `check`.
class Life {
 public:
  explicit Life(const Audio& audio) : instance(audio.format, nullptr, plugin) {
    // After a failed creation there is nothing to drive, and check expects only that failure.
    if (instance.created != Outcome{}) return;
    order();
    stream(audio);
    uint32_t size = 0;
    repeatIfOutOfMemory(kSigGenFinished, [&] { return instance.end(); });
    repeatIfOutOfMemory(kSigGenOk, [&] { return instance.resultSize(&size); });
  }

  // Runs before the instance member is destroyed. The record is null if it was never created,
  // which free answers with -1.
  ~Life() { plugin.workorder.free(record); }

  void check(const std::string& container) const {
    if (instance.created != Outcome{}) {
      EXPECT_EQ(instance.created, (Outcome{kSigGenCreateFailed, kEngineOutOfMemory}));
      return;
    }
    const std::string document = instance.document();
    if (id) {
      EXPECT_EQ(elementOf(document, "WORKORDER_ID"), id);
    }
    // A refused block leaves a gap, so the container can then differ from the full one and only
    // the prefix test below applies.
    if (!refusesAudio) {
      EXPECT_EQ(containerOf(document), container);
    }
    // Codes made before the refusal must be the beginning of the full ones.
    for (const auto& [feature, codes] : codesOf(containerOf(document)))
      EXPECT_THAT(codesOf(container).at(feature), testing::StartsWith(codes));
  }

 private:
  void order() {
    const bool created = plugin.workorder.create(&record, instance.handle) == 0;
    EXPECT_EQ(created, record != nullptr);
    for (const char* text : {kFirstId, kSecondId}) {
      // A set that fails must leave both texts as they were, so id moves on only after a success.
      // With a null record every set fails, and the getters and id both stay null.
      if (plugin.workorder.set(record, text, nullptr, text, text) == 0) id = text;
      EXPECT_STREQ(plugin.workorder.getStringOne(record), id);
      EXPECT_STREQ(plugin.workorder.getStringFour(record), id);
    }
  }

  void stream(const Audio& audio) {
    // The byte count has to be a multiple of ten, or the last write would run past the end: 4000
    // bytes make ten writes of 400.
    const size_t block = audio.bytes.size() / 10;
    for (size_t at = 0; at < audio.bytes.size(); at += block) {
      const Outcome written = instance.write(&audio.bytes[at], block);
      // A refusal is final. Later writes must be refused too, even once memory is available again.
      refusesAudio = refusesAudio || written != Outcome{};
      EXPECT_EQ(written, (refusesAudio ? Outcome{kSigGenEngineError, kEngineOutOfMemory} : Outcome{}));
    }
  }

  template <class Call>
  static void repeatIfOutOfMemory(int32_t success, Call call) {
    // Running out of memory here must not spoil the instance: the same call, repeated with memory
    // back, has to succeed.
    Outcome outcome = call();
    if (outcome == Outcome{kSigGenNoMemory}) {
      heap.stopFailing();
      outcome = call();
    }
    EXPECT_EQ(outcome, Outcome{success});
  }

  Instance instance;
  WorkorderRecord* record = nullptr;
  const char* id = nullptr;
  bool refusesAudio = false;
};

// Fails the n-th allocation of a life, and `failures` - 1 after it, for every n.
void sweep(const Audio& audio, uint64_t failures) {
  const std::string container = fingerprint(audio, nullptr, {4096}, plugin);
  uint64_t n = 0;
  for (bool reached = true; reached; ++n) {
    const size_t bytesBefore = heap.bytesInUse;
    {
      heap.failAfter(n, failures);
      const Life life(audio);
      // Turns false at the first n that a life no longer gets to, which ends the sweep.
      reached = heap.allocations > heap.failFrom;
      heap.stopFailing();
      life.check(container);
    }
    ASSERT_FALSE(testing::Test::HasFailure()) << "at allocation " << n;
    // The inner block has ended, so the record and the instance are gone and must have returned
    // every byte.
    ASSERT_EQ(heap.bytesInUse, bytesBefore) << "at allocation " << n;
  }
  // Guards against a sweep that ends early because it hardly met an allocation.
  EXPECT_GT(n, 50u);
}

TEST(OutOfMemory, AnyOneAllocationMayFail) { sweep(music({1, 44100, 16}, 360000), 1); }

TEST(OutOfMemory, MemoryMayRunOutForGoodAtAnyPoint) { sweep(music({1, 22050, 16}, 2000), UINT32_MAX); }

TEST(OutOfMemory, AFailedResultCallDoesNotHideLaterAudio) {
  const Audio hop = music({}, 1323);
  for (uint64_t n = 0;; ++n) {
    const Instance instance({}, nullptr, plugin);
    uint32_t size = 0;
    heap.failAfter(n);
    const Outcome outcome = instance.resultSize(&size);
    heap.stopFailing();
    // The call got through without meeting the failing allocation, so every earlier one has been
    // tried.
    if (outcome == Outcome{}) break;
    instance.stream(hop);
    ASSERT_EQ(containerOf(instance.document()), fingerprint(hop, nullptr, {4096}, plugin))
        << "at allocation " << n;
  }
}

TEST(Memory, NothingLeaksFromAFeatureNamedTwiceOrRefused) {
  const size_t bytesBefore = heap.bytesInUse;
  for (const char* config : {"WINDOWSIZE=64\nFFTLENGTH=64\nFEATURE=beat_module\nFEATURE=beat_module",
                             "WINDOWSIZE=64\nFFTLENGTH=64\nFEATURE=beat_module\nFEATURE=ase_mp7,lf=0"})
    const Instance instance({}, config, plugin);
  EXPECT_EQ(heap.bytesInUse, bytesBefore);
}

TEST(Memory, AnInstanceStaysBelowAMegabyteWhateverTheRateAndTheWrite) {
  for (const uint32_t rate : {8000u, 44100u, 48000u, 192000u}) {
    const Audio audio = secondsOfMusic({2, rate, 16}, 3);
    // At 192000 Hz the 2304000 bytes arrive in a single write, so the limit holds only if the
    // input is not copied whole.
    const size_t peak =
        heap.peakDuring([&] { Instance(audio.format, nullptr, plugin).stream(audio, {1000000}); });
    EXPECT_LT(peak, 1000000u) << rate << " Hz";
  }
}

}  // namespace
}  // namespace test
