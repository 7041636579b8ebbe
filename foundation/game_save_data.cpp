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
  context_ = &data->context();
  manager_ = data->serial();
  ++data->transactionDepth_;
}

GameSaveData::Transaction::~Transaction() {
  if (!context_) return;
  // The manager may have gone while the transaction was open; it committed as it went.
  auto* data = dynamic_cast<GameSaveData*>(context_->LiveComponent(manager_));
  if (!data || data->transactionDepth_ == 0) return;
  if (--data->transactionDepth_ == 0) data->Commit();
}

void GameSaveData::Commit() {
  PreferenceStore::Entries entries;
  entries.swap(pending_);
  pendingIndex_.clear();
  if (!entries.empty() && !store().WriteAll(entries)) {
    std::string keys;
    for (const auto& entry : entries) keys += (keys.empty() ? "" : ", ") + entry.first;
    LogError("GameSaveData: could not save " + keys + "; the earlier values are kept");
  }
  std::vector<std::function<void()>> then;
  then.swap(afterCommit_);
  for (auto& f : then) f();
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
  PreferenceStore& prefs = store();
  bool stored = prefs.Write(name, text);
  prefs.Flush();
  if (!stored) LogError("GameSaveData: could not save " + name + "; the earlier value is kept");
  return stored;
}

std::optional<std::string> GameSaveData::ReadText(const std::string& name, std::string& error) {
  if (auto it = pendingIndex_.find(name); it != pendingIndex_.end()) {
    return pending_[it->second].second;
  }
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

void GameSaveData::KeepDamaged(const std::string& name, const std::string& text,
                               const std::string& typeName, const std::string& error) {
  std::string aside = DamagedKey(name);
  bool kept = store().Write(aside, text);
  LogError("GameSaveData: the text under " + name + " is not a valid " + typeName + " (" + error +
           ")" + (kept ? "; kept under " + aside : "; it could not be kept aside"));
}

void GameSaveData::LogEncodeFailure(const std::string& name, const std::string& why) {
  LogError("GameSaveData: could not save " + name + ": " + why + "; the earlier value is kept");
}

std::string GameSaveData::GetData(const std::string& name) {
  if (auto it = pendingIndex_.find(name); it != pendingIndex_.end()) {
    return pending_[it->second].second;
  }
  return store().Read(name).value_or(std::string());
}

bool GameSaveData::Exist(const std::string& name) {
  return pendingIndex_.contains(name) || store().Exists(name);
}

}  // namespace hexfit
