// The main scene as the game builds it, with the level catalogue of the shipped content, and
// helpers to start a level and to drag with real input events.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "layout/image_set.h"
#include "layout/main_scene.h"
#include "layout/sound_library.h"
#include "platform/engine/context.h"
#include "platform/services/audio.h"
#include "progression/data_game_progress.h"
#include "puzzle/data_level_csv.h"
#include "puzzle/level_solver.h"
#include "puzzle/ui_block.h"
#include "puzzle/ui_block_board_control.h"
#include "puzzle/ui_block_container.h"
#include "puzzle/ui_game.h"
#include "shell/ui_control.h"
#include "tests/support/game_content.h"
#include "tests/support/world.h"

namespace hexfit::testing {

class PlayWorld : public World {
 protected:
  UIControl* control = nullptr;
  UIGame* game = nullptr;
  SilentAudio* audio = nullptr;

  void SetUp() override {
    auto sound = std::make_unique<SilentAudio>();
    audio = sound.get();
    ctx.SetAudio(std::move(sound));
    LoadGameContent(ctx);
    control = &BuildMainScene(ctx.SceneRoot());
    Frames(1);
    ASSERT_EQ(gUIControl(), control);
    // The play screen alone, as a level list leaves it: the home that opens at start (and the
    // login gift it would bring a frame later) are put away before they finish appearing.
    for (UIDialog* d : ctx.SceneRoot().GetComponentsInChildren<UIDialog>()) {
      if (d->IsShow()) d->Close(false, false, nullptr);
    }
    game = control->uigame;
    ASSERT_NE(game, nullptr);
  }

  // Opens the play screen on a level, as the level list would.
  void Play(Define::GameMode mode, int chapter, int level) {
    DataGameProgress* progress = DataGameProgress::Instance();
    const DataGameModeSave* record = mode == Define::GameMode::rotate
                                         ? progress->GetRotateGameModeData(chapter)
                                         : progress->GetGameModeData(chapter);
    ASSERT_NE(record, nullptr);
    control->gameMode = mode;
    control->mPresentMode = *record;
    control->mPresentLevelId = level;
    if (game->IsShow()) {
      game->StartNewGame();
    } else {
      game->Show(false, nullptr, nullptr);
    }
    Frames(2);
  }

  const std::vector<UIBlock*>& Region(const UIBlockContainer& piece) {
    return game->blockCombinationInBoardList.at(piece.id - 1);
  }

  // Press, move over `frames` frames, rest, release: the way a finger drags.
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Input& in = ctx.input();
    in.FeedMouseMove(from);
    in.FeedMouseDown(from);
    Frames(1);
    for (int k = 1; k <= frames; ++k) {
      in.FeedMouseMove(Lerp(from, to, static_cast<float>(k) / frames));
      Frames(1);
    }
    Frames(2);
    in.FeedMouseUp(to);
    Frames(2);
  }

  void DragPiece(UIBlockContainer& piece, Vec2 to) {
    auto at = LevelSolver::PressPoint(ctx, piece);
    ASSERT_TRUE(at) << "piece " << piece.id << " cannot be pressed";
    Drag(*at, to);
  }

  Vec2 SolutionPoint(const UIBlockContainer& piece) {
    return LevelSolver::DropPoint(ctx, piece, Region(piece));
  }

  std::vector<std::string> SoundsSince(size_t start) {
    const auto& all = audio->OneShots();
    return {all.begin() + static_cast<long>(std::min(start, all.size())), all.end()};
  }

  static bool Has(const std::vector<std::string>& list, const std::string& what) {
    return std::find(list.begin(), list.end(), what) != list.end();
  }

  // Runs the solver to its end; false when it fails.
  bool Solve(std::string& error, int maxFrames = 3000) {
    return SolveCurrentLevel(ctx, error, maxFrames);
  }
};

}  // namespace hexfit::testing
