/*
 * Each enable puts every non-null tween at its start and runs it forward.
 */
#include "layout/play_on_show.h"

#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"

namespace hexfit {

void PlayOnShow::OnEnable() {
  for (Tween* t : tweens) {
    if (!t) continue;
    t->Sample(0);
    t->PlayForward();
    t->ResetToBeginning();
  }
}

void PlayOnShow::RemapReferences(const ReferenceMap& map) {
  // Taken by reference, so Fix can change the list's own pointers.
  for (Tween*& t : tweens) map.Fix(t);
}

}  // namespace hexfit
