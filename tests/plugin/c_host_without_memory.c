/* In a host that is not written in C++, the C++ runtime comes with the plug-in, and sets up a thread's
 * exception handling only when it is first used. That takes memory, and ends the process if there is none. */
#include <dlfcn.h>
#include <stddef.h>

#include "qora_module.h"

static int exhausted;

void* __libc_malloc(size_t size); /* NOLINT(bugprone-reserved-identifier): the C library's own */

void* malloc(size_t size) { return exhausted ? NULL : __libc_malloc(size); }

int main(int argc, char** argv) {
  void* library = argc == 2 ? dlopen(argv[1], RTLD_NOW) : NULL;
  QORAModuleQueryFunction query = NULL;
  if (library) *(void**)&query = dlsym(library, "QORAModuleQueryInterface");
  if (!query) return 2;
  const SigGenInterface* sigGen = query("siggen");

  SigGenInstance* instance = NULL;
  SigGenStatus status;
  exhausted = 1;
  const int32_t code = sigGen->create(2, 44100, 16, NULL, &instance, &status);
  exhausted = 0;
  return code == kSigGenCreateFailed && status.detail == kEngineOutOfMemory ? 0 : 1;
}
