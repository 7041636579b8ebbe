// How the progress managers read what they stored. A text that cannot be read as its record or
// list must never cost the player what it held: it is kept under "<key>.damaged", an error
// names the key, and the owner then builds the record afresh exactly as for a missing key.
//
//   LoadResult<std::vector<int>> r = LoadStoredRecord<std::vector<int>>("DataGameProgress", key);
//   if (!r.value) ... build afresh and save ...   // missing, or damaged and kept aside
//   r.error                                       // why it was damaged; empty otherwise
#pragma once

#include <string>

#include "foundation/game_save_data.h"

namespace hexfit {

namespace stored_record {
// Makes sure the text now under `key` is also under its damaged key, and logs what `owner` does.
void KeepDamaged(const std::string& owner, const std::string& key, const std::string& error);
}  // namespace stored_record

template <class T>
LoadResult<T> LoadStoredRecord(const std::string& owner, const std::string& key) {
  GameSaveData* data = GameSaveData::Instance();
  if (!data) return {};  // shutting down: nothing to read, and nothing will be written
  LoadResult<T> result = data->template Load<T>(key);
  if (result.failed()) {
    result.value.reset();
    stored_record::KeepDamaged(owner, key, result.error);
  }
  return result;
}

// For the one-time catch-ups: answers whether the catch-up under `key` is still to run, and if so
// marks it as run before the caller starts it, so that one cut short is never credited twice. A
// flag that cannot be read counts as run: the key is only ever written as a catch-up starts, and
// crediting the same progress again would overstate every achievement it reaches.
bool StartOneTimeCatchUp(const std::string& owner, const std::string& key);

}  // namespace hexfit
