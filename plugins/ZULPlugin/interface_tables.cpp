/*
 * Answers the host's query for an interface by name with the address of one of four constant
 * tables. Each table starts with the same seven-word header, in which only the module id differs,
 * and the larger ones go on with the callbacks of siggen.h and workorder.h. The tables are
 * constants with static storage, so the host can keep a pointer for as long as the module is
 * loaded and has nothing to free.
 */
#include "interface_tables.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "ascii.h"
#include "guard.h"
#include "identity.h"
#include "siggen.h"
#include "workorder.h"

namespace zul {
namespace {

// With 32-bit pointers: 28, 80, 44 and 84 bytes.
static_assert(sizeof(QORAModuleInterface) == 7 * sizeof(void*));
static_assert(sizeof(SigGenInterface) == 20 * sizeof(void*));
static_assert(sizeof(SigGen3Interface) == 11 * sizeof(void*));
static_assert(sizeof(WorkorderInterface) == 21 * sizeof(void*));
static_assert(offsetof(SigGenStatus, code) == 0 && offsetof(SigGenStatus, detail) == 4 &&
              offsetof(SigGenStatus, flag) == 8);

// A slot needs a function of exactly its own signature, so the fixed answers differ in their
// parameters as well as their values.
int32_t QORA_CALL alwaysOneWithPointer(void*) { return 1; }
int32_t QORA_CALL alwaysOne() { return 1; }
int32_t QORA_CALL alwaysZeroWithTwoArgs(uintptr_t, uintptr_t) { return 0; }
int32_t QORA_CALL alwaysTwoHundred() { return 200; }

// Stores the pointer, not the text, so the id has to outlive the table, as a string literal does.
constexpr QORAModuleInterface headerFor(const char* moduleId) {
  return {.word0 = 0,
          .moduleId = moduleId,
          .word2 = 1,
          .word3 = 128,
          .word4 = 0,
          .alwaysOneWithPointer = alwaysOneWithPointer,
          .alwaysOne = alwaysOne};
}

constexpr QORAModuleInterface kBaseTable = headerFor("baseModuleID");

// The size is a literal for 4-byte pointers: 20 words make 80. A new slot changes it and the
// assertion above.
constexpr SigGenInterface kSigGenTable{
    .header = headerFor(kModuleName),
    .word7 = 1,
    .size = 80,
    .word9 = 2,
    .create = sigGenCreate,
    .destroy = sigGenDestroy,
    .getModuleName = sigGenGetModuleName,
    .getAlgorithmName = sigGenGetAlgorithmName,
    .getVersion = sigGenGetVersion,
    .write = sigGenWrite,
    .getResultSize = sigGenGetResultSize,
    .getResult = sigGenGetResult,
    .word18 = 0,
    .word19 = 0,
};

constexpr SigGen3Interface kSigGen3Table{
    .header = headerFor(kModuleName),
    .getBuild = sigGen3GetBuild,
    .getDurationMs = sigGen3GetDurationMs,
    .getComputeTimeMs = sigGen3GetComputeTimeMs,
    .getTotalTimeMs = sigGen3GetTotalTimeMs,
};

// Seven header words, three numbers, two fixed answers, three functions, two stubs and four
// getters make 21 words, hence 84.
constexpr WorkorderInterface kWorkorderTable{
    .header = headerFor("workorderModuleID"),
    .word7 = 2,
    .size = 84,
    .word9 = 0,
    .alwaysTwoHundred = alwaysTwoHundred,
    .alwaysOne = alwaysOne,
    .create = workorderCreate,
    .free = workorderFree,
    .set = workorderSet,
    .alwaysZeroWithTwoArgs = {alwaysZeroWithTwoArgs, alwaysZeroWithTwoArgs},
    .getId = workorderGetId,
    .getStringOne = workorderGetStringOne,
    .getStringTwo = workorderGetStringTwo,
    .getStringFour = workorderGetStringFour,
};

// Ranges of different length are unequal, so "siggen" cannot match "siggen3".
bool equalButForCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, toUpperAscii, toUpperAscii);
}

}  // namespace

const void* findInterface(const char* name) {
  prepareThreadForExceptions();
  // Must come before the comparisons, since a string_view cannot be made from a null pointer.
  if (!name) return nullptr;
  if (equalButForCase(name, "QORAModuleInterface")) return &kBaseTable;
  if (equalButForCase(name, "siggen")) return &kSigGenTable;
  if (equalButForCase(name, "siggen3")) return &kSigGen3Table;
  if (equalButForCase(name, "workorder")) return &kWorkorderTable;
  return nullptr;
}

}  // namespace zul
