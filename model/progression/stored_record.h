// How the progress managers read what they stored. A text that cannot be read as its record or
// list must never cost the player what it held: it is kept under a damaged key, an error names
// the key, and the owner then builds the record afresh exactly as for a missing key. A text that
// reads but holds values out of their range is brought into range (by the records' own Repair
// steps and the owner's `repair`), its original is kept the same way, and the record is stored
// again as repaired.
//
//   LoadResult<std::vector<int>> r = LoadStoredRecord<std::vector<int>>("DataGameProgress", key);
//   if (!r.value) ... build afresh and save ...   // missing, or damaged and kept aside
//   r.error                                       // why it was damaged; empty otherwise
//   r.repaired                                    // what was brought into range, if anything
#pragma once

#include <string>

#include "foundation/game_save_data.h"

namespace hexfit {

namespace stored_record {
// Makes sure the text now under `key` is also under a damaged key (`keptUnder`, the one the
// load used, if it holds it), logs what `owner` does, and answers whether it is kept.
bool KeepOriginal(const std::string& owner, const std::string& key, const std::string& keptUnder,
                  const std::string& what);
}  // namespace stored_record

template <class T>
LoadResult<T> LoadStoredRecord(const std::string& owner, const std::string& key,
                               const GameSaveData::RepairStep<T>& repair = {}) {
  GameSaveData* data = GameSaveData::Instance();
  if (!data) return {};  // shutting down: nothing to read, and nothing will be written
  LoadResult<T> result = data->template Load<T>(key, repair);
  if (result.failed()) {
    result.value.reset();
    stored_record::KeepOriginal(owner, key, result.keptUnder,
                                "cannot be read (" + result.error + "); starting it afresh");
  } else if (result.wasRepaired() && result.value) {
    stored_record::KeepOriginal(
        owner, key, result.keptUnder,
        "held values out of range; using them brought into range (" + result.repaired + ")");
    // The stored text then says what the game goes on from.
    data->Save(key, *result.value);
  }
  return result;
}

// For the one-time catch-ups: answers whether the catch-up under `key` is still to run, and if so
// marks it as run before the caller starts it, so that one cut short is never credited twice. A
// flag that cannot be read counts as run: the key is only ever written as a catch-up starts, and
// crediting the same progress again would overstate every achievement it reaches.
bool StartOneTimeCatchUp(const std::string& owner, const std::string& key);

}  // namespace hexfit
