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
// the result (and a copy of it is kept under "<key>.damaged"), and a value that cannot be stored
// makes Save return false. Both are logged.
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

#include "foundation/save_codec.h"
#include "foundation/singleton.h"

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

  bool failed() const { return !error.empty(); }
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
    Context* context_ = nullptr;
    uint64_t manager_ = 0;
  };

  // Durable when it returns true (inside a transaction: once the transaction has committed).
  // False (logged) when the value cannot be stored or the store refused it; the earlier value
  // under `name` is then still there.
  template <class T>
  bool Save(const std::string& name, const T& data);

  template <class T>
  LoadResult<T> Load(const std::string& name);

  // The raw text under `name`; empty when the key is missing.
  std::string GetData(const std::string& name);
  bool Exist(const std::string& name);

  // The key where Load keeps a copy of a text it could not read.
  static std::string DamagedKey(const std::string& name) { return name + ".damaged"; }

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
  // does not destroy the only copy.
  void KeepDamaged(const std::string& name, const std::string& text, const std::string& typeName,
                   const std::string& error);
  void LogEncodeFailure(const std::string& name, const std::string& why);

  int transactionDepth_ = 0;
  // The texts kept back, in the order their keys were first saved.
  std::vector<std::pair<std::string, std::string>> pending_;
  std::map<std::string, size_t, std::less<>> pendingIndex_;
  std::vector<std::function<void()>> afterCommit_;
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
LoadResult<T> GameSaveData::Load(const std::string& name) {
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
    if (!result.failed()) result.value = std::move(value);
  }
  if (result.failed()) KeepDamaged(name, *text, SaveTypeName<T>(), result.error);
  return result;
}

}  // namespace hexfit
