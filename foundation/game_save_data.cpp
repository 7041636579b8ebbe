#include "foundation/game_save_data.h"

#include "platform/services/log.h"
#include "platform/services/preference_store.h"

namespace hexfit {

PreferenceStore& GameSaveData::store() {
  return context().preferences();
}

bool GameSaveData::WriteText(const std::string& name, const std::string& text) {
  PreferenceStore& prefs = store();
  bool stored = prefs.Write(name, text);
  prefs.Flush();
  if (!stored) LogError("GameSaveData: could not save " + name + "; the earlier value is kept");
  return stored;
}

std::optional<std::string> GameSaveData::ReadText(const std::string& name, std::string& error) {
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
  return store().Read(name).value_or(std::string());
}

bool GameSaveData::Exist(const std::string& name) {
  return store().Exists(name);
}

}  // namespace hexfit
