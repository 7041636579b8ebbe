/*
 * Turns a level's grid of numbers into the visible board. Awake gathers the layout's cells by name
 * into blockColumnList, and CreatBlockBoard checks a level against that list before it changes any
 * cell. A level that fits is written cell by cell and announced through onBoardShown; one that
 * does not leaves the board hidden.
 */
#include "screens/puzzle/ui_block_board_control.h"

#include <string>

#include "model/levels/cell_name.h"
#include "platform/engine/game_object.h"
#include "platform/services/log.h"
#include "screens/puzzle/ui_block.h"

namespace hexfit {
namespace {

void ShowChildren(GameObject* group, bool show) {
  if (!group) return;
  for (size_t i = 0; i < group->childCount(); ++i) group->GetChild(i).SetActive(show);
}

// The largest piece number a level may use: one colour per number.
constexpr int kMaxPieceId = 12;

}  // namespace

void UIBlockBoardControl::Awake() {
  CollectCells();
}

void UIBlockBoardControl::CollectCells() {
  // Starting from empty columns keeps a second collection from listing cells twice. Without a
  // blockGroup they stay empty, and a level with any cells is then refused.
  blockColumnList.assign(kColumns, {});
  if (!blockGroup) return;
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) {
      GameObject* o = blockGroup->Find(CellName(c, r));
      if (auto* cell = o ? o->GetComponent<UIBlock>() : nullptr) {
        // Column 3, row 2 lands in blockColumnList[2] at index 1, provided row 1 exists. A missing
        // row leaves no gap, so later cells move up.
        blockColumnList[c - 1].push_back(cell);
      }
    }
  }
}

void UIBlockBoardControl::HideAll() {
  ShowChildren(blockGroup, false);
  ShowChildren(blockGroupBgBelow, false);
  ShowChildren(blockGroupBgCenter, false);
}

const std::vector<std::vector<UIBlock*>>* UIBlockBoardControl::CreatBlockBoard(
    const LevelGrid& blocklist, bool showcolor) {
  // Built before the layout bound the groups (no build scope): look again now.
  bool none = true;
  for (auto& column : blockColumnList) none = none && column.empty();
  if (none) CollectCells();

  // The first fault found is kept and ends the search. Passing these checks is what keeps the
  // indexing in the fill loop within range.
  std::string fault;
  if (blocklist.size() > blockColumnList.size()) {
    fault = std::to_string(blocklist.size()) + " columns, the board has " +
            std::to_string(blockColumnList.size());
  }
  for (size_t c = 0; fault.empty() && c < blocklist.size(); ++c) {
    if (blocklist[c].size() > blockColumnList[c].size()) {
      fault = "column " + std::to_string(c + 1) + " has " + std::to_string(blocklist[c].size()) +
              " cells, the board " + std::to_string(blockColumnList[c].size());
    }
    for (int v : blocklist[c]) {
      // Only the upper end is checked: 13 is refused, while -1 passes and becomes a hidden place.
      if (v > kMaxPieceId && fault.empty()) {
        fault = "piece number " + std::to_string(v) + " in column " + std::to_string(c + 1);
      }
    }
  }
  if (!fault.empty()) {
    LogError("UIBlockBoardControl CreatBlockBoard: the level does not fit the board (" + fault +
             ")");
    HideAll();
    return nullptr;
  }

  // Everything is switched on first because SetBlockState only hides; a place that was empty in
  // the last level would otherwise stay hidden.
  ShowChildren(blockGroup, true);
  ShowChildren(blockGroupBgBelow, true);
  ShowChildren(blockGroupBgCenter, true);
  // The previous level's pieces are gone: no cell may keep pointing at one, including places
  // this level's line does not reach.
  for (auto& column : blockColumnList) {
    for (UIBlock* cell : column) {
      cell->uiBlockContainer = nullptr;
      cell->matchBlock = nullptr;
    }
  }
  for (size_t c = 0; c < blocklist.size(); ++c) {
    for (size_t r = 0; r < blocklist[c].size(); ++r) {
      UIBlock* cell = blockColumnList[c][r];
      std::string name = CellName(static_cast<int>(c) + 1, static_cast<int>(r) + 1);
      // Both backgrounds must be bound before SetBlockState, which hides them along with the cell
      // when the number is negative.
      cell->uiBlockBgBelow = blockGroupBgBelow ? blockGroupBgBelow->Find(name) : nullptr;
      cell->uiBlockBgCenter = blockGroupBgCenter ? blockGroupBgCenter->Find(name) : nullptr;
      cell->SetBlockState(Define::BlockType::board, blocklist[c][r], static_cast<int>(c) + 1,
                          static_cast<int>(r) + 1);
      cell->SetColliderRadius(UIBlock::kBoardRestRadius);
      if (showcolor) {
        // With showcolor the board appears solved and its cells count as filled; otherwise
        // numbered places are free outlines and 0 shows the lock.
        cell->ShowColorImg(true, 1);
      } else {
        cell->ShowBlackImg();
      }
    }
  }
  // Called last, when every cell of the level has its state and picture; a refused level never
  // gets here.
  if (onBoardShown) onBoardShown();
  // Points at the member itself, not a copy, so a later CollectCells changes what the caller sees.
  return &blockColumnList;
}

void UIBlockBoardControl::RemapReferences(const ReferenceMap& map) {
  map.Fix(blockGroup);
  map.Fix(blockGroupBgBelow);
  map.Fix(blockGroupBgCenter);
  for (auto& column : blockColumnList) {
    // Taken by reference so that the entry in the list is corrected, not a local copy of the
    // pointer.
    for (UIBlock*& cell : column) map.Fix(cell);
  }
}

}  // namespace hexfit
