// The board: up to 9 columns of up to 6 cells laid out by the play screen's layout, each with
// two background pieces. For every level it configures those cells from the level grid:
// places the level does not use are hidden, fixed cells show the lock, piece cells show as dark
// outlines (or, for a level already solved, in their solution colours).
#pragma once

#include <functional>
#include <vector>

#include "model/levels/define.h"
#include "platform/engine/component.h"

namespace hexfit {

class UIBlock;

class UIBlockBoardControl : public Behaviour {
  HEXFIT_COMPONENT(UIBlockBoardControl)
 public:
  static constexpr int kColumns = 9;
  static constexpr int kRows = 6;

  GameObject* blockGroup = nullptr;
  GameObject* blockGroupBgBelow = nullptr;
  GameObject* blockGroupBgCenter = nullptr;
  // The board cells by column (index 0 = column 1), each top to bottom.
  std::vector<std::vector<UIBlock*>> blockColumnList;
  // Told after every board that is built, so the layout can fit its look to the level's shape.
  std::function<void()> onBoardShown;

  // Configures the board for `blocklist` and answers blockColumnList; `showcolor` shows the
  // solution. A grid that does not fit the layout (more columns, or a longer column, than it
  // has cells for) or names a piece beyond 12 is damaged level data: an error line, every cell
  // hidden, and nullptr.
  const std::vector<std::vector<UIBlock*>>* CreatBlockBoard(const LevelGrid& blocklist,
                                                            bool showcolor);
  // Hides every cell and background piece (a level that could not be built shows no board).
  void HideAll();

  void Awake() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void CollectCells();
};

}  // namespace hexfit
