#include "layout/reward_layouts.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "layout/count_bar.h"
#include "layout/popup.h"
#include "layout/row_list.h"
#include "layout/widgets.h"
#include "model/progression/daily_catalogue.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "platform/engine/resources.h"
#include "platform/engine/tween.h"
#include "screens/rewards/ui_achievement.h"
#include "screens/rewards/ui_achievement_item.h"
#include "screens/rewards/ui_daily.h"
#include "screens/rewards/ui_gift_icon.h"
#include "screens/rewards/ui_tip_achievement.h"
#include "screens/rewards/ui_tip_daily_login.h"
#include "screens/rewards/ui_tip_top_new_achievement.h"

namespace hexfit {
namespace {

using ui::AddBadge;
using ui::AddIconButton;
using ui::AddLine;
using ui::kGold;
using ui::kLine;

constexpr const char* kDailyGiftTemplate = "Prefabs/UITipDailyGift";

// One row of the achievements list, and the gap between two.
constexpr float kRowWidth = 660;
constexpr float kRowHeight = 140;
constexpr float kRowSpacing = 12;
// The list's window on the page.
constexpr float kListTop = 440;
constexpr float kListBottom = -630;

// A full-page screen that fades in; the canvas's background shows through it.
template <class T>
T& AddScreen(GameObject& canvas, const std::string& name, const std::string& title) {
  GameObject& root = ui::AddStretched(canvas, name);
  T& screen = root.AddComponent<T>();
  root.AddComponent<CanvasGroup>();
  ui::AddText(root, "Title", title, {0, ui::kTopBarY}, {420, 70}, ui::kTypeTitle, Color::White(),
              TextAlign::MiddleCenter, true)
      .shadow = true;
  AddIconButton(root, "DoClose", "button_blue", "back", {-ui::kBarButtonX, ui::kTopBarY},
                ui::kBarButtonSize)
      .onClick = [&screen] { screen.DoClose(); };
  auto& fade = root.AddComponent<TweenAlpha>();
  fade.from = 0;
  fade.to = 1;
  fade.duration = 0.2f;
  screen.aniDialog = std::vector<Tween*>{&fade};
  return screen;
}

// A pill holding an icon and a count, as the screens show their totals.
Text& AddCounter(GameObject& parent, const std::string& name, const std::string& textName,
                 const std::string& icon, Vec2 pos, Vec2 size) {
  Image& pill = ui::AddImage(parent, name, "panel_dark", pos, size);
  pill.raycastTarget = false;
  const float iconSize = size.y - 18;
  ui::AddImage(pill.gameObject(), "Icon", icon, {-size.x / 2 + 14 + iconSize / 2, 0},
               {iconSize, iconSize})
      .raycastTarget = false;
  Text& count = ui::AddText(pill.gameObject(), textName, "0", {iconSize / 2 + 6, 0},
                            {size.x - iconSize - 48, size.y - 10}, ui::kTypeLabel, kGold,
                            TextAlign::MiddleCenter, true);
  count.shadow = true;
  return count;
}

// --- the achievements list's row

// Where the parts of a row lie: the trophy on the left, the texts, the "?" button and the
// faces on the right.
struct RowGeometry {
  // The card's body lies 6 units inside its picture; the trophy on the left and the faces on
  // the right keep the same margin from it.
  static constexpr float kEdge = kRowWidth / 2 - 6;
  static constexpr float kMargin = 20;
  static constexpr Vec2 iconSize{76, 76};
  static constexpr Vec2 facePos{kEdge - kMargin - 68, 0};
  static constexpr Vec2 faceSize{136, 76};
  // The trophy's handles start some 9 units inside its picture.
  static constexpr float iconX = -kEdge + kMargin + iconSize.x / 2 - 9;
  static constexpr float kInfo = 56;
  static constexpr float infoX = facePos.x - faceSize.x / 2 - 10 - kInfo / 2;
  static constexpr float textLeft = iconX + iconSize.x / 2 + 16;
  static constexpr float textRight = infoX - kInfo / 2 - 10;
  static constexpr float textX = (textLeft + textRight) / 2;
  static constexpr Vec2 textSize{textRight - textLeft, 40};
  // The count, and a bar for it where there is more than one thing to do.
  static constexpr float kCountWidth = 92;
  static constexpr float barLeft = textLeft + kCountWidth + 4;
  static constexpr float barWidth = textRight - barLeft;
};

void AddAchievementTexts(GameObject& body, UIAchievementItem& item) {
  using G = RowGeometry;
  Text& title = ui::AddText(body, "mTitle", "", {G::textX, 36}, G::textSize, ui::kTypeLabel,
                            Color::White(), TextAlign::MiddleLeft, true);
  title.shadow = true;
  item.mTitle = &title;
  Text& desc = ui::AddText(body, "mDesc", "", {G::textX, -2}, G::textSize, ui::kTypeSmall, kLine,
                           TextAlign::MiddleLeft);
  desc.wrap = false;
  item.mDesc = &desc;
}

void AddAchievementCount(GameObject& body, UIAchievementItem& item) {
  using G = RowGeometry;
  Text& progress =
      ui::AddText(body, "mProgress", "", {G::textLeft + G::kCountWidth / 2, -40},
                  {G::kCountWidth, 34}, ui::kTypeSmall, kGold, TextAlign::MiddleLeft, true);
  item.mProgress = &progress;
  const float barWidth = G::barWidth;
  GameObject& bar = ui::AddRect(body, "CountBar", {G::barLeft + barWidth / 2, -40}, {barWidth, 22});
  ui::AddImage(bar, "Back", "progress_bar_bg", {0, 0}, {barWidth, 22}).raycastTarget = false;
  Image& fill =
      ui::AddImage(bar, "Fill", "progress_bar_fill", {-barWidth / 2 + 2, 0}, {barWidth - 4, 16});
  fill.raycastTarget = false;
  fill.gameObject().rect().pivot = {0, 0.5f};
  auto& counter = body.AddComponent<CountBar>();
  counter.source = &progress;
  counter.bar = &bar;
  counter.fill = &fill.gameObject();
  counter.fullWidth = barWidth - 4;
  counter.capWidth = 16;
  counter.minTarget = 2;
}

// The three faces share the row's right end, all hidden until the item shows one; each also
// sets the trophy on the left, empty until the achievement is won.
void AddAchievementFaces(GameObject& body, UIAchievementItem& item) {
  using G = RowGeometry;
  const Vec2 trophyAt{G::iconX - G::facePos.x, 4};
  GameObject& content = ui::AddRect(body, "mContent", G::facePos, G::faceSize);
  ui::AddImage(content, "Trophy", "trophy_empty", trophyAt, G::iconSize).raycastTarget = false;
  ui::AddImage(content, "Plate", "panel_dark", {0, 0}, G::faceSize).raycastTarget = false;
  ui::AddText(content, "Label", "In progress", {0, 0}, {G::faceSize.x - 16, 40}, ui::kTypeSmall,
              ui::kMuted);
  item.mContent = &content;

  GameObject& complete = ui::AddRect(body, "mComplete", G::facePos, G::faceSize);
  ui::AddImage(complete, "Trophy", "trophy", trophyAt, G::iconSize).raycastTarget = false;
  Button& claim = ui::AddButton(complete, "OnClick", "button_green", {0, 0}, G::faceSize, "Claim",
                                ui::kTypeLabel);
  claim.onClick = [&item] { item.OnClick(); };
  item.mComplete = &complete;

  GameObject& finish = ui::AddRect(body, "mFinish", G::facePos, G::faceSize);
  ui::AddImage(finish, "Trophy", "trophy", trophyAt, G::iconSize).raycastTarget = false;
  ui::AddImage(finish, "Check", "check", {-36, 0}, {56, 56}).raycastTarget = false;
  Text& done = ui::AddText(finish, "Label", "Done", {28, 0}, {84, 40}, ui::kTypeBody, ui::kMuted,
                           TextAlign::MiddleLeft, true);
  done.wrap = false;
  item.mFinish = &finish;
  content.SetActive(false);
  complete.SetActive(false);
  finish.SetActive(false);
}

GameObject& BuildAchievementRow(GameObject& parent) {
  GameObject& row = ui::AddRect(parent, "UIAchievementItem", {0, 0}, {kRowWidth, kRowHeight});
  auto& item = row.AddComponent<UIAchievementItem>();
  // The first child holds everything drawn: the list hides it on rows out of view.
  GameObject& body = ui::AddStretched(row, "Body");
  ui::AddImage(body, "Card", "card", {0, 0}, {kRowWidth, kRowHeight});
  AddAchievementTexts(body, item);
  AddAchievementCount(body, item);
  Button& info = ui::AddButton(body, "OnTipClick", "button_blue", {RowGeometry::infoX, 0},
                               {RowGeometry::kInfo, RowGeometry::kInfo}, "?", ui::kTypeLabel);
  info.onClick = [&item] { item.OnTipClick(); };
  AddAchievementFaces(body, item);
  return row;
}

// --- the daily login gift

// The ladder's looks that follow the dialog's state: today's tile framed in gold from the
// moment the day is known, and, once the day is marked as collected and the gift display has
// gone, a line that says so in its place.
class LoginLadderLook : public Behaviour {
  HEXFIT_COMPONENT(LoginLadderLook)
 public:
  UITipDailyLogin* dialog = nullptr;
  std::array<GameObject*, UITipDailyLogin::kLadderDays> today{};
  std::array<Tween*, UITipDailyLogin::kLadderDays> pulse{};
  GameObject* collected = nullptr;

  void LateUpdate() override {
    if (!dialog) return;
    const int day = dialog->mDate;
    for (size_t i = 0; i < today.size(); ++i) {
      if (!today[i]) continue;
      const bool isToday = static_cast<int>(i) + 1 == day;
      if (isToday && !today[i]->activeSelf() && pulse[i]) pulse[i]->PlayForward();
      today[i]->SetActive(isToday);
    }
    GameObject* mark = day >= 1 && day <= UITipDailyLogin::kLadderDays
                           ? dialog->mGot[static_cast<size_t>(day - 1)]
                           : nullptr;
    const bool giving = dialog->mGifts && dialog->mGifts->activeSelf();
    if (collected) collected->SetActive(mark && mark->activeSelf() && !giving);
  }

  void RemapReferences(const ReferenceMap& map) override {
    map.Fix(dialog);
    for (GameObject*& t : today) map.Fix(t);
    for (Tween*& t : pulse) map.Fix(t);
    map.Fix(collected);
  }
};

GameObject& BuildDailyGift(GameObject& parent) {
  ui::Popup p = ui::AddPopup<UITipDailyLogin>(parent, "UITipDailyLogin", {640, 840}, "Daily Gift",
                                              ui::kRewardRibbon);
  auto& dialog = *p.root->GetComponent<UITipDailyLogin>();
  GameObject& panel = *p.panel;
  auto& look = p.root->AddComponent<LoginLadderLook>();
  look.dialog = &dialog;
  AddLine(panel, "Desc", "Come back every day\nfor a bigger gift!", {0, 300}, {540, 90},
          ui::kTypeBody);

  // Days 1 to 4 on the first row, 5 to 7 on the second.
  const Vec2 cardSize{132, 156};
  for (int d = 1; d <= UITipDailyLogin::kLadderDays; ++d) {
    bool firstRow = d <= 4;
    float x = firstRow ? (static_cast<float>(d) - 2.5f) * 148 : (static_cast<float>(d) - 6) * 148;
    float y = firstRow ? 150 : -20;
    Image& card = ui::AddImage(panel, "Day" + std::to_string(d), "card", {x, y}, cardSize);
    card.raycastTarget = false;
    GameObject& c = card.gameObject();
    ui::AddText(c, "Label", "Day " + std::to_string(d), {0, 52}, {116, 36}, ui::kTypeBody,
                Color::White(), TextAlign::MiddleCenter, true)
        .shadow = true;
    ui::AddImage(c, "Icon", d == UITipDailyLogin::kLadderDays ? "gift" : "hint", {0, 2}, {58, 58})
        .raycastTarget = false;
    Text& amount =
        ui::AddText(c, "Amount", "+" + std::to_string(UITipDailyLogin::HintsOfDay(d)), {0, -50},
                    {116, 34}, ui::kTypeBody, kGold, TextAlign::MiddleCenter, true);
    amount.shadow = true;
    // Today: a gold frame that breathes until the dialog closes.
    Image& frame = ui::AddImage(c, "Today", "card_frame", {0, 0}, cardSize);
    frame.raycastTarget = false;
    auto& breathe = frame.gameObject().AddComponent<TweenAlpha>();
    breathe.from = 0.7f;
    breathe.to = 1;
    breathe.duration = 0.7f;
    breathe.style = TweenStyle::PingPong;
    breathe.ease = Ease::InOutSine;
    frame.gameObject().SetActive(false);
    look.today[static_cast<size_t>(d - 1)] = &frame.gameObject();
    look.pulse[static_cast<size_t>(d - 1)] = &breathe;
    // Collected: a tick over the day's gift, which stays in full colour.
    GameObject& got = ui::AddRect(c, "mGot", {0, 0}, cardSize);
    ui::AddImage(got, "Check", "check", {0, 2}, {76, 76}).raycastTarget = false;
    got.SetActive(false);
    dialog.mGot[static_cast<size_t>(d - 1)] = &got;
  }

  GameObject& gifts = ui::AddRect(panel, "mGifts", {0, -190}, {420, 130});
  ui::AddImage(gifts, "Plate", "panel_dark", {0, 0}, {420, 130}).raycastTarget = false;
  GameObject& hint = ui::AddRect(gifts, "mGiftHint", {0, 0}, {400, 120});
  ui::AddImage(hint, "Icon", "hint", {-90, 0}, {90, 90}).raycastTarget = false;
  Text& hintText = ui::AddText(hint, "mGiftHintText", "", {50, 0}, {230, 90}, ui::kTypeHero, kGold,
                               TextAlign::MiddleLeft, true);
  hintText.shadow = true;
  GameObject& diamond = ui::AddRect(gifts, "mGiftDiamond", {0, 0}, {400, 120});
  ui::AddImage(diamond, "Icon", "diamond", {-90, 0}, {90, 90}).raycastTarget = false;
  hint.SetActive(false);
  diamond.SetActive(false);
  gifts.SetActive(false);
  dialog.mGifts = &gifts;
  dialog.mGiftHint = &hint;
  dialog.mGiftDiamond = &diamond;
  dialog.mGiftHintText = &hintText;

  // Where the gift was shown, once it is put away.
  GameObject& collected = ui::AddRect(panel, "Collected", {0, -190}, {420, 130});
  ui::AddImage(collected, "Icon", "check", {-150, 0}, {72, 72}).raycastTarget = false;
  AddLine(collected, "Text", "Collected!\nSee you tomorrow.", {44, 0}, {300, 100}, ui::kTypeBody,
          Color::White())
      .alignment = TextAlign::MiddleLeft;
  collected.SetActive(false);
  look.collected = &collected;

  // The dialog binds its own OK action when it first becomes active.
  dialog.mOkBtn =
      &ui::AddButton(panel, "OKBtn", "button_green", {0, -335}, {260, 104}, "OK", ui::kTypeLabel);
  return *p.root;
}

// One daily puzzle entry: a card that is the button, with its count, check mark and lock.
struct DailyEntry {
  Text* count;
  GameObject* check;
  GameObject* lock;
};

DailyEntry AddDailyEntry(GameObject& parent, const std::string& name, const std::string& label,
                         const std::string& cell, int reward, float y) {
  const Vec2 size{620, 220};
  Button& card = ui::AddButton(parent, name, "card", {0, y}, size, "");
  GameObject& c = card.gameObject();
  ui::AddImage(c, "Cell", cell, {-226, 0}, {124, 108}).raycastTarget = false;
  ui::AddText(c, "Label", label, {-30, 40}, {240, 60}, ui::kTypeTitle, Color::White(),
              TextAlign::MiddleLeft, true)
      .shadow = true;
  ui::AddImage(c, "Hint", "hint", {-128, -34}, {44, 44}).raycastTarget = false;
  ui::AddText(c, "Reward", "+" + std::to_string(reward) + " hints", {-20, -34}, {180, 40},
              ui::kTypeBody, kLine, TextAlign::MiddleLeft)
      .raycastTarget = false;
  Text& count = ui::AddText(c, "m" + label + "LevelTxt", "0/1", {196, -30}, {150, 64},
                            ui::kTypeTitle, kGold, TextAlign::MiddleCenter, true);
  count.shadow = true;
  Image& check = ui::AddImage(c, "m" + label + "LevelChecked", "check", {196, 44}, {64, 64});
  check.raycastTarget = false;
  // Over everything, so a locked entry reads as closed.
  GameObject& lock = ui::AddRect(c, "m" + label + "Lock", {0, 0}, size);
  ui::AddImage(lock, "Dim", "card", {0, 0}, size, Color{0.02f, 0.04f, 0.12f, 0.75f}).raycastTarget =
      false;
  ui::AddImage(lock, "Icon", "lock", {0, 0}, {96, 96}).raycastTarget = false;
  return {&count, &check.gameObject(), &lock};
}

}  // namespace

void RegisterRewardTemplates(Resources& resources) {
  if (!resources.HasTemplate(kDailyGiftTemplate)) {
    resources.RegisterTemplate(kDailyGiftTemplate, BuildDailyGift);
  }
  if (!resources.HasTemplate(UIAchievementItem::kTemplate)) {
    resources.RegisterTemplate(UIAchievementItem::kTemplate, BuildAchievementRow);
  }
}

UIAchievement& BuildAchievement(GameObject& canvas) {
  Context& ctx = canvas.context();
  RegisterRewardTemplates(ctx.resources());
  // Hooks wait until the screen is wired: its rows are made when it first wakes.
  ctx.BeginBuild();
  auto& screen = AddScreen<UIAchievement>(canvas, "UIAchievement", "Achievements");
  GameObject& root = screen.gameObject();

  Image& bar = ui::AddImage(root, "ProgressBar", "panel_dark", {0, 480}, {kRowWidth, 72});
  bar.raycastTarget = false;
  ui::AddImage(bar.gameObject(), "Icon", "trophy", {-290, 0}, {52, 52}).raycastTarget = false;
  ui::AddText(bar.gameObject(), "Label", "Completed", {-130, 0}, {260, 50}, ui::kTypeLabel, kLine,
              TextAlign::MiddleLeft, true);
  Text& progress = ui::AddText(bar.gameObject(), "mProgress", "0/94", {200, 0}, {220, 56},
                               ui::kTypeLabel, kGold, TextAlign::MiddleRight, true);
  progress.shadow = true;
  screen.mProgress = &progress;

  // The list: one page of rows in a masked window; drags anywhere on it scroll it.
  ui::RowList rows =
      ui::AddRowList(root, "mItemParent", {kListTop, kListBottom, kRowHeight, kRowSpacing});
  screen.mScrollController = rows.pager;
  screen.mItemParent = rows.list;
  ctx.EndBuild();
  return screen;
}

UITipTopNewAchievement& BuildTipTopNewAchievement(GameObject& canvas) {
  // No backdrop: a small pill of news over whatever is open, without taking its presses. It is
  // kept narrower than the top bars, so the corner buttons beside it stay within reach.
  const float y = 520;
  GameObject& root = ui::AddStretched(canvas, "UITipTopNewAchievement");
  auto& dialog = root.AddComponent<UITipTopNewAchievement>();
  root.AddComponent<CanvasGroup>();
  Button& toast = ui::AddButton(root, "GetBtn", "toast", {0, y}, {420, 104}, "");
  toast.onClick = [&dialog] { dialog.GetBtn(); };
  GameObject& b = toast.gameObject();
  ui::AddImage(b, "Icon", "trophy", {-150, 2}, {60, 60}).raycastTarget = false;
  Text& heading =
      ui::AddText(b, "Heading", "Achievement complete!", {30, 20}, {290, 30}, ui::kTypeSmall,
                  Color::FromHex(0xFFD98A), TextAlign::MiddleLeft, true);
  heading.raycastTarget = false;
  Text& name = ui::AddText(b, "mAchievementName", "", {30, -16}, {290, 40}, ui::kTypeBody,
                           Color::White(), TextAlign::MiddleLeft, true);
  name.shadow = true;
  name.raycastTarget = false;
  dialog.mAchievementName = &name;

  auto& fade = root.AddComponent<TweenAlpha>();
  fade.from = 0;
  fade.to = 1;
  fade.duration = 0.2f;
  auto& slide = b.AddComponent<TweenPosition>();
  slide.from = {0, 720, 0};
  slide.to = {0, y, 0};
  slide.duration = 0.3f;
  slide.ease = Ease::OutCubic;
  dialog.aniDialog = std::vector<Tween*>{&fade, &slide};
  return dialog;
}

UITipAchievement& BuildTipAchievement(GameObject& canvas) {
  ui::Popup p =
      ui::AddPopup<UITipAchievement>(canvas, "UITipAchievement", {580, 500}, "Achievement");
  auto& dialog = *p.root->GetComponent<UITipAchievement>();
  GameObject& panel = *p.panel;
  ui::AddImage(panel, "Icon", "trophy", {0, 100}, {110, 110}).raycastTarget = false;
  Text& title = ui::AddText(panel, "mTitle", "", {0, 4}, {500, 56}, ui::kTypeTitle, Color::White(),
                            TextAlign::MiddleCenter, true);
  title.shadow = true;
  dialog.mTitle = &title;
  dialog.mDesc = &AddLine(panel, "mDesc", "", {0, -66}, {500, 80}, ui::kTypeBody);
  Button& ok =
      ui::AddButton(panel, "DoClose", "button_green", {0, -170}, {220, 96}, "OK", ui::kTypeLabel);
  ok.onClick = [&dialog] { dialog.DoClose(); };
  return dialog;
}

UIDaily& BuildDaily(GameObject& canvas) {
  Context& ctx = canvas.context();
  ctx.BeginBuild();
  auto& screen = AddScreen<UIDaily>(canvas, "UIDaily", "Daily Puzzles");
  GameObject& root = screen.gameObject();

  Button& trophy = AddIconButton(root, "ShowAchievement", "button_blue", "trophy",
                                 {ui::kBarButtonX, ui::kTopBarY}, ui::kBarButtonSize);
  trophy.onClick = [&screen] { screen.ShowAchievement(); };
  Text& badge =
      AddBadge(trophy.gameObject(), "mAchievementNumObj", "mAchievementNumText", {44, 36}, "0");
  screen.mAchievementNumObj = badge.gameObject().parent();
  screen.mAchievementNumText = &badge;
  screen.mAchievementNumObj->SetActive(false);

  screen.mStarTxt = &AddCounter(root, "Stars", "mStarTxt", "star", {0, 460}, {220, 80});
  AddLine(root, "Hint", "A new puzzle every day in three sizes.\nSolve each one for hints!",
          {0, 360}, {600, 90}, ui::kTypeBody, ui::kMuted);

  // Each entry shows what the first win of its puzzle pays.
  const auto& modes = DailyCatalogue();
  DailyEntry easy =
      AddDailyEntry(root, "DailyEasy", "Easy", "g_block_green_medium", modes[0].hints, 150);
  DailyEntry normal =
      AddDailyEntry(root, "DailyNormal", "Normal", "g_block_orange_medium", modes[1].hints, -110);
  DailyEntry hard =
      AddDailyEntry(root, "DailyHard", "Hard", "g_block_red_medium", modes[2].hints, -370);
  root.Find("DailyEasy")->GetComponent<Button>()->onClick = [&screen] { screen.DailyEasy(); };
  root.Find("DailyNormal")->GetComponent<Button>()->onClick = [&screen] { screen.DailyNormal(); };
  root.Find("DailyHard")->GetComponent<Button>()->onClick = [&screen] { screen.DailyHard(); };
  // The easy puzzle is never locked; its overlay is not needed.
  easy.lock->SetActive(false);
  screen.mEasyLevelTxt = easy.count;
  screen.mEasyLevelChecked = easy.check;
  screen.mNormalLevelTxt = normal.count;
  screen.mNormalLevelChecked = normal.check;
  screen.mNormalLock = normal.lock;
  screen.mHardLevelTxt = hard.count;
  screen.mHardLevelChecked = hard.check;
  screen.mHardLock = hard.lock;
  for (DailyEntry* e : {&easy, &normal, &hard}) {
    e->check->SetActive(false);
    e->lock->SetActive(false);
  }
  ctx.EndBuild();
  return screen;
}

UIGiftIcon& AddGiftIcon(GameObject& parent, Vec2 pos, bool showMoreDialog) {
  GameObject& holder = ui::AddRect(parent, "UIGiftIcon", pos, {110, 100});
  GameObject& go = ui::AddRect(holder, "uiGiftGo", {0, 0}, {110, 100});
  Button& button = ui::AddButton(go, "uiGiftBtn", "button_orange", {0, 0}, {110, 100}, "");
  Image& picture = ui::AddImage(button.gameObject(), "uiGift", "gift", {0, 4}, {64, 64});
  picture.raycastTarget = false;
  auto& icon = holder.AddComponent<UIGiftIcon>();
  icon.uiGiftGo = &go;
  icon.uiGift = &picture;
  icon.uiGiftBtn = &button;
  icon.showMoreDialog = showMoreDialog;
  // Hidden from the start, so it does not flash up before its first frame.
  go.SetActive(false);
  return icon;
}

}  // namespace hexfit
