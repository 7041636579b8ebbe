/*
 * Repaints a chapter card when its locked face is switched or its count text changes. LateUpdate
 * compares both with what the last Refresh stored, and Refresh redoes the whole look from them. A
 * changed accent alone goes unnoticed until then.
 */
#include "layout/mode_card_look.h"

#include "layout/count_bar.h"
#include "layout/page_style.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"

namespace hexfit {
namespace {

// A locked card: a slate body and band, and a title light enough on them to read.
const Color kLockedBase{0.52f, 0.56f, 0.68f, 1};
const Color kLockedTab = Color::FromHex(0x3B4563);
const Color kLockedTitle = Color::FromHex(0xD3DAF0);

}  // namespace

bool ModeCardLook::InProgress(const std::string& count) {
  std::optional<CountBar::Count> c = CountBar::Read(count);
  // Text that yields no count gives false, as do shares of exactly 0 and 1.
  return c && c->share > 0 && c->share < 1;
}

void ModeCardLook::LateUpdate() {
  const bool locked = lock && lock->activeSelf();
  if (!refreshed_ || locked != locked_ || (count && count->text != shown_)) Refresh();
}

void ModeCardLook::Refresh() {
  refreshed_ = true;
  locked_ = lock && lock->activeSelf();
  shown_ = count ? count->text : std::string();
  if (base) base->color = locked_ ? kLockedBase : Color::White();
  if (tab) tab->color = locked_ ? kLockedTab : accent;
  if (title) title->color = locked_ ? kLockedTitle : Color::White();
  if (unlocked) unlocked->SetActive(!locked_);
  if (picture) picture->color = locked_ ? Color{1, 1, 1, 0.55f} : Color::White();
  if (inProgress) inProgress->SetActive(!locked_ && InProgress(shown_));
  if (countText) {
    countText->color = locked_ ? kLockedTitle : ui::kGold;
    // Only a locked brain card hides its count; other locked cards keep it in the paler colour.
    countText->gameObject().SetActive(!(locked_ && brain));
  }
}

// Each pointer member needs its line here; accent and brain are plain values.
void ModeCardLook::RemapReferences(const ReferenceMap& map) {
  map.Fix(lock);
  map.Fix(count);
  map.Fix(base);
  map.Fix(tab);
  map.Fix(title);
  map.Fix(unlocked);
  map.Fix(picture);
  map.Fix(inProgress);
  map.Fix(countText);
}

}  // namespace hexfit
