#include "model/progression/stored_record.h"

#include "platform/services/log.h"

namespace hexfit {
namespace stored_record {

bool KeepOriginal(const std::string& owner, const std::string& key, const std::string& keptUnder,
                  const std::string& what) {
  GameSaveData* data = GameSaveData::Instance();
  std::string text = data ? data->GetData(key) : std::string();
  // The save-data manager keeps the copy as it reads; this makes sure of it before the owner's
  // record goes over the original, since the copy is all that is left of what the player had.
  std::string aside = keptUnder;
  bool kept = !text.empty() && !aside.empty() && data->GetData(aside) == text;
  if (!kept && !text.empty()) {
    aside = data->KeepDamagedCopy(key, text);
    kept = !aside.empty();
  }
  LogError(owner + ": the stored " + key + " " + what +
           (kept           ? ", the old text is kept under " + aside
            : text.empty() ? ", there was no text to keep"
                           : ", the old text could not be kept"));
  return kept;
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
