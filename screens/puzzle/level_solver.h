// Plays the level on the play screen to its solution through the same input a player gives:
// for every piece in tray order, in the rotate mode a tap for each 60-degree turn it still needs,
// then a press on the piece, a move over several frames to where its cells lie over its own
// board cells, a short rest and the release. Scripts run it with the command `solve`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace hexfit {

class Context;
class ScriptRunner;
class UIBlock;
class UIBlockContainer;
class UIGame;

class LevelSolver {
 public:
  enum class Status { Running, Done, Failed };

  explicit LevelSolver(Context& context) : context_(context) {}

  // Finds the play screen and its level; false, with the reason, when no level is played.
  bool Begin(std::string& error);
  // Feeds the input of the frame about to run; call once before every frame.
  Status Tick(std::string& error);

  // A screen point where a press reaches the piece itself (not a neighbour lying over it).
  static std::optional<Vec2> PressPoint(Context& context, const UIBlockContainer& piece);
  // The screen point to hold the finger at so that the dragged piece's cells lie over
  // `region`, the board cells of its place (in the order the piece was built from).
  static Vec2 DropPoint(Context& context, const UIBlockContainer& piece,
                        const std::vector<UIBlock*>& region);
  // 60-degree taps that bring the piece back to its upright turn.
  static int TurnsNeeded(const UIBlockContainer& piece);

 private:
  enum class Phase { NextPiece, TapDown, TapUp, TapSettle, Press, Move, Hold, Check };
  Status Fail(std::string& error, const std::string& why);

  Context& context_;
  UIGame* game_ = nullptr;
  std::vector<UIBlockContainer*> pieces_;
  size_t index_ = 0;
  Phase phase_ = Phase::NextPiece;
  int frame_ = 0;
  Vec2 from_, to_;
  // Where the finger passes first when the place lies so near the piece that the rotate mode
  // would take the move for a tap; equal to from_ when the straight way is long enough.
  Vec2 via_;
};

// Lets scripts' `solve` play the current level with a LevelSolver.
void InstallLevelSolver(ScriptRunner& runner);

}  // namespace hexfit
