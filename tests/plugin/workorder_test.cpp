/*
 * Checks the records that a host attaches to an instance and the id they add to its document. A
 * record is created for an instance's handle, filled by set and released by free, and it may
 * outlive the instance. The document shows the id of the newest record still attached.
 */
#include <gmock/gmock.h>

#include "documents.h"
#include "host.h"

namespace test {
namespace {

using testing::EndsWith;

const WorkorderInterface& orders() { return loadedPlugin().workorder; }

// Sets the third text alone, which is the one getId returns. The caller has to free the record.
WorkorderRecord* attach(Instance& instance, const char* id) {
  WorkorderRecord* record = nullptr;
  EXPECT_EQ(orders().create(&record, instance.handle), 0);
  EXPECT_EQ(orders().set(record, nullptr, nullptr, id, nullptr), 0);
  return record;
}

TEST(Workorder, KeepsTheLastTextGivenEvenIfItWasItsOwn) {
  Instance instance;
  WorkorderRecord* record = attach(instance, "an id too long to lie inside a string object");
  EXPECT_EQ(orders().getStringOne(record), nullptr);
  orders().set(record, "one", "two", "", "four");
  // The pointers lead into the record itself, so set must not destroy a text that it still has to
  // read. The id and the first text change places, the fourth is set to itself, and null leaves
  // the second as it was.
  orders().set(record, orders().getId(record), nullptr, orders().getStringOne(record),
               orders().getStringFour(record));
  EXPECT_STREQ(orders().getStringOne(record), "an id too long to lie inside a string object");
  EXPECT_STREQ(orders().getStringTwo(record), "two");
  EXPECT_STREQ(orders().getId(record), "one");
  EXPECT_STREQ(orders().getStringFour(record), "four");
  EXPECT_EQ(orders().free(record), 0);
}

TEST(Workorder, TheDocumentCarriesTheNewestRecordsIdEscaped) {
  const char* id = "</WORKORDER_ID>&\"\xe4";
  WorkorderRecord* newer = nullptr;
  {
    Instance instance;
    WorkorderRecord* older = attach(instance, "older");
    newer = attach(instance, id);
    // Freeing the older record must not detach the newer one.
    orders().free(older);
    EXPECT_THAT(
        instance.document(),
        EndsWith("</AUDIO>\n<WORKORDER_ID>&lt;/WORKORDER_ID&gt;&amp;\"\xe4</WORKORDER_ID>\n</FINGERPRINT>\n"));
  }
  // The instance is gone, yet the record must still be readable and can be freed.
  EXPECT_STREQ(orders().getId(newer), id);
  orders().free(newer);
}

TEST(Workorder, AFreedRecordIsDetached) {
  Instance instance;
  orders().free(attach(instance, "gone"));
  // With no record attached, the document has no WORKORDER_ID element at all.
  EXPECT_THAT(instance.document(), EndsWith("</AUDIO>\n</FINGERPRINT>\n"));
}

TEST(Workorder, RefusesNullPointers) {
  const Instance instance;
  WorkorderRecord* record = nullptr;
  EXPECT_EQ(orders().create(nullptr, instance.handle), -1);
  EXPECT_EQ(orders().create(&record, nullptr), -1);
  EXPECT_EQ(orders().set(nullptr, "a", "b", "c", "d"), -1);
  // The out-of-memory tests rely on this, as they free a record that may never have been created.
  EXPECT_EQ(orders().free(nullptr), -1);
  EXPECT_EQ(orders().getId(nullptr), nullptr);
}

}  // namespace
}  // namespace test
