#include "layout/menu_layouts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "layout/centered_row.h"
#include "layout/chapter_style.h"
#include "layout/count_bar.h"
#include "layout/level_card_look.h"
#include "layout/mode_card_look.h"
#include "layout/popup.h"
#include "layout/widgets.h"
#include "model/progression/game_mode_catalogue.h"
#include "platform/engine/context.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/tween.h"
#include "screens/shell/ui_brain_level.h"
#include "screens/shell/ui_brain_level_item.h"
#include "screens/shell/ui_brain_menu_item_vertical.h"
#include "screens/shell/ui_brain_menu_vertical.h"
#include "screens/shell/ui_level_item.h"
#include "screens/shell/ui_menu_item_vertical.h"
#include "screens/shell/ui_tip_rotate_item_unlock.h"
#include "uikit/banner_clearance.h"
#include "uikit/ui_scroll_rect_controller.h"

namespace hexfit {
namespace {

using ui::AddBadge;
using ui::AddIconButton;
using ui::AddLine;
using ui::kGold;
using ui::kLine;

constexpr float kCounterY = 474;
// The paged area: the whole page width, between the counter row and the page dots.
constexpr float kViewTop = 436;
constexpr float kViewBottom = -546;
constexpr float kViewHeight = kViewTop - kViewBottom;
// The page dots sit on the line of the play screen's bottom bar.
constexpr float kDotsY = ui::kBottomBarY;

// Each way of play in its own colours: the normal chapters in the blue of the rest of the
// game, Brain Mode in its purple, on the bar buttons and on the playable level cards.
struct Variant {
  const char* button;
  const char* counterIcon;  // what the header counts: stars or diamonds
  bool brain;
  const char* card;   // the cards' and rows' body
  const char* plate;  // the header's pills
};
constexpr Variant kNormal{"button_blue", "star", false, "card", "panel_dark"};
constexpr Variant kBrain{ui::kBrainButton, "diamond", true, ui::kBrainCard, ui::kBrainPlate};

// --- mode cards

// Wide enough that every chapter's name and description fit in one size: titles, counts and
// lines of all cards match.
constexpr Vec2 kModeCard{226, 182};
constexpr Vec2 kModeCell{236, 194};
constexpr int kModeColumns = 3;
// A page of fewer rows spreads them over its height, up to this far apart.
constexpr float kModeRowStepMost = 222;
constexpr float kTabHeight = 44;
constexpr float kTabY = kModeCard.y / 2 - 4 - kTabHeight / 2;  // under the card's top edge
constexpr float kDescY = kTabY - kTabHeight / 2 - 20;
// The lower part of a card: the chapter's picture on the left, its count on the right.
constexpr float kLowerY = -40;
constexpr float kCountX = 56;

// What a locked card shows in place of its count: a padlock, or for Brain Mode the price.
void AddLockedFace(GameObject& lock, const Variant& variant) {
  GameObject& price =
      ui::AddImage(lock, "Price", "panel_dark", {0, kDescY}, {kModeCard.x - 16, 40}).gameObject();
  price.GetComponent<Image>()->raycastTarget = false;
  Text& unlock =
      ui::AddText(price, "mLockDescTxt", "", {variant.brain ? 0.0f : 14.0f, 0},
                  {kModeCard.x - 64, 34}, ui::kTypeSmall, kLine, TextAlign::MiddleCenter, true);
  unlock.shadow = true;
  if (!variant.brain) {
    ui::AddImage(price, "Icon", variant.counterIcon, {-84, 0}, {28, 28}).raycastTarget = false;
    ui::AddImage(lock, "LockIcon", "lock", {kCountX, kLowerY + 20}, {40, 40}).raycastTarget = false;
    return;
  }
  // A chapter bought with diamonds says what it costs where an open one counts its levels.
  GameObject& tag = ui::AddRect(lock, "PriceTag", {kCountX, kLowerY}, {104, 84});
  ui::AddImage(tag, "LockIcon", "lock", {0, 20}, {38, 38}).raycastTarget = false;
  ui::AddImage(tag, "Icon", "diamond", {-24, -20}, {30, 30}).raycastTarget = false;
  Text& cost = ui::AddText(tag, "Cost", std::to_string(UITipRotateItemUnlock::kPrice), {14, -20},
                           {56, 34}, ui::kTypeBody, kGold, TextAlign::MiddleCenter, true);
  cost.shadow = true;
}

GameObject& BuildModeCard(UIMenuItemVertical& card, const Variant& variant) {
  GameObject& root = card.gameObject();
  Button& button = root.AddChild("OnClick").AddComponent<Button>();
  GameObject& face = button.gameObject();
  face.rect().sizeDelta = kModeCard;
  Image& hit = face.AddComponent<Image>();
  hit.color = Color{1, 1, 1, 0};
  button.onClick = [&card] { card.OnClick(); };
  auto& look = face.AddComponent<ModeCardLook>();

  Image& base = ui::AddImage(face, "Base", variant.card, {0, 0}, kModeCard);
  base.raycastTarget = false;
  // The chapter's accent; each card gets its own when the menu places it.
  Image& tab = ui::AddImage(face, "Tab", "card_tab", {0, kTabY}, {kModeCard.x - 12, kTabHeight},
                            ui::ChapterAccent(0, 1, 0));
  tab.raycastTarget = false;
  Text& title = ui::AddText(face, "mTitleTxt", "", {0, kTabY + 1}, {kModeCard.x - 24, 38},
                            ui::kTypeBody, Color::White(), TextAlign::MiddleCenter, true);
  title.shadow = true;
  GameObject& open = ui::AddRect(face, "Open", {0, 0}, kModeCard);
  Text& desc = AddLine(open, "mContentDescTxt", "", {0, kDescY}, {kModeCard.x - 12, 30},
                       ui::kTypeSmall, kLine);
  Image& picture = ui::AddImage(face, "Picture", "", {-48, kLowerY}, {110, 76});
  picture.raycastTarget = false;
  // The count stays in view on a locked normal card too, under its padlock: how big the
  // chapter is. A locked Brain Mode card shows its price there instead.
  GameObject& progress = ui::AddRect(face, "Progress", {kCountX, kLowerY}, {104, 84});
  ui::AddImage(open, "Icon", variant.counterIcon, {kCountX, kLowerY + 20}, {38, 38}).raycastTarget =
      false;
  Text& count = ui::AddText(progress, "mProgressTxt", "", {0, -20}, {104, 34}, ui::kTypeBody, kGold,
                            TextAlign::MiddleCenter, true);
  count.shadow = true;

  // A playable card needs nothing beyond its parts; the finished one is framed in gold over
  // them with a check on its corner.
  ui::AddRect(face, "mNormal", {0, 0}, kModeCard);
  GameObject& complete = ui::AddRect(face, "mComplete", {0, 0}, kModeCard);
  ui::AddImage(complete, "Frame", "card_frame", {0, 0}, kModeCard).raycastTarget = false;
  ui::AddImage(complete, "Check", "check", {kModeCard.x / 2 - 8, kModeCard.y / 2 - 8}, {42, 42})
      .raycastTarget = false;
  GameObject& playing = ui::AddRect(face, "InProgress", {0, 0}, kModeCard);
  ui::AddImage(playing, "Glow", "card_glow", {0, 0}, kModeCard).raycastTarget = false;
  ui::AddImage(playing, "Mark", "play_mark", {kModeCard.x / 2 - 8, kModeCard.y / 2 - 8}, {42, 42})
      .raycastTarget = false;
  playing.SetActive(false);

  GameObject& lock = ui::AddRect(face, "mLock", {0, 0}, kModeCard);
  AddLockedFace(lock, variant);

  look.lock = &lock;
  look.count = &count;
  look.base = &base;
  look.tab = &tab;
  look.title = &title;
  look.unlocked = &open;
  look.picture = &picture;
  look.inProgress = &playing;
  look.countText = &count;
  look.brain = variant.brain;
  card.mTitleTxt = &title;
  card.mProgressTxt = &count;
  card.mContentDescTxt = &desc;
  card.mLockDescTxt = root.FindDeep("mLockDescTxt", true)->GetComponent<Text>();
  card.mNormal = face.Find("mNormal");
  card.mComplete = &complete;
  card.mLock = &lock;
  return root;
}

template <class Card>
GameObject& BuildModeCardTemplate(GameObject& parent, const char* name, const Variant& variant) {
  GameObject& root = ui::AddRect(parent, name, {0, 0}, kModeCard);
  auto& card = root.AddComponent<Card>();
  return BuildModeCard(card, variant);
}

// Gives card `index` of a page of `count` its accent and the picture of its chapter.
void DressModeCard(UIMenuItemVertical& card, int index, int count, int page) {
  GameObject& root = card.gameObject();
  GameObject* tab = root.FindDeep("Tab", true);
  if (Image* image = tab ? tab->GetComponent<Image>() : nullptr) {
    image->color = ui::ChapterAccent(index, count, page);
  }
  if (auto* look = root.GetComponentInChildren<ModeCardLook>(true)) {
    look->accent = ui::ChapterAccent(index, count, page);
  }
  const auto& catalogue = GameModeCatalogue();
  const int id = card.gameModeId;
  std::string picture;
  if (id >= 1 && id <= static_cast<int>(catalogue.size())) {
    picture = ui::ChapterPicture(catalogue[static_cast<size_t>(id - 1)].desc);
  }
  GameObject* holder = root.FindDeep("Picture", true);
  if (Image* image = holder ? holder->GetComponent<Image>() : nullptr) {
    image->sprite = picture.empty() ? nullptr : ui::UiSprite(root, picture);
    holder->SetActive(image->sprite != nullptr);
  }
}

// --- level cards

constexpr Vec2 kLevelCard{148, 148};
constexpr Vec2 kLevelCell{172, 186};
constexpr int kLevelColumns = 4;

template <class Card>
GameObject& BuildLevelCardTemplate(GameObject& parent, const char* name, const Variant& variant) {
  GameObject& root = ui::AddRect(parent, name, {0, 0}, kLevelCard);
  auto& card = root.AddComponent<Card>();
  Button& button = ui::AddImage(root, "OnClick", "", {0, 0}, kLevelCard, Color{1, 1, 1, 0})
                       .gameObject()
                       .AddComponent<Button>();
  GameObject& face = button.gameObject();
  button.onClick = [&card] { card.OnClick(); };

  GameObject& lock = ui::AddRect(face, "mLevelLock", {0, 0}, kLevelCard);
  ui::AddImage(lock, "Plate", variant.plate, {0, 0}, kLevelCard).raycastTarget = false;
  Image& lockIcon = ui::AddImage(lock, "mLevelLockIcon", "lock", {0, -44}, {38, 38});
  lockIcon.raycastTarget = false;
  GameObject& normal = ui::AddRect(face, "mLevelNormal", {0, 0}, kLevelCard);
  ui::AddImage(normal, "Face", variant.button, {0, 0}, kLevelCard).raycastTarget = false;
  // A won level: the card in the gold frame of a finished chapter, with its star.
  GameObject& complete = ui::AddRect(face, "mLevelComplete", {0, 0}, kLevelCard);
  ui::AddImage(complete, "Face", variant.card, {0, 0}, kLevelCard).raycastTarget = false;
  ui::AddImage(complete, "Frame", "card_frame", {0, 0}, kLevelCard).raycastTarget = false;
  ui::AddImage(complete, "Star", variant.counterIcon, {0, -42}, {44, 44}).raycastTarget = false;
  // One size for every number; the gift mark over it still hides three digits.
  Text& number = ui::AddText(face, "mTextLevelNum", "", {0, 12}, {100, 56}, ui::kTypeTitle,
                             Color::White(), TextAlign::MiddleCenter, true);
  number.shadow = true;
  // The gift mark lies over the number: on a locked gift level it is the card's sign.
  Image& gift = ui::AddImage(face, "mLevelGiftIcon", "gift", {0, 4}, {112, 112});
  gift.raycastTarget = false;
  auto& look = face.AddComponent<LevelCardLook>();
  look.lock = &lock;
  look.number = &number;
  // Dimmed, yet readable on the locked plate.
  look.locked = Color::FromHex(0x8592BD);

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
  std::vector<GameObject*> pages;
  UIScrollRectController* scroller;
};

// A pill holding an icon and a count.
Text& AddCounter(GameObject& parent, const Variant& variant, Vec2 pos, Vec2 size) {
  Image& pill = ui::AddImage(parent, "Counter", variant.plate, pos, size);
  pill.raycastTarget = false;
  ui::AddImage(pill.gameObject(), "Icon", variant.counterIcon, {-size.x / 2 + 36, 0}, {48, 48})
      .raycastTarget = false;
  Text& count = ui::AddText(pill.gameObject(), "mStarNum", "0", {24, 0}, {size.x - 96, 56},
                            ui::kTypeLabel, kGold, TextAlign::MiddleCenter, true);
  count.shadow = true;
  return count;
}

// The top bar (back, title, achievements), the paged area with its dots. The counter row
// below the bar is the caller's.
template <class T>
Screen BuildScreen(T& dialog, const std::string& titleText, const Variant& variant,
                   const std::vector<std::string>& pageNames) {
  GameObject& panel = dialog.gameObject();
  Screen s{&panel, nullptr, nullptr, {}, nullptr};

  AddIconButton(panel, "Back", variant.button, "back", {-ui::kBarButtonX, ui::kTopBarY},
                ui::kBarButtonSize)
      .onClick = [&dialog] { dialog.Back(); };
  Text& title = ui::AddText(panel, "Title", titleText, {0, ui::kTopBarY}, {400, 70}, ui::kTypeTitle,
                            Color::White(), TextAlign::MiddleCenter, true);
  title.shadow = true;
  s.title = &title;
  Button& trophy = AddIconButton(panel, "ShowAchievement", variant.button, "trophy",
                                 {ui::kBarButtonX, ui::kTopBarY}, ui::kBarButtonSize);
  trophy.onClick = [&dialog] { dialog.ShowAchievement(); };
  Text& achieved =
      AddBadge(trophy.gameObject(), "mAchievementNumObj", "mAchievementNumText", {40, 34}, "0");
  dialog.mAchievementNumObj = achieved.gameObject().parent();
  dialog.mAchievementNumText = &achieved;
  dialog.mAchievementNumObj->SetActive(false);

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
  // Over a banner the cards go up a little and the dots into the room freed under them.
  view.AddComponent<BannerClearance>().restBottom = kViewBottom;

  std::vector<GameObject*> dots;
  // Lists with fewer pages hide the dots beyond them; the rest stay centred.
  GameObject& dotRow = ui::AddRect(panel, "PageDots", {0, kDotsY}, {720, 30});
  dotRow.AddComponent<CenteredRow>().step = 40;
  dotRow.AddComponent<BannerClearance>().restBottom = kDotsY - 15;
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

// Places cards row by row, centring a last row that is not full, and the rows in the page's
// height: a page of fewer rows spreads them up to `mostRowStep` apart rather than leaving its
// bottom empty.
template <class Card>
void ArrangeCards(const std::vector<Card*>& cards, size_t first, size_t count, int columns,
                  Vec2 cell, float mostRowStep) {
  const size_t perRow = static_cast<size_t>(columns);
  const size_t rows = (count + perRow - 1) / perRow;
  if (rows == 0) return;
  const float rowStep = std::clamp((kViewHeight - 16) / static_cast<float>(rows), cell.y,
                                   std::max(cell.y, mostRowStep));
  const float top = (kViewHeight - rowStep * static_cast<float>(rows)) / 2;
  for (size_t i = 0; i < count; ++i) {
    Card* card = cards[first + i];
    if (!card) continue;
    const size_t row = i / perRow;
    const size_t col = i % perRow;
    const size_t inRow = std::min(perRow, count - row * perRow);
    const float rowWidth = cell.x * static_cast<float>(inRow);
    const float x = (720 - rowWidth) / 2 + cell.x * (static_cast<float>(col) + 0.5f);
    const float y = -top - rowStep * (static_cast<float>(row) + 0.5f);
    card->gameObject().SetLocalPosition({x, y, 0});
  }
}

template <class Menu, class Card>
Menu& BuildModeMenu(GameObject& canvas, const char* name, const std::string& title,
                    const Variant& variant) {
  Context& ctx = canvas.context();
  RegisterMenuTemplates(ctx.resources());
  ctx.BeginBuild();
  GameObject& panel = ui::AddStretched(canvas, name);
  auto& menu = panel.AddComponent<Menu>();
  Screen s =
      BuildScreen(menu, title, variant, {"mMenuItemParentPageOne", "mMenuItemParentPageTwo"});
  menu.mStarNum = &AddCounter(panel, variant, {0, kCounterY}, {220, 68});
  menu.mScrollController = s.scroller;
  menu.mMenuItemParentPageOne = s.pages[0];
  menu.mMenuItemParentPageTwo = s.pages[1];
  // The cards are the menu's own to make; here they only get their names, looks and places.
  menu.CreatMenuItem();
  const std::string cardName = Card::StaticTypeName();
  const size_t total = menu.uiMenuItemList.size();
  const size_t one = std::min(total, static_cast<size_t>(UIMenuVertical::kPageOneCards));
  for (size_t i = 0; i < total; ++i) {
    UIMenuItemVertical* card = menu.uiMenuItemList[i];
    if (!card) continue;
    card->gameObject().SetName(cardName + std::to_string(i + 1));
    const bool first = i < one;
    DressModeCard(*card, static_cast<int>(first ? i : i - one),
                  static_cast<int>(first ? one : total - one), first ? 0 : 1);
  }
  ArrangeCards(menu.uiMenuItemList, 0, one, kModeColumns, kModeCell, kModeRowStepMost);
  ArrangeCards(menu.uiMenuItemList, one, total - one, kModeColumns, kModeCell, kModeRowStepMost);
  ctx.EndBuild();
  return menu;
}

// The chapter's progress beside the header's count: a bar and "15/60".
Text& AddChapterProgress(GameObject& panel, const Variant& variant, Vec2 pos, Vec2 size) {
  Image& pill = ui::AddImage(panel, "ChapterProgress", variant.plate, pos, size);
  pill.raycastTarget = false;
  GameObject& p = pill.gameObject();
  const float barLeft = -size.x / 2 + 24;
  const float barWidth = size.x - 176;
  GameObject& bar = ui::AddRect(p, "Bar", {barLeft + barWidth / 2, 0}, {barWidth, 30});
  ui::AddImage(bar, "Back", "progress_bar_bg", {0, 0}, {barWidth, 30}).raycastTarget = false;
  Image& fill =
      ui::AddImage(bar, "Fill", "progress_bar_fill", {-barWidth / 2 + 3, 0}, {barWidth - 6, 22});
  fill.raycastTarget = false;
  fill.gameObject().rect().pivot = {0, 0.5f};
  Text& text = ui::AddText(p, "mChapterProgress", "", {size.x / 2 - 76, 0}, {132, 50},
                           ui::kTypeLabel, kGold, TextAlign::MiddleCenter, true);
  text.shadow = true;
  auto& counter = p.AddComponent<CountBar>();
  counter.source = &text;
  counter.bar = &bar;
  counter.fill = &fill.gameObject();
  counter.fullWidth = barWidth - 6;
  counter.capWidth = 22;
  return text;
}

template <class List, class Card>
List& BuildLevelList(GameObject& canvas, const char* name, const Variant& variant) {
  Context& ctx = canvas.context();
  RegisterMenuTemplates(ctx.resources());
  ctx.BeginBuild();
  GameObject& panel = ui::AddStretched(canvas, name);
  auto& list = panel.AddComponent<List>();
  std::vector<std::string> pages;
  for (int i = 1; i <= UILevel::kPages; ++i) pages.push_back("LevelPage" + std::to_string(i));
  Screen s = BuildScreen(list, "", variant, pages);
  s.title->gameObject().SetName("uiLevelTitle");
  list.uiLevelTitle = s.title;
  list.mChapterProgress = &AddChapterProgress(panel, variant, {-118, kCounterY}, {440, 68});
  list.mStarNum = &AddCounter(panel, variant, {224, kCounterY}, {200, 68});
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
    ArrangeCards(list.uiLevelItemList, first, count, kLevelColumns, kLevelCell, kLevelCell.y);
  }
  return list;
}

}  // namespace

void RegisterMenuTemplates(Resources& resources) {
  if (!resources.HasTemplate(UIMenuItemVertical::kTemplate)) {
    resources.RegisterTemplate(
        UIMenuItemVertical::kTemplate, [](GameObject& parent) -> GameObject& {
          return BuildModeCardTemplate<UIMenuItemVertical>(parent, "UIMenuItemVertical", kNormal);
        });
  }
  if (!resources.HasTemplate(UIBrainMenuItemVertical::kTemplate)) {
    resources.RegisterTemplate(UIBrainMenuItemVertical::kTemplate,
                               [](GameObject& parent) -> GameObject& {
                                 return BuildModeCardTemplate<UIBrainMenuItemVertical>(
                                     parent, "UIBrainMenuItemVertical", kBrain);
                               });
  }
  if (!resources.HasTemplate(UILevelItem::kTemplate)) {
    resources.RegisterTemplate(UILevelItem::kTemplate, [](GameObject& parent) -> GameObject& {
      return BuildLevelCardTemplate<UILevelItem>(parent, "UILevelItem", kNormal);
    });
  }
  if (!resources.HasTemplate(UIBrainLevelItem::kTemplate)) {
    resources.RegisterTemplate(UIBrainLevelItem::kTemplate, [](GameObject& parent) -> GameObject& {
      return BuildLevelCardTemplate<UIBrainLevelItem>(parent, "UIBrainLevelItem", kBrain);
    });
  }
}

UIMenuVertical& BuildMenu(GameObject& canvas) {
  return BuildModeMenu<UIMenuVertical, UIMenuItemVertical>(canvas, "UIMenuVertical", "Chapters",
                                                           kNormal);
}

UIBrainMenuVertical& BuildBrainMenu(GameObject& canvas) {
  return BuildModeMenu<UIBrainMenuVertical, UIBrainMenuItemVertical>(canvas, "UIBrainMenuVertical",
                                                                     "Brain Mode", kBrain);
}

UILevel& BuildLevel(GameObject& canvas) {
  Context& ctx = canvas.context();
  UILevel& list = BuildLevelList<UILevel, UILevelItem>(canvas, "UILevel", kNormal);
  ctx.EndBuild();
  return list;
}

UIBrainLevel& BuildBrainLevel(GameObject& canvas) {
  Context& ctx = canvas.context();
  UIBrainLevel& list =
      BuildLevelList<UIBrainLevel, UIBrainLevelItem>(canvas, "UIBrainLevel", kBrain);
  GameObject& panel = list.gameObject();
  // The options sit in the bar beside the achievements, as the play screen's gear does; the
  // chapter's name stays centred on the page in the room the buttons leave, with the variant
  // named under it. Opening the options brings its own sound.
  const float optionX = ui::kBarButtonX - ui::kBarButtonSize.x - 12;
  Button& option = AddIconButton(panel, "Option", kBrain.button, "gear", {optionX, ui::kTopBarY},
                                 ui::kBarButtonSize);
  option.onClick = [&list] { list.Option(); };
  const float titleWidth = 2 * (optionX - ui::kBarButtonSize.x / 2 - 10);
  GameObject& title = list.uiLevelTitle->gameObject();
  title.SetLocalPosition({0, ui::kTopBarY + 14, 0});
  title.SetSize({titleWidth, 44});
  list.uiLevelTitle->fontSize = ui::kTypeLabel;
  Text& variant =
      ui::AddText(panel, "Variant", "Brain Mode", {0, ui::kTopBarY - 28}, {titleWidth, 30},
                  ui::kTypeSmall, ui::kBrainAccent, TextAlign::MiddleCenter, true);
  variant.shadow = true;
  ctx.EndBuild();
  return list;
}

}  // namespace hexfit
