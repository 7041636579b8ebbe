/*
 * Builds a puzzle piece from level cells, lets the player drag or turn it, and works out where the
 * pieces lie in the tray. Creat makes the cells; OnPress then arms canMove or canRotate, and
 * LateUpdate follows the pointer each frame until the release, which either turns the piece or
 * drops it. While it is dragged, CheckMatch keeps uiBlocksMatch and isMatch up to date, and
 * MatchOrGoback relies on them to fill the target blocks or send the piece back. LayOutTray stands
 * apart from this: it works on piece sizes alone and returns positions, an order and starting
 * rotations.
 */
#include "puzzle/ui_block_container.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/speaker.h"
#include "platform/engine/context.h"
#include "platform/engine/hit_area.h"
#include "platform/engine/instantiate.h"
#include "platform/services/log.h"
#include "puzzle/cell_name.h"
#include "puzzle/ui_block.h"
#include "puzzle/ui_game.h"
#include "shell/ui_control.h"

namespace hexfit {
namespace {

bool RotateMode() {
  UIControl* control = gUIControl();
  return control && control->gameMode == Define::GameMode::rotate;
}

bool Slate() {
  UIControl* control = gUIControl();
  return control && control->deviceType == Define::DeviceType::slate;
}

// The pointer as the piece follows it: the first touch, or the mouse on a slate.
Vec2 PointerPosition(const Input& in) {
  if (!Slate() && in.touchCount() > 0) return in.GetTouch(0).position;
  return in.mousePosition();
}

// Degrees kept within [0, 360), so a piece turned round and round stays exact.
float Wrap(float degrees) {
  // fmod keeps the sign of its first argument, so -60 stays -60 here and becomes 300 on the next
  // line.
  float r = std::fmod(degrees, 360.0f);
  return r < 0 ? r + 360.0f : r;
}

}  // namespace

// Columns stand 39 apart and even ones sit 23 lower: column 1 has x 29, column 2 has 68 and column
// 3 has 107, before the shift by the piece's size. Column 0 works out at -10, and beginWithZero
// moves it to 30, about where column 1 starts in a piece without a column 0.
Vec2 UIBlockContainer::CellPosition(int column, int row, bool beginWithZero, int offY, int width,
                                    int height) {
  int x = column % 2 == 0 ? (column / 2 - 1) * 78 + 68 : ((column + 1) / 2 - 1) * 78 + 29;
  int y = column % 2 == 0 ? offY - 53 : offY - 30;
  return {static_cast<float>(x) + (beginWithZero ? 40.0f : 0.0f) - 0.55f * width,
          static_cast<float>(y) - 45.5f * (row - 1) + 0.52f * height};
}

// The list has to be ordered by column, because the width is taken from its first and last block
// only; rows are searched in full. The returned piece can neither move nor turn until OnPress arms
// it.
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

  int c0 = blockList.front()->columnIndex;
  int c1 = blockList.back()->columnIndex;
  int rmin = blockList.front()->rowIndex, rmax = rmin;
  for (UIBlock* b : blockList) {
    rmin = std::min(rmin, b->rowIndex);
    rmax = std::max(rmax, b->rowIndex);
  }
  int columns = c1 - c0 + 1;
  int rows = rmax - rmin + 1;
  piece->containerBlockColumnNum = columns;
  piece->containerBlockRowNum = rows;
  bool topOdd = false, bottomEven = false;
  for (UIBlock* b : blockList) {
    // Odd columns sit higher than even ones, so the outline depends on which kind reaches the top
    // row and which the bottom row.
    if (b->rowIndex == rmin && b->columnIndex % 2 == 1) topOdd = true;
    if (b->rowIndex == rmax && b->columnIndex % 2 == 0) bottomEven = true;
  }
  int offY = topOdd ? 0 : 25;
  int hAdj = topOdd && bottomEven ? 30 : (!topOdd && !bottomEven ? -30 : 0);
  // Columns overlap by 10: three of them are 150 - 20 = 130 wide.
  piece->containerWidth = 50 * columns - 10 * (columns - 1);
  piece->containerHeight = 50 * rows + hAdj;
  Vec2 size{static_cast<float>(piece->containerWidth), static_cast<float>(piece->containerHeight)};
  made->SetSize(size);
  if (piece->mHitArea) {
    piece->mHitArea->size = size;
    piece->mHitArea->offset = {0, 0};
  }

  piece->colBeginWithZero = c0 % 2 == 0;
  // Subtracts an even number so that each column stays odd or even, which CellPosition depends on:
  // columns 4 to 6 become 0 to 2, and columns 3 to 5 become 1 to 3.
  int base = c0 - c0 % 2;
  int first = c0 % 2;
  // Fills the whole rectangle of columns and rows with cells. The loop after it looks up by name
  // the ones the piece really uses, and the remainder stay in uiBlocksBoardList and are hidden.
  for (int L = first; L < first + columns; ++L) {
    for (int i = 1; i <= rows; ++i) {
      UIBlock* cell = UIBlock::Create(*made, CellName(L, i), kCellScale);
      if (!cell) continue;
      cell->mType = Define::BlockType::container;
      cell->id = 100;
      cell->columnIndex = L;
      cell->rowIndex = i;
      cell->mTip = false;
      piece->uiBlocksBoardList.push_back(cell);
      cell->gameObject().SetAsFirstSibling();
      Vec2 p = CellPosition(L, i, piece->colBeginWithZero, offY, piece->containerWidth,
                            piece->containerHeight);
      cell->gameObject().SetLocalPosition({p.x, p.y, 0});
    }
  }
  int pieceId = blockList.front()->id;
  for (UIBlock* b : blockList) {
    int L = b->columnIndex - base;
    int i = b->rowIndex - rmin + 1;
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

// In rotate mode a press only arms the turn, and LateUpdate decides between a turn and a drag. In
// other modes the piece is ready to move at once.
void UIBlockContainer::OnPress() {
  if (Speaker* speaker = Speaker::Instance()) speaker->PlayBlockUp();
  if (!PlayInputDown(context())) return;
  SetWhiteBg(true);
  if (RotateMode()) {
    canRotate = true;
  } else {
    canMove = true;
  }
}

// Runs for a piece whether or not it was pressed, so the calls below depend on canMove and
// canRotate to leave the other pieces alone.
void UIBlockContainer::LateUpdate() {
  Input& in = context().input();
  bool down = PlayInputDown(context());
  if (RotateMode() && down && !canMove && canRotate) {
    Vec2 at = PointerPosition(in);
    // {0, 0} stands for "no start point yet"; the release below puts it back.
    if (beginDragPosition == Vec2{0, 0}) beginDragPosition = at;
    endDragPosition = at;
    // Moving far enough along either axis makes the press a drag. Below that distance canMove
    // stays false, and the release turns the piece instead.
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
  if (!canMove) {
    // Does nothing for a piece that was not pressed, since its canRotate is false.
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
  for (UIBlock* cell : uiBlocksList) cell->EnlargeCollider();
  CheckMatch();
}

// First undoes the preview of the previous call, then collects the blocks the cells now point at
// through matchBlock. The piece fits only if there are as many different targets as cells: four
// cells with two on the same block give three targets and no match.
void UIBlockContainer::CheckMatch() {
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
    if (m && std::find(uiBlocksMatch.begin(), uiBlocksMatch.end(), m) == uiBlocksMatch.end()) {
      uiBlocksMatch.push_back(m);
    }
  }
  if (!uiBlocksList.empty() && uiBlocksMatch.size() == uiBlocksList.size()) {
    isMatch = true;
    const Sprite* look = uiBlocksList.front()->mSprit;
    for (UIBlock* b : uiBlocksMatch) {
      b->ShowMatchShadowImg(look);
      // A preview does not fill the block; that happens in MatchOrGoback when the piece is
      // dropped.
      b->mState = Define::BlockState::unFilled;
    }
  }
}

// Uses the result of the last CheckMatch and does not test the fit again. On success the piece is
// hidden, not destroyed, and keeps uiBlocksMatch, so another CheckMatch on it would free those
// blocks.
void UIBlockContainer::MatchOrGoback() {
  SetWhiteBg(false);
  Speaker* speaker = Speaker::Instance();
  if (isMatch) {
    if (speaker) speaker->PlayBlockDown();
    if (auto* game = gameObject().GetComponentInParent<UIGame>()) game->StopShakeTip();
    const Sprite* look = uiBlocksList.empty() ? nullptr : uiBlocksList.front()->mSprit;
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
    // Without a match CheckMatch has not changed the look of these blocks, so forgetting them is
    // enough.
    uiBlocksMatch.clear();
  }
  for (UIBlock* cell : uiBlocksList) {
    // Clears the old target so that it cannot count towards a match in the next drag.
    cell->matchBlock = nullptr;
    cell->ShrinkCollider();
  }
}

void UIBlockContainer::GoBackOriginalPosition() {
  gameObject().SetLocalScale(1.0f);
  gameObject().SetPosition(originalPosition);
}

void UIBlockContainer::Rotate60() {
  if (!canRotate) return;
  gameObject().SetLocalRotation(Wrap(gameObject().localRotation() + 60));
  if (mCloneBg) mCloneBg->SetLocalRotation(Wrap(mCloneBg->localRotation() + 60));
  // One press allows one turn; the next needs another OnPress.
  canRotate = false;
  for (UIBlock* cell : uiBlocksList) cell->RotateBack(60);
}

// Turns by a chosen angle without asking canRotate, and leaves mCloneBg as it is, unlike Rotate60.
void UIBlockContainer::RotatePro(float rotation) {
  gameObject().SetLocalRotation(Wrap(gameObject().localRotation() + rotation));
  for (UIBlock* cell : uiBlocksList) cell->RotateBack(rotation);
}

void UIBlockContainer::RotateBack() {
  gameObject().SetLocalRotation(0);
}

void UIBlockContainer::RemapReferences(const ReferenceMap& map) {
  for (UIBlock*& c : uiBlocksBoardList) map.Fix(c);
  for (UIBlock*& c : uiBlocksList) map.Fix(c);
  for (UIBlock*& c : uiBlocksMatch) map.Fix(c);
  map.Fix(mCloneBg);
  map.Fix(mHitArea);
}

// --- the tray

namespace {

// Adds the widths of the first `count` pieces in `which`, which is the space taken up before the
// piece at that position.
int SumWidths(const std::vector<TrayPieceSize>& p, const std::vector<int>& which, size_t count) {
  int sum = 0;
  for (size_t k = 0; k < count && k < which.size(); ++k) sum += p[which[k]].width;
  return sum;
}

// Random distinct pieces until `count` are drawn, skipping those in `exclude`.
std::vector<int> DrawDistinct(int pieceCount, int count, const std::vector<int>& exclude,
                              const DrawInt& drawInt) {
  std::vector<int> drawn;
  int available = pieceCount - static_cast<int>(exclude.size());
  // Limits the count to the pieces that are left, or the loop would never end: with 5 pieces and 2
  // excluded, a request for 4 gives 3. `exclude` must hold no index twice.
  count = std::min(count, std::max(0, available));
  while (static_cast<int>(drawn.size()) < count) {
    int k = drawInt(0, pieceCount - 1);
    if (std::find(exclude.begin(), exclude.end(), k) != exclude.end()) continue;
    if (std::find(drawn.begin(), drawn.end(), k) != drawn.end()) continue;
    drawn.push_back(k);
  }
  return drawn;
}

}  // namespace

// Slots are indexed like `p`, while `order` lists the piece indices row by row. Positions run
// right and downwards from the tray's top left, so y is negative. The candidates gathered on the
// way are pieces with room to turn by any step of 60 degrees.
TrayLayout LayOutTray(const std::vector<TrayPieceSize>& p, bool rotateMode,
                      const DrawInt& drawInt) {
  TrayLayout out;
  int n = static_cast<int>(p.size());
  out.slots.resize(p.size());
  if (n == 0) return out;
  auto oneRowY = [](const TrayPieceSize& s) {
    return -static_cast<float>((kTrayHeight - s.height) / 2) - 0.55f * s.height;
  };
  int total = 0;
  for (const TrayPieceSize& s : p) total += s.width;

  std::vector<int> candidates;
  int turnMax = 5;
  if (total <= kTrayWidth) {
    // A one-piece level is outside what the level data promises; it simply gets no gap.
    int gap = n > 1 ? (kTrayWidth - total) / (n - 1) : 0;
    int before = 0;
    for (int k = 0; k < n; ++k) {
      out.slots[k].position = {before + k * gap + 0.55f * p[k].width, oneRowY(p[k])};
      before += p[k].width;
      out.order.push_back(k);
    }
    // The pieces at both ends are left out. The others qualify if their height, which may become
    // their width after a turn, fits into their width plus one gap.
    for (int k = 1; k <= n - 2; ++k) {
      if (p[k].width <= 300 && p[k].height <= p[k].width + gap) candidates.push_back(k);
    }
  } else {
    out.twoRows = true;
    turnMax = 6;
    std::vector<int> top, bottom, rest;
    auto used = [&](int k) {
      return std::find(top.begin(), top.end(), k) != top.end() ||
             std::find(bottom.begin(), bottom.end(), k) != bottom.end();
    };
    for (int k = 0; k < n; ++k) {
      if (used(k)) continue;
      int best = -1;
      for (int q = 0; q < n; ++q) {
        if (q == k || used(q)) continue;
        // The partner must fit underneath and be no wider, so the upper piece alone sets the width
        // of the pair. Among those the closest in width wins: for a piece 130 wide, 90 is
        // preferred to 50.
        if (p[k].height + p[q].height > kTrayHeight || p[q].width > p[k].width) continue;
        if (best < 0 || p[k].width - p[q].width < p[k].width - p[best].width) best = q;
      }
      if (best >= 0) {
        top.push_back(k);
        bottom.push_back(best);
      }
    }
    // Needs its own pass, because a piece that found no partner may still have become the lower
    // half of a later pair.
    for (int k = 0; k < n; ++k) {
      if (!used(k)) rest.push_back(k);
    }
    int restWidth = SumWidths(p, rest, rest.size());
    int topWidth = SumWidths(p, top, top.size());
    int t = topWidth + restWidth;
    // There is a gap at both ends as well, so two pairs and one single piece share the free width
    // among four gaps.
    int slots = static_cast<int>(top.size() + rest.size()) + 1;
    int a = t <= kTrayWidth ? (kTrayWidth - t) / slots : 0;
    int d = 0;
    for (size_t k = 0; k < top.size(); ++k) {
      const TrayPieceSize& up = p[top[k]];
      const TrayPieceSize& low = p[bottom[k]];
      float x = static_cast<float>(a * static_cast<int>(k + 1) + SumWidths(p, top, k));
      out.slots[top[k]].position = {x + 0.55f * up.width, -0.55f * up.height};
      // The space between the two rows: heights of 130 and 100 leave 50, and taller pairs leave
      // none.
      d = std::max(0, 280 - up.height - low.height);
      out.slots[bottom[k]].position = {x + 0.55f * low.width,
                                       -static_cast<float>(d + up.height) - 0.55f * low.height};
    }
    for (size_t g = 0; g < rest.size(); ++g) {
      const TrayPieceSize& s = p[rest[g]];
      float x = static_cast<float>(a * static_cast<int>(top.size() + g + 1) + topWidth +
                                   SumWidths(p, rest, g)) +
                0.55f * s.width;
      out.slots[rest[g]].position = {x, oneRowY(s)};
    }
    out.order = top;
    out.order.insert(out.order.end(), bottom.begin(), bottom.end());
    out.order.insert(out.order.end(), rest.begin(), rest.end());

    if (rest.size() >= 2) {
      for (size_t g = 0; g + 1 < rest.size(); ++g) {
        const TrayPieceSize& s = p[rest[g]];
        if (s.width <= 300 && s.height <= s.width + a) candidates.push_back(rest[g]);
      }
    }
    if (top.size() >= 2) {
      // Skips the first pair, and also the last one when no single piece follows it. With three
      // pairs only the middle one is considered if `rest` is empty, otherwise the second and
      // third.
      int last = rest.empty() ? static_cast<int>(top.size()) - 2 : static_cast<int>(top.size()) - 1;
      auto fits = [&](const TrayPieceSize& s) {
        return s.width <= s.height + d && s.height <= s.width + a;
      };
      for (int k = 1; k <= last; ++k) {
        if (fits(p[top[k]])) {
          // At most one piece of a pair is chosen, since they share the same column.
          candidates.push_back(top[k]);
        } else if (fits(p[bottom[k]])) {
          candidates.push_back(bottom[k]);
        }
      }
    }
  }

  if (!rotateMode) return out;
  // Half the pieces, rounded down, start out turned; a single piece stays as it is.
  int half = n / 2;
  int count = static_cast<int>(candidates.size());
  auto randomTurn = [&] { return 60.0f * static_cast<float>(drawInt(1, turnMax)); };
  if (count == 0) {
    for (int k : DrawDistinct(n, half, {}, drawInt)) out.slots[k].rotation = 180;
  } else if (count >= half) {
    for (int k = 0; k < half; ++k) out.slots[candidates[k]].rotation = randomTurn();
  } else {
    // Too few candidates, so others make up the number with a half turn, which keeps width and
    // height and needs no extra room. With 7 pieces and 1 candidate, 2 more are drawn.
    std::vector<int> drawn = DrawDistinct(n, half - count, candidates, drawInt);
    for (int k : candidates) out.slots[k].rotation = randomTurn();
    for (int k : drawn) out.slots[k].rotation = 180;
  }
  return out;
}

}  // namespace hexfit
