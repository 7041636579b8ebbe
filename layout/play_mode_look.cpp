/*
 * Dresses the play screen for the current mode and picks its hint line. LateUpdate polls the play
 * state, repaints when the mode flips, and records the pieces' rotations when a new level appears.
 * Turned compares against that record to tell when the turning hint can go.
 */
#include "layout/play_mode_look.h"

#include "layout/popup.h"
#include "layout/widgets.h"
#include "model/progression/play_state.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "screens/puzzle/ui_block_container.h"
#include "screens/puzzle/ui_game.h"

namespace hexfit {

void PlayModeLook::LateUpdate() {
  if (!game) return;
  const PlayState* play = PlayState::Current();
  const bool brain = play && play->gameMode == Define::GameMode::rotate;
  if (painted_ != (brain ? 1 : 0)) Paint(brain);
  const auto& pieces = game->blockContainerList;
  // The first piece's address stands for the level, null for an empty list.
  const void* first = pieces.empty() ? nullptr : pieces.front();
  if (first != level_) {
    // A new level: its pieces as the tray laid them out, and the line told afresh.
    level_ = first;
    laidOut_.clear();
    for (const UIBlockContainer* p : pieces) laidOut_.push_back(p->gameObject().localRotation());
    told_ = false;
  }
  // Latched for the level: turning a piece back does not bring the hint back.
  if (brain && !told_ && Turned()) told_ = true;
  if (line) {
    const char* want = brain && !told_ && !game->mFinish ? kTurnLine : kDragLine;
    if (line->text != want) line->text = want;
  }
}

bool PlayModeLook::Turned() const {
  const auto& pieces = game->blockContainerList;
  // Pieces beyond the recorded rotations have nothing to compare with and are skipped.
  for (size_t i = 0; i < pieces.size() && i < laidOut_.size(); ++i) {
    if (pieces[i]->gameObject().localRotation() != laidOut_[i]) return true;
  }
  return false;
}

void PlayModeLook::Paint(bool brain) {
  painted_ = brain ? 1 : 0;
  const Sprite* button = ui::UiSprite(gameObject(), brain ? ui::kBrainButton : "button_blue");
  const Sprite* plate = ui::UiSprite(gameObject(), brain ? ui::kBrainPlate : "panel_dark");
  for (Image* i : buttons) {
    if (i && button) i->sprite = button;
  }
  for (Image* i : plates) {
    if (i && plate) i->sprite = plate;
  }
}

void PlayModeLook::RemapReferences(const ReferenceMap& map) {
  map.Fix(game);
  map.Fix(line);
  // Taken by reference so that Fix works on the stored pointer, not a copy.
  for (Image*& i : buttons) map.Fix(i);
  for (Image*& i : plates) map.Fix(i);
}

}  // namespace hexfit
