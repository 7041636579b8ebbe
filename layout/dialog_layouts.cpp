#include "layout/dialog_layouts.h"

#include <cmath>

#include "screens/engagement/ui_tip_rate.h"
#include "layout/centered_row.h"
#include "layout/popup.h"
#include "layout/widgets.h"
#include "platform/engine/context.h"
#include "platform/engine/tween.h"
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
  Image& i = ui::AddImage(*holder.Find(buttonName), "Icon", icon, {0, 4}, {58, 58});
  i.raycastTarget = false;
  return holder;
}

// What a result dialog counts and in whose colours it comes.
struct ScoreLook {
  const char* icon;
  const char* caption;  // what the big number counts
  const char* ribbon;
  bool brain;
};

template <class T>
T& BuildScore(GameObject& canvas, const std::string& name, const ScoreLook& look) {
  Popup p = AddPopup<T>(canvas, name, {600, 800}, "Level Complete!", look.ribbon);
  T& dialog = *p.root->GetComponent<T>();
  GameObject& panel = *p.panel;

  if (look.brain) {
    ui::AddText(panel, "Variant", "Brain Mode", {0, 318}, {300, 32}, 24, Color::FromHex(0xD2BEFF),
                TextAlign::MiddleCenter, true)
        .shadow = true;
  }
  ui::AddImage(panel, "Icon", look.icon, {-62, 214}, {124, 124});
  Text& num = ui::AddText(panel, "mPresentStarNum", "0", {97, 214}, {170, 110}, 84, kGold,
                          TextAlign::MiddleLeft, true);
  num.shadow = true;
  dialog.mPresentStarNum = &num;
  AddLine(panel, "Caption", look.caption, {0, 132}, {520, 40}, 28, ui::kMuted);

  // The bar's rect is what the dialog sizes, from its left end. The fill is a pill a cap's
  // width longer than that rect, reaching a half cap past either end, so the first level of a
  // chapter already shows a round dot of gold and a full chapter fills the track.
  const float barWidth = UITipScore::kStarBarWidth;
  constexpr float kFillHeight = 28;
  constexpr float kCap = kFillHeight;
  constexpr float barY = 70;
  ui::AddImage(panel, "StarProgressBg", "progress_bar_bg", {0, barY}, {barWidth + kCap + 12, 40});
  GameObject& bar =
      ui::AddRect(panel, "mStarProgressBar", {-barWidth / 2, barY}, {barWidth, kFillHeight});
  bar.rect().pivot = {0, 0.5f};
  Image& fill = ui::AddImage(bar, "Fill", "progress_bar_fill", {-kCap / 2, 0}, {kCap, 0});
  RectData& fr = fill.gameObject().rect();
  fr.anchorMin = {0, 0};
  fr.anchorMax = {1, 1};
  fr.pivot = {0, 0.5f};
  fill.raycastTarget = false;
  dialog.mStarProgressBar = &bar;
  dialog.mPresentStarProgress =
      &AddLine(panel, "mPresentStarProgress", "0/0", {0, 22}, {300, 50}, 34, Color::White());
  dialog.mReststarInfo = &AddLine(panel, "mReststarInfo", "", {0, -62}, {520, 110}, 28);

  Button& retry =
      ui::AddButton(panel, "ClickToRetry", "button_blue", {-135, -192}, {240, 104}, "Retry");
  retry.onClick = [&dialog] { dialog.ClickToRetry(); };
  Button& next =
      ui::AddButton(panel, "ClickToNextLevel", "button_green", {135, -192}, {240, 104}, "Next");
  next.onClick = [&dialog] { dialog.ClickToNextLevel(); };
  dialog.mNextLevelBtn = &LabelOf(next, "mNextLevelBtn");

  // Either button may be hidden; what is shown stays centred under Retry and Next, clear of
  // the panel's edge.
  GameObject& extras = ui::AddRect(panel, "ExtraButtons", {0, -302}, {520, 100});
  extras.AddComponent<CenteredRow>().step = 270;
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

// A notice with an icon, a line of text and an OK button that closes it.
template <class T>
T& BuildNotice(GameObject& canvas, const std::string& name, const std::string& title,
               const std::string& icon, const std::string& text) {
  Popup p = AddPopup<T>(canvas, name, {560, 460}, title);
  auto& dialog = *p.root->GetComponent<T>();
  ui::AddImage(*p.panel, "Icon", icon, {0, 80}, {110, 110});
  AddLine(*p.panel, "Desc", text, {0, -30}, {480, 90}, 30);
  Button& ok = ui::AddButton(*p.panel, "DoClose", "button_green", {0, -140}, {220, 96}, "OK");
  ok.onClick = [&dialog] { dialog.DoClose(); };
  return dialog;
}

}  // namespace

UITipVideoAddHints& BuildTipVideoAddHints(GameObject& canvas) {
  Popup p = AddPopup<UITipVideoAddHints>(canvas, "UITipVideoAddHints", {580, 500}, "More Hints");
  auto& dialog = *p.root->GetComponent<UITipVideoAddHints>();
  ui::AddImage(*p.panel, "Icon", "hint", {0, 90}, {120, 120});
  AddLine(*p.panel, "Desc", "Watch a short video\nto get more hints!", {0, -25}, {500, 100}, 30);
  Button& watch =
      ui::AddButton(*p.panel, "WatchAds", "button_green", {110, -155}, {220, 96}, "Watch");
  watch.onClick = [&dialog] { dialog.WatchAds(); };
  Button& no = ui::AddButton(*p.panel, "DoClose", ui::kQuietButton, {-125, -155}, {200, 96}, "No");
  no.onClick = [&dialog] { dialog.DoClose(); };
  return dialog;
}

UIDialog& BuildTipLock(GameObject& canvas) {
  return BuildNotice<UITipLock>(canvas, "UITipLock", "Locked", "lock",
                                "Collect 30 stars\nto open Brain Mode.");
}

UIDialog& BuildTipNoDiamond(GameObject& canvas) {
  return BuildNotice<UITipNoDiamond>(canvas, "UITipNoDiamond", "Diamonds", "diamond",
                                     "Not enough diamonds.");
}

UIDialog& BuildTipVideoOpen(GameObject& canvas) {
  return BuildNotice<UITipVideoOpen>(canvas, "UITipVideoOpen", "Video", "gift",
                                     "Your video is opening...");
}

UIDialog& BuildTipVideoUnavailable(GameObject& canvas) {
  return BuildNotice<UITipVideoUnavailable>(canvas, "UITipVideoUnavailable", "Video", "gift",
                                            "No video is available now.\nPlease try again later.");
}

UITipNoSave& BuildTipNoSave(GameObject& canvas) {
  return BuildNotice<UITipNoSave>(canvas, "UITipNoSave", "Saving", "gear",
                                  "Your progress can't be saved\nright now. We keep trying.");
}

UITipScore& BuildTipScore(GameObject& canvas) {
  return BuildScore<UITipScore>(canvas, "UITipScore",
                                {"star", "Stars won in this chapter", "ribbon", false});
}

UITipRotateScore& BuildTipRotateScore(GameObject& canvas) {
  return BuildScore<UITipRotateScore>(
      canvas, "UITipRotateScore",
      {"diamond", "Diamonds won in this chapter", ui::kBrainRibbon, true});
}

UITipRotateItemUnlock& BuildTipRotateItemUnlock(GameObject& canvas) {
  Popup p = AddPopup<UITipRotateItemUnlock>(canvas, "UITipRotateItemUnlock", {580, 520},
                                            "Unlock Mode", ui::kBrainRibbon);
  auto& dialog = *p.root->GetComponent<UITipRotateItemUnlock>();
  ui::AddImage(*p.panel, "Icon", "diamond", {-60, 100}, {100, 100});
  ui::AddText(*p.panel, "Price", std::to_string(UITipRotateItemUnlock::kPrice), {50, 100},
              {140, 90}, 64, kGold, TextAlign::MiddleLeft, true)
      .shadow = true;
  AddLine(*p.panel, "Desc", "Open this Brain Mode chapter\nfor 60 diamonds?", {0, -20}, {500, 100},
          30);
  Button& cancel =
      ui::AddButton(*p.panel, "DoClose", ui::kQuietButton, {-130, -160}, {220, 100}, "Later");
  cancel.onClick = [&dialog] { dialog.DoClose(); };
  Button& buy =
      ui::AddButton(*p.panel, "Unlock", "button_green", {130, -160}, {220, 100}, "Unlock");
  buy.onClick = [&dialog] { dialog.Unlock(); };
  return dialog;
}

UITipRotateUnLock& BuildTipRotateUnLock(GameObject& canvas) {
  Popup p = AddPopup<UITipRotateUnLock>(canvas, "UITipRotateUnLock", {580, 500}, "Brain Mode",
                                        ui::kBrainRibbon);
  auto& dialog = *p.root->GetComponent<UITipRotateUnLock>();
  ui::AddImage(*p.panel, "Icon", "hex_logo", {0, 90}, {130, 130});
  AddLine(*p.panel, "Desc", "Brain Mode is open!\nTap a piece to turn it.", {0, -40}, {500, 100},
          30);
  Button& ok = ui::AddButton(*p.panel, "DoClose", "button_green", {0, -160}, {240, 100}, "OK");
  ok.onClick = [&dialog] { dialog.DoClose(); };
  return dialog;
}

UITipTop& BuildTipTop(GameObject& canvas) {
  // No backdrop: the banner lies over the result dialog without taking its presses. It sits
  // below that dialog, where it hides neither the dialog nor the achievement notice at the top.
  GameObject& root = ui::AddStretched(canvas, "UITipTop");
  auto& dialog = root.AddComponent<UITipTop>();
  root.AddComponent<CanvasGroup>();
  Button& banner = ui::AddButton(root, "GoToBtn", "ribbon", {0, -500}, {660, 120}, "");
  banner.onClick = [&dialog] { dialog.GoToBtn(); };
  Text& desc = ui::AddText(banner.gameObject(), "mDesc", "", {0, 8}, {440, 70}, 36, Color::White(),
                           TextAlign::MiddleCenter, true);
  desc.shadow = true;
  desc.bestFit = true;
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
  Popup p = AddPopup<UITipGetGift>(canvas, name, {560, 580}, "Gift");
  auto& dialog = *p.root->GetComponent<UITipGetGift>();
  GameObject& bulb = ui::AddRect(*p.panel, "mGiftBulb", {0, 110}, {400, 160});
  ui::AddImage(bulb, "Gift", "gift", {-70, 0}, {150, 150});
  ui::AddImage(bulb, "Hint", "hint", {60, -10}, {70, 70});
  Text& num = ui::AddText(bulb, "mTipsNum", "+0", {140, -10}, {120, 80}, 52, kGold,
                          TextAlign::MiddleLeft, true);
  num.shadow = true;
  dialog.mGiftBulb = &bulb;
  dialog.mTipsNum = &num;
  dialog.mTipsDesc = &AddLine(*p.panel, "mTipsDesc", "", {0, -50}, {500, 110}, 30);
  Button& ok = ui::AddButton(*p.panel, "OKBtn", "button_green", {0, -190}, {240, 100}, "OK");
  ok.onClick = [&dialog] { dialog.OKBtn(); };
  return dialog;
}

UITipRate& BuildTipRate(GameObject& canvas) {
  Popup p = AddPopup<UITipRate>(canvas, "UITipRate", {600, 480}, "Rate Hexfit");
  auto& dialog = *p.root->GetComponent<UITipRate>();
  AddLine(*p.panel, "Desc", "Enjoying the puzzles?\nTap a star to rate them!", {0, 80}, {520, 100},
          30);
  for (int i = 0; i < 5; ++i) {
    Image& off = ui::AddImage(*p.panel, "Star" + std::to_string(i + 1), "star_empty",
                              {(i - 2) * 96.0f, -50}, {88, 88});
    off.raycastTarget = true;
    Toggle& toggle = off.gameObject().AddComponent<Toggle>();
    Image& on = ui::AddImage(off.gameObject(), "On", "star", {0, 0}, {88, 88});
    on.raycastTarget = false;
    toggle.graphic = &on.gameObject();
    dialog.mStars.push_back(&toggle);
  }
  Button& close =
      ui::AddButton(*p.panel, "CloseDialog", ui::kQuietButton, {0, -170}, {240, 96}, "Later");
  close.onClick = [&dialog] { dialog.CloseDialog(); };
  return dialog;
}

}  // namespace hexfit
