/*
 * Calls the plug-in the way a 32-bit Windows host may: with a poorly aligned stack and with the
 * x87 unit in another precision. The assembly routine sets up the stack and checks that the
 * callback cleans it, and the call template turns typed arguments into the words it pushes.
 * Results are compared with those of ordinary calls.
 */
#include <gmock/gmock.h>

#include <array>

#include "documents.h"
#include "host.h"

// Calls with the stack `offset` bytes off a 16-byte boundary. Traps unless the callback removes its arguments.
extern "C" int32_t callWithStackOffset(uintptr_t offset, uintptr_t callback, const uintptr_t* words,
                                       size_t count);
// Aligns the stack, lowers it by the offset and keeps that position in ebx. The words are pushed
// from last to first, and after the call esp must equal ebx again, or ud2 traps. The count must be
// at least 1, because loop decrements before it tests and would wrap at 0. ebx belongs to the
// caller, so it is saved and restored.
asm(R"(
  .text
_callWithStackOffset:
  push %ebp
  mov %esp, %ebp
  push %ebx
  and $-16, %esp
  sub 8(%ebp), %esp
  mov %esp, %ebx
  mov 16(%ebp), %eax
  mov 20(%ebp), %ecx
1:push -4(%eax, %ecx, 4)
  loop 1b
  call *12(%ebp)
  cmp %esp, %ebx
  je 2f
  ud2
2:mov -4(%ebp), %ebx
  leave
  ret
)");

namespace test {
namespace {

template <class Callback, class... Arguments>
int32_t call(uintptr_t offset, Callback callback, Arguments... arguments) {
  // Each argument becomes one 32-bit word, so a 64-bit integer or a double cannot be passed this
  // way.
  const std::array words{uintptr_t(arguments)...};
  return callWithStackOffset(offset, uintptr_t(callback), words.data(), words.size());
}

TEST(Win32Host, CallbacksTakeAnyAlignmentAndRemoveTheirArguments) {
  // The long overlap brings a tempo update after a tenth of a second.
  const char* config =
      "FEATURE=ase_mp7\nFEATURE=sfm_mp7,ln=1\nFEATURE=beat_module\nWINDOWSIZE=4096\nWINDOWOVERLAPSIZE="
      "4050\nFFTLENGTH=4096";
  const char* raises = "FEATURE=sfm_mp7\nWINDOWSIZE=8\nFFTLENGTH=8";
  const SigGenInterface& sigGen = loadedPlugin().sigGen;
  const Audio audio = music({2, 48000, 16}, 4800);
  const std::string expected = fingerprint(audio, config);
  // Makes sure that the tempo code really runs in the calls below.
  ASSERT_FALSE(codesOf(expected).at("beat_module").empty());

  for (const uintptr_t offset : {0u, 4u, 8u, 12u}) {
    SigGenInstance* instance = nullptr;
    // Base64 takes 4/3 of the container's size, so twice the size leaves 2/3 of it for the markup.
    std::string document(2 * expected.size(), '\0');
    EXPECT_EQ(call(offset, sigGen.create, 2, 44100, 16, raises, &instance, nullptr), kSigGenCreateFailed);
    EXPECT_EQ(call(offset, sigGen.create, 2, 48000, 16, config, &instance, nullptr), kSigGenOk);
    EXPECT_EQ(call(offset, sigGen.write, instance, audio.bytes.data(), audio.bytes.size(), nullptr), kSigGenOk);
    // A null pointer with no bytes ends the stream.
    EXPECT_EQ(call(offset, sigGen.write, instance, nullptr, 0, nullptr), kSigGenFinished);
    EXPECT_EQ(call(offset, sigGen.getResult, instance, document.data(), document.size(), nullptr), kSigGenOk);
    EXPECT_EQ(call(offset, sigGen.destroy, &instance, nullptr), kSigGenOk);
    EXPECT_EQ(containerOf(document), expected);
  }
}

uint16_t exchangeX87Control(uint16_t control) {
  uint16_t before = 0;
  asm volatile("fnstcw %0; fldcw %1" : "=m"(before) : "m"(control));
  return before;
}

TEST(Win32Host, AnX87InSinglePrecisionChangesNoNumberAndIsKept) {
  // Clear precision bits select a 24-bit significand, and the set low bits mask the exceptions.
  constexpr uint16_t kSinglePrecision = 0x007f;
  const Plugin& plugin = loadedPlugin();
  const uint16_t usual = exchangeX87Control(kSinglePrecision);
  const std::string container =
      fingerprint({}, "FEATURE=beat_module,loBpm=123456789\nWINDOWSIZE=8\nFFTLENGTH=8", {1}, plugin);
  EXPECT_EQ(exchangeX87Control(usual), kSinglePrecision);
  // 123456789 needs 27 bits. Rounded to single precision it would read 123456792.
  EXPECT_THAT(container, testing::HasSubstr("loBpm=123456789 "));
}

}  // namespace
}  // namespace test
