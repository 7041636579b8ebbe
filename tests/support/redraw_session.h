// A session of play for the tests that hold a renderer redrawing only what changed against a
// whole redraw, frame by frame: the login gift on the home with its breathing tile, collected,
// a dialog in and out, then the play screen: a piece held and dropped, the idle pulse of the
// hint button, a hint, the solve, the fall-away and the score. `frame` runs after every frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/script/script.h"
#include "screens/puzzle/level_solver.h"
#include "screens/puzzle/ui_game.h"
#include "tests/support/game_world.h"

namespace hexfit::testing {

inline constexpr const char* kRedrawHomeScript =
    "wait-for UITipDailyLogin\n"
    "wait 2.5\n"
    "tap UITipDailyLogin/OKBtn\n"
    "wait 2\n"
    "tap UIHome/Option\n"
    "wait 1\n"
    "tap UIOption/DoClose\n"
    "wait 1\n";

inline constexpr const char* kRedrawPlayScript =
    "wait 0.5\n"
    "drag 548 978 467 559 0.6 hold\n"
    "wait 0.3\n"
    "release\n"
    // The idle pulse (the idle wait is shortened by the test).
    "wait 2.5\n"
    "tap UIGame/HitTip\n"
    "wait 1.5\n"
    "solve\n"
    "wait 2.5\n"
    "expect UITipScore\n";

// Runs `text` on the scene's context to its end; false (a test failure) when it fails.
inline bool RunRedrawScript(GameScene& scene, const std::string& text) {
  ScriptParse parsed = ParseScript(text);
  if (!parsed.error.empty()) {
    ADD_FAILURE() << parsed.error;
    return false;
  }
  ScriptRunner runner(scene.ctx, std::move(parsed.commands));
  InstallLevelSolver(runner);
  for (int i = 0; i < 60 * 60; ++i) {
    ScriptRunner::Status s = runner.Tick();
    if (s == ScriptRunner::Status::Finished) return true;
    if (s == ScriptRunner::Status::Failed) {
      ADD_FAILURE() << runner.failure();
      return false;
    }
    scene.ctx.Step(1.0 / 60);
  }
  ADD_FAILURE() << "the script did not finish";
  return false;
}

// The play half of the session: the first level with three hints, the idle nudge soon rather
// than after the player's twenty seconds, and the play script run to the score.
inline bool RunRedrawPlay(GameScene& scene) {
  GameScene::SetHints(3);
  scene.Play(Define::GameMode::normal, 1, 1);
  scene.Settle();
  scene.game->tipCountDownTime = 1;
  return RunRedrawScript(scene, kRedrawPlayScript);
}

// The first pixel at which two pictures of one size differ in what they show (alpha aside),
// as "x,y: aarrggbb vs aarrggbb"; empty when they show the same.
inline std::string FirstDifference(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) +
                                                       static_cast<size_t>(y) * a->pitch);
    const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) +
                                                       static_cast<size_t>(y) * b->pitch);
    for (int x = 0; x < a->w; ++x) {
      if ((ra[x] ^ rb[x]) & 0x00FFFFFFu) {
        char text[64];
        std::snprintf(text, sizeof text, "%d,%d: %08x vs %08x", x, y, ra[x], rb[x]);
        return text;
      }
    }
  }
  return {};
}

}  // namespace hexfit::testing
