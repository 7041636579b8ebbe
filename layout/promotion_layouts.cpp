#include "layout/promotion_layouts.h"

#include <string>
#include <vector>

#include "layout/popup.h"
#include "layout/row_list.h"
#include "layout/widgets.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "platform/engine/resources.h"
#include "platform/engine/tween.h"
#include "screens/promotion/self_ad_interstitial.h"
#include "screens/promotion/self_ad_quit_dialog.h"
#include "screens/promotion/ui_more.h"
#include "screens/promotion/ui_more_list_item.h"

namespace hexfit {
namespace {

using ui::AddLine;
using ui::AddTitle;
using ui::kGold;
using ui::kLine;

constexpr const char* kWindowTemplate = "Prefabs/UIAdsWindow";

// A row of the list and the gap between two, as the achievements list has them.
constexpr float kRowWidth = 660;
constexpr float kRowHeight = 150;
constexpr float kRowSpacing = 12;
constexpr float kListTop = 430;
constexpr float kListBottom = -630;

// The pictures are portrait, 9 : 16.
constexpr Vec2 kWindowPicture{560, 996};
constexpr Vec2 kQuitPicture{396, 704};
constexpr float kQuitPictureY = 20;

// One face of a row's button: the reward it pays above a button of the face's colour.
GameObject& AddRowFace(GameObject& parent, const std::string& name, const std::string& face,
                       const std::string& label, const std::string& rewardName, Text*& reward) {
  GameObject& holder = ui::AddRect(parent, name, {0, 0}, {176, 130});
  ui::AddImage(holder, "Hint", "hint", {-30, 36}, {40, 40}).raycastTarget = false;
  Text& amount = ui::AddText(holder, rewardName, "+0", {22, 36}, {80, 40}, 30, kGold,
                             TextAlign::MiddleLeft, true);
  amount.shadow = true;
  reward = &amount;
  Image& button = ui::AddImage(holder, "Face", face, {0, -22}, {168, 78});
  button.raycastTarget = false;
  Text& text = ui::AddText(button.gameObject(), "Text", label, {0, 4}, {140, 50}, 32,
                           Color::White(), TextAlign::MiddleCenter, true);
  text.shadow = true;
  text.bestFit = true;
  return holder;
}

GameObject& BuildMoreRow(GameObject& parent) {
  GameObject& row = ui::AddRect(parent, "UIMoreListItem", {0, 0}, {kRowWidth, kRowHeight});
  auto& item = row.AddComponent<UIMoreListItem>();
  // The first child holds everything drawn: the list hides it on rows out of view.
  GameObject& body = ui::AddStretched(row, "Body");
  ui::AddImage(body, "Card", "card", {0, 0}, {kRowWidth, kRowHeight});
  ui::AddImage(body, "Frame", "panel_dark", {-254, 0}, {118, 118}).raycastTarget = false;
  Image& picture = ui::AddImage(body, "mImg", "hex_logo", {-254, 0}, {100, 100});
  picture.raycastTarget = false;
  item.mImg = &picture;
  item.mSprit = picture.sprite;

  const float textX = -26;  // left edge -176, right edge 124
  Text& title = ui::AddText(body, "mTitle", "", {textX, 34}, {300, 44}, 34, Color::White(),
                            TextAlign::MiddleLeft, true);
  title.shadow = true;
  // A long title shrinks a little, then is cut: it never runs out of its row.
  title.bestFit = true;
  title.minSize = 24;
  title.maxLines = 1;
  item.mTitle = &title;
  Text& desc =
      ui::AddText(body, "mDesc", "", {textX, -22}, {300, 70}, 24, kLine, TextAlign::UpperLeft);
  desc.lineSpacing = 1.05f;
  // A store blurb of a hundred and fifty characters takes two lines and an ellipsis.
  desc.maxLines = 2;
  item.mDesc = &desc;

  // One button, two faces: which one shows says what a tap does.
  Image& hit = ui::AddImage(body, "mBtn", "", {232, 0}, {176, 136}, Color{0, 0, 0, 0});
  hit.raycastTarget = true;
  Button& button = hit.gameObject().AddComponent<Button>();
  button.onClick = [&item] { item.OnClick(); };
  item.mBtn = &button;
  item.mBtnDownload = &AddRowFace(hit.gameObject(), "mBtnDownload", "button_green", "Play",
                                  "mRewardDownload", item.mRewardDownload);
  item.mBtnCollect = &AddRowFace(hit.gameObject(), "mBtnCollect", "button_orange", "Collect",
                                 "mRewardColect", item.mRewardColect);
  item.mBtnCollect->SetActive(false);
  return row;
}

// The promotion window: the picture over a dark veil, its tag on the top-left corner and the
// close button on the top-right one.
GameObject& BuildAdsWindow(GameObject& parent) {
  GameObject& root = ui::AddStretched(parent, "SelfAdInterstitial");
  auto& window = root.AddComponent<SelfAdInterstitial>();
  root.AddComponent<CanvasGroup>();
  Image& veil =
      ui::AddImage(root, "Backdrop", "", {0, 0}, {720, 1280}, Color{0.01f, 0.02f, 0.07f, 0.86f});
  veil.raycastTarget = true;
  GameObject& body = ui::AddRect(root, "Body", {0, -6}, kWindowPicture);
  ui::AddImage(body, "Frame", "panel", {0, 0}, {kWindowPicture.x + 28, kWindowPicture.y + 28})
      .raycastTarget = false;
  Image& picture =
      ui::AddImage(body, "uiAdImage", "", {0, 0}, kWindowPicture, Color::FromHex(0x1B2A5C));
  picture.raycastTarget = true;
  picture.gameObject().AddComponent<Button>().onClick = [&window] { window.OnAdClick(); };
  window.uiAdImage = &picture;
  Image& tag = ui::AddImage(body, "uiAdTag", "ad_tip_hot",
                            {-kWindowPicture.x / 2 + 44, kWindowPicture.y / 2 - 44}, {132, 132});
  tag.raycastTarget = false;
  window.uiAdTag = &tag;
  window.uiCloseBtn =
      &ui::AddIconButton(body, "uiCloseBtn", "button_grey", "close",
                         {kWindowPicture.x / 2 - 20, kWindowPicture.y / 2 - 16}, {92, 86});

  // A fade only: the picture keeps its size while it comes, so a frame drawn without a graphics
  // card sizes it once rather than on every frame of a pop.
  auto& fade = root.AddComponent<TweenAlpha>();
  fade.from = 0;
  fade.to = 1;
  fade.duration = 0.2f;
  window.aniDialog = std::vector<Tween*>{&fade};
  return root;
}

}  // namespace

void RegisterPromotionTemplates(Resources& resources) {
  if (!resources.HasTemplate(kWindowTemplate)) {
    resources.RegisterTemplate(kWindowTemplate, BuildAdsWindow);
  }
  if (!resources.HasTemplate(UIMoreListItem::kTemplate)) {
    resources.RegisterTemplate(UIMoreListItem::kTemplate, BuildMoreRow);
  }
}

UIMore& BuildMore(GameObject& canvas) {
  Context& ctx = canvas.context();
  RegisterPromotionTemplates(ctx.resources());
  // Hooks wait until the screen is wired: its rows are made when it first wakes.
  ctx.BeginBuild();
  GameObject& root = ui::AddStretched(canvas, "UIMore");
  auto& screen = root.AddComponent<UIMore>();
  root.AddComponent<CanvasGroup>();
  AddTitle(root, "Title", "More Games", {0, ui::kTopBarY}, {420, 70}, 44);
  ui::AddIconButton(root, "DoClose", "button_blue", "back", {-ui::kBarButtonX, ui::kTopBarY},
                    ui::kBarButtonSize)
      .onClick = [&screen] { screen.DoClose(); };

  Image& bar = ui::AddImage(root, "Offer", "panel_dark", {0, 476}, {kRowWidth, 80});
  bar.raycastTarget = false;
  ui::AddImage(bar.gameObject(), "Icon", "gift", {-286, 2}, {58, 58}).raycastTarget = false;
  Text& offer = ui::AddText(bar.gameObject(), "Desc",
                            "Install one of our games,\nthen collect your hints here!", {30, 0},
                            {560, 70}, ui::kTypeSmall, kLine, TextAlign::MiddleLeft, true);
  // Two lines at the small size of the type scale: shrinking them onto one made them unread.
  offer.wrap = false;

  ui::RowList rows =
      ui::AddRowList(root, "mParent", {kListTop, kListBottom, kRowHeight, kRowSpacing});
  screen.mScrollController = rows.pager;
  screen.mParent = rows.list;
  screen.rewardRate = 1;
  Text& empty = AddLine(root, "EmptyNote", "No games to show right now.", {0, 300}, {600, 60}, 32);
  screen.emptyNote = &empty.gameObject();
  empty.gameObject().SetActive(false);

  auto& fade = root.AddComponent<TweenAlpha>();
  fade.from = 0;
  fade.to = 1;
  fade.duration = 0.2f;
  screen.aniDialog = std::vector<Tween*>{&fade};
  ctx.EndBuild();
  // The controller does not hide it at start; the ad manager opens it.
  root.SetActive(false);
  return screen;
}

SelfAdQuitDialog& BuildSelfAdQuitDialog(GameObject& canvas) {
  Context& ctx = canvas.context();
  // The dialog wires its buttons when it wakes, so they are bound before that.
  ctx.BeginBuild();
  ui::Popup p = ui::AddPopup<SelfAdQuitDialog>(canvas, "SelfAdQuitDialog", {600, 1080}, "Quit");
  auto& dialog = *p.root->GetComponent<SelfAdQuitDialog>();
  GameObject& content = ui::AddRect(*p.panel, "uiChild", {0, 0}, {600, 1080});
  dialog.uiChild = &content;
  AddLine(content, "Offer", "Before you go, try this one:", {0, 428}, {520, 50}, 30);
  ui::AddImage(content, "Frame", "panel_dark", {0, kQuitPictureY},
               {kQuitPicture.x + 24, kQuitPicture.y + 24})
      .raycastTarget = false;
  Image& picture = ui::AddImage(content, "uiAdImage", "", {0, kQuitPictureY}, kQuitPicture,
                                Color::FromHex(0x1B2A5C));
  picture.raycastTarget = true;
  picture.gameObject().AddComponent<Button>().onClick = [&dialog] { dialog.OnAdClick(); };
  dialog.uiAdImage = &picture;
  Image& tag =
      ui::AddImage(content, "uiAdTag", "ad_tip_new",
                   {-kQuitPicture.x / 2 + 30, kQuitPictureY + kQuitPicture.y / 2 - 30}, {110, 110});
  tag.raycastTarget = false;
  tag.gameObject().SetActive(false);
  dialog.uiAdTag = &tag;
  dialog.uiCloseBtn = &ui::AddIconButton(
      content, "uiCloseBtn", "button_grey", "close",
      {kQuitPicture.x / 2 - 14, kQuitPictureY + kQuitPicture.y / 2 - 14}, {84, 78});
  AddLine(content, "Desc", "Leave the game?", {0, -382}, {500, 50}, 34, Color::White());
  dialog.uiMoreBtn =
      &ui::AddButton(content, "uiMoreBtn", "button_green", {-130, -468}, {230, 100}, "Stay");
  dialog.uiExitBtn =
      &ui::AddButton(content, "uiExitBtn", ui::kQuietButton, {130, -468}, {230, 100}, "Leave");
  ctx.EndBuild();
  // The controller does not hide it at start; the ad manager opens it.
  p.root->SetActive(false);
  return dialog;
}

}  // namespace hexfit
