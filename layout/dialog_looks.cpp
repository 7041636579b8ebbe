/*
 * Both looks poll in LateUpdate and redraw from the current toggles or dialog, so no event has to
 * reach them. RemapReferences passes their stored pointers through the map.
 */
#include "layout/dialog_looks.h"

#include "model/progression/game_mode_catalogue.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "screens/shell/ui_tip_rotate_item_unlock.h"

namespace hexfit {

void RateStarsLook::LateUpdate() {
  size_t chosen = 0;
  for (size_t i = 0; i < stars.size(); ++i) {
    // The last star that is on wins: with only the third on, chosen is 3 and faces 0 to 2 light.
    if (stars[i] && stars[i]->isOn()) chosen = i + 1;
  }
  for (size_t i = 0; i < lit.size(); ++i) {
    if (lit[i]) lit[i]->SetActive(i < chosen);
  }
}

void RateStarsLook::RemapReferences(const ReferenceMap& map) {
  for (Toggle*& t : stars) map.Fix(t);
  for (GameObject*& o : lit) map.Fix(o);
}

void UnlockOfferLook::LateUpdate() {
  if (!dialog || !chapter || dialog->mModeId == shown_) return;
  shown_ = dialog->mModeId;
  const auto& catalogue = GameModeCatalogue();
  // Mode ids count from 1, the catalogue from 0; an id outside it clears the text.
  chapter->text = shown_ >= 1 && shown_ <= static_cast<int>(catalogue.size())
                      ? std::string(catalogue[static_cast<size_t>(shown_ - 1)].name)
                      : std::string();
}

void UnlockOfferLook::RemapReferences(const ReferenceMap& map) {
  map.Fix(dialog);
  map.Fix(chapter);
}

}  // namespace hexfit
