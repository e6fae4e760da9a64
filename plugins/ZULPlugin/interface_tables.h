#pragma once

namespace zul {

// What QORAModuleQueryInterface does.
const void* findInterface(const char* name);

}  // namespace zul
