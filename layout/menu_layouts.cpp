#include "layout/menu_layouts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "layout/centered_row.h"
#include "layout/widgets.h"
#include "platform/engine/context.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/tween.h"
#include "shell/ui_brain_level.h"
#include "shell/ui_brain_level_item.h"
#include "shell/ui_brain_menu_item_vertical.h"
#include "shell/ui_brain_menu_vertical.h"
#include "shell/ui_level_item.h"
#include "shell/ui_menu_item_vertical.h"
#include "shell/ui_scroll_rect_controller.h"

namespace hexfit {
namespace {

using ui::AddBadge;
using ui::AddIconButton;
using ui::AddLine;
using ui::kGold;
using ui::kLine;

constexpr float kCounterY = 474;
// The paged area: the whole page width, between the counter row and the page dots.
constexpr float kViewTop = 424;
constexpr float kViewBottom = -530;
constexpr float kViewHeight = kViewTop - kViewBottom;
// The page dots sit on the line of the play screen's bottom bar.
constexpr float kDotsY = ui::kBottomBarY;

// --- mode cards

constexpr Vec2 kModeCard{216, 172};
constexpr Vec2 kModeCell{232, 186};
constexpr int kModeColumns = 3;

GameObject& BuildModeCard(UIMenuItemVertical& card, const char* progressIcon) {
  GameObject& root = card.gameObject();
  Button& button = root.AddChild("OnClick").AddComponent<Button>();
  GameObject& face = button.gameObject();
  face.rect().sizeDelta = kModeCard;
  Image& hit = face.AddComponent<Image>();
  hit.color = Color{1, 1, 1, 0};
  button.onClick = [&card] { card.OnClick(); };

  // A dark plate under everything: what a locked card shows through its dimmed texts.
  ui::AddImage(face, "Base", "panel_dark", {0, 0}, kModeCard).raycastTarget = false;
  // Faces beneath the texts: the playable card, and the finished one framed in gold.
  GameObject& normal = ui::AddRect(face, "mNormal", {0, 0}, kModeCard);
  ui::AddImage(normal, "Card", "card", {0, 0}, kModeCard).raycastTarget = false;
  GameObject& complete = ui::AddRect(face, "mComplete", {0, 0}, kModeCard);
  ui::AddImage(complete, "Frame", "progress_bar_fill", {0, 0}, {kModeCard.x + 8, kModeCard.y + 8})
      .raycastTarget = false;
  ui::AddImage(complete, "Card", "card", {0, 0}, {kModeCard.x - 4, kModeCard.y - 4}).raycastTarget =
      false;
  ui::AddImage(complete, "Check", "check", {kModeCard.x / 2 - 20, kModeCard.y / 2 - 20}, {44, 44})
      .raycastTarget = false;

  Text& title = ui::AddText(face, "mTitleTxt", "", {0, 54}, {kModeCard.x - 24, 40}, 28,
                            Color::White(), TextAlign::MiddleCenter, true);
  title.shadow = true;
  title.bestFit = true;
  Text& desc =
      AddLine(face, "mContentDescTxt", "", {0, 20}, {kModeCard.x - 24, 30}, 19, ui::kMuted);
  desc.bestFit = true;
  GameObject& progress = ui::AddRect(face, "Progress", {0, -38}, {kModeCard.x - 24, 48});
  ui::AddImage(progress, "Icon", progressIcon, {-38, 0}, {38, 38}).raycastTarget = false;
  Text& count = ui::AddText(progress, "mProgressTxt", "", {43, 0}, {110, 44}, 28, kGold,
                            TextAlign::MiddleLeft, true);
  count.shadow = true;
  count.bestFit = true;

  // The locked face lies over the texts: it dims them and covers the progress with what
  // opens the mode.
  GameObject& lock = ui::AddRect(face, "mLock", {0, 0}, kModeCard);
  ui::AddImage(lock, "Dim", "panel_dark", {0, 0}, kModeCard, Color{1, 1, 1, 0.55f}).raycastTarget =
      false;
  ui::AddImage(lock, "Shade", "panel_dark", {0, -38}, {kModeCard.x - 12, 74}).raycastTarget = false;
  ui::AddImage(lock, "LockIcon", "lock", {-76, -38}, {40, 40}).raycastTarget = false;
  Text& unlock = ui::AddText(lock, "mLockDescTxt", "", {20, -38}, {142, 40}, 22, kLine,
                             TextAlign::MiddleCenter, true);
  unlock.shadow = true;
  unlock.bestFit = true;

  card.mTitleTxt = &title;
  card.mProgressTxt = &count;
  card.mContentDescTxt = &desc;
  card.mLockDescTxt = &unlock;
  card.mNormal = &normal;
  card.mComplete = &complete;
  card.mLock = &lock;
  return root;
}

template <class Card>
GameObject& BuildModeCardTemplate(GameObject& parent, const char* name, const char* icon) {
  GameObject& root = ui::AddRect(parent, name, {0, 0}, kModeCard);
  auto& card = root.AddComponent<Card>();
  return BuildModeCard(card, icon);
}

// --- level cards

constexpr Vec2 kLevelCard{148, 148};
constexpr Vec2 kLevelCell{172, 186};
constexpr int kLevelColumns = 4;

template <class Card>
GameObject& BuildLevelCardTemplate(GameObject& parent, const char* name) {
  GameObject& root = ui::AddRect(parent, name, {0, 0}, kLevelCard);
  auto& card = root.AddComponent<Card>();
  Button& button = ui::AddImage(root, "OnClick", "", {0, 0}, kLevelCard, Color{1, 1, 1, 0})
                       .gameObject()
                       .AddComponent<Button>();
  GameObject& face = button.gameObject();
  button.onClick = [&card] { card.OnClick(); };

  GameObject& lock = ui::AddRect(face, "mLevelLock", {0, 0}, kLevelCard);
  ui::AddImage(lock, "Plate", "panel_dark", {0, 0}, kLevelCard).raycastTarget = false;
  Image& lockIcon = ui::AddImage(lock, "mLevelLockIcon", "lock", {0, -44}, {38, 38});
  lockIcon.raycastTarget = false;
  GameObject& normal = ui::AddRect(face, "mLevelNormal", {0, 0}, kLevelCard);
  ui::AddImage(normal, "Face", "button_blue", {0, 0}, kLevelCard).raycastTarget = false;
  GameObject& complete = ui::AddRect(face, "mLevelComplete", {0, 0}, kLevelCard);
  ui::AddImage(complete, "Frame", "progress_bar_fill", {0, 0}, {kLevelCard.x + 8, kLevelCard.y + 8})
      .raycastTarget = false;
  ui::AddImage(complete, "Face", "card", {0, 0}, {kLevelCard.x - 4, kLevelCard.y - 4})
      .raycastTarget = false;
  ui::AddImage(complete, "Check", "check", {kLevelCard.x / 2 - 18, kLevelCard.y / 2 - 18}, {40, 40})
      .raycastTarget = false;
  // Narrow enough that the gift mark hides even a three-digit number.
  Text& number = ui::AddText(face, "mTextLevelNum", "", {0, 8}, {76, 64}, 48, Color::White(),
                             TextAlign::MiddleCenter, true);
  number.shadow = true;
  number.bestFit = true;
  // The gift mark lies over the number: on a locked gift level it is the card's sign.
  Image& gift = ui::AddImage(face, "mLevelGiftIcon", "gift", {0, 4}, {112, 112});
  gift.raycastTarget = false;

  card.mTextLevelNum = &number;
  card.mLevelLock = &lock;
  card.mLevelNormal = &normal;
  card.mLevelComplete = &complete;
  card.mLevelGiftIcon = &gift.gameObject();
  card.mLevelLockIcon = &lockIcon.gameObject();
  // A card shows nothing until its list has refreshed it.
  gift.gameObject().SetActive(false);
  return root;
}

// --- shared screen parts

struct Screen {
  GameObject* panel;
  Text* title;
  Text* counter;
  GameObject* row;
  std::vector<GameObject*> pages;
  UIScrollRectController* scroller;
};

// The top bar (back, title, achievements), the counter and the paged area with its dots.
template <class T>
Screen BuildScreen(T& dialog, const std::string& titleText, const char* counterIcon,
                   const std::vector<std::string>& pageNames) {
  GameObject& panel = dialog.gameObject();
  Screen s{&panel, nullptr, nullptr, nullptr, {}, nullptr};

  AddIconButton(panel, "Back", "button_blue", "back", {-ui::kBarButtonX, ui::kTopBarY},
                ui::kBarButtonSize)
      .onClick = [&dialog] { dialog.Back(); };
  Text& title = ui::AddText(panel, "Title", titleText, {0, ui::kTopBarY}, {400, 70}, 42,
                            Color::White(), TextAlign::MiddleCenter, true);
  title.shadow = true;
  title.bestFit = true;
  s.title = &title;
  Button& trophy = AddIconButton(panel, "ShowAchievement", "button_blue", "trophy",
                                 {ui::kBarButtonX, ui::kTopBarY}, ui::kBarButtonSize);
  trophy.onClick = [&dialog] { dialog.ShowAchievement(); };
  Text& achieved =
      AddBadge(trophy.gameObject(), "mAchievementNumObj", "mAchievementNumText", {40, 34}, "0");
  dialog.mAchievementNumObj = achieved.gameObject().parent();
  dialog.mAchievementNumText = &achieved;
  dialog.mAchievementNumObj->SetActive(false);

  Image& pill = ui::AddImage(panel, "Counter", "panel_dark", {0, kCounterY}, {220, 68});
  pill.raycastTarget = false;
  ui::AddImage(pill.gameObject(), "Icon", counterIcon, {-58, 0}, {48, 48}).raycastTarget = false;
  Text& count = ui::AddText(pill.gameObject(), "mStarNum", "0", {22, 0}, {120, 56}, 36, kGold,
                            TextAlign::MiddleCenter, true);
  count.shadow = true;
  count.bestFit = true;
  s.counter = &count;

  // One scroll view moves both ways; the controller on it decides which for each drag. The
  // view clips the pages beside the current one and takes the drags that start between cards.
  GameObject& view = ui::AddRect(panel, "mScrollController", {0, (kViewTop + kViewBottom) / 2},
                                 {720, kViewHeight});
  Image& catcher = view.AddComponent<Image>();
  catcher.color = Color{1, 1, 1, 0};
  view.AddComponent<Mask>();
  auto& controller = view.AddComponent<UIScrollRectController>();
  auto& scroll = view.AddComponent<ScrollView>();
  // The glide places the pages; coasting or springing back would fight it.
  scroll.inertia = false;
  scroll.movementType = ScrollView::Movement::Clamped;
  GameObject& row = view.AddChild("Pages");
  RectData& rr = row.rect();
  rr.anchorMin = rr.anchorMax = {0, 1};
  rr.pivot = {0, 1};
  rr.sizeDelta = {720 * static_cast<float>(pageNames.size()), kViewHeight};
  row.SetAnchoredPosition({0, 0});
  scroll.content = &row;
  s.row = &row;

  std::vector<GameObject*> dots;
  // Lists with fewer pages hide the dots beyond them; the rest stay centred.
  GameObject& dotRow = ui::AddRect(panel, "PageDots", {0, kDotsY}, {720, 30});
  dotRow.AddComponent<CenteredRow>().step = 40;
  for (size_t i = 0; i < pageNames.size(); ++i) {
    GameObject& page = row.AddChild(pageNames[i]);
    RectData& pr = page.rect();
    pr.anchorMin = pr.anchorMax = {0, 1};
    pr.pivot = {0, 1};
    pr.sizeDelta = {720, kViewHeight};
    page.SetAnchoredPosition({720 * static_cast<float>(i), 0});
    s.pages.push_back(&page);
    Image& dot =
        ui::AddImage(dotRow, "PageDot" + std::to_string(i + 1), "page_dot", {0, 0}, {26, 26});
    dot.raycastTarget = false;
    ui::AddImage(dot.gameObject(), "On", "page_dot_on", {0, 0}, {26, 26}).raycastTarget = false;
    dots.push_back(&dot.gameObject());
  }
  controller.mScrollRect = &scroll;
  controller.horizontalScrollArea = &row;
  controller.verticalScrollAreas = s.pages;
  controller.ui_Toggles = dots;
  s.scroller = &controller;

  auto& fade = panel.AddComponent<TweenAlpha>();
  panel.AddComponent<CanvasGroup>();
  fade.from = 0;
  fade.to = 1;
  fade.duration = 0.2f;
  dialog.aniDialog = std::vector<Tween*>{&fade};
  return s;
}

// Places cards row by row from the page's top, centring a last row that is not full.
template <class Card>
void ArrangeCards(const std::vector<Card*>& cards, size_t first, size_t count, int columns,
                  Vec2 cell, float top) {
  for (size_t i = 0; i < count; ++i) {
    Card* card = cards[first + i];
    if (!card) continue;
    const size_t row = i / static_cast<size_t>(columns);
    const size_t col = i % static_cast<size_t>(columns);
    const size_t inRow =
        std::min(static_cast<size_t>(columns), count - row * static_cast<size_t>(columns));
    const float rowWidth = cell.x * static_cast<float>(inRow);
    const float x = (720 - rowWidth) / 2 + cell.x * (static_cast<float>(col) + 0.5f);
    const float y = -top - cell.y * (static_cast<float>(row) + 0.5f);
    card->gameObject().SetLocalPosition({x, y, 0});
  }
}

template <class Menu, class Card>
Menu& BuildModeMenu(GameObject& canvas, const char* name, const std::string& title,
                    const char* icon) {
  Context& ctx = canvas.context();
  RegisterMenuTemplates(ctx.resources());
  ctx.BeginBuild();
  GameObject& panel = ui::AddStretched(canvas, name);
  auto& menu = panel.AddComponent<Menu>();
  Screen s = BuildScreen(menu, title, icon, {"mMenuItemParentPageOne", "mMenuItemParentPageTwo"});
  menu.mStarNum = s.counter;
  menu.mScrollController = s.scroller;
  menu.mMenuItemParentPageOne = s.pages[0];
  menu.mMenuItemParentPageTwo = s.pages[1];
  // The cards are the menu's own to make; here they only get their names and places.
  menu.CreatMenuItem();
  const std::string cardName = Card::StaticTypeName();
  for (size_t i = 0; i < menu.uiMenuItemList.size(); ++i) {
    if (menu.uiMenuItemList[i])
      menu.uiMenuItemList[i]->gameObject().SetName(cardName + std::to_string(i + 1));
  }
  const size_t total = menu.uiMenuItemList.size();
  const size_t one = std::min(total, static_cast<size_t>(UIMenuVertical::kPageOneCards));
  ArrangeCards(menu.uiMenuItemList, 0, one, kModeColumns, kModeCell, 8);
  ArrangeCards(menu.uiMenuItemList, one, total - one, kModeColumns, kModeCell, 8);
  ctx.EndBuild();
  return menu;
}

template <class List, class Card>
List& BuildLevelList(GameObject& canvas, const char* name, const char* icon) {
  Context& ctx = canvas.context();
  RegisterMenuTemplates(ctx.resources());
  ctx.BeginBuild();
  GameObject& panel = ui::AddStretched(canvas, name);
  auto& list = panel.AddComponent<List>();
  std::vector<std::string> pages;
  for (int i = 1; i <= UILevel::kPages; ++i) pages.push_back("LevelPage" + std::to_string(i));
  Screen s = BuildScreen(list, "", icon, pages);
  s.title->gameObject().SetName("uiLevelTitle");
  list.uiLevelTitle = s.title;
  list.mStarNum = s.counter;
  list.mScrollController = s.scroller;
  for (size_t i = 0; i < s.pages.size(); ++i) list.mLevelItemPageParents[i] = s.pages[i];
  list.CreatLevelItem();
  const std::string cardName = Card::StaticTypeName();
  for (size_t i = 0; i < list.uiLevelItemList.size(); ++i) {
    if (list.uiLevelItemList[i])
      list.uiLevelItemList[i]->gameObject().SetName(cardName + std::to_string(i + 1));
  }
  for (size_t page = 0; page * UILevel::kCardsPerPage < list.uiLevelItemList.size(); ++page) {
    const size_t first = page * UILevel::kCardsPerPage;
    const size_t count =
        std::min(static_cast<size_t>(UILevel::kCardsPerPage), list.uiLevelItemList.size() - first);
    ArrangeCards(list.uiLevelItemList, first, count, kLevelColumns, kLevelCell, 8);
  }
  return list;
}

}  // namespace

void RegisterMenuTemplates(Resources& resources) {
  if (!resources.HasTemplate(UIMenuItemVertical::kTemplate)) {
    resources.RegisterTemplate(
        UIMenuItemVertical::kTemplate, [](GameObject& parent) -> GameObject& {
          return BuildModeCardTemplate<UIMenuItemVertical>(parent, "UIMenuItemVertical", "star");
        });
  }
  if (!resources.HasTemplate(UIBrainMenuItemVertical::kTemplate)) {
    resources.RegisterTemplate(UIBrainMenuItemVertical::kTemplate,
                               [](GameObject& parent) -> GameObject& {
                                 return BuildModeCardTemplate<UIBrainMenuItemVertical>(
                                     parent, "UIBrainMenuItemVertical", "diamond");
                               });
  }
  if (!resources.HasTemplate(UILevelItem::kTemplate)) {
    resources.RegisterTemplate(UILevelItem::kTemplate, [](GameObject& parent) -> GameObject& {
      return BuildLevelCardTemplate<UILevelItem>(parent, "UILevelItem");
    });
  }
  if (!resources.HasTemplate(UIBrainLevelItem::kTemplate)) {
    resources.RegisterTemplate(UIBrainLevelItem::kTemplate, [](GameObject& parent) -> GameObject& {
      return BuildLevelCardTemplate<UIBrainLevelItem>(parent, "UIBrainLevelItem");
    });
  }
}

UIMenuVertical& BuildMenu(GameObject& canvas) {
  return BuildModeMenu<UIMenuVertical, UIMenuItemVertical>(canvas, "UIMenuVertical", "Chapters",
                                                           "star");
}

UIBrainMenuVertical& BuildBrainMenu(GameObject& canvas) {
  return BuildModeMenu<UIBrainMenuVertical, UIBrainMenuItemVertical>(canvas, "UIBrainMenuVertical",
                                                                     "Brain Mode", "diamond");
}

UILevel& BuildLevel(GameObject& canvas) {
  Context& ctx = canvas.context();
  UILevel& list = BuildLevelList<UILevel, UILevelItem>(canvas, "UILevel", "star");
  ctx.EndBuild();
  return list;
}

UIBrainLevel& BuildBrainLevel(GameObject& canvas) {
  Context& ctx = canvas.context();
  UIBrainLevel& list =
      BuildLevelList<UIBrainLevel, UIBrainLevelItem>(canvas, "UIBrainLevel", "diamond");
  // The options sit by the diamonds; opening them brings its own sound.
  Button& option = AddIconButton(list.gameObject(), "Option", "button_blue", "gear",
                                 {ui::kBarButtonX, kCounterY}, {92, 80});
  option.onClick = [&list] { list.Option(); };
  ctx.EndBuild();
  return list;
}

}  // namespace hexfit
