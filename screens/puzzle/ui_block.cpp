/*
 * Draws one hexagonal cell, tracks the free board cell under it and throws it off the screen.
 * SetBlockState comes first, because the drawing methods choose their picture by the number it
 * stores and the overlap and press handlers branch on its type. Overlap callbacks keep matchBlock
 * up to date on piece cells, while a press on a board cell hands control to the piece in
 * uiBlockContainer. LateUpdate carries out what the flags ask for: mTip redraws the hint and
 * canRotate starts the throw.
 */
#include "screens/puzzle/ui_block.h"

#include "foundation/speaker.h"
#include "platform/engine/context.h"
#include "platform/engine/graphic.h"
#include "platform/engine/hit_area.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/tween.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "screens/puzzle/ui_block_container.h"
#include "uikit/navigator.h"

namespace hexfit {
namespace {

constexpr const char* kImageSet = "UI";
constexpr const char* kBorderImage = "g_block_border_medium";
constexpr const char* kLockImage = "g_block_lock_medium";

const Sprite* FindUiSprite(Context& context, const char* name) {
  if (!name) return nullptr;
  return context.resources().FindSprite(kImageSet, name);
}

Define::DeviceType CurrentDevice() {
  // Without a navigator the device counts as a phone, so PlayInputDown then looks at touches and
  // not at the mouse button.
  Navigator* nav = Navigator::Current();
  return nav ? nav->DeviceType() : Define::DeviceType::phone;
}

}  // namespace

bool PlayInputDown(Context& context) {
  Input& in = context.input();
  if (CurrentDevice() == Define::DeviceType::slate) return in.GetMouseButton(0);
  return in.touchCount() > 0;
}

const char* UIBlock::ColorImageName(int id) {
  static const char* const kNames[] = {
      kLockImage,
      "g_block_pink_medium",
      "g_block_yellow_medium",
      "g_block_darkblue_medium",
      "g_block_green_medium",
      "g_block_brown_medium",
      "g_block_blue_medium",
      "g_block_purple_medium",
      "g_block_lightgreen_medium",
      "g_block_orange_medium",
      "g_block_purpleblue_medium",
      "g_block_red_medium",
      "g_block_cyan_medium",
  };
  // The bounds match the thirteen names above, 0 to 12. For other numbers the nullptr passes
  // through FindUiSprite, and ShowColorImg keeps the sprite it already had.
  if (id < 0 || id > 12) return nullptr;
  return kNames[id];
}

UIBlock* UIBlock::Create(GameObject& parent, const std::string& name, float localscale) {
  auto* block =
      InstantiateAs<UIBlock>(parent, kTemplate, "UIBlock Create: the template has no UIBlock");
  if (!block) return nullptr;
  GameObject& made = block->gameObject();
  made.SetName(name);
  made.SetLocalScale(localscale);
  made.SetLocalPosition({0, 0, 0});
  block->SetColliderRadius(kCreatedRadius);
  // The cell starts at rest: both tweens stay off until RotateAndFall plays them, which LateUpdate
  // does once canRotate is set.
  block->canRotate = false;
  if (block->mAniFall) block->mAniFall->SetEnabled(false);
  if (block->mAniRotate) block->mAniRotate->SetEnabled(false);
  return block;
}

// Picks the cell's own sideways and upward share of the throw, so that cells thrown together
// spread out along different arcs.
void UIBlock::Awake() {
  Random& random = context().random();
  horizontalPresent = random.Range(0.1f, 0.9f);
  verticalPresent = random.Range(0.5f, 1.0f);
}

void UIBlock::SetBlockState(Define::BlockType type, int blockId, int columnindex, int rowindex) {
  mType = type;
  id = blockId;
  columnIndex = columnindex;
  rowIndex = rowindex;
  mTip = false;
  // A negative number marks a place with no cell, which is hidden with its two backgrounds. A
  // number of 0 or more does not switch them on again, so the caller must have activated them
  // beforehand.
  if (id < 0) {
    gameObject().SetActive(false);
    if (uiBlockBgBelow) uiBlockBgBelow->SetActive(false);
    if (uiBlockBgCenter) uiBlockBgCenter->SetActive(false);
  }
}

void UIBlock::Show(const Sprite* sprite, float r, float g, float b, float a) {
  if (!mImage) return;
  mImage->sprite = sprite;
  mImage->color = Color{r, g, b, a};
}

void UIBlock::ShowColorImg(bool isfilled, float alpha) {
  if (id < 0) return;
  // mSprit changes only when an image is found; otherwise the previous sprite is drawn again.
  if (const Sprite* s = FindUiSprite(context(), ColorImageName(id))) mSprit = s;
  Show(mSprit, 1, 1, 1, alpha);
  // False leaves mState alone and does not free the cell. The hint relies on this: it colours a
  // cell that must still count as unfilled.
  if (isfilled) mState = Define::BlockState::isFilled;
}

void UIBlock::ShowBlackImg() {
  // A hinted cell keeps its hint picture. SetBlockState clears mTip, so a newly set cell gets past
  // this check.
  if (mTip) return;
  // Number 0 is a locked place. It counts as filled from the start, so OnOverlapStay does not
  // offer it to a dragged piece.
  if (id == 0) {
    mSprit = FindUiSprite(context(), kLockImage);
    Show(mSprit, 1, 1, 1, 1);
    mState = Define::BlockState::isFilled;
  } else if (id > 0) {
    mSprit = FindUiSprite(context(), kBorderImage);
    Show(mSprit, 0.024f, 0.046f, 0.11f, 1);
    mState = Define::BlockState::unFilled;
  }
}

// Draws the same pictures as ShowBlackImg, but also over a hint and without touching mState.
void UIBlock::ShowWinBlackImg() {
  if (id == 0) {
    mSprit = FindUiSprite(context(), kLockImage);
    Show(mSprit, 1, 1, 1, 1);
  } else if (id > 0) {
    mSprit = FindUiSprite(context(), kBorderImage);
    Show(mSprit, 0.024f, 0.046f, 0.11f, 1);
  }
}

void UIBlock::ShowMatchShadowImg(const Sprite* sprit) {
  Show(sprit, 1, 1, 1, 0.65f);
}

void UIBlock::ShowMatchImg(const Sprite* sprit) {
  Show(sprit, 1, 1, 1, 1);
}

void UIBlock::CloneBorderBg() {
  // One outline per cell: later calls stop here. The copy becomes a sibling of the cell, so a cell
  // without a parent gets none.
  if (mCloneBg) return;
  GameObject* parent = gameObject().parent();
  if (!parent) return;
  GameObject& copy = context().Instantiate(gameObject(), parent);
  copy.SetName(gameObject().name() + "Bg");
  copy.SetSize({kCloneWidth, kCloneHeight});
  copy.SetAsFirstSibling();
  if (const Sprite* border = FindUiSprite(context(), kBorderImage)) {
    if (auto* image = copy.GetComponent<Image>()) {
      image->sprite = border;
      image->color = Color::White();
    }
  }
  // Only a picture, even without the outline image: a second live cell here would take
  // presses and overlap board cells.
  if (auto* image = copy.GetComponent<Image>()) image->raycastTarget = false;
  for (auto* hit : copy.GetComponentsInChildren<HitArea>(true)) copy.RemoveComponent(*hit);
  for (auto* tween : copy.GetComponentsInChildren<Tween>(true)) copy.RemoveComponent(*tween);
  if (auto* block = copy.GetComponent<UIBlock>()) copy.RemoveComponent(*block);
  mCloneBg = &copy;
}

void UIBlock::SetColliderRadius(float radius) {
  if (mCollider) mCollider->radius = radius;
}

void UIBlock::EnlargeCollider() {
  SetColliderRadius(kEnlargedRadius);
}

void UIBlock::ShrinkCollider() {
  // The resting radius depends on mType, so the type must be set before this is called.
  SetColliderRadius(mType == Define::BlockType::board ? kBoardRestRadius : kPieceRestRadius);
}

void UIBlock::LateUpdate() {
  // Redrawn each frame with the navigator's current alpha, which makes the hint pulse. It stops
  // once the cell is filled, even if mTip stays set.
  if (mState != Define::BlockState::isFilled && mTip) {
    Navigator* nav = Navigator::Current();
    ShowColorImg(false, nav ? nav->HintAlpha() : 0.6f);
  }
  if (canRotate) {
    RotateAndFall();
    // The request is used up at once; left set, it would restart both tweens every frame.
    canRotate = false;
  }
}

void UIBlock::RotateAndFall() {
  Vec3 p = gameObject().localPosition();
  float d = static_cast<float>(leftOrRight);
  float h = horizontalPresent;
  float v = verticalPresent;
  if (mAniFall) {
    mAniFall->points[0] = p;
    // With leftOrRight 1, shares 0.5 and 0.8 and a start at (0, 0), the path rises to (87.5, 80)
    // and ends at (247.5, -900). The final height is absolute, not relative to the start, so cells
    // from all rows end on one level.
    mAniFall->points[1] = Vec3{p.x + h * (d * 250) * 0.7f, p.y + v * 100, 0};
    mAniFall->points[2] = Vec3{p.x + h * (d * 450) * 1.1f, -900, 0};
    mAniFall->ResetToBeginning();
    mAniFall->PlayForward();
  }
  if (mAniRotate) {
    // Spins on from wherever the cell stands, in the direction it is thrown.
    float from = gameObject().localRotation();
    mAniRotate->from = from;
    mAniRotate->to = from + (leftOrRight < 0 ? 360.0f : -360.0f);
    mAniRotate->ResetToBeginning();
    mAniRotate->PlayForward();
  }
}

void UIBlock::RotateBack(float rotation) {
  gameObject().Rotate(-rotation);
}

void UIBlock::OnOverlapStay(HitArea& other) {
  if (mType != Define::BlockType::container) return;
  auto* cell = other.gameObject().GetComponent<UIBlock>();
  if (cell && cell->mType == Define::BlockType::board &&
      cell->mState != Define::BlockState::isFilled) {
    // Recorded again for as long as the overlap lasts; with several free cells underneath, the
    // last one reported wins.
    matchBlock = cell;
  }
}

void UIBlock::OnOverlapExit(HitArea& other) {
  if (mType != Define::BlockType::container) return;
  auto* cell = other.gameObject().GetComponent<UIBlock>();
  if (cell && cell->mType == Define::BlockType::board &&
      cell->mState != Define::BlockState::isFilled) {
    // Cleared whichever free cell was left; if the piece cell still lies over another one, the
    // next OnOverlapStay records that.
    matchBlock = nullptr;
  }
}

void UIBlock::OnPress() {
  LogInfo("UIBlock OnPress " + gameObject().name() +
          " type = " + std::to_string(static_cast<int>(mType)) + ", id = " + std::to_string(id));
  if (mType == Define::BlockType::container) return;
  // uiBlockContainer is null on a board cell that holds no piece, so there is nothing to pick up.
  if (!PlayInputDown(context()) || !uiBlockContainer) return;
  UIBlockContainer& piece = *uiBlockContainer;
  piece.SetWhiteBg(true);
  // The places the piece held are freed before it moves, otherwise the overlap handlers would
  // ignore them and it could not go back there.
  for (UIBlock* b : piece.uiBlocksMatch) b->mState = Define::BlockState::unFilled;
  piece.canMove = true;
  piece.gameObject().SetActive(true);
  if (Speaker* speaker = Speaker::Instance()) speaker->PlayBlockUp();
}

// Each pointer to an object or component needs its line here, so a new member of that kind must be
// added. mSprit is an image, not part of the hierarchy, and is left out.
void UIBlock::RemapReferences(const ReferenceMap& map) {
  map.Fix(mAniFall);
  map.Fix(mAniRotate);
  map.Fix(uiBlockBgBelow);
  map.Fix(uiBlockBgCenter);
  map.Fix(matchBlock);
  map.Fix(uiBlockContainer);
  map.Fix(mCloneBg);
  map.Fix(mImage);
  map.Fix(mCollider);
}

}  // namespace hexfit
