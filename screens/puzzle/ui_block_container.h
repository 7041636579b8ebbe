// A piece: one group of hexagonal cells, built from the board cells that carry its number, so
// its shape is the shape of its place in the solution. It rests in the tray, follows the finger
// 150 units above it while dragged (at 1.8 times its size, where its lattice is the board's),
// shows its shadow on the board where every cell lies over a free board cell, snaps in there
// on release or flies back, and in the rotate mode turns by 60 degrees when tapped.
//
// The tray layout of all pieces of a level (one or two rows, and the rotate-mode scrambling)
// is at the end, used by the play screen.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "rules/tray_layout.h"

namespace hexfit {

class RectHitArea;
class UIBlock;

class UIBlockContainer : public Behaviour {
  HEXFIT_COMPONENT(UIBlockContainer)
 public:
  static constexpr const char* kTemplate = "Prefabs/UIBlockContainer";
  static constexpr float kCellScale = 0.5f;
  static constexpr float kDragScale = 1.8f;
  // How far above the finger a dragged piece hovers, in world units.
  static constexpr float kHoverHeight = 1.5f;
  // Screen units a rotate-mode press must move before it becomes a drag.
  static constexpr float kDragStartDistance = 85;

  int containerWidth = 0;
  int containerHeight = 0;
  int containerBlockColumnNum = 0;
  int containerBlockRowNum = 0;
  std::vector<UIBlock*> uiBlocksBoardList;
  std::vector<UIBlock*> uiBlocksList;
  GameObject* mCloneBg = nullptr;
  int id = 0;
  Vec3 originalPosition;
  bool canMove = false;
  bool canRotate = false;
  bool isMatch = false;
  std::vector<UIBlock*> uiBlocksMatch;
  bool colBeginWithZero = false;
  Vec2 beginDragPosition{0, 0};
  Vec2 endDragPosition{0, 0};
  // The piece's rectangular hit area; bound by the template.
  RectHitArea* mHitArea = nullptr;

  // Builds a piece under `parent` from one piece region (its board cells in board order);
  // nullptr (with an error line) for an empty region or a missing template.
  static UIBlockContainer* Creat(GameObject& parent, const std::vector<UIBlock*>& blockList);
  // Local position of the cell in local column `column` and row `row` of a piece.
  static Vec2 CellPosition(int column, int row, bool colBeginWithZero, int offY, int width,
                           int height);

  void SetWhiteBg(bool ison);
  void ClickScaleAndMove(Vec3 clickposition);
  void CheckMatch();
  void MatchOrGoback();
  void GoBackOriginalPosition();
  void Rotate60();
  void RotatePro(float rotation);
  void RotateBack();

  void OnPress() override;
  void LateUpdate() override;
  void RemapReferences(const ReferenceMap& map) override;
};

// --- the tray

// The tray arithmetic itself is the puzzle's rules (rules/tray_layout.h); this is its
// form in the play screen's units.
using TrayPieceSize = rules::TrayPieceSize;
using DrawInt = rules::DrawInt;
inline constexpr int kTrayWidth = rules::kTrayWidth;
inline constexpr int kTrayHeight = rules::kTrayHeight;

struct TraySlot {
  Vec2 position;  // anchored in the tray: x from its left edge, y up from its top edge
  float rotation = 0;
};

// Where each piece of a level lies in the 700 × 300 tray, and the order the play screen keeps
// them in afterwards (`order[k]` is the index of the k-th piece of that list). In the rotate
// mode some pieces get a scrambling turn, drawn with `drawInt(min, maxInclusive)`.
struct TrayLayout {
  std::vector<TraySlot> slots;  // by original piece index
  std::vector<int> order;
  bool twoRows = false;
};

TrayLayout LayOutTray(const std::vector<TrayPieceSize>& pieces, bool rotateMode,
                      const DrawInt& drawInt);

}  // namespace hexfit
