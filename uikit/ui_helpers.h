// Small steps that many screens take the same way.
#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"

namespace hexfit {

// Shows or hides a part of the layout that may be missing.
inline void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The achievements badge of a screen: the number of achievements ready to claim, shown only
// when it is not 0.
inline void ShowAchievementBadge(GameObject* badge, Text* count, int numTip) {
  if (count) count->text = std::to_string(numTip);
  SetShown(badge, numTip != 0);
}

}  // namespace hexfit
