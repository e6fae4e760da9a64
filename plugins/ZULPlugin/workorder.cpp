/*
 * Implements the work-order callbacks. workorderCreate makes a record that owns itself and
 * attaches it weakly to a plugin instance; the host then fills and reads it through a raw pointer
 * until workorderFree. The instance reads the id when it builds its document, so an id set after
 * that does not reach it.
 */
#include "workorder.h"

#include <array>
#include <utility>

#include "guard.h"
#include "zul_plugin.h"

namespace zul {
namespace {

constexpr int32_t kDone = 0;
constexpr int32_t kFailed = -1;

std::string copyOf(const char* text) { return text ? text : ""; }

// An empty text, which is also what a null argument becomes, leaves the field alone. A field can
// therefore be replaced but not cleared.
void replaceUnlessEmpty(std::string& field, std::string& text) {
  if (!text.empty()) field = std::move(text);
}

// The pointer leads into the record's own string, so it holds only until that field is set again
// or the record is freed.
const char* textOf(const WorkorderRecord* record, std::string WorkorderRecord::* field) {
  return record && !(record->*field).empty() ? (record->*field).c_str() : nullptr;
}

}  // namespace

int32_t QORA_CALL workorderCreate(WorkorderRecord** record, SigGenInstance* instance) {
  if (!record || !instance) return kFailed;
  *record = nullptr;
  return guardedCode(kFailed, [&] {
    const auto created = std::make_shared<WorkorderRecord>();
    // A deliberate cycle: without it the record would die with the local pointer at the end of
    // this lambda.
    created->heldByHost = created;
    // The cast relies on the handle coming from sigGenCreate, which makes nothing but ZULPlugin
    // objects. An earlier record is detached from the instance but stays the host's to free.
    static_cast<ZULPlugin*>(instance)->workorder = created;
    *record = created.get();
    return kDone;
  });
}

int32_t QORA_CALL workorderFree(WorkorderRecord* record) {
  if (!record) return kFailed;
  // Moved to a local, so that the record is destroyed on return and not while its own member is
  // being changed.
  const auto lastOwner = std::move(record->heldByHost);
  return kDone;
}

int32_t QORA_CALL workorderSet(WorkorderRecord* record, const char* text1, const char* text2, const char* text3,
                               const char* text4) {
  if (!record) return kFailed;
  return guardedCode(kFailed, [&] {
    // All copies first: one may fail, and a text may be the record's own.
    std::array copies{copyOf(text1), copyOf(text2), copyOf(text3), copyOf(text4)};
    replaceUnlessEmpty(record->stringOne, copies[0]);
    replaceUnlessEmpty(record->stringTwo, copies[1]);
    // The id is the third text.
    replaceUnlessEmpty(record->workorderId, copies[2]);
    replaceUnlessEmpty(record->stringFour, copies[3]);
    return kDone;
  });
}

const char* QORA_CALL workorderGetId(WorkorderRecord* record) {
  return textOf(record, &WorkorderRecord::workorderId);
}

const char* QORA_CALL workorderGetStringOne(WorkorderRecord* record) {
  return textOf(record, &WorkorderRecord::stringOne);
}

const char* QORA_CALL workorderGetStringTwo(WorkorderRecord* record) {
  return textOf(record, &WorkorderRecord::stringTwo);
}

const char* QORA_CALL workorderGetStringFour(WorkorderRecord* record) {
  return textOf(record, &WorkorderRecord::stringFour);
}

}  // namespace zul
