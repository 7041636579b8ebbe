/*
 * Builds a piece from its board cells and then runs it from press to release. OnPress only sets
 * flags; LateUpdate, run on each piece, turns those flags and the pointer into either a drag or a
 * tap. While dragging, ClickScaleAndMove places the piece and has CheckMatch rebuild the set of
 * board cells under it, and MatchOrGoback acts on that result at release. The board cells' mState,
 * changed here, is what the play screen polls for a win. LayOutTray at the end converts the rules'
 * tray layout into slots.
 */
#include "screens/puzzle/ui_block_container.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/speaker.h"
#include "model/levels/cell_name.h"
#include "model/progression/play_state.h"
#include "platform/engine/context.h"
#include "platform/engine/hit_area.h"
#include "platform/engine/instantiate.h"
#include "platform/services/log.h"
#include "rules/piece_box.h"
#include "screens/puzzle/ui_block.h"
#include "screens/puzzle/ui_game.h"
#include "uikit/navigator.h"

namespace hexfit {
namespace {

bool RotateMode() {
  PlayState* play = PlayState::Current();
  return play && play->gameMode == Define::GameMode::rotate;
}

// With no navigator this answers false, so touch input is assumed.
bool Slate() {
  Navigator* nav = Navigator::Current();
  return nav && nav->DeviceType() == Define::DeviceType::slate;
}

// The pointer as the piece follows it: the first touch, or the mouse on a slate.
Vec2 PointerPosition(const Input& in) {
  if (!Slate() && in.touchCount() > 0) return in.GetTouch(0).position;
  return in.mousePosition();
}

// Degrees kept within [0, 360), so a piece turned round and round stays exact.
float Wrap(float degrees) {
  // fmod keeps the sign of its input, hence the correction: 300 + 60 gives 0, and -60 gives 300.
  float r = std::fmod(degrees, 360.0f);
  return r < 0 ? r + 360.0f : r;
}

}  // namespace

Vec2 UIBlockContainer::CellPosition(int column, int row, bool beginWithZero, int offY, int width,
                                    int height) {
  const rules::Point p = rules::PieceCellPosition(column, row, beginWithZero, offY, width, height);
  return {p.x, p.y};
}

UIBlockContainer* UIBlockContainer::Creat(GameObject& parent,
                                          const std::vector<UIBlock*>& blockList) {
  if (blockList.empty()) {
    LogError("UIBlockContainer Creat: a piece needs at least one cell");
    return nullptr;
  }
  auto* piece = InstantiateAs<UIBlockContainer>(
      parent, kTemplate, "UIBlockContainer Creat: the template has no UIBlockContainer");
  if (!piece) return nullptr;
  GameObject* made = &piece->gameObject();
  made->SetLocalScale(1.0f);
  made->SetLocalPosition({0, 0, 0});

  // Only the cells' places decide the box, so board columns and rows have to be translated to
  // local ones before any cell is looked up below.
  std::vector<rules::Place> places;
  for (UIBlock* b : blockList) places.push_back({b->columnIndex, b->rowIndex});
  const rules::PieceBox box = rules::MeasurePiece(places);
  piece->containerBlockColumnNum = box.columns;
  piece->containerBlockRowNum = box.rows;
  piece->containerWidth = box.width;
  piece->containerHeight = box.height;
  Vec2 size{static_cast<float>(piece->containerWidth), static_cast<float>(piece->containerHeight)};
  made->SetSize(size);
  if (piece->mHitArea) {
    piece->mHitArea->size = size;
    piece->mHitArea->offset = {0, 0};
  }

  piece->colBeginWithZero = box.colBeginWithZero;
  const int first = box.FirstLocalColumn();
  // The whole columns × rows rectangle is created first and the shape picked out of it afterwards.
  // A region of 4 cells in a 2 × 3 box makes 6 cells, of which 4 move to uiBlocksList and 2 stay
  // behind as filler.
  for (int L = first; L < first + box.columns; ++L) {
    for (int i = 1; i <= box.rows; ++i) {
      UIBlock* cell = UIBlock::Create(*made, CellName(L, i), kCellScale);
      if (!cell) continue;
      cell->mType = Define::BlockType::container;
      cell->id = 100;
      cell->columnIndex = L;
      cell->rowIndex = i;
      cell->mTip = false;
      piece->uiBlocksBoardList.push_back(cell);
      cell->gameObject().SetAsFirstSibling();
      Vec2 p = CellPosition(L, i, piece->colBeginWithZero, box.offY, piece->containerWidth,
                            piece->containerHeight);
      cell->gameObject().SetLocalPosition({p.x, p.y, 0});
    }
  }
  // The first cell speaks for the region, so the caller must pass cells that share one id, as the
  // play screen's grouping does.
  int pieceId = blockList.front()->id;
  for (UIBlock* b : blockList) {
    int L = box.LocalColumn(b->columnIndex);
    int i = box.LocalRow(b->rowIndex);
    // The name given at creation is the only link back to the cell, so both places must build it
    // with CellName from the same local column and row.
    GameObject* o = made->Find(CellName(L, i));
    UIBlock* cell = o ? o->GetComponent<UIBlock>() : nullptr;
    if (!cell) continue;
    cell->SetBlockState(Define::BlockType::container, pieceId, L, i);
    piece->uiBlocksList.push_back(cell);
    cell->ShowColorImg(true, 1);
  }
  std::erase_if(piece->uiBlocksBoardList, [&](UIBlock* c) {
    return std::find(piece->uiBlocksList.begin(), piece->uiBlocksList.end(), c) !=
           piece->uiBlocksList.end();
  });
  // Filler is hidden, not destroyed. The play screen darkens only active cells when it copies a
  // piece for its silhouette, so this also keeps the silhouette to the true shape.
  for (UIBlock* c : piece->uiBlocksBoardList) c->gameObject().SetActive(false);

  piece->id = pieceId;
  piece->canMove = false;
  piece->canRotate = false;
  for (UIBlock* c : piece->uiBlocksList) {
    c->uiBlockContainer = piece;
    c->ShrinkCollider();
  }
  return piece;
}

void UIBlockContainer::SetWhiteBg(bool ison) {
  for (UIBlock* cell : uiBlocksList) {
    if (ison) {
      cell->CloneBorderBg();
      if (cell->mCloneBg) cell->mCloneBg->SetActive(true);
    } else if (cell->mCloneBg) {
      cell->mCloneBg->SetActive(false);
    }
  }
}

void UIBlockContainer::OnPress() {
  if (Speaker* speaker = Speaker::Instance()) speaker->PlayBlockUp();
  if (!PlayInputDown(context())) return;
  SetWhiteBg(true);
  // In the rotate mode a press may still be a tap, so dragging waits until LateUpdate has seen
  // enough movement.
  if (RotateMode()) {
    canRotate = true;
  } else {
    canMove = true;
  }
}

void UIBlockContainer::LateUpdate() {
  Input& in = context().input();
  bool down = PlayInputDown(context());
  if (RotateMode() && down && !canMove && canRotate) {
    Vec2 at = PointerPosition(in);
    // Zero stands for "no start recorded yet"; the release below resets it so the next press
    // measures from its own start.
    if (beginDragPosition == Vec2{0, 0}) beginDragPosition = at;
    endDragPosition = at;
    // Either axis alone must reach the distance: a move of (85, 0) starts a drag, while (60, 60)
    // still counts as a tap.
    if (std::fabs(endDragPosition.x - beginDragPosition.x) >= kDragStartDistance ||
        std::fabs(endDragPosition.y - beginDragPosition.y) >= kDragStartDistance) {
      canMove = true;
    }
  }
  if (down) {
    Vec2 at = PointerPosition(in);
    ClickScaleAndMove({at.x, at.y, 0});
  }
  bool released = Slate() ? in.GetMouseButtonUp(0)
                          : in.touchCount() > 0 && in.GetTouch(0).phase == TouchPhase::Ended;
  if (!released) return;
  beginDragPosition = {0, 0};
  endDragPosition = {0, 0};
  SetWhiteBg(false);
  // A release reaches pieces that were not pressed as well. Their canMove is false, so they land
  // in Rotate60, which does nothing without canRotate.
  if (!canMove) {
    Rotate60();
  } else {
    MatchOrGoback();
    canMove = false;
    canRotate = false;
  }
}

void UIBlockContainer::ClickScaleAndMove(Vec3 clickposition) {
  if (!canMove) return;
  GameObject& self = gameObject();
  self.SetLocalScale(kDragScale);
  // Only when needed: a change of order makes the runtime rebuild its draw lists.
  if (GameObject* parent = self.parent();
      parent && self.GetSiblingIndex() != static_cast<int>(parent->childCount()) - 1) {
    self.SetAsLastSibling();
  }
  Vec3 world = context().mainCamera().ScreenToWorldPoint(clickposition);
  self.SetPosition({world.x, world.y + kHoverHeight, 90});
  // Colliders are enlarged for the drag and shrunk again in MatchOrGoback.
  for (UIBlock* cell : uiBlocksList) cell->EnlargeCollider();
  CheckMatch();
}

void UIBlockContainer::CheckMatch() {
  // Undoes the previous result before computing the new one. The list survives a successful drop,
  // so the first move after picking a placed piece up again also frees the board cells it had
  // filled.
  for (UIBlock* b : uiBlocksMatch) {
    b->ShowBlackImg();
    b->ShrinkCollider();
    b->uiBlockContainer = nullptr;
    b->matchBlock = nullptr;
    b->mState = Define::BlockState::unFilled;
  }
  uiBlocksMatch.clear();
  isMatch = false;
  for (UIBlock* cell : uiBlocksList) {
    UIBlock* m = cell->matchBlock;
    // A board cell counts once even if two piece cells point to it. A piece of 4 with two cells on
    // the same target yields 3 entries, which fails the size test below.
    if (m && std::find(uiBlocksMatch.begin(), uiBlocksMatch.end(), m) == uiBlocksMatch.end()) {
      uiBlocksMatch.push_back(m);
    }
  }
  if (!uiBlocksList.empty() && uiBlocksMatch.size() == uiBlocksList.size()) {
    isMatch = true;
    const Sprite* look = uiBlocksList.front()->mSprit;
    for (UIBlock* b : uiBlocksMatch) {
      b->ShowMatchShadowImg(look);
      // A shadow is only a preview: the cells stay unFilled so that CheckWin cannot report a win
      // before the piece is dropped.
      b->mState = Define::BlockState::unFilled;
    }
  }
}

void UIBlockContainer::MatchOrGoback() {
  SetWhiteBg(false);
  Speaker* speaker = Speaker::Instance();
  if (isMatch) {
    if (speaker) speaker->PlayBlockDown();
    if (auto* game = gameObject().GetComponentInParent<UIGame>()) game->StopShakeTip();
    const Sprite* look = uiBlocksList.empty() ? nullptr : uiBlocksList.front()->mSprit;
    // uiBlocksMatch must be kept after a match, since the next CheckMatch needs it to free these
    // cells and the win code uses it to cut their links to the piece.
    for (UIBlock* b : uiBlocksMatch) {
      b->ShowMatchImg(look);
      b->EnlargeCollider();
      b->uiBlockContainer = this;
      b->mState = Define::BlockState::isFilled;
    }
    gameObject().SetActive(false);
  } else {
    if (speaker) speaker->PlayBlockWrong();
    GoBackOriginalPosition();
    uiBlocksMatch.clear();
  }
  for (UIBlock* cell : uiBlocksList) {
    // Old targets are forgotten here, otherwise the first CheckMatch of the next drag could match
    // cells from this one.
    cell->matchBlock = nullptr;
    cell->ShrinkCollider();
  }
}

// originalPosition is a world position, recorded by the play screen once the tray is laid out.
// Rotation is left alone, so a turned piece returns still turned.
void UIBlockContainer::GoBackOriginalPosition() {
  gameObject().SetLocalScale(1.0f);
  gameObject().SetPosition(originalPosition);
}

void UIBlockContainer::Rotate60() {
  if (!canRotate) return;
  gameObject().SetLocalRotation(Wrap(gameObject().localRotation() + 60));
  if (mCloneBg) mCloneBg->SetLocalRotation(Wrap(mCloneBg->localRotation() + 60));
  // One press gives one turn; OnPress has to set the flag again.
  canRotate = false;
  for (UIBlock* cell : uiBlocksList) cell->RotateBack(60);
}

// Leaves mCloneBg out because the play screen applies these turns before copying the silhouette
// from the piece.
void UIBlockContainer::RotatePro(float rotation) {
  gameObject().SetLocalRotation(Wrap(gameObject().localRotation() + rotation));
  for (UIBlock* cell : uiBlocksList) cell->RotateBack(rotation);
}

void UIBlockContainer::RotateBack() {
  gameObject().SetLocalRotation(0);
}

// Each pointer member of the class has to pass through the map, so a new one must be added here
// too.
void UIBlockContainer::RemapReferences(const ReferenceMap& map) {
  for (UIBlock*& c : uiBlocksBoardList) map.Fix(c);
  for (UIBlock*& c : uiBlocksList) map.Fix(c);
  for (UIBlock*& c : uiBlocksMatch) map.Fix(c);
  map.Fix(mCloneBg);
  map.Fix(mHitArea);
}

// --- the tray

TrayLayout LayOutTray(const std::vector<TrayPieceSize>& p, bool rotateMode,
                      const DrawInt& drawInt) {
  const rules::TrayLayout layout = rules::LayOutTray(p);
  TrayLayout out;
  out.twoRows = layout.twoRows;
  out.slots.resize(p.size());
  // The rects come in tray order but carry the original piece index. Rects for pieces 2, 0, 1 give
  // order {2, 0, 1}, while slots stays indexed by piece.
  for (const rules::TrayRect& r : layout.rects) {
    out.slots[r.piece].position = {r.CentreX(), r.CentreY()};
    out.order.push_back(r.piece);
  }
  // Returning here means drawInt is not called outside the rotate mode, and the rotations keep
  // their default of 0.
  if (!rotateMode) return out;
  const std::vector<int> turns = rules::ScrambleTurns(layout, drawInt);
  for (size_t k = 0; k < turns.size(); ++k) out.slots[k].rotation = static_cast<float>(turns[k]);
  return out;
}

}  // namespace hexfit
