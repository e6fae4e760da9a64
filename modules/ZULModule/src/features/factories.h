// The only code that names the module classes.
#pragma once

#include <memory>
#include <string_view>

#include "base_module.h"
#include "quantizer.h"

namespace zul {

// Both give null for a name that is no feature's.
std::unique_ptr<CBaseModule<float>> createModule(std::string_view name);
std::unique_ptr<CQuant> createQuantizer(std::string_view name);

}  // namespace zul
