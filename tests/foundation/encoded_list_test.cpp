// A list saved through its kept element texts is stored as the very bytes the whole list's
// encoding gives, after any run of changes; a text that cannot be encoded fails the save as it
// always did and leaves nothing half kept.
#include "foundation/encoded_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace hexfit {
namespace {

// Covers a number, a text, a flag and a nested list. Equality compares all four members.
struct Row {
  int id = 0;
  std::string name;
  bool open = false;
  std::vector<int> cells;
  bool operator==(const Row&) const = default;
  static constexpr auto kMembers =
      std::make_tuple(SaveField("id", &Row::id), SaveField("name", &Row::name),
                      SaveField("open", &Row::open), SaveField("cells", &Row::cells));
};

// The reference: the whole list encoded afresh, without indentation, with non-ASCII left as it is,
// and throwing on invalid UTF-8 instead of replacing it.
std::string WholeText(const std::vector<Row>& rows) {
  return ToSaveJson(rows).dump(-1, ' ', false, SaveJson::error_handler_t::strict);
}

// One EncodedList lives through the whole run and each step starts from the rows the previous one
// left, so a kept text that has gone stale shows up as a difference in bytes.
TEST(EncodedListTest, StoresTheWholeListsBytesAfterEveryChange) {
  std::vector<Row> rows = {
      {1, "Simple", true, {1, 2}}, {2, "Easy", false, {}}, {3, "", false, {7}}};
  EncodedList<Row> kept;
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"the first save", [] {}},
      {"nothing changed", [] {}},
      {"one element changed", [&] { rows[1].cells.push_back(3); }},
      {"another and back",
       [&] {
         // This row ends as it began, while rows[2] really changes.
         rows[0].open = false;
         rows[0].open = true;
         rows[2].id = 30;
       }},
      {"a name that needs escapes",
       [&] { rows[1].name = "\xC3\x9Cn\xC3\xAF \"quoted\"\n\ttab \\ \xE2\x9C\x93"; }},
      {"elements added",
       [&] {
         rows.push_back({4, "Four", true, {4, 4, 4}});
         rows.push_back({});
       }},
      {"elements removed", [&] { rows.resize(2); }},
      {"an element replaced by an equal one",
       [&] {
         rows[0] = Row{1, "Simple", true, {1, 2}};
       }},
      {"emptied", [&] { rows.clear(); }},
      {"filled again",
       [&] {
         rows = {{9, "Nine", false, {9}}};
       }},
  };
  for (const auto& [what, change] : steps) {
    SCOPED_TRACE(what);
    change();
    EXPECT_EQ(kept.Encode(rows), WholeText(rows));
  }
}

TEST(EncodedListTest, AnElementThatCannotBeEncodedFailsTheSaveAndIsEncodedAgainOnceMended) {
  std::vector<Row> rows = {{1, "one", false, {}}, {2, "two", false, {}}};
  EncodedList<Row> kept;
  ASSERT_EQ(kept.Encode(rows), WholeText(rows));
  // The byte 0xFF cannot occur in UTF-8, so the strict encoder throws.
  rows[1].name = "bad \xFF byte";
  EXPECT_THROW(kept.Encode(rows), std::exception);
  // The same EncodedList goes on after the throw: anything half kept from the failed call would
  // show in this comparison.
  rows[1].name = "two again";
  EXPECT_EQ(kept.Encode(rows), WholeText(rows));
}

}  // namespace
}  // namespace hexfit
