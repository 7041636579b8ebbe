// Every stored record and list, read from whatever text the store might hold.
//
// The first byte picks a key of the store (and so its type) and how it is read; the rest is the
// text under that key.
//   read by the save-data manager: the key itself is left as it was whatever the text. An
//     unreadable text is kept under another key. A readable one whose values are out of their
//     range comes back brought into range, and the original is kept under the key the result
//     names, the only write; an in-range one is not written at all. What it gives is in range,
//     and saves and loads back to the same text.
//   read by its owner at start-up: the owner comes up whatever the text, keeps an unreadable or
//     out-of-range one aside, and everything it stores is readable again and in range
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data_setting.h"
#include "foundation/game_save_data.h"
#include "fuzz/fuzz_support.h"
#include "model/engagement/rate_controller.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "model/progression/data_statistics.h"
#include "platform/engine/context.h"
#include "platform/services/clock.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

using fuzz::RecordingStore;
using fuzz::Require;

// Whether `text` reads as a T, by the same rules as the save-data manager.
template <class T>
bool Readable(const std::string& text) {
  if (text.empty()) return true;
  SaveJson json = SaveJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return false;
  if (json.is_null() && kLoadsAsNone<T>) return true;
  T value{};
  return FromSaveJson(json, value).empty();
}

// The repairs the records' own steps make to `text` read as a T, described; empty when the
// text is in range (or unreadable, or empty).
template <class T>
std::string OwnRepairs(const std::string& text) {
  if (text.empty()) return {};
  SaveJson json = SaveJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return {};
  T value{};
  if (!FromSaveJson(json, value).empty()) return {};
  SaveRepairs repairs;
  RepairSaveValue(value, repairs);
  return repairs.Describe();
}

template <class T>
void SavesAndLoadsBack(GameSaveData& data, RecordingStore& store, const T& value) {
  Require(data.Save("fuzz.first", value), "a value that loaded could not be saved");
  std::optional<std::string> first = store.Read("fuzz.first");
  Require(first.has_value(), "a saved value is not in the store");
  LoadResult<T> again = data.Load<T>("fuzz.first");
  Require(!again.failed(), "a saved value does not load");
  Require(!again.wasRepaired(), "a loaded value is still out of range");
  if constexpr (kLoadsAsNone<T>) Require(again.value.has_value(), "a saved value loads as none");
  if constexpr (requires(const T& a) { a == a; }) {
    Require(again.value && *again.value == value, "a saved value loads as another");
  }
  Require(again.value && data.Save("fuzz.second", *again.value), "a reloaded value cannot save");
  Require(store.Read("fuzz.second") == first, "saving what was loaded gives another text");
}

template <class T>
void ReadByTheSaveData(Context& ctx, const std::string& key, const std::string& text) {
  auto owned = std::make_unique<RecordingStore>();
  RecordingStore& store = *owned;
  ctx.SetPreferences(std::move(owned));
  store.Put(key, text);
  GameSaveData& data = *GameSaveData::Instance();

  LoadResult<T> loaded = data.Load<T>(key);
  Require(store.Read(key) == text, "reading a key changed what it holds");
  Require(!store.WroteTo(key), "reading a key wrote to it");
  Require(loaded.failed() != Readable<T>(text), "the save data and its codec disagree");
  if (loaded.failed()) {
    Require(!loaded.value, "an unreadable text gave a value");
    Require(store.KeptElsewhere(key, text), "an unreadable text was not kept aside");
    return;
  }
  Require(loaded.repaired == OwnRepairs<T>(text), "the repairs are not the records' own");
  if (loaded.wasRepaired()) {
    Require(!loaded.keptUnder.empty() && loaded.keptUnder != key &&
                store.Read(loaded.keptUnder) == text,
            "the original of a repaired text was not kept aside");
    Require(store.writes.size() == 1, "repairing a text wrote more than its original aside");
    store.writes.clear();
  } else {
    Require(loaded.keptUnder.empty(), "an in-range text names a copy");
    Require(store.writes.empty(), "reading an in-range text wrote something");
  }
  if (loaded.value) SavesAndLoadsBack(data, store, *loaded.value);
}

// A world of its own for each input, so that every owner starts afresh.
template <class T, class Owner>
void ReadByTheOwner(const std::string& key, const std::string& text) {
  Context ctx;
  ctx.SetClock(MakeFixedClock({2026, 12, 22, 9, 0, 0, 2}));
  ctx.SetRandomSeed(1);
  auto owned = std::make_unique<RecordingStore>();
  RecordingStore& store = *owned;
  ctx.SetPreferences(std::move(owned));
  store.Put(key, text);

  Require(Owner::Instance() != nullptr, "the owner did not come up");
  if (!Readable<T>(text)) {
    Require(store.KeptElsewhere(key, text), "the owner lost an unreadable text");
  } else if (!OwnRepairs<T>(text).empty()) {
    Require(store.KeptElsewhere(key, text), "the owner lost the original of an out-of-range text");
  }
  if (store.WroteTo(key)) {
    std::string stored = store.Read(key).value_or("");
    Require(Readable<T>(stored), "the owner stored a text it cannot read");
    Require(OwnRepairs<T>(stored).empty(), "the owner stored values out of their range");
  }
}

struct Kind {
  const char* key;
  void (*bySaveData)(Context&, const std::string& key, const std::string& text);
  void (*byOwner)(const std::string& key, const std::string& text);
};

template <class T, class Owner>
constexpr Kind KindOf(const char* key) {
  return {key, &ReadByTheSaveData<T>, &ReadByTheOwner<T, Owner>};
}

using Achievements = std::vector<DataGameAchievementSave>;

// Every key of the store with the type it holds and the manager that reads it.
const Kind kKinds[] = {
    KindOf<std::vector<DataGameModeSave>, DataGameProgress>(DataGameProgress::DataGameModeSaveName),
    KindOf<std::vector<int>, DataGameProgress>(DataGameProgress::DataGameModeProgressSaveName),
    KindOf<std::vector<DataGameModeSave>, DataGameProgress>(
        DataGameProgress::DataRotateGameModeSaveName),
    KindOf<std::vector<int>, DataGameProgress>(
        DataGameProgress::DataRotateGameModeProgressSaveName),
    KindOf<DataGameModeLockSave, DataGameProgress>(DataGameProgress::DataGameModeLockSaveName),
    KindOf<int, DataGameProgress>(DataGameProgress::DataProgressFixAchievementTimesName),
    KindOf<DataGameUserSave, DataGameUser>(DataGameUser::DataGameUserSaveName),
    KindOf<DataFBShareSave, DataGameUser>(DataGameUser::DataFBShareSaveName),
    KindOf<int, DataGameUser>(DataGameUser::DataUserFixAchievementTimesName),
    KindOf<DataGameAchievementSave, DataGameAchievement>(DataGameAchievement::dataFirstTryName),
    KindOf<DataGameAchievementSave, DataGameAchievement>(DataGameAchievement::dataFirstHintName),
    KindOf<DataGameAchievementSave, DataGameAchievement>(
        DataGameAchievement::dataFinishLevelIn10sName),
    KindOf<Achievements, DataGameAchievement>(DataGameAchievement::dataDailyPuzzleName),
    KindOf<Achievements, DataGameAchievement>(DataGameAchievement::dataContinuousLoginName),
    KindOf<std::vector<Achievements>, DataGameAchievement>(DataGameAchievement::dataLevelName),
    KindOf<Achievements, DataGameAchievement>(DataGameAchievement::dataChapterName),
    KindOf<Achievements, DataGameAchievement>(DataGameAchievement::dataStarName),
    KindOf<Achievements, DataGameAchievement>(DataGameAchievement::dataDiamondName),
    KindOf<DataStatistics::DataStatisticsSave, DataStatistics>(DataStatistics::keyData),
    KindOf<DataSettingSave, DataSetting>(DataSetting::SaveName),
    KindOf<RateCtrlSaveDate, RateController>(RateController::kSaveKey),
};
constexpr size_t kKindCount = sizeof(kKinds) / sizeof(kKinds[0]);

}  // namespace
}  // namespace hexfit

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hexfit;
  if (size == 0) return 0;
  const Kind& kind = kKinds[data[0] % kKindCount];
  const bool byOwner = (data[0] / kKindCount) % 2 == 1;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (byOwner) {
    kind.byOwner(kind.key, text);
  } else {
    static Context* shared = new Context;  // the save-data manager keeps nothing between inputs
    kind.bySaveData(*shared, kind.key, text);
  }
  return 0;
}
