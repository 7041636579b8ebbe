// The frame every pop-up shares: a dimmed backdrop that keeps presses off the screen beneath,
// and a rounded panel with a title ribbon that pops in while the whole dialog fades in.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "layout/widgets.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"

namespace hexfit::ui {

struct Popup {
  GameObject* root;
  GameObject* panel;
};

// A pop-up's ribbon says what it brings: plain information, something that went wrong, or a
// reward; Brain Mode's pop-ups wear its violet.
inline constexpr const char* kInfoRibbon = "ribbon_blue";
inline constexpr const char* kErrorRibbon = "ribbon";
inline constexpr const char* kRewardRibbon = "ribbon_gold";
// Brain Mode's colour on its screens' buttons and its pop-ups' ribbons, so they say which
// variant they belong to.
inline constexpr const char* kBrainButton = "button_purple";
inline constexpr const char* kBrainRibbon = "ribbon_purple";
// Its cards and plates: the menu's and the list's in violet rather than the normal blue.
inline constexpr const char* kBrainCard = "card_purple";
inline constexpr const char* kBrainPlate = "panel_purple";
inline constexpr const char* kBrainPanel = "panel_violet";
// Brain Mode's accent on its texts: a light lilac that reads on its violet and on the navy.
inline const Color kBrainAccent = Color::FromHex(0xD2BEFF);
// The button of a choice that declines or switches off: quieter than the others, yet dark
// enough under its white label.
inline constexpr const char* kQuietButton = "button_slate";

// Adds the dialog `T` on a stretched object named `name` under `canvas`, with its show
// animation in aniDialog.
template <class T>
Popup AddPopup(GameObject& canvas, const std::string& name, Vec2 panelSize,
               const std::string& title, const std::string& ribbonSprite = kInfoRibbon,
               const std::string& panelSprite = "panel") {
  GameObject& root = AddStretched(canvas, name);
  T& dialog = root.AddComponent<T>();
  root.AddComponent<CanvasGroup>();
  Image& dim =
      AddImage(root, "Backdrop", "", {0, 0}, {720, 1280}, Color{0.01f, 0.03f, 0.1f, 0.72f});
  dim.raycastTarget = true;
  Image& panel = AddImage(root, "Panel", panelSprite, {0, 0}, panelSize);
  // The title sits on a ribbon across the panel's top edge.
  // Whole, even sizes: a nine-sliced image at a fractional size shows seams between its parts.
  float ribbonWidth = std::round(panelSize.x * 0.43f) * 2;
  Image& ribbon = AddImage(panel.gameObject(), "Ribbon", ribbonSprite, {0, panelSize.y / 2 - 6},
                           {ribbonWidth, 104});
  Text& t = AddText(ribbon.gameObject(), "Title", title, {0, 8}, {ribbonWidth - 150, 70},
                    kTypeTitle, Color::White(), TextAlign::MiddleCenter, true);
  t.shadow = true;

  auto& fade = root.AddComponent<TweenAlpha>();
  fade.from = 0;
  fade.to = 1;
  fade.duration = 0.2f;
  TweenScale& pop = ui::AddPopIn(panel.gameObject(), 0.7f, 0.25f);
  dialog.aniDialog = std::vector<Tween*>{&fade, &pop};
  return {&root, &panel.gameObject()};
}

}  // namespace hexfit::ui
