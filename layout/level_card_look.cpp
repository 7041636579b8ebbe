/*
 * Picks the number's colour anew on every late update from the lock's own active flag; a missing
 * lock counts as open.
 */
#include "layout/level_card_look.h"

#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"

namespace hexfit {

void LevelCardLook::LateUpdate() {
  if (!number) return;
  number->color = lock && lock->activeSelf() ? locked : open;
}

void LevelCardLook::RemapReferences(const ReferenceMap& map) {
  map.Fix(lock);
  map.Fix(number);
}

}  // namespace hexfit
