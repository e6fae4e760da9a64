#include "guard.h"

#include <new>

#include "base_module.h"

namespace zul {

EngineStatus statusOfCurrentException() noexcept {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return EngineStatus::kEngineOutOfMemory;
  } catch (const CModuleException&) {
    return EngineStatus::kEngineConfigError;
  } catch (...) {
    return EngineStatus::kEngineError;
  }
}

}  // namespace zul
