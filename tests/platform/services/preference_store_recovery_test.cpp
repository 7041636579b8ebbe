#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/services/log.h"
#include "platform/services/preference_store.h"
#include "platform/services/random.h"
#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

using testing::ReadAll;
using testing::TempFolder;
using Bytes = std::vector<uint8_t>;

// Journal and shared-memory files set aside with a copy share its prefix, so they are left out;
// otherwise one damaged store could count as several.
std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("prefs.sqlite.damaged-") && !name.ends_with("-wal") &&
        !name.ends_with("-shm")) {
      found.push_back(entry.path());
    }
  }
  // Directory order is unspecified, so sorting keeps the result the same from run to run.
  std::sort(found.begin(), found.end());
  return found;
}

// A real store of some size, closed so that everything is in the main file.
Bytes HealthyStore(const std::filesystem::path& folder) {
  const auto file = folder / "healthy.sqlite";
  {
    // The inner block closes the store before the file is read, because recent writes may still be
    // in the write-ahead log while it is open. 300 values of 1000 bytes exceed the 60 * 4096 =
    // 245760 bytes the main test asks for.
    auto store = OpenPreferenceStore(file);
    for (int i = 0; i < 300; ++i)
      store->Write("key" + std::to_string(i), std::string(1000, 'a' + i % 26));
  }
  Bytes bytes = ReadAll(file);
  std::filesystem::remove(file);
  return bytes;
}

Bytes RandomBytes(std::size_t size) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  Random random(42);
  Bytes bytes(size);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random.Next());
  return bytes;
}

Bytes Text(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

// make returns the complete contents of the damaged file and leaves the healthy bytes untouched
// for the next case; some cases ignore them.
struct Damage {
  const char* name;
  std::function<Bytes(const Bytes& healthy)> make;
};

const Damage kDamages[] = {
    {"zero-filled", [](const Bytes&) { return Bytes(16384, 0); }},
    {"a single byte", [](const Bytes&) { return Bytes{'{'}; }},
    {"a text file", [](const Bytes&) { return Text("{\"DataGameUserSave\": \"oops\"}\n"); }},
    {"random bytes", [](const Bytes&) { return RandomBytes(10000); }},
    {"truncated at a page boundary",
     [](const Bytes& healthy) { return Bytes(healthy.begin(), healthy.begin() + 8 * 4096); }},
    {"truncated mid-page",
     [](const Bytes& healthy) {
       // The healthy size is a multiple of the page size, so half of it plus 123 can never fall on
       // a page boundary.
       return Bytes(healthy.begin(), healthy.begin() + healthy.size() / 2 + 123);
     }},
    {"a page overwritten",
     [](const Bytes& healthy) {
       Bytes damaged = healthy;
       // Overwrites bytes 12288 to 16383, the fourth page. The file header and the size stay
       // right, so the damage is found only by looking further than the start of the file.
       std::fill(damaged.begin() + 3 * 4096, damaged.begin() + 4 * 4096, 0x5a);
       return damaged;
     }},
};

TEST(PreferenceStoreRecoveryTest, DamagedFileIsKeptAsideByteForByteAndAFreshStoreStarts) {
  TempFolder sample;
  const Bytes healthy = HealthyStore(sample.Path());
  ASSERT_GT(healthy.size(), 60u * 4096) << "the truncation cases need a store of some size";

  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    TempFolder temp;
    const auto file = temp / "prefs.sqlite";
    const Bytes damaged = damage.make(healthy);
    testing::WriteAll(file, damaged);

    LogCapture log;
    auto store = OpenPreferenceStore(file);
    ASSERT_NE(store, nullptr);

    std::vector<std::filesystem::path> copies = DamagedCopies(temp.Path());
    // Asserted because copies[0] is read next.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadAll(copies[0]), damaged);
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, copies[0].string()));

    // key1 was in the healthy store, so finding it would mean that old contents had leaked into
    // the new one.
    EXPECT_FALSE(store->Exists("key1"));
    ASSERT_TRUE(store->Write("DataGameUserSave", "fresh"));
    // Closes the store first, so that the reopening below reads what reached the file.
    store.reset();
    LogCapture reopenLog;
    EXPECT_EQ(OpenPreferenceStore(file)->Read("DataGameUserSave"), "fresh");
    EXPECT_FALSE(reopenLog.Contains(LogLevel::Error, "damaged"));
    // Still one copy: the fresh store must not itself be taken for damaged when it is opened
    // again.
    EXPECT_EQ(DamagedCopies(temp.Path()).size(), 1u);
  }
}

// The first byte of each table leaf page of a healthy store, after the header of page 1.
std::vector<size_t> LeafPages(const Bytes& store) {
  constexpr size_t kPage = 4096;
  std::vector<size_t> leaves;
  for (size_t at = kPage; at + kPage <= store.size(); at += kPage) {
    if (store[at] == 0x0D) leaves.push_back(at);
  }
  return leaves;
}

// Damage behind an intact header (a page's bookkeeping or content spoiled, as a bad sector or a
// torn write leaves it) is what only the integrity check can find: the store must still find it
// at open, answered as rows of text rather than an error, and keep the file aside whole as it
// does a broken header. The reason it gives is the check's own answer.
TEST(PreferenceStoreRecoveryTest, DamageBehindAnIntactHeaderIsFoundByTheCheckAtOpen) {
  TempFolder sample;
  const Bytes healthy = HealthyStore(sample.Path());
  const std::vector<size_t> leaves = LeafPages(healthy);
  ASSERT_GE(leaves.size(), 20u);
  struct Case {
    const char* name;
    std::function<void(Bytes&, size_t page)> spoil;
    const char* answer;  // part of what the check says
  };
  const Case cases[] = {
      {"a free block pointing past its page",
       [](Bytes& b, size_t page) {
         b[page + 1] = 0x0F;
         b[page + 2] = 0xFF;
       },
       "free space corruption"},
      {"a cell count too large",
       [](Bytes& b, size_t page) {
         b[page + 3] = 0x00;
         b[page + 4] = 0x50;
       },
       "free space corruption"},
      {"cells overwritten in the middle of a page",
       [](Bytes& b, size_t page) { std::fill(b.begin() + page + 2000, b.begin() + page + 2100, 0x5a); },
       "out of order"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    const auto file = temp / "prefs.sqlite";
    Bytes damaged = healthy;
    c.spoil(damaged, leaves[leaves.size() / 2]);
    ASSERT_TRUE(std::equal(damaged.begin(), damaged.begin() + 100, healthy.begin()))
        << "the header is intact";
    testing::WriteAll(file, damaged);

    LogCapture log;
    auto store = OpenPreferenceStore(file);
    ASSERT_NE(store, nullptr);
    std::vector<std::filesystem::path> copies = DamagedCopies(temp.Path());
    ASSERT_EQ(copies.size(), 1u) << "set aside at open, before anything is read";
    EXPECT_EQ(ReadAll(copies[0]), damaged);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "integrity check: *** in database main ***"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.answer));
    EXPECT_FALSE(store->Exists("key1")) << "a fresh store";
    ASSERT_TRUE(store->Write("DataGameUserSave", "fresh"));
    store.reset();
    EXPECT_EQ(OpenPreferenceStore(file)->Read("DataGameUserSave"), "fresh");
    EXPECT_EQ(DamagedCopies(temp.Path()).size(), 1u);
  }
}

// The journal of a damaged store may hold its newest saves; it is kept with it under the
// matching name, and never replayed into the fresh store.
TEST(PreferenceStoreRecoveryTest, TheJournalMovesAsideWithTheDamagedFile) {
  TempFolder temp;
  const auto file = temp / "prefs.sqlite";
  const Bytes main = Text("this is not a database");
  const Bytes wal = RandomBytes(5000);
  testing::WriteAll(file, main);
  testing::WriteAll(temp / "prefs.sqlite-wal", wal);

  auto store = OpenPreferenceStore(file);
  std::vector<std::filesystem::path> copies = DamagedCopies(temp.Path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadAll(copies[0]), main);
  // SQLite finds a log by the database's name plus -wal, so the copy and its log must keep
  // matching names to be opened together later.
  EXPECT_EQ(ReadAll(copies[0].string() + "-wal"), wal);
  EXPECT_TRUE(store->Write("k", "v"));
  EXPECT_EQ(store->Read("k"), "v");
}

// Two failures within the same second must not put the second copy over the first.
TEST(PreferenceStoreRecoveryTest, RepeatedDamageKeepsEveryCopy) {
  TempFolder temp;
  const auto file = temp / "prefs.sqlite";
  std::vector<Bytes> written;
  for (int round = 0; round < 3; ++round) {
    written.push_back(Text("damaged number " + std::to_string(round)));
    testing::WriteAll(file, written.back());
    ASSERT_NE(OpenPreferenceStore(file), nullptr);
  }
  std::vector<Bytes> kept;
  for (const auto& copy : DamagedCopies(temp.Path())) kept.push_back(ReadAll(copy));
  EXPECT_THAT(kept, ::testing::UnorderedElementsAreArray(written));
}

TEST(PreferenceStoreRecoveryTest, AnEmptyFileIsANewStoreNotDamage) {
  TempFolder temp;
  const auto file = temp / "prefs.sqlite";
  // To SQLite a file of zero length is a valid database with nothing in it.
  testing::WriteAll(file, Bytes());
  LogCapture log;
  auto store = OpenPreferenceStore(file);
  EXPECT_TRUE(store->Write("k", "v"));
  EXPECT_TRUE(DamagedCopies(temp.Path()).empty());
  EXPECT_FALSE(log.Contains(LogLevel::Error, "damaged"));
}

}  // namespace
}  // namespace hexfit
