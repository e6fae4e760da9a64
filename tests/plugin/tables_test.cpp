/*
 * Checks the interface tables as a host sees them: found by name, then read as plain arrays of
 * words. Constants are compared by index and functions are called by index, without the struct
 * declarations. A member that is added, removed or moved in a table therefore shows up here even
 * if all the code still compiles.
 */
#include <gmock/gmock.h>

#include "host.h"

namespace test {
namespace {

using testing::_;
using testing::ElementsAre;

// Reads the words from first up to, but not including, end. The caller must keep end within the
// table, as nothing here knows its length.
std::vector<uintptr_t> wordsOf(const char* name, size_t first, size_t end) {
  const auto* words = static_cast<const uintptr_t*>(loadedPlugin().query(name));
  return {words + first, words + end};
}

TEST(Tables, AreFoundByTheirWholeNameInAnyCase) {
  const Plugin& plugin = loadedPlugin();
  // Compares addresses, so a query has to return the same table each time and not a copy.
  EXPECT_EQ(plugin.query("SigGEN"), &plugin.sigGen);
  EXPECT_NE(plugin.query("siggen3"), &plugin.sigGen);
  // The cast gives the list's elements one common type, which a bare nullptr would prevent.
  for (const char* name : {"", "sigge", "siggen ", static_cast<const char*>(nullptr)})
    EXPECT_EQ(plugin.query(name), nullptr);
}

TEST(Tables, StartWithTheSameHeader) {
  for (const auto& [name, id] : {std::pair{"qoramoduleinterface", "baseModuleID"},
                                 {"siggen", "Murvo3"},
                                 {"siggen3", "Murvo3"},
                                 {"workorder", "workorderModuleID"}}) {
    const auto& header = *static_cast<const QORAModuleInterface*>(loadedPlugin().query(name));
    EXPECT_THAT(wordsOf(name, 0, 5), ElementsAre(0, _, 1, 128, 0));
    EXPECT_STREQ(header.moduleId, id);
    EXPECT_EQ(header.alwaysOneWithPointer(nullptr), 1);
    EXPECT_EQ(header.alwaysOne(), 1);
  }
}

// A host built from an older copy of the header relies on each word's position.
template <class Result, class... Arguments>
Result callWord(const char* table, size_t word, Arguments... arguments) {
  // Result and the argument types must match the function in that word exactly, since the cast
  // checks nothing.
  return static_cast<Result(QORA_CALL* const*)(Arguments...)>(loadedPlugin().query(table))[word](arguments...);
}

TEST(Tables, HaveTheirConstantsInTheirPlaces) {
  EXPECT_THAT(wordsOf("siggen", 7, 10), ElementsAre(1, 80, 2));
  EXPECT_THAT(wordsOf("siggen", 18, 20), ElementsAre(0, 0));
  EXPECT_THAT(wordsOf("workorder", 7, 10), ElementsAre(2, 84, 0));
  // Compares pointers, not text: the function has to return the very string that the header of the
  // other table points to.
  EXPECT_EQ(callWord<const char*>("siggen", 12), loadedPlugin().sigGen3.header.moduleId);
  EXPECT_STREQ(callWord<const char*>("siggen", 13), "ZULModule");
  EXPECT_STREQ(callWord<const char*>("siggen", 14), "1.1.0");
  EXPECT_STREQ(callWord<const char*>("siggen3", 7), "1.1.6");
  EXPECT_EQ(callWord<int32_t>("workorder", 10), 200);
  EXPECT_EQ(callWord<int32_t>("workorder", 11), 1);
  // The arguments are given as uintptr_t so that each is as wide as a pointer. Neither is a usable
  // address, so the functions must not read through them.
  EXPECT_EQ(callWord<int32_t>("workorder", 15, uintptr_t{1}, uintptr_t{2}), 0);
  EXPECT_EQ(callWord<int32_t>("workorder", 16, uintptr_t{1}, uintptr_t{2}), 0);
}

}  // namespace
}  // namespace test
