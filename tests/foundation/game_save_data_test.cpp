/*
 * Checks GameSaveData from typed value to stored text and back: the exact bytes, lenient loading,
 * damaged and out-of-range texts, transactions, and stores that refuse or fail. The fixture's
 * tests work on the context that World supplies, and some first replace its preference store with
 * one that counts or misbehaves; the same `data` then saves through the new store. What `data`
 * answers and what the store holds are checked apart, because they differ inside a transaction and
 * after a refused write.
 */
#include "foundation/game_save_data.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "foundation/data_setting.h"
#include "platform/services/log.h"
#include "platform/services/preference_store.h"
#include "tests/platform/services/temp_folder.h"
#include "tests/support/counting_store.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::World;

// Stored as its number, so daily appears in the text as 2.
enum class Mode { normal = 0, rotate = 1, daily = 2 };

// Stored as an object such as {"id":5,"done":true}, with the names given in kMembers.
struct InnerSave {
  int id = 0;
  bool done = false;
  static constexpr auto kMembers =
      std::make_tuple(SaveField("id", &InnerSave::id), SaveField("done", &InnerSave::done));
};

// A record with one member of every kind a stored record uses.
struct SampleSave {
  int count = 0;
  Mode mode = Mode::normal;
  std::string title;
  std::vector<int> progress;
  // Absent is stored as null and an empty list as [], so the two stay distinct.
  std::optional<std::vector<InnerSave>> levels;
  std::optional<InnerSave> extra;
  float ratio = 0;
  std::vector<std::vector<int>> grid;
  int64_t since = 0;
  static constexpr auto kMembers = std::make_tuple(
      SaveField("count", &SampleSave::count), SaveField("mode", &SampleSave::mode),
      SaveField("title", &SampleSave::title), SaveField("progress", &SampleSave::progress),
      SaveField("levels", &SampleSave::levels), SaveField("extra", &SampleSave::extra),
      SaveField("ratio", &SampleSave::ratio), SaveField("grid", &SampleSave::grid),
      SaveField("since", &SampleSave::since));
};

// The same record as an earlier version stored it, before `added` existed.
struct GrownSave {
  int count = 0;
  // The defaults here are neither zero nor empty, so a default left standing can be told from a
  // member the load has cleared.
  int added = 42;
  std::vector<int> list{7, 8};
  static constexpr auto kMembers =
      std::make_tuple(SaveField("count", &GrownSave::count), SaveField("added", &GrownSave::added),
                      SaveField("list", &GrownSave::list));
};

class GameSaveDataTest : public World {
 protected:
  GameSaveData& data = *GameSaveData::Instance();
  // Asks the context on every call, so it follows a store that the test has put in with
  // SetPreferences.
  PreferenceStore& store() { return ctx.preferences(); }
};

// Pins the stored format: no spaces, members in the order of kMembers, a float zero as 0.0, absent
// values as null. A change to any of these fails here even when Load could still read back what
// Save wrote.
TEST_F(GameSaveDataTest, StoresTheCompactTextByteForByte) {
  SampleSave full;
  full.count = -3;
  full.mode = Mode::daily;
  // The quote has to be escaped in the text, while the three UTF-8 bytes of the star pass through
  // unchanged.
  full.title = "Quote \" and \xe2\x98\x85";
  full.progress = {1, 0, 2};
  full.levels = std::vector<InnerSave>{{5, true}, {6, false}};
  full.extra = std::nullopt;
  // Exact in binary, so its text is short and certain; values that need rounding have a test of
  // their own below.
  full.ratio = 0.5f;
  full.grid = {{-1, 0}, {}};
  // 2 to the power of 40 is 1099511627776, more than 32 bits can hold.
  full.since = int64_t{1} << 40;

  struct Case {
    const char* key;
    // The saved values differ in type, so each save is wrapped in a function. The loop can then
    // look at the key before the save as well as after it.
    std::function<bool()> save;
    const char* text;
  };
  const Case cases[] = {
      {"DataUserFixAchievementTimes", [&] { return data.Save("DataUserFixAchievementTimes", 1); },
       "1"},
      {"negative", [&] { return data.Save("negative", -5); }, "-5"},
      {"lastDT", [&] { return data.Save("lastDT", std::string("2026-12-22 09:00:00")); },
       "\"2026-12-22 09:00:00\""},
      {"DataSettingSave", [&] { return data.Save("DataSettingSave", DataSettingSave{}); },
       R"({"sound":true,"music":true})"},
      {"musicOff",
       [&] {
         return data.Save("musicOff", DataSettingSave{true, false});
       },
       R"({"sound":true,"music":false})"},
      {"DataGameModeProgressSave",
       [&] {
         return data.Save("DataGameModeProgressSave", std::vector<int>{3, 0, 12});
       },
       "[3,0,12]"},
      {"emptyList", [&] { return data.Save("emptyList", std::vector<InnerSave>{}); }, "[]"},
      {"absent", [&] { return data.Save("absent", std::optional<InnerSave>{}); }, "null"},
      {"fresh", [&] { return data.Save("fresh", SampleSave{}); },
       R"({"count":0,"mode":0,"title":"","progress":[],"levels":null,"extra":null,"ratio":0.0,)"
       R"("grid":[],"since":0})"},
      {"full", [&] { return data.Save("full", full); },
       R"({"count":-3,"mode":2,"title":"Quote \" and )"
       "\xe2\x98\x85"
       R"(","progress":[1,0,2],"levels":[{"id":5,"done":true},{"id":6,"done":false}],)"
       R"("extra":null,"ratio":0.5,"grid":[[-1,0],[]],"since":1099511627776})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_FALSE(data.Exist(c.key));
    EXPECT_EQ(data.GetData(c.key), "");
    EXPECT_TRUE(c.save());
    EXPECT_TRUE(data.Exist(c.key));
    EXPECT_EQ(data.GetData(c.key), c.text);
  }

  // And everything comes back as it went in.
  EXPECT_EQ(data.Load<int>("DataUserFixAchievementTimes").value, 1);
  EXPECT_EQ(data.Load<std::string>("lastDT").value, "2026-12-22 09:00:00");
  EXPECT_EQ(data.Load<std::vector<int>>("DataGameModeProgressSave").value,
            (std::vector<int>{3, 0, 12}));
  LoadResult<SampleSave> back = data.Load<SampleSave>("full");
  ASSERT_TRUE(back.value) << back.error;
  EXPECT_EQ(back.value->count, -3);
  EXPECT_EQ(back.value->mode, Mode::daily);
  EXPECT_EQ(back.value->title, full.title);
  EXPECT_EQ(back.value->progress, full.progress);
  ASSERT_TRUE(back.value->levels);
  ASSERT_EQ(back.value->levels->size(), 2u);
  EXPECT_EQ((*back.value->levels)[0].id, 5);
  EXPECT_TRUE((*back.value->levels)[0].done);
  EXPECT_FALSE(back.value->extra);
  EXPECT_EQ(back.value->grid, full.grid);
  EXPECT_EQ(back.value->since, full.since);
}

// Numbers, flags and enums load as zero, while texts, records and lists load as none. Neither
// outcome counts as a failure.
TEST_F(GameSaveDataTest, NothingStoredGivesZeroOrNone) {
  // The missing key has to come first, because the second round writes an empty text under the
  // same key.
  for (const char* text : {static_cast<const char*>(nullptr), ""}) {
    SCOPED_TRACE(text ? "empty text" : "missing key");
    if (text) {
      ASSERT_TRUE(store().Write("key", text));
    }
    LoadResult<int> number = data.Load<int>("key");
    EXPECT_EQ(number.value, 0);
    EXPECT_FALSE(number.failed());
    EXPECT_EQ(data.Load<bool>("key").value, false);
    EXPECT_EQ(data.Load<Mode>("key").value, Mode::normal);
    // An empty stored text is none even for a string: a saved empty string would be two quote
    // marks.
    for (bool none :
         {!data.Load<std::string>("key").value, !data.Load<DataSettingSave>("key").value,
          !data.Load<std::vector<int>>("key").value}) {
      EXPECT_TRUE(none);
    }
    EXPECT_FALSE(data.Load<DataSettingSave>("key").failed());
  }
  // Null is accepted where a record is wanted; for an int the same text is an error, as the
  // damaged-text cases below show.
  ASSERT_TRUE(store().Write("nullRecord", "null"));
  LoadResult<DataSettingSave> stored = data.Load<DataSettingSave>("nullRecord");
  EXPECT_FALSE(stored.value);
  EXPECT_FALSE(stored.failed()) << "an absent record stored as null is not damage";
}

TEST_F(GameSaveDataTest, ReadsOlderAndNewerRecordsLeniently) {
  struct Case {
    const char* text;
    int count;
    int added;
    std::vector<int> list;
  };
  // The 42 and {7, 8} expected here are GrownSave's own defaults, which stand wherever the text
  // does not name the member. A list that is named replaces the default: [1] gives {1}, not {7, 8,
  // 1}.
  const Case cases[] = {
      {R"({"count":3})", 3, 42, {7, 8}},  // written before `added` existed
      {R"({})", 0, 42, {7, 8}},
      {R"({"list":[1],"count":5,"added":6})", 5, 6, {1}},  // order in the text does not matter
      {R"({"count":1,"gone":{"deep":[1,2]},"later":"x"})", 1, 42, {7, 8}},  // unknown: skipped
      {" { \"count\" : 9 } ", 9, 42, {7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(store().Write("GrownSave", c.text));
    LoadResult<GrownSave> r = data.Load<GrownSave>("GrownSave");
    ASSERT_TRUE(r.value) << r.error;
    EXPECT_EQ(r.value->count, c.count);
    EXPECT_EQ(r.value->added, c.added);
    EXPECT_EQ(r.value->list, c.list);
  }
}

// The cases run from broken syntax through wrong kinds to values that do not fit: 99999999999 is
// beyond an int, -1 has no unsigned form, 1e39 is above the largest float (about 3.4e38), and the
// bytes 0xFF and 0xFE do not occur in UTF-8.
TEST_F(GameSaveDataTest, TextThatIsNotTheTypeIsAnErrorForTheCallerAndIsKeptAside) {
  const std::pair<const char*, std::function<std::string()>> cases[] = {
      {"not json", [&] { return data.Load<DataSettingSave>("k").error; }},
      {R"({"sound":true)", [&] { return data.Load<DataSettingSave>("k").error; }},
      {R"({"sound":1})", [&] { return data.Load<DataSettingSave>("k").error; }},
      {R"({"sound":true} trailing)", [&] { return data.Load<DataSettingSave>("k").error; }},
      {R"([true,true])", [&] { return data.Load<DataSettingSave>("k").error; }},
      {R"("text")", [&] { return data.Load<int>("k").error; }},
      {"1.5", [&] { return data.Load<int>("k").error; }},
      {"99999999999", [&] { return data.Load<int>("k").error; }},
      {"-1", [&] { return data.Load<uint32_t>("k").error; }},
      {"null", [&] { return data.Load<int>("k").error; }},
      {"[1,\"2\"]", [&] { return data.Load<std::vector<int>>("k").error; }},
      {R"({"count":0,"levels":[{"id":"5"}]})", [&] { return data.Load<SampleSave>("k").error; }},
      {"1e39", [&] { return data.Load<float>("k").error; }},
      {"\"\xff\xfe\"", [&] { return data.Load<std::string>("k").error; }},
  };
  for (const auto& [text, load] : cases) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(store().Write("k", text));
    // Removes the copy the previous case left. With it still there, this text would be kept under
    // k.damaged.2 and the check below would look in the wrong place.
    store().Remove(GameSaveData::DamagedKey("k"));
    LogCapture log;
    std::string error;
    // Damage is reported through the result, so a caller needs no try block around a load.
    EXPECT_NO_THROW(error = load());
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameSaveData: the text under k is not a valid"));
    EXPECT_EQ(store().Read("k"), text) << "the original stays where it was";
    EXPECT_EQ(store().Read("k.damaged"), text) << "and a copy is kept aside";
  }
  // The message names the member and both kinds, which is enough to find the fault in a long
  // record.
  ASSERT_TRUE(store().Write("k", R"({"sound":"yes"})"));
  EXPECT_EQ(data.Load<DataSettingSave>("k").error, "sound: expected a bool, found a string");
}

TEST_F(GameSaveDataTest, NumbersRoundTripExactly) {
  // 0.1 and 1/3 have no exact binary form; the others sit near the ends of the range, down to the
  // smallest value above zero, and include negative zero.
  const float floats[] = {0.1f,
                          1e-7f,
                          3.4e38f,
                          -123456.789f,
                          1.0f / 3,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min()};
  for (float f : floats) {
    ASSERT_TRUE(data.Save("f", f));
    // Compared bit by bit, because -0.0f == 0.0f holds and would hide a lost sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(*data.Load<float>("f").value), std::bit_cast<uint32_t>(f))
        << data.GetData("f");
  }
  const double doubles[] = {0.1, 1.0 / 3, 1e300, -2.5e-310};
  for (double d : doubles) {
    ASSERT_TRUE(data.Save("d", d));
    EXPECT_EQ(*data.Load<double>("d").value, d) << data.GetData("d");
  }
  const int64_t wholes[] = {std::numeric_limits<int64_t>::min(), -1, 0,
                            std::numeric_limits<int64_t>::max()};
  for (int64_t w : wholes) {
    ASSERT_TRUE(data.Save("w", w));
    EXPECT_EQ(data.Load<int64_t>("w").value, w);
  }
  // The key still holds the last value of the loop, the largest int64_t. Read as an int it is
  // refused, not cut down to 32 bits.
  EXPECT_EQ(data.Load<int>("w").error, "number out of range");
}

// A store that can be told to refuse writes or to fail reading a key it has.
class FaultyStore final : public PreferenceStore {
 public:
  bool refuseWrites = false;
  // Read then finds nothing while Exists still answers yes, which is how a failing read differs
  // from a missing key.
  bool failReads = false;
  // Keys that are there but fail to read (a damaged row).
  std::set<std::string> unreadable;
  // Open to the tests, so that they can plant and inspect texts past the switches above.
  std::map<std::string, std::string> values;
  std::optional<std::string> Read(const std::string& key) override {
    auto it = values.find(key);
    // All three causes give the same nullopt; a caller has to ask Exists to tell them apart.
    if (failReads || unreadable.contains(key) || it == values.end()) return std::nullopt;
    return it->second;
  }
  bool Write(const std::string& key, const std::string& value) override {
    if (refuseWrites) return false;
    values[key] = value;
    return true;
  }
  // Refuses before touching any entry, so a refused batch leaves every key as it was.
  bool WriteAll(const Entries& entries) override {
    if (refuseWrites) return false;
    for (const auto& [key, value] : entries) values[key] = value;
    return true;
  }
  bool Exists(const std::string& key) override { return values.count(key) > 0; }
  // Not subject to refuseWrites, and true for a key that was not there.
  bool Remove(const std::string& key) override {
    values.erase(key);
    return true;
  }
  void Flush() override {}
};

TEST_F(GameSaveDataTest, SaveSaysWhenNothingWasStoredAndKeepsTheEarlierValue) {
  auto owned = std::make_unique<FaultyStore>();
  // Taken before ownership moves to the context; it stays usable for as long as the context keeps
  // this store. The tests below that swap the store do the same.
  FaultyStore& faulty = *owned;
  ctx.SetPreferences(std::move(owned));
  ASSERT_TRUE(data.Save("DataSettingSave", DataSettingSave{}));
  const std::string before = R"({"sound":true,"music":true})";

  LogCapture log;
  faulty.refuseWrites = true;
  EXPECT_FALSE(data.Save("DataSettingSave", DataSettingSave{false, false}));
  // The game reads back what it last saved, though the store still holds the earlier text.
  EXPECT_EQ(data.GetData("DataSettingSave"), R"({"sound":false,"music":false})");
  EXPECT_EQ(data.Load<DataSettingSave>("DataSettingSave").value->sound, false);
  faulty.refuseWrites = false;
  // The store accepts writes again, but NaN has no JSON form and 0xFF is not UTF-8, so both saves
  // fail while encoding.
  EXPECT_FALSE(data.Save("DataSettingSave", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(data.Save("DataSettingSave", std::string("bad \xff utf-8")));
  // The failed encodings wrote nothing, not even the text refused earlier that was still waiting.
  EXPECT_EQ(faulty.values["DataSettingSave"], before);
  // One line for the refused write, one for the NaN and one for the bad text.
  EXPECT_EQ(log.Count("GameSaveData: could not save DataSettingSave"), 3);

  // A key that is there but cannot be read is not "nothing stored": a fresh record saved
  // over it would lose the player's. (Written first, so that no unsaved newer text of the key is
  // waiting: that one would be read instead of the store's.)
  ASSERT_TRUE(data.Save("DataSettingSave", DataSettingSave{}));
  // From here the store has the key but cannot deliver its text, so Load must report a failure
  // instead of an empty result.
  faulty.failReads = true;
  LoadResult<DataSettingSave> r = data.Load<DataSettingSave>("DataSettingSave");
  EXPECT_TRUE(r.failed());
  EXPECT_FALSE(r.value);
}

TEST(GameSaveDataFileTest, ASaveIsOnDiskWhenItReturns) {
  testing::TempFolder temp;
  // Built without World, around a real database file; GameSaveData::Instance() saves through this
  // context.
  Context ctx;
  ctx.SetPreferences(OpenPreferenceStore(temp / "prefs.sqlite"));
  ASSERT_TRUE(GameSaveData::Instance()->Save("DataSettingSave", DataSettingSave{false, true}));
  // A second opening of the file, while the game's store is still open, already sees it.
  auto other = OpenPreferenceStore(temp / "prefs.sqlite");
  EXPECT_EQ(other->Read("DataSettingSave"), R"({"sound":false,"music":true})");
}

TEST_F(GameSaveDataTest, ATransactionWritesItsKeysOnceEachInOneCommitWhenTheOutermostEnds) {
  // Wraps a memory store and counts both the commits and the writes of each key.
  auto owned = std::make_unique<testing::CountingStore>(MakeMemoryPreferenceStore());
  testing::CountingStore& counting = *owned;
  ctx.SetPreferences(std::move(owned));
  int told = 0;
  {
    GameSaveData::Transaction outer;
    // Saved again with 2 in the inner transaction; the store is to receive just the last value.
    ASSERT_TRUE(data.Save("a", 1));
    {
      GameSaveData::Transaction inner;  // joins the outer one
      ASSERT_TRUE(data.Save("b", std::string("x")));
      ASSERT_TRUE(data.Save("a", 2));
    }
    // Registered inside the transaction, so the callback has to wait until the outermost one has
    // been written.
    data.AfterCommit([&] { ++told; });
    // The inner transaction has already ended here, and its end must not have caused a commit.
    EXPECT_EQ(counting.commits, 0);
    EXPECT_FALSE(store().Exists("a"));
    // What was saved is what is read, before the commit as after it.
    EXPECT_EQ(data.Load<int>("a").value, 2);
    EXPECT_EQ(data.GetData("b"), "\"x\"");
    EXPECT_TRUE(data.Exist("b"));
    EXPECT_EQ(told, 0);
  }
  EXPECT_EQ(counting.commits, 1);
  // Two saves of a became a single write, so a key changed several times in one action costs no
  // more than one changed once.
  EXPECT_EQ(counting.writes, (std::map<std::string, int>{{"a", 1}, {"b", 1}}));
  EXPECT_EQ(store().Read("a"), "2");
  EXPECT_EQ(told, 1);
  // Outside a transaction every save is its own commit, at once, as before.
  ASSERT_TRUE(data.Save("c", 3));
  EXPECT_EQ(counting.commits, 2);
  // No transaction is open, so there is nothing to wait for and the callback runs at once.
  data.AfterCommit([&] { ++told; });
  EXPECT_EQ(told, 2);
}

TEST_F(GameSaveDataTest, ARefusedCommitIsLoggedAndKeepsEveryEarlierValue) {
  auto owned = std::make_unique<FaultyStore>();
  FaultyStore& faulty = *owned;
  ctx.SetPreferences(std::move(owned));
  ASSERT_TRUE(data.Save("a", 1));
  ASSERT_TRUE(data.Save("b", 1));
  LogCapture log;
  // Set after both first saves, so the store holds 1 under each key when the transaction's commit
  // is refused.
  faulty.refuseWrites = true;
  {
    GameSaveData::Transaction commit;
    data.Save("a", 2);
    data.Save("b", 2);
  }
  EXPECT_EQ(faulty.values["a"], "1");
  EXPECT_EQ(faulty.values["b"], "1");
  // Both keys share one line, because the transaction reaches the store as one write.
  EXPECT_EQ(log.Count("GameSaveData: could not save a, b; the earlier values are kept"), 1);
}

TEST_F(GameSaveDataTest, EveryDamagedTextIsKeptUnderAKeyOfItsOwnAndNoneTwice) {
  // The one copy an earlier version kept stays as it is.
  ASSERT_TRUE(store().Write("k.damaged", "kept by an earlier version"));
  struct Case {
    const char* stored;
    const char* keptUnder;
  };
  // The cases run in order and build on each other. A new text takes the next free key, and a text
  // equal to a kept copy is reported under that copy's key: the fourth case comes back to
  // k.damaged.2 although k.damaged.3 exists, and the last matches the copy planted above.
  const Case cases[] = {
      {"{\"sound\":", "k.damaged.2"},
      {"{\"sound\":", "k.damaged.2"},  // read again: already kept
      {"[1,2]", "k.damaged.3"},
      {"{\"sound\":", "k.damaged.2"},
      {"kept by an earlier version", "k.damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_TRUE(store().Write("k", c.stored));
    LoadResult<DataSettingSave> r = data.Load<DataSettingSave>("k");
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.keptUnder, c.keptUnder);
    EXPECT_EQ(store().Read(c.keptUnder), c.stored);
  }
  EXPECT_EQ(store().Read("k.damaged"), "kept by an earlier version");
  // Five loads brought three different texts, so the numbering stops at 3.
  EXPECT_FALSE(store().Exists("k.damaged.4"));
  EXPECT_FALSE(store().Exists("other.damaged")) << "each key has copies of its own";
}

// A damaged copy kept earlier that can no longer be read is still a copy: the next damaged text
// goes to the next free key, never over it.
TEST_F(GameSaveDataTest, AnUnreadableDamagedCopyIsNeverWrittenOver) {
  auto owned = std::make_unique<FaultyStore>();
  FaultyStore& faulty = *owned;
  ctx.SetPreferences(std::move(owned));
  struct Case {
    std::vector<std::string> unreadableCopies;  // kept earlier, now failing to read
    const char* keptUnder;
  };
  // In the last case k.damaged is readable but holds another text and k.damaged.2 cannot be read,
  // so neither may be used and the new copy goes to k.damaged.3.
  const Case cases[] = {
      {{"k.damaged"}, "k.damaged.2"},
      {{"k.damaged", "k.damaged.2"}, "k.damaged.3"},
      {{"k.damaged.2"}, "k.damaged.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keptUnder);
    // Which key is free depends on the copies present, so a case must not inherit those of the one
    // before.
    faulty.values.clear();
    faulty.unreadable.clear();
    // A readable copy of another text fills "k.damaged" where the case leaves it free.
    faulty.values["k.damaged"] = "another damaged text";
    for (const std::string& key : c.unreadableCopies) {
      // Replaces the readable text set above when the case names k.damaged itself.
      faulty.values[key] = "kept earlier, unreadable now";
      faulty.unreadable.insert(key);
    }
    faulty.values["k"] = "{\"sound\":";
    LoadResult<DataSettingSave> r = data.Load<DataSettingSave>("k");
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.keptUnder, c.keptUnder);
    EXPECT_EQ(faulty.values[c.keptUnder], "{\"sound\":");
    for (const std::string& key : c.unreadableCopies) {
      // Looked up in the map directly, since Read would refuse these keys.
      EXPECT_EQ(faulty.values[key], "kept earlier, unreadable now") << key;
    }
  }
}

// A record whose members have ranges, with a list of such records inside.
struct RangedSave {
  struct Entry {
    int level = 1;
    // 0 becomes 1 and 2147483647 becomes 60; a change is noted under the name given here, to which
    // the load adds the path, as in entries[1].level.
    void Repair(SaveRepairs& repairs) { repairs.Clamp("level", level, 1, 60); }
    static constexpr auto kMembers = std::make_tuple(SaveField("level", &Entry::level));
  };
  int coins = 0;
  std::vector<Entry> entries;
  void Repair(SaveRepairs& repairs) { repairs.Clamp("coins", coins, 0, 1000); }
  static constexpr auto kMembers = std::make_tuple(SaveField("coins", &RangedSave::coins),
                                                   SaveField("entries", &RangedSave::entries));
};

TEST_F(GameSaveDataTest, ValuesOutOfRangeLoadBroughtIntoRangeWithTheOriginalKeptAside) {
  // Both bad values are valid ints, so the text parses and the load succeeds; being out of range
  // leads to a repair, not to a failure.
  const std::string text = R"({"coins":-7,"entries":[{"level":3},{"level":2147483647}]})";
  ASSERT_TRUE(store().Write("r", text));
  LogCapture log;
  // The caller's own step comes after the records' own, and sees their work.
  GameSaveData::RepairStep<RangedSave> onlyTwoEntries = [](RangedSave& r, SaveRepairs& repairs) {
    // The text says -7, so a 0 here shows that the record's own Repair has already run.
    EXPECT_EQ(r.coins, 0);
    if (r.entries.size() > 1) {
      // The note is what puts this change into `repaired`, next to those made by Clamp.
      repairs.NoteHere("dropped the second entry");
      r.entries.resize(1);
    }
  };
  // Loaded without the extra step first, so both entries are still there to be checked.
  LoadResult<RangedSave> r = data.Load<RangedSave>("r");
  ASSERT_FALSE(r.failed());
  ASSERT_TRUE(r.value);
  EXPECT_EQ(r.value->coins, 0);
  EXPECT_EQ(r.value->entries[1].level, 60);
  // The nested records first, so that a record's own step sees its members in range.
  EXPECT_EQ(r.repaired, "entries[1].level 2147483647 -> 60; coins -7 -> 0");
  EXPECT_EQ(r.keptUnder, "r.damaged");
  EXPECT_EQ(store().Read("r.damaged"), text);
  EXPECT_EQ(store().Read("r"), text) << "what to store instead is the owner's choice";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "r held values out of range"));

  // The first load did not rewrite the key, so this one meets the same original and makes the same
  // repairs again before its own step.
  r = data.Load<RangedSave>("r", onlyTwoEntries);
  EXPECT_EQ(r.value->entries.size(), 1u);
  EXPECT_EQ(r.repaired,
            "entries[1].level 2147483647 -> 60; coins -7 -> 0; dropped the second entry");
  EXPECT_EQ(r.keptUnder, "r.damaged") << "the same original is not kept twice";

  // Saved as repaired, it loads as it is, with nothing more kept.
  ASSERT_TRUE(data.Save("r", *r.value));
  r = data.Load<RangedSave>("r", onlyTwoEntries);
  EXPECT_FALSE(r.wasRepaired());
  EXPECT_TRUE(r.keptUnder.empty());
  EXPECT_FALSE(store().Exists("r.damaged.2"));

  // Level 0 is below the minimum of 1, so every entry yields a note; coins is in range and adds
  // none. The three beyond kNotesKept are counted in the description instead of listed.
  std::vector<RangedSave::Entry> many(SaveRepairs::kNotesKept + 3, RangedSave::Entry{0});
  ASSERT_TRUE(data.Save("many", RangedSave{0, many}));
  std::string described = data.Load<RangedSave>("many").repaired;
  EXPECT_NE(described.find("; and 3 more"), std::string::npos) << described;
}

TEST_F(GameSaveDataTest, ASaveThatFailsIsSignalledAndWrittenWithTheNextThatGetsThrough) {
  auto owned = std::make_unique<FaultyStore>();
  FaultyStore& faulty = *owned;
  ctx.SetPreferences(std::move(owned));
  int failures = 0;
  data.saveFailed.AddListener([&] { ++failures; });
  ASSERT_TRUE(data.Save("a", 1));
  EXPECT_EQ(failures, 0);
  EXPECT_FALSE(data.HasSaveFailed());

  faulty.refuseWrites = true;
  EXPECT_FALSE(data.Save("a", 2));
  {
    // Two saves in one transaction fail as one commit and give one signal.
    GameSaveData::Transaction win;
    data.Save("b", 2);
    data.Save("c", 2);
  }
  // A damaged text read now cannot be kept aside yet either.
  faulty.values["d"] = "[[";
  EXPECT_TRUE(data.Load<int>("d").keptUnder.empty());
  // One for the save of a, one for the transaction with b and c, one for the copy of d that could
  // not be kept.
  EXPECT_EQ(failures, 3);
  EXPECT_TRUE(data.HasSaveFailed());
  EXPECT_EQ(faulty.values["a"], "1");
  EXPECT_FALSE(faulty.values.contains("b"));

  // Space again: the next save takes everything that is still to be written along.
  faulty.refuseWrites = false;
  // This single save also brings a, b, c and the copy of d, none of which is saved again by the
  // test.
  EXPECT_TRUE(data.Save("e", 5));
  EXPECT_EQ(faulty.values["a"], "2");
  EXPECT_EQ(faulty.values["b"], "2");
  EXPECT_EQ(faulty.values["c"], "2");
  EXPECT_EQ(faulty.values["d.damaged"], "[[");
  EXPECT_EQ(faulty.values["e"], "5");
  EXPECT_EQ(failures, 3);
  // A save after that writes only itself; an older failure does not come back.
  faulty.values.erase("a");
  EXPECT_TRUE(data.Save("f", 6));
  EXPECT_FALSE(faulty.values.contains("a"));
}

TEST_F(GameSaveDataTest, AStandInStoreKeepsTheRunsSavesAndSaysTheyAreNotKept) {
  ctx.SetPreferences(MakeStandInPreferenceStore());
  int failures = 0;
  data.saveFailed.AddListener([&] { ++failures; });
  // Save returns true because this store does take the text; that it will not be kept is told
  // through saveFailed alone.
  EXPECT_TRUE(data.Save("a", 7));
  EXPECT_EQ(data.Load<int>("a").value, 7) << "the run goes on with what it saved";
  {
    GameSaveData::Transaction win;
    data.Save("b", 1);
    data.Save("c", 1);
  }
  // One signal for the save of a and one for the transaction, although that holds two keys.
  EXPECT_EQ(failures, 2);
  EXPECT_TRUE(data.HasSaveFailed());
}

TEST(GameSaveDataFileTest, ATransactionIsOnDiskWhenItEnds) {
  testing::TempFolder temp;
  Context ctx;
  ctx.SetPreferences(OpenPreferenceStore(temp / "prefs.sqlite"));
  // Opened before the transaction, so the same second connection can look at the file both during
  // it and after it.
  auto other = OpenPreferenceStore(temp / "prefs.sqlite");
  {
    GameSaveData::Transaction commit;
    GameSaveData::Instance()->Save("DataSettingSave", DataSettingSave{false, true});
    GameSaveData::Instance()->Save("n", 7);
    // Nothing may reach the file before the end of the block, or a stop in between could leave one
    // key stored without the other.
    EXPECT_FALSE(other->Exists("n"));
  }
  EXPECT_EQ(other->Read("DataSettingSave"), R"({"sound":false,"music":true})");
  EXPECT_EQ(other->Read("n"), "7");
}

}  // namespace
}  // namespace hexfit
