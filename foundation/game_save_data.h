// The only way the game reads or writes the preference store: every remembered value is the
// compact JSON text of one value under a fixed key (see save_codec.h for the format).
//
//   GameSaveData* data = GameSaveData::Instance();
//   data->Save("DataUserFixAchievementTimes", 1);            // stores the text 1
//   LoadResult<DataSettingSave> r = data->Load<DataSettingSave>("DataSettingSave");
//   if (r.failed()) ...                                      // stored text unreadable as T
//   else if (!r.value) ...                                   // nothing stored: build a fresh one
//
// Nothing here throws: a text that cannot be read as the asked type comes back as an error in
// the result (and a copy of it is kept under a damaged key, DamagedKey), and a value that cannot
// be stored makes Save return false. Both are logged. A text that reads but holds values out of
// their range (a balance of -7) comes back brought into range by the records' Repair steps, with
// its original text kept the same way and `repaired` saying what changed.
//
// Every save that does not reach permanent storage (a full or read-only disk, or a store that
// only stands in for one that could not be opened) raises saveFailed, so the player can be told;
// what it held is tried again with each later save.
//
// The changes of one event (a win, a reward and the record that marks it taken) are saved inside
// a Transaction, so that they reach permanent storage together or not at all:
//
//   {
//     GameSaveData::Transaction win;          // joins one that is already open
//     progress->SetGameModeLevelFinish(mode, level);   // saves as usual ...
//     user->AddUserTipGifts(1);                        // ... kept back until the end
//   }                                         // one durable commit, each key written once
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/encoded_list.h"
#include "foundation/save_codec.h"
#include "foundation/singleton.h"
#include "platform/engine/signal.h"

namespace hexfit {

class PreferenceStore;

template <class T>
struct LoadResult {
  // What was stored. When the key is missing or holds an empty text: 0 (false) for numbers,
  // bools and enumerations, nothing for texts, records and lists, as a fresh start expects.
  // Nothing when the text could not be read.
  std::optional<T> value;
  // Why the stored text is not a T; empty when it was read (or there was nothing to read).
  std::string error;
  // What had to be brought into range ("coins -7 -> 0; ..."); empty when nothing had to.
  std::string repaired;
  // The damaged key that holds the original text of a failed or repaired load; empty when
  // there was none, or it could not be kept (logged).
  std::string keptUnder;

  bool failed() const { return !error.empty(); }
  bool wasRepaired() const { return !repaired.empty(); }
};

class GameSaveData : public Singleton<GameSaveData> {
  HEXFIT_COMPONENT(GameSaveData)
 public:
  // While one lives, saves are kept back (reads see them) and written when the outermost one
  // ends: every key once, with its last text, in one commit that is durable when it returns. A
  // crash before that loses all of them and nothing else. Saves outside any transaction are
  // written at once, as always. Belongs on the stack of the code making the changes; it does
  // not outlive the call that opened it.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    Live<GameSaveData> manager_;
  };

  // Durable when it returns true (inside a transaction: once the transaction has committed),
  // unless the store only stands in for this run (saveFailed says so). False (logged) when the
  // value cannot be stored or the store refused it; the earlier value under `name` is then
  // still there, and the text is tried again with the next save that reaches the store.
  template <class T>
  bool Save(const std::string& name, const T& data);

  // The same for a list whose elements mostly stay as they were, with the texts of its
  // elements kept in `kept` from the last save: only the changed ones are encoded again, and
  // the stored text is the one Save would store.
  template <class T>
  bool SaveList(const std::string& name, const std::vector<T>& list, EncodedList<T>& kept);

  // A caller that knows more about a value's range than the value itself (a mode list and the
  // catalogue it belongs to) adds its own step, run after the records' own.
  template <class T>
  using RepairStep = std::function<void(T&, SaveRepairs&)>;
  template <class T>
  LoadResult<T> Load(const std::string& name, const RepairStep<T>& repair = {});

  // The raw text under `name`; empty when the key is missing.
  std::string GetData(const std::string& name);
  bool Exist(const std::string& name);

  // Where copies of texts kept aside from `name` go: the first under "<name>.damaged" (where
  // earlier versions kept their only one), then "<name>.damaged.2", ".3" and on, so that a
  // second damage never overwrites the first.
  static std::string DamagedKey(const std::string& name, int copy = 1);
  static constexpr int kMaxDamagedCopies = 1000;
  // Keeps `text` under the first free damaged key of `name`, or answers the one that already
  // holds the same text (a text read again is not kept twice). Written at once, also inside a
  // transaction. Empty (logged) when it could not be kept.
  std::string KeepDamagedCopy(const std::string& name, const std::string& text);

  // Raised after each save that did not reach permanent storage (see Save).
  Signal<> saveFailed;
  // Whether a save of this run has failed so far, or the store cannot be written at all (a
  // read-only data folder: what is stored is shown, nothing new can be kept yet), for a
  // listener that comes later.
  bool HasSaveFailed();

  bool InTransaction() const { return transactionDepth_ > 0; }
  // Runs `then` once what has been saved so far is on permanent storage: at once outside a
  // transaction, else right after the outermost one has committed (or failed to: the owner's
  // state has changed either way). For telling others of a change that has been saved.
  void AfterCommit(std::function<void()> then);

  // A manager destroyed while a transaction is open (the app closing inside a handler) still
  // writes what it was given.
  void OnDestroy() override;

 private:
  void Commit();
  PreferenceStore& store();
  bool WriteText(const std::string& name, const std::string& text);
  // The stored text, or nothing when the key is missing; `error` is set when the store has the
  // key but could not read it.
  std::optional<std::string> ReadText(const std::string& name, std::string& error);
  // Logs the failure and keeps the text aside so that the fresh record an owner then saves
  // does not destroy the only copy; answers the key it is kept under.
  std::string KeepDamaged(const std::string& name, const std::string& text,
                          const std::string& typeName, const std::string& error);
  std::string KeepRepaired(const std::string& name, const std::string& text,
                           const std::string& typeName, const std::string& repaired);
  void LogEncodeFailure(const std::string& name, const std::string& why);
  // Writes `entries` together with what earlier saves could not write, in one commit.
  bool WriteWithUnsaved(std::vector<std::pair<std::string, std::string>> entries);
  void NoteSaveOutcome(bool stored);

  int transactionDepth_ = 0;
  // The texts kept back, in the order their keys were first saved.
  std::vector<std::pair<std::string, std::string>> pending_;
  std::map<std::string, size_t, std::less<>> pendingIndex_;
  std::vector<std::function<void()>> afterCommit_;
  // Texts whose writing failed, newest per key, written with the next save that gets through.
  std::map<std::string, std::string, std::less<>> unsaved_;
  bool saveHasFailed_ = false;
};

template <class T>
bool GameSaveData::Save(const std::string& name, const T& data) {
  std::string text;
  try {
    // Strict: a text that is not UTF-8 is refused rather than silently changed.
    text = ToSaveJson(data).dump(-1, ' ', false, SaveJson::error_handler_t::strict);
  } catch (const std::exception& e) {
    LogEncodeFailure(name, e.what());
    return false;
  }
  return WriteText(name, text);
}

template <class T>
bool GameSaveData::SaveList(const std::string& name, const std::vector<T>& list,
                            EncodedList<T>& kept) {
  std::string text;
  try {
    text = kept.Encode(list);
  } catch (const std::exception& e) {
    kept.Clear();
    LogEncodeFailure(name, e.what());
    return false;
  }
  return WriteText(name, text);
}

template <class T>
LoadResult<T> GameSaveData::Load(const std::string& name, const RepairStep<T>& repair) {
  LoadResult<T> result;
  std::optional<std::string> text = ReadText(name, result.error);
  if (result.failed()) return result;
  if (!text || text->empty()) {
    if constexpr (!kLoadsAsNone<T>) result.value = T{};
    return result;
  }
  SaveJson json = SaveJson::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    result.error = "not valid JSON";
  } else if (json.is_null() && kLoadsAsNone<T>) {
    return result;  // an absent record or list, stored as such
  } else {
    T value{};
    result.error = FromSaveJson(json, value);
    if (!result.failed()) {
      SaveRepairs repairs;
      RepairSaveValue(value, repairs);
      if (repair) repair(value, repairs);
      if (!repairs.empty()) {
        result.repaired = repairs.Describe();
        result.keptUnder = KeepRepaired(name, *text, SaveTypeName<T>(), result.repaired);
      }
      result.value = std::move(value);
    }
  }
  if (result.failed()) result.keptUnder = KeepDamaged(name, *text, SaveTypeName<T>(), result.error);
  return result;
}

}  // namespace hexfit
