/*
 * Translates whatever exception is in flight into a status code for the host, and readies a thread
 * for its first exception.
 */
#include "guard.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "base_module.h"

namespace zul {

void prepareThreadForExceptions() noexcept {
  // The volatile variable keeps the call, whose result nobody needs, from being dropped.
  [[maybe_unused]] const volatile int inFlight = std::uncaught_exceptions();
}

EngineStatus statusOfCurrentException() noexcept {
  try {
    // Rethrows the exception being handled so that its type can be matched. Outside a handler this
    // would end the process.
    throw;
  } catch (const std::bad_alloc&) {
    return EngineStatus::kEngineOutOfMemory;
  } catch (const std::length_error&) {  // more than the address space holds
    return EngineStatus::kEngineOutOfMemory;
  } catch (const CModuleException&) {
    return EngineStatus::kEngineConfigError;
  } catch (...) {
    return EngineStatus::kEngineError;
  }
}

}  // namespace zul
