#include "progression/stored_record.h"

#include "platform/engine/context.h"
#include "platform/services/log.h"
#include "platform/services/preference_store.h"

namespace hexfit {
namespace stored_record {

void KeepDamaged(const std::string& owner, const std::string& key, const std::string& error) {
  std::string aside = GameSaveData::DamagedKey(key);
  GameSaveData* data = GameSaveData::Instance();
  std::string text = data ? data->GetData(key) : std::string();
  // The save-data manager keeps the copy as it reads; this makes sure of it before the fresh
  // record goes over the original, since the copy is all that is left of what the player had.
  bool kept = !text.empty() && data->GetData(aside) == text;
  if (!kept && !text.empty()) {
    PreferenceStore& prefs = Context::Current().preferences();
    kept = prefs.Write(aside, text);
    prefs.Flush();
  }
  LogError(owner + ": the stored " + key + " cannot be read (" + error + "); starting it afresh" +
           (kept           ? ", the old text is kept under " + aside
            : text.empty() ? ", there was no text to keep"
                           : ", the old text could not be kept"));
}

}  // namespace stored_record

bool StartOneTimeCatchUp(const std::string& owner, const std::string& key) {
  GameSaveData* data = GameSaveData::Instance();
  if (!data) return false;
  LoadResult<int> times = LoadStoredRecord<int>(owner, key);
  if (times.value == 1) return false;
  data->Save(key, 1);
  return !times.failed();
}

}  // namespace hexfit
