// The work-order record, and the callbacks of the "workorder" table. qora_module.h describes them.
#pragma once

#include <memory>
#include <string>

#include "qora_module.h"

struct WorkorderRecord {
  // Empty until set.
  std::string stringOne, stringTwo, workorderId, stringFour;

  // Stands for the host's pointer, until workorderFree. An instance refers to the record only weakly, so either
  // may go first.
  std::shared_ptr<WorkorderRecord> heldByHost;
};

namespace zul {

int32_t QORA_CALL workorderCreate(WorkorderRecord** record, SigGenInstance* instance);
int32_t QORA_CALL workorderFree(WorkorderRecord* record);
int32_t QORA_CALL workorderSet(WorkorderRecord* record, const char* text1, const char* text2, const char* text3,
                               const char* text4);
const char* QORA_CALL workorderGetId(WorkorderRecord* record);
const char* QORA_CALL workorderGetStringOne(WorkorderRecord* record);
const char* QORA_CALL workorderGetStringTwo(WorkorderRecord* record);
const char* QORA_CALL workorderGetStringFour(WorkorderRecord* record);

}  // namespace zul
