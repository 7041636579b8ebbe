#include "app/web_page_queries.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "screens/puzzle/level_solver.h"
#include "screens/puzzle/ui_block_container.h"
#include "screens/puzzle/ui_game.h"
#include "screens/shell/ui_control.h"

namespace hexfit {
namespace {

Context* gPageContext = nullptr;

// Layout units, origin top-left, as scripts write them.
std::string LayoutText(Vec2 screen) {
  const float height = gPageContext->mainCamera().screenSize.y;
  char text[64];
  std::snprintf(text, sizeof text, "%.1f %.1f", screen.x, height - screen.y);
  return text;
}

Vec2 Centre(GameObject& o) {
  Vec2 local{0, 0};
  if (o.hasRect()) {
    auto [mn, mx] = o.LocalRect();
    local = (mn + mx) * 0.5f;
  }
  Vec2 world = o.WorldMatrix().Apply(local);
  return gPageContext->mainCamera().WorldToScreenPoint({world.x, world.y, 0}).xy();
}

GameObject* Shown(const char* path) {
  if (!gPageContext || !path) return nullptr;
  GameObject* o = gPageContext->FindPath(path);
  return o && o->activeInHierarchy() ? o : nullptr;
}

}  // namespace

void SetPageQueryContext(Context* context) {
  gPageContext = context;
}

}  // namespace hexfit

extern "C" {

// 1 when an object on PATH (as scripts name them) is shown.
EMSCRIPTEN_KEEPALIVE int hexfit_shown(const char* path) {
  return hexfit::Shown(path) ? 1 : 0;
}

// "X Y" of the middle of the shown object on PATH, or "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* hexfit_layout_point(const char* path) {
  static std::string answer;
  hexfit::GameObject* o = hexfit::Shown(path);
  answer = o ? hexfit::LayoutText(hexfit::Centre(*o)) : "";
  return answer.c_str();
}

// The text the shown object on PATH (or the first text below it) shows; "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* hexfit_text(const char* path) {
  static std::string answer;
  answer.clear();
  if (hexfit::GameObject* o = hexfit::Shown(path)) {
    hexfit::Text* text = o->GetComponent<hexfit::Text>();
    if (!text) text = o->GetComponentInChildren<hexfit::Text>();
    if (text) answer = text->text;
  }
  return answer.c_str();
}

// "X1 Y1 X2 Y2": where to press the first piece still in the tray of the level being played, and
// where to let go of it so that it lands on its own cells; "" when none is left to place. Only
// for pieces that need no turning (the normal and daily modes).
EMSCRIPTEN_KEEPALIVE const char* hexfit_next_drag() {
  using namespace hexfit;
  static std::string answer;
  answer.clear();
  UIControl* control = gUIControl();
  UIGame* game = control ? control->uigame : nullptr;
  if (!gPageContext || !game || !game->gameObject().activeInHierarchy() || game->mWin) {
    return answer.c_str();
  }
  for (UIBlockContainer* piece : game->blockContainerList) {
    if (!piece->gameObject().activeInHierarchy()) continue;
    const int region = piece->id - 1;
    if (region < 0 || region >= static_cast<int>(game->blockCombinationInBoardList.size())) break;
    std::optional<Vec2> from = LevelSolver::PressPoint(*gPageContext, *piece);
    if (!from) break;
    Vec2 to =
        LevelSolver::DropPoint(*gPageContext, *piece, game->blockCombinationInBoardList[region]);
    answer = LayoutText(*from) + " " + LayoutText(to);
    break;
  }
  return answer.c_str();
}

// Frames the game has run: a test counts them over a stretch of time.
EMSCRIPTEN_KEEPALIVE double hexfit_frames() {
  return hexfit::gPageContext ? static_cast<double>(hexfit::gPageContext->frameCount()) : 0;
}

}  // extern "C"
