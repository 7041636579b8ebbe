#include "layout/wordmark.h"

#include "layout/play_on_show.h"
#include "layout/widgets.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"

namespace hexfit::ui {

GameObject& AddWordmark(GameObject& parent, const std::string& name, Vec2 centre) {
  GameObject& mark = AddRect(parent, name, centre, {600, 420});
  Image& logo = AddImage(mark, "Logo", "hex_logo", {0, 70}, {250, 250});
  logo.raycastTarget = false;
  // Each time the title is shown its logo drops in, bounces and settles: a little life that
  // then keeps still, so a screen left alone costs no redraws.
  auto& drop = logo.gameObject().AddComponent<TweenPosition>();
  drop.from = {0, 130, 0};
  drop.to = {0, 70, 0};
  drop.duration = 0.7f;
  drop.ease = Ease::OutBounce;
  auto& sway = logo.gameObject().AddComponent<TweenRotation>();
  sway.from = -12;
  sway.to = 0;
  sway.duration = 0.9f;
  sway.ease = Ease::OutBack;
  mark.AddComponent<PlayOnShow>().tweens = {&drop, &sway};
  Text& title = AddText(mark, "Name", "Hex<color=#FFD23F>fit</color>", {0, -110}, {560, 120}, 104,
                        Color::White(), TextAlign::MiddleCenter, true);
  title.shadow = true;
  return mark;
}

}  // namespace hexfit::ui
