#include "foundation/game_save_data.h"

#include "platform/engine/context.h"
#include "platform/services/log.h"
#include "platform/services/preference_store.h"

namespace hexfit {

PreferenceStore& GameSaveData::store() {
  return context().preferences();
}

GameSaveData::Transaction::Transaction() {
  GameSaveData* data = GameSaveData::Instance();
  if (!data) return;  // shutting down: saves go nowhere anyway
  manager_ = Live<GameSaveData>(data);
  ++data->transactionDepth_;
}

GameSaveData::Transaction::~Transaction() {
  // The manager may have gone while the transaction was open; it committed as it went.
  GameSaveData* data = manager_.get();
  if (!data || data->transactionDepth_ == 0) return;
  if (--data->transactionDepth_ == 0) data->Commit();
}

void GameSaveData::Commit() {
  PreferenceStore::Entries entries;
  entries.swap(pending_);
  pendingIndex_.clear();
  if (!entries.empty() && !WriteWithUnsaved(std::move(entries))) {
    std::string keys;
    for (const auto& [key, text] : unsaved_) keys += (keys.empty() ? "" : ", ") + key;
    LogError("GameSaveData: could not save " + keys + "; the earlier values are kept");
  }
  std::vector<std::function<void()>> then;
  then.swap(afterCommit_);
  for (auto& f : then) f();
}

bool GameSaveData::WriteWithUnsaved(PreferenceStore::Entries entries) {
  PreferenceStore& prefs = store();
  // What failed before goes first, so that a newer text of the same key wins.
  if (!unsaved_.empty()) {
    PreferenceStore::Entries all(unsaved_.begin(), unsaved_.end());
    all.insert(all.end(), std::make_move_iterator(entries.begin()),
               std::make_move_iterator(entries.end()));
    entries.swap(all);
  }
  bool stored = entries.size() == 1 ? prefs.Write(entries.front().first, entries.front().second)
                                    : prefs.WriteAll(entries);
  prefs.Flush();
  if (stored) {
    unsaved_.clear();
  } else {
    for (auto& [key, text] : entries) unsaved_[key] = std::move(text);
  }
  NoteSaveOutcome(stored);
  return stored;
}

void GameSaveData::NoteSaveOutcome(bool stored) {
  if (stored && !store().StandsIn()) return;
  saveHasFailed_ = true;
  saveFailed.Invoke();
}

bool GameSaveData::HasSaveFailed() {
  return saveHasFailed_ || !store().Writable();
}

void GameSaveData::AfterCommit(std::function<void()> then) {
  if (!then) return;
  if (InTransaction()) {
    afterCommit_.push_back(std::move(then));
  } else {
    then();
  }
}

void GameSaveData::OnDestroy() {
  transactionDepth_ = 0;
  // What is waiting to be told goes untold: its listeners may be gone too.
  afterCommit_.clear();
  saveFailed.RemoveAllListeners();
  Commit();
  Singleton<GameSaveData>::OnDestroy();
}

bool GameSaveData::WriteText(const std::string& name, const std::string& text) {
  if (InTransaction()) {
    auto [it, added] = pendingIndex_.try_emplace(name, pending_.size());
    if (added) {
      pending_.emplace_back(name, text);
    } else {
      pending_[it->second].second = text;
    }
    return true;
  }
  bool stored = WriteWithUnsaved({{name, text}});
  if (!stored) LogError("GameSaveData: could not save " + name + "; the earlier value is kept");
  return stored;
}

std::optional<std::string> GameSaveData::ReadText(const std::string& name, std::string& error) {
  if (auto it = pendingIndex_.find(name); it != pendingIndex_.end()) {
    return pending_[it->second].second;
  }
  // A text that could not be written yet is still the newest: the store holds an older one.
  if (auto it = unsaved_.find(name); it != unsaved_.end()) return it->second;
  PreferenceStore& prefs = store();
  std::optional<std::string> text = prefs.Read(name);
  // The store answers nothing both for a missing key and for one it failed to read. Taking
  // the second for the first would let the owner save a fresh record over the player's.
  if (!text && prefs.Exists(name)) {
    error = "the store could not read it";
    LogError("GameSaveData: " + name + " is stored but could not be read");
  }
  return text;
}

std::string GameSaveData::DamagedKey(const std::string& name, int copy) {
  std::string key = name + ".damaged";
  return copy <= 1 ? key : key + "." + std::to_string(copy);
}

std::string GameSaveData::KeepDamagedCopy(const std::string& name, const std::string& text) {
  PreferenceStore& prefs = store();
  for (int copy = 1; copy <= kMaxDamagedCopies; ++copy) {
    std::string key = DamagedKey(name, copy);
    // A copy still waiting to be written holds its key as much as a stored one.
    auto waiting = unsaved_.find(key);
    std::optional<std::string> held =
        waiting != unsaved_.end() ? std::optional<std::string>(waiting->second) : prefs.Read(key);
    if (held) {
      if (*held == text) return key;
      continue;
    }
    // There but unreadable: taken all the same.
    if (prefs.Exists(key)) continue;
    bool kept = prefs.Write(key, text);
    prefs.Flush();
    if (!kept) {
      // Tried again with the next save, which may be the fresh record going over the original:
      // the two then reach the store together or not at all.
      unsaved_[key] = text;
      NoteSaveOutcome(false);
      return {};
    }
    NoteSaveOutcome(true);
    return key;
  }
  LogError("GameSaveData: " + name + " has " + std::to_string(kMaxDamagedCopies) +
           " damaged copies already; this one is not kept");
  return {};
}

std::string GameSaveData::KeepDamaged(const std::string& name, const std::string& text,
                                      const std::string& typeName, const std::string& error) {
  std::string aside = KeepDamagedCopy(name, text);
  LogError("GameSaveData: the text under " + name + " is not a valid " + typeName + " (" + error +
           ")" + (aside.empty() ? "; it could not be kept aside" : "; kept under " + aside));
  return aside;
}

std::string GameSaveData::KeepRepaired(const std::string& name, const std::string& text,
                                       const std::string& typeName, const std::string& repaired) {
  std::string aside = KeepDamagedCopy(name, text);
  LogError("GameSaveData: the text under " + name + " held values out of range for a " + typeName +
           ", brought into range (" + repaired + ")" +
           (aside.empty() ? "; the original could not be kept aside"
                          : "; the original is kept under " + aside));
  return aside;
}

void GameSaveData::LogEncodeFailure(const std::string& name, const std::string& why) {
  LogError("GameSaveData: could not save " + name + ": " + why + "; the earlier value is kept");
}

std::string GameSaveData::GetData(const std::string& name) {
  if (auto it = pendingIndex_.find(name); it != pendingIndex_.end()) {
    return pending_[it->second].second;
  }
  if (auto it = unsaved_.find(name); it != unsaved_.end()) return it->second;
  return store().Read(name).value_or(std::string());
}

bool GameSaveData::Exist(const std::string& name) {
  return pendingIndex_.contains(name) || unsaved_.contains(name) || store().Exists(name);
}

}  // namespace hexfit
