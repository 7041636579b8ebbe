#include "layout/home_layout.h"

#include <string>
#include <vector>

#include "layout/popup.h"
#include "layout/reward_layouts.h"
#include "layout/wallet_look.h"
#include "layout/widgets.h"
#include "layout/wordmark.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "platform/engine/tween.h"
#include "screens/rewards/ui_gift_icon.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_login.h"
#include "screens/shell/ui_option.h"
#include "screens/shell/ui_quit_window.h"
#include "screens/shell/ui_tip_quit.h"

namespace hexfit {
namespace {

using ui::AddLine;
using ui::AddPopup;
using ui::Popup;

// A wide button with an icon on its left and a label filling the rest.
// A label that shrinks to fit unless `fixedSize`: buttons side by side keep one size.
Button& AddWideButton(GameObject& parent, const std::string& name, const std::string& face,
                      const std::string& icon, Vec2 pos, Vec2 size, const std::string& label,
                      int fontSize, bool fixedSize = false) {
  Button& b = ui::AddButton(parent, name, face, pos, size, "");
  float iconSize = size.y * 0.62f;
  float iconX = -size.x / 2 + 26 + iconSize / 2;
  Image& i =
      ui::AddImage(b.gameObject(), "Icon", icon, {iconX, size.y * 0.05f}, {iconSize, iconSize});
  i.raycastTarget = false;
  float textLeft = iconX + iconSize / 2 + 8;
  float textWidth = size.x / 2 - 22 - textLeft;
  Text& t = ui::AddText(b.gameObject(), "Text", label, {textLeft + textWidth / 2, size.y * 0.05f},
                        {textWidth, size.y * 0.7f}, fontSize, Color::White(),
                        TextAlign::MiddleCenter, true);
  t.shadow = true;
  t.bestFit = !fixedSize;
  t.raycastTarget = false;
  return b;
}

// A small pill with one count of the player's wallet.
void AddWalletPill(GameObject& parent, const char* name, const char* icon,
                   WalletLook::Counts counts, Vec2 pos) {
  Image& pill = ui::AddImage(parent, name, "panel_dark", pos, {160, 64});
  pill.raycastTarget = false;
  ui::AddImage(pill.gameObject(), "Icon", icon, {-48, 0}, {46, 46}).raycastTarget = false;
  Text& count = ui::AddText(pill.gameObject(), "Count", "", {22, 0}, {96, 48}, ui::kTypeLabel,
                            ui::kGold, TextAlign::MiddleCenter, true);
  count.shadow = true;
  auto& wallet = pill.gameObject().AddComponent<WalletLook>();
  wallet.text = &count;
  wallet.counts = counts;
}

// An on/off switch: a grey base reading "OFF" with a green face reading "ON" shown while on.
Toggle& AddSwitch(GameObject& parent, const std::string& name, Vec2 pos) {
  const Vec2 size{170, 84};
  Image& base = ui::AddImage(parent, name, ui::kQuietButton, pos, size);
  base.raycastTarget = true;
  Text& off = ui::AddText(base.gameObject(), "Off", "OFF", {0, 4}, {140, 60}, ui::kTypeLabel,
                          Color::White(), TextAlign::MiddleCenter, true);
  off.shadow = true;
  off.raycastTarget = false;
  Image& on = ui::AddImage(base.gameObject(), "On", "button_green", {0, 0}, size);
  on.raycastTarget = false;
  Text& onText = ui::AddText(on.gameObject(), "Text", "ON", {0, 4}, {140, 60}, ui::kTypeLabel,
                             Color::White(), TextAlign::MiddleCenter, true);
  onText.shadow = true;
  onText.raycastTarget = false;
  Toggle& toggle = base.gameObject().AddComponent<Toggle>();
  toggle.graphic = &on.gameObject();
  // The switches start on, as a fresh store has them; only a stored "off" moves them.
  toggle.SetIsOnWithoutNotify(true);
  return toggle;
}

// One row of the options: an icon, a name and its switch.
Toggle& AddSwitchRow(GameObject& panel, const std::string& name, const std::string& icon,
                     const std::string& label, float y) {
  GameObject& row =
      ui::AddImage(panel, name + "Row", "panel_dark", {0, y}, {500, 116}).gameObject();
  ui::AddImage(row, "Icon", icon, {-190, 0}, {76, 76}).raycastTarget = false;
  Text& t = ui::AddText(row, "Label", label, {-60, 2}, {160, 60}, ui::kTypeLabel, Color::White(),
                        TextAlign::MiddleLeft, true);
  t.shadow = true;
  return AddSwitch(row, name, {150, 2});
}

}  // namespace

UIHome& BuildHome(GameObject& canvas) {
  GameObject& root = ui::AddStretched(canvas, "UIHome");
  auto& home = root.AddComponent<UIHome>();
  root.AddComponent<CanvasGroup>();

  // --- top bar: options on the left, achievements with their badge on the right
  Button& option =
      ui::AddIconButton(root, "Option", "button_blue", "gear", {-282, 556}, {104, 100});
  option.onClick = [&home] { home.Option(); };
  Button& trophy =
      ui::AddIconButton(root, "ShowAchievement", "button_blue", "trophy", {282, 556}, {104, 100});
  trophy.onClick = [&home] { home.ShowAchievement(); };
  home.mAchievementNumText = &ui::AddBadge(trophy.gameObject(), "mAchievementNumObj",
                                           "mAchievementNumText", {42, 38}, "0");
  home.mAchievementNumObj = trophy.gameObject().Find("mAchievementNumObj");
  home.mAchievementNumObj->SetActive(false);

  // --- the wallet, between the corner buttons
  AddWalletPill(root, "WalletHints", "hint", WalletLook::Counts::Hints, {-90, 556});
  AddWalletPill(root, "WalletDiamonds", "diamond", WalletLook::Counts::Diamonds, {90, 556});

  // --- the title, as the loading screen shows it
  GameObject& title = ui::AddWordmark(root, "Title", {0, 290});
  AddLine(title, "Tagline", "Fill the board, piece by piece", {0, -185}, {560, 50}, ui::kTypeBody,
          ui::kLine);

  // --- the three ways of play: Play is the one big button, the other two follow it
  const Vec2 playSize{470, 140};
  const Vec2 wayOfPlay{440, 118};
  Button& play =
      ui::AddButton(root, "Play", "button_green", {0, -20}, playSize, "Play", ui::kTypeHero);
  play.onClick = [&home] { home.Play(); };
  Button& daily = AddWideButton(root, "DailyTask", "button_blue", "calendar", {0, -176}, wayOfPlay,
                                "Daily Puzzles", ui::kTypeLabel, true);
  daily.onClick = [&home] { home.DailyTask(); };
  Button& rotate = AddWideButton(root, "RotateMode", ui::kBrainButton, "hex_logo", {0, -314},
                                 wayOfPlay, "Brain Mode", ui::kTypeLabel, true);
  rotate.onClick = [&home] { home.RotateMode(); };
  Image& lock = ui::AddImage(rotate.gameObject(), "mRotateLock", "lock", {wayOfPlay.x / 2 - 20, 40},
                             {80, 80});
  lock.raycastTarget = false;
  home.mRotateLock = &lock.gameObject();
  auto& shake = lock.gameObject().AddComponent<TweenShake>();
  shake.strength = {9, 5, 0};
  shake.vibrato = 9;
  shake.duration = 3.3f;
  home.mUnlockAnim = &shake;

  // --- free hints: the share offer and a video, their labels in one size
  const Vec2 offerSize{330, 104};
  const float offerX = offerSize.x / 2 + 7;
  GameObject& freeHints = ui::AddRect(root, "mFreeHints", {0, 0}, {0, 0});
  Button& share = AddWideButton(freeHints, "FBShare", "button_blue", "share", {-offerX, -480},
                                offerSize, "Free Hints", ui::kTypeBody, true);
  share.onClick = [&home] { home.FBShare(); };
  home.mFreeHints = &freeHints;
  Button& video = AddWideButton(root, "WatchAds", "button_orange", "video", {offerX, -480},
                                offerSize, "Watch Video", ui::kTypeBody, true);
  video.onClick = [&home] { home.WatchAds(); };

  auto& fade = root.AddComponent<TweenAlpha>();
  fade.from = 0;
  fade.to = 1;
  fade.duration = 0.25f;
  TweenScale& rise = ui::AddPopIn(title, 0.85f, 0.3f);
  home.aniDialog = std::vector<Tween*>{&fade, &rise};
  // The promotion's gift icon under the options button, and the more-games gift under the
  // achievements; both stay hidden until the ad configuration allows promotions.
  AddGiftIcon(root, {-282, 440}, false);
  AddGiftIcon(root, {282, 440}, true).gameObject().SetName("UIGiftIconMore");
  return home;
}

UIOption& BuildOption(GameObject& canvas) {
  Popup p = AddPopup<UIOption>(canvas, "UIOption", {600, 660}, "Options");
  auto& option = *p.root->GetComponent<UIOption>();
  GameObject& panel = *p.panel;
  option.ToggleSound = &AddSwitchRow(panel, "ToggleSound", "sound", "Sound", 160);
  option.ToggleMusic = &AddSwitchRow(panel, "ToggleMusic", "music", "Music", 24);

  GameObject& share = ui::AddRect(panel, "FBShareBtn", {0, -116}, {380, 100});
  Button& shareButton = AddWideButton(share, "FBShare", "button_blue", "share", {0, 0}, {380, 100},
                                      "Share Hexfit", ui::kTypeLabel, true);
  shareButton.onClick = [&option] { option.FBShare(); };
  option.FBShareBtn = &share;

  Button& close =
      ui::AddButton(panel, "DoClose", "button_green", {0, -236}, {260, 104}, "OK", ui::kTypeLabel);
  close.onClick = [&option] { option.DoClose(); };
  return option;
}

UIQuitWindow& BuildQuitWindow(GameObject& canvas) {
  // The window wires its buttons when it wakes, so they are bound before that.
  Context& ctx = canvas.context();
  ctx.BeginBuild();
  Popup p = AddPopup<UIQuitWindow>(canvas, "UIQuitWindow", {580, 440}, "Quit");
  auto& window = *p.root->GetComponent<UIQuitWindow>();
  AddLine(*p.panel, "Desc", "Leave the game?", {0, 60}, {500, 80}, ui::kTypeLabel, Color::White());
  window.uiCloseBtn = &ui::AddButton(*p.panel, "uiCloseBtn", "button_green", {-120, -110},
                                     {250, 104}, "Stay", ui::kTypeLabel);
  window.uiExitBtn = &ui::AddButton(*p.panel, "uiExitBtn", ui::kQuietButton, {150, -110}, {190, 92},
                                    "Leave", ui::kTypeLabel);
  ctx.EndBuild();
  // The controller hides its panels at start, but not this one: the ad manager opens it.
  p.root->SetActive(false);
  return window;
}

UILogin& BuildLogin(GameObject& canvas) {
  Popup p = AddPopup<UILogin>(canvas, "UILogin", {560, 440}, "Welcome");
  auto& login = *p.root->GetComponent<UILogin>();
  ui::AddImage(*p.panel, "Logo", "hex_logo", {0, 60}, {150, 150}).raycastTarget = false;
  AddLine(*p.panel, "Desc", "Welcome to Hexfit!", {0, -70}, {480, 60}, ui::kTypeLabel,
          Color::White());
  AddLine(*p.panel, "Hint", "Drag the pieces onto the board.", {0, -130}, {480, 50}, ui::kTypeBody);
  return login;
}

UITipQuit& BuildTipQuit(GameObject& canvas) {
  Popup p = AddPopup<UITipQuit>(canvas, "UITipQuit", {580, 460}, "Leave Level");
  auto& tip = *p.root->GetComponent<UITipQuit>();
  AddLine(*p.panel, "Desc", "Leave this level?\nThe pieces placed so far are lost.", {0, 50},
          {520, 110}, ui::kTypeBody);
  Button& stay = ui::AddButton(*p.panel, "DoClose", "button_green", {-120, -120}, {250, 104},
                               "Stay", ui::kTypeLabel);
  stay.onClick = [&tip] { tip.DoClose(); };
  Button& leave = ui::AddButton(*p.panel, "ClickToQuit", ui::kQuietButton, {150, -120}, {190, 92},
                                "Leave", ui::kTypeLabel);
  leave.onClick = [&tip] { tip.ClickToQuit(); };
  return tip;
}

}  // namespace hexfit
