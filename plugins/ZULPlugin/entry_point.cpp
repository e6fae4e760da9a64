/*
 * Exports the lookup through which a host gets its interface tables by name.
 */
#include "interface_tables.h"
#include "qora_module.h"

const void* QORA_ENTRY_CALL QORAModuleQueryInterface(const char* name) { return zul::findInterface(name); }
