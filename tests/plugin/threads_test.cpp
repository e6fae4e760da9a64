/*
 * Runs eight instances at once and compares their containers with one made alone afterwards. Each
 * thread builds its own Plugin and Instance; they share the read-only audio and the library.
 */
#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "documents.h"
#include "host.h"

namespace test {
namespace {

// The threads come first, so that they also race for the library's first use.
TEST(Threads, EightInstancesShareNothingThatChanges) {
  constexpr size_t kThreads = 8;
  const QORAModuleQueryFunction query = loadedPlugin().query;
  const Audio second = secondsOfMusic({1, 32000, 16}, 1);
  const auto life = [&] {
    const Plugin plugin(query);
    const Instance instance(second.format, nullptr, plugin);
    for (int i = 0; i < 9; ++i) {
      instance.stream(second);
      EXPECT_STREQ(Plugin(query).sigGen.getVersion(), "1.1.0");
    }
    return containerOf(instance.document());
  };

  // Sized in advance, so each thread writes its own element and no lock is needed.
  std::vector<std::string> containers(kThreads);
  std::vector<std::thread> threads(kThreads);
  std::latch start(kThreads);
  for (size_t i = 0; i < kThreads; ++i) {
    // i is captured by value because the loop goes on changing it.
    threads[i] = std::thread([&, i] {
      start.arrive_and_wait();
      containers[i] = life();
    });
  }
  // The containers may be read only after the joins.
  for (std::thread& thread : threads) thread.join();
  EXPECT_THAT(containers, testing::Each(life()));
}

}  // namespace
}  // namespace test
