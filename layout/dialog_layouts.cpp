#include "layout/dialog_layouts.h"

#include <cmath>

#include "layout/centered_row.h"
#include "layout/dialog_looks.h"
#include "layout/play_on_show.h"
#include "layout/popup.h"
#include "layout/widgets.h"
#include "platform/engine/context.h"
#include "platform/engine/tween.h"
#include "screens/engagement/ui_tip_rate.h"
#include "screens/rewards/ui_tip_get_gift.h"
#include "screens/shell/ui_tip_no_save.h"
#include "screens/shell/ui_tip_notices.h"
#include "screens/shell/ui_tip_rotate_item_unlock.h"
#include "screens/shell/ui_tip_rotate_unlock.h"
#include "screens/shell/ui_tip_score.h"
#include "screens/shell/ui_tip_top.h"
#include "screens/shell/ui_tip_video_add_hints.h"

namespace hexfit {
namespace {

using ui::AddLine;
using ui::AddPopup;
using ui::kGold;
using ui::Popup;

// A button whose label is the member the dialog rewrites; the label object carries the
// member's name so scripts can read it.
Text& LabelOf(Button& button, const std::string& memberName) {
  // The label is found by the name "Text" and then renamed, so this works once per button: a
  // second call would no longer find it under that name.
  GameObject* label = button.gameObject().Find("Text");
  label->SetName(memberName);
  return *label->GetComponent<Text>();
}

// A round icon button inside a holder object; the holder is what the dialog shows or hides.
GameObject& AddIconButton(GameObject& parent, const std::string& holderName,
                          const std::string& buttonName, const std::string& icon, Vec2 pos,
                          const std::string& face) {
  GameObject& holder = ui::AddRect(parent, holderName, pos, {110, 100});
  ui::AddButton(holder, buttonName, face, {0, 0}, {110, 100}, "");
  // The icon is a child of the button, found by the name just given to it. It sits 4 units up
  // because the button's face lies above its darker base, and it takes no raycasts, so a press on
  // it goes to the button.
  Image& i = ui::AddImage(*holder.Find(buttonName), "Icon", icon, {0, 4}, {58, 58});
  i.raycastTarget = false;
  return holder;
}

// What a result dialog counts and in whose colours it comes.
struct ScoreLook {
  const char* icon;
  const char* ribbon;
  const char* panel;
  // Adds the "Brain Mode" line above the number.
  bool brain;
};

// The moment's star (or diamond) lands with a bounce beside its count, which pops in after it;
// both run beside the dialog's own show, so the win is recorded when it always was.
void AddScoreHero(GameObject& panel, const ScoreLook& look, Text*& number) {
  GameObject& hero = ui::AddRect(panel, "Hero", {0, 196}, {520, 180});
  Image& glow = ui::AddImage(hero, "Glow", "sparkle", {-70, 0}, {260, 260}, Color{1, 1, 1, 0.35f});
  glow.raycastTarget = false;
  auto& turn = glow.gameObject().AddComponent<TweenRotation>();
  turn.from = 0;
  turn.to = 90;
  turn.duration = 6;
  turn.style = TweenStyle::Loop;
  Image& icon = ui::AddImage(hero, "Icon", look.icon, {-70, 0}, {168, 168});
  icon.raycastTarget = false;
  TweenScale& land = ui::AddPopIn(icon.gameObject(), 0.2f, 0.45f, 0.12f);
  Text& num = ui::AddText(hero, "mPresentStarNum", "0", {108, 0}, {150, 120}, ui::kTypeHero, kGold,
                          TextAlign::MiddleLeft, true);
  num.shadow = true;
  TweenScale& pop = ui::AddPopIn(num.gameObject(), 1.7f, 0.35f);
  auto& play = hero.AddComponent<PlayOnShow>();
  play.tweens = {&turn, &land, &pop};
  number = &num;
}

// The chapter's progress: a track with a pill of gold and the count at its end. The bar's rect
// is what the dialog sizes, from its left end; the fill is a pill a cap's width longer than
// that rect, so the first level of a chapter already shows a short pill and a full chapter
// fills the track.
void AddScoreProgress(GameObject& panel, UITipScore& dialog, bool brain) {
  const float barWidth = UITipScore::kStarBarWidth;
  constexpr float kFillHeight = 20;
  constexpr float kCap = 48;
  constexpr float barY = 60;
  constexpr float barLeft = -206;
  AddLine(panel, "Caption", brain ? "Diamonds in this chapter" : "Stars in this chapter", {0, 108},
          {520, 34}, ui::kTypeSmall, ui::kMuted);
  const float trackWidth = barWidth + kCap + 12;
  ui::AddImage(panel, "StarProgressBg", "progress_bar_bg", {barLeft + barWidth / 2, barY},
               {trackWidth, 34});
  GameObject& bar =
      ui::AddRect(panel, "mStarProgressBar", {barLeft, barY}, {barWidth, kFillHeight});
  bar.rect().pivot = {0, 0.5f};
  Image& fill = ui::AddImage(bar, "Fill", "progress_bar_fill", {-kCap / 2, 0}, {kCap, 0});
  RectData& fr = fill.gameObject().rect();
  fr.anchorMin = {0, 0};
  fr.anchorMax = {1, 1};
  fr.pivot = {0, 0.5f};
  fill.raycastTarget = false;
  dialog.mStarProgressBar = &bar;
  dialog.mPresentStarProgress =
      &ui::AddText(panel, "mPresentStarProgress", "0/0", {barLeft + trackWidth + 78, barY},
                   {140, 44}, ui::kTypeLabel, Color::White(), TextAlign::MiddleCenter, true);
  dialog.mPresentStarProgress->shadow = true;
}

// Once the moment's star has landed, a copy of it flies into the chapter's count.
void AddScoreFlight(GameObject& panel, const char* icon, const Text& count) {
  const Vec3 from{-70, 196, 0};
  const Vec3 to = count.gameObject().localPosition();
  Image& star = ui::AddImage(panel, "FlyingStar", icon, {from.x, from.y}, {84, 84});
  star.raycastTarget = false;
  auto& fly = star.gameObject().AddComponent<TweenPosition>();
  fly.from = from;
  fly.to = to;
  fly.duration = 0.45f;
  fly.delay = 0.7f;
  fly.ease = Ease::InQuad;
  auto& shrink = star.gameObject().AddComponent<TweenScale>();
  shrink.from = {1, 1, 1};
  shrink.to = {0, 0, 1};
  shrink.duration = 0.5f;
  shrink.delay = 0.7f;
  shrink.ease = Ease::InCubic;
  panel.AddComponent<PlayOnShow>().tweens = {&fly, &shrink};
}

template <class T>
T& BuildScore(GameObject& canvas, const std::string& name, const ScoreLook& look) {
  Popup p = AddPopup<T>(canvas, name, {600, 800}, "Level Complete!", look.ribbon, look.panel);
  T& dialog = *p.root->GetComponent<T>();
  GameObject& panel = *p.panel;

  if (look.brain) {
    ui::AddText(panel, "Variant", "Brain Mode", {0, 312}, {300, 32}, ui::kTypeSmall,
                ui::kBrainAccent, TextAlign::MiddleCenter, true)
        .shadow = true;
  }
  AddScoreHero(panel, look, dialog.mPresentStarNum);
  AddScoreProgress(panel, dialog, look.brain);
  AddScoreFlight(panel, look.icon, *dialog.mPresentStarProgress);
  dialog.mReststarInfo =
      &AddLine(panel, "mReststarInfo", "", {0, -20}, {520, 80}, ui::kTypeBody, ui::kLine);

  // The way on is the one big button; a retry and the extras are smaller, under it.
  Button& next = ui::AddButton(panel, "ClickToNextLevel", "button_green", {0, -146}, {380, 120},
                               "Next", ui::kTypeTitle);
  next.onClick = [&dialog] { dialog.ClickToNextLevel(); };
  dialog.mNextLevelBtn = &LabelOf(next, "mNextLevelBtn");

  // Either icon button may be hidden; what is shown stays centred, clear of the panel's edge.
  GameObject& extras = ui::AddRect(panel, "ExtraButtons", {0, -290}, {540, 100});
  extras.AddComponent<CenteredRow>().step = 172;
  Button& retry =
      ui::AddButton(extras, "ClickToRetry", look.brain ? ui::kBrainButton : "button_blue", {0, 0},
                    {210, 92}, "Retry", ui::kTypeLabel);
  retry.onClick = [&dialog] { dialog.ClickToRetry(); };
  GameObject& share =
      AddIconButton(extras, "FBShareBtn", "FBShare", "share", {0, 0}, "button_orange");
  share.Find("FBShare")->GetComponent<Button>()->onClick = [&dialog] { dialog.FBShare(); };
  dialog.FBShareBtn = &share;
  // The trophy is blue wherever it shows.
  GameObject& trophy =
      AddIconButton(extras, "TrophyBtn", "Trophy", "trophy", {0, 0}, "button_blue");
  trophy.Find("Trophy")->GetComponent<Button>()->onClick = [&dialog] { dialog.Trophy(); };
  dialog.TrophyBtn = &trophy;
  return dialog;
}

// A notice with an icon that says what it is about, a line of text and an OK button that
// closes it; its ribbon's colour says whether it informs or tells of a fault.
template <class T>
T& BuildNotice(GameObject& canvas, const std::string& name, const std::string& title,
               const std::string& icon, const std::string& text,
               const std::string& ribbon = ui::kInfoRibbon) {
  Popup p = AddPopup<T>(canvas, name, {560, 460}, title, ribbon);
  auto& dialog = *p.root->GetComponent<T>();
  ui::AddImage(*p.panel, "Icon", icon, {0, 92}, {104, 104});
  AddLine(*p.panel, "Desc", text, {0, -18}, {480, 90}, ui::kTypeBody);
  Button& ok = ui::AddButton(*p.panel, "DoClose", "button_green", {0, -140}, {220, 96}, "OK",
                             ui::kTypeLabel);
  ok.onClick = [&dialog] { dialog.DoClose(); };
  return dialog;
}

}  // namespace

UITipVideoAddHints& BuildTipVideoAddHints(GameObject& canvas) {
  Popup p = AddPopup<UITipVideoAddHints>(canvas, "UITipVideoAddHints", {580, 500}, "More Hints");
  auto& dialog = *p.root->GetComponent<UITipVideoAddHints>();
  ui::AddImage(*p.panel, "Icon", "hint", {0, 96}, {116, 116});
  AddLine(*p.panel, "Desc", "Watch a short video\nto get more hints!", {0, -20}, {500, 90},
          ui::kTypeBody);
  Button& watch = ui::AddButton(*p.panel, "WatchAds", "button_green", {110, -155}, {240, 100},
                                "Watch", ui::kTypeLabel);
  watch.onClick = [&dialog] { dialog.WatchAds(); };
  Button& no = ui::AddButton(*p.panel, "DoClose", ui::kQuietButton, {-140, -155}, {180, 88}, "No",
                             ui::kTypeLabel);
  no.onClick = [&dialog] { dialog.DoClose(); };
  return dialog;
}

UIDialog& BuildTipLock(GameObject& canvas) {
  return BuildNotice<UITipLock>(canvas, "UITipLock", "Locked", "lock",
                                "Collect 30 stars\nto open Brain Mode.", ui::kBrainRibbon);
}

UIDialog& BuildTipNoDiamond(GameObject& canvas) {
  return BuildNotice<UITipNoDiamond>(canvas, "UITipNoDiamond", "Diamonds", "diamond",
                                     "Not enough diamonds.", ui::kErrorRibbon);
}

UIDialog& BuildTipVideoOpen(GameObject& canvas) {
  return BuildNotice<UITipVideoOpen>(canvas, "UITipVideoOpen", "Video", "video_on",
                                     "Your video is opening...");
}

UIDialog& BuildTipVideoUnavailable(GameObject& canvas) {
  return BuildNotice<UITipVideoUnavailable>(
      canvas, "UITipVideoUnavailable", "No Video", "video_off",
      "No video is available now.\nPlease try again later.", ui::kErrorRibbon);
}

UITipNoSave& BuildTipNoSave(GameObject& canvas) {
  return BuildNotice<UITipNoSave>(canvas, "UITipNoSave", "Saving", "alert",
                                  "Your progress can't be saved\nright now. We keep trying.",
                                  ui::kErrorRibbon);
}

UITipScore& BuildTipScore(GameObject& canvas) {
  return BuildScore<UITipScore>(canvas, "UITipScore", {"star", ui::kRewardRibbon, "panel", false});
}

UITipRotateScore& BuildTipRotateScore(GameObject& canvas) {
  return BuildScore<UITipRotateScore>(canvas, "UITipRotateScore",
                                      {"diamond", ui::kBrainRibbon, ui::kBrainPanel, true});
}

// The offer names the chapter it sells; its Unlock button carries the price.
UITipRotateItemUnlock& BuildTipRotateItemUnlock(GameObject& canvas) {
  Popup p = AddPopup<UITipRotateItemUnlock>(canvas, "UITipRotateItemUnlock", {580, 520},
                                            "Unlock Chapter", ui::kBrainRibbon, ui::kBrainPanel);
  auto& dialog = *p.root->GetComponent<UITipRotateItemUnlock>();
  ui::AddImage(*p.panel, "Icon", "lock", {0, 120}, {96, 96});
  Text& chapter = ui::AddText(*p.panel, "Chapter", "", {0, 34}, {500, 56}, ui::kTypeTitle,
                              Color::White(), TextAlign::MiddleCenter, true);
  chapter.shadow = true;
  AddLine(*p.panel, "Desc", "Open this Brain Mode chapter\nfor 60 diamonds?", {0, -46}, {500, 80},
          ui::kTypeBody, ui::kLine);
  auto& look = p.root->AddComponent<UnlockOfferLook>();
  look.dialog = &dialog;
  look.chapter = &chapter;
  Button& cancel = ui::AddButton(*p.panel, "DoClose", ui::kQuietButton, {-150, -168}, {180, 92},
                                 "Later", ui::kTypeLabel);
  cancel.onClick = [&dialog] { dialog.DoClose(); };
  Button& buy = ui::AddButton(*p.panel, "Unlock", "button_green", {100, -168}, {260, 104}, "",
                              ui::kTypeLabel);
  buy.onClick = [&dialog] { dialog.Unlock(); };
  GameObject& b = buy.gameObject();
  Text& label = ui::AddText(b, "Text", "Unlock", {-44, 5}, {130, 60}, ui::kTypeLabel,
                            Color::White(), TextAlign::MiddleCenter, true);
  label.shadow = true;
  // The price on a dark chip of its own, so the blue diamond reads on the green.
  Image& chip = ui::AddImage(b, "Price", "panel_dark", {72, 5}, {100, 56});
  chip.raycastTarget = false;
  ui::AddImage(chip.gameObject(), "Icon", "diamond", {-24, 0}, {34, 34}).raycastTarget = false;
  Text& price =
      ui::AddText(chip.gameObject(), "Amount", std::to_string(UITipRotateItemUnlock::kPrice),
                  {18, 0}, {50, 44}, ui::kTypeBody, kGold, TextAlign::MiddleCenter, true);
  price.shadow = true;
  return dialog;
}

UITipRotateUnLock& BuildTipRotateUnLock(GameObject& canvas) {
  Popup p = AddPopup<UITipRotateUnLock>(canvas, "UITipRotateUnLock", {580, 500}, "Brain Mode",
                                        ui::kBrainRibbon, ui::kBrainPanel);
  auto& dialog = *p.root->GetComponent<UITipRotateUnLock>();
  ui::AddImage(*p.panel, "Icon", "hex_logo", {0, 96}, {130, 130});
  AddLine(*p.panel, "Desc", "Brain Mode is open!\nTap a piece to turn it.", {0, -34}, {500, 90},
          ui::kTypeBody);
  Button& ok = ui::AddButton(*p.panel, "DoClose", "button_green", {0, -160}, {240, 100}, "OK",
                             ui::kTypeLabel);
  ok.onClick = [&dialog] { dialog.DoClose(); };
  return dialog;
}

UITipTop& BuildTipTop(GameObject& canvas) {
  // No backdrop: the banner lies over the result dialog without taking its presses. It sits
  // below that dialog, where it hides neither the dialog nor the achievement notice at the top.
  GameObject& root = ui::AddStretched(canvas, "UITipTop");
  auto& dialog = root.AddComponent<UITipTop>();
  root.AddComponent<CanvasGroup>();
  Button& banner = ui::AddButton(root, "GoToBtn", ui::kRewardRibbon, {0, -500}, {660, 120}, "");
  banner.onClick = [&dialog] { dialog.GoToBtn(); };
  Text& desc = ui::AddText(banner.gameObject(), "mDesc", "", {0, 8}, {460, 70}, ui::kTypeLabel,
                           Color::White(), TextAlign::MiddleCenter, true);
  desc.shadow = true;
  desc.raycastTarget = false;
  dialog.mDesc = &desc;

  auto& fade = root.AddComponent<TweenAlpha>();
  fade.from = 0;
  fade.to = 1;
  fade.duration = 0.2f;
  auto& slide = banner.gameObject().AddComponent<TweenPosition>();
  slide.from = {0, -720, 0};
  slide.to = {0, -500, 0};
  slide.duration = 0.3f;
  slide.ease = Ease::OutCubic;
  dialog.aniDialog = std::vector<Tween*>{&fade, &slide};
  return dialog;
}

UITipGetGift& BuildTipGetGift(GameObject& canvas, const std::string& name) {
  Popup p = AddPopup<UITipGetGift>(canvas, name, {560, 580}, "Gift", ui::kRewardRibbon);
  auto& dialog = *p.root->GetComponent<UITipGetGift>();
  GameObject& bulb = ui::AddRect(*p.panel, "mGiftBulb", {0, 110}, {420, 170});
  Image& gift = ui::AddImage(bulb, "Gift", "gift", {-80, 0}, {150, 150});
  gift.raycastTarget = false;
  TweenScale& land = ui::AddPopIn(gift.gameObject(), 0.3f, 0.4f, 0.1f);
  ui::AddImage(bulb, "Hint", "hint", {46, -6}, {72, 72});
  Text& num = ui::AddText(bulb, "mTipsNum", "+0", {140, -6}, {130, 90}, ui::kTypeHero, kGold,
                          TextAlign::MiddleLeft, true);
  num.shadow = true;
  bulb.AddComponent<PlayOnShow>().tweens = {&land};
  dialog.mGiftBulb = &bulb;
  dialog.mTipsNum = &num;
  dialog.mTipsDesc = &AddLine(*p.panel, "mTipsDesc", "", {0, -52}, {500, 100}, ui::kTypeBody);
  Button& ok =
      ui::AddButton(*p.panel, "OKBtn", "button_green", {0, -190}, {260, 104}, "OK", ui::kTypeLabel);
  ok.onClick = [&dialog] { dialog.OKBtn(); };
  return dialog;
}

// Five stars; every one up to the star tapped lights, and they stay lit while the prompt goes.
UITipRate& BuildTipRate(GameObject& canvas) {
  Popup p = AddPopup<UITipRate>(canvas, "UITipRate", {600, 480}, "Rate Hexfit");
  auto& dialog = *p.root->GetComponent<UITipRate>();
  AddLine(*p.panel, "Desc", "Enjoying the puzzles?\nTap a star to rate them!", {0, 84}, {520, 90},
          ui::kTypeBody);
  auto& look = p.root->AddComponent<RateStarsLook>();
  for (int i = 0; i < 5; ++i) {
    Image& off = ui::AddImage(*p.panel, "Star" + std::to_string(i + 1), "star_empty",
                              {(i - 2) * 100.0f, -40}, {88, 88});
    off.raycastTarget = true;
    Toggle& toggle = off.gameObject().AddComponent<Toggle>();
    Image& on = ui::AddImage(off.gameObject(), "On", "star", {0, 0}, {88, 88});
    on.raycastTarget = false;
    toggle.graphic = &on.gameObject();
    Image& lit = ui::AddImage(off.gameObject(), "Lit", "star", {0, 0}, {88, 88});
    lit.raycastTarget = false;
    lit.gameObject().SetActive(false);
    dialog.mStars.push_back(&toggle);
    look.stars.push_back(&toggle);
    look.lit.push_back(&lit.gameObject());
  }
  Button& close = ui::AddButton(*p.panel, "CloseDialog", ui::kQuietButton, {0, -168}, {220, 88},
                                "Later", ui::kTypeLabel);
  close.onClick = [&dialog] { dialog.CloseDialog(); };
  return dialog;
}

}  // namespace hexfit
