#include "screens/puzzle/level_solver.h"

#include <cmath>

#include "platform/engine/context.h"
#include "platform/engine/event_system.h"
#include "platform/script/script.h"
#include "screens/puzzle/ui_block.h"
#include "screens/puzzle/ui_block_container.h"
#include "screens/puzzle/ui_game.h"
#include "uikit/navigator.h"

namespace hexfit {
namespace {

// Frames of the move from the tray to the board, and of the rest before the release: the rest
// lets the overlap test see the piece where it finally is.
constexpr int kMoveFrames = 12;
constexpr int kHoldFrames = 3;
constexpr int kSettleFrames = 2;

UIGame* FindGame(Context& context) {
  if (Navigator* nav = Navigator::Current(); nav && nav->Canvas()) {
    if (auto* game = nav->Canvas()->GetComponentInChildren<UIGame>(true)) return game;
  }
  GameObject* o = context.FindPath("UIGame");
  return o ? o->GetComponent<UIGame>() : nullptr;
}

Vec2 ToScreen(Context& context, Vec2 world) {
  return context.mainCamera().WorldToScreenPoint({world.x, world.y, 0}).xy();
}

// The way the finger takes from its press on a piece to the piece's place on the board.
struct Route {
  Vec2 from, via, to;
};

// Nothing, with the reason in `why`, when the piece cannot be pressed or has no place.
std::optional<Route> RouteOf(Context& context, const UIGame& game, const UIBlockContainer& piece,
                             std::string& why) {
  const std::string which = "piece " + std::to_string(piece.id);
  std::optional<Vec2> at = LevelSolver::PressPoint(context, piece);
  if (!at) {
    why = which + " cannot be pressed";
    return std::nullopt;
  }
  int region = piece.id - 1;
  if (region < 0 || region >= static_cast<int>(game.blockCombinationInBoardList.size())) {
    why = which + " has no place on the board";
    return std::nullopt;
  }
  Route route{*at, *at,
              LevelSolver::DropPoint(context, piece, game.blockCombinationInBoardList[region])};
  // In the rotate mode a press only becomes a drag once the finger has gone the drag
  // distance along one axis; a piece that lies just below its place is first lifted
  // clear of that, as a player's finger would.
  if (std::fabs(route.to.x - route.from.x) < UIBlockContainer::kDragStartDistance &&
      std::fabs(route.to.y - route.from.y) < UIBlockContainer::kDragStartDistance) {
    route.via = route.from + Vec2{0, UIBlockContainer::kDragStartDistance + 20};
  }
  return route;
}

// Where the finger is a share `t` of the way along the route.
Vec2 PointOnRoute(const Route& route, float t) {
  if (route.via == route.from) return Lerp(route.from, route.to, t);
  return t < 0.5f ? Lerp(route.from, route.via, t * 2) : Lerp(route.via, route.to, t * 2 - 1);
}

}  // namespace

std::optional<Vec2> LevelSolver::PressPoint(Context& context, const UIBlockContainer& piece) {
  std::vector<Vec2> candidates;
  for (UIBlock* cell : piece.uiBlocksList) {
    candidates.push_back(ToScreen(context, cell->gameObject().position().xy()));
  }
  candidates.push_back(ToScreen(context, piece.gameObject().position().xy()));
  for (Vec2 at : candidates) {
    if (context.eventSystem().Raycast(at) == &piece.gameObject()) return at;
  }
  return std::nullopt;
}

Vec2 LevelSolver::DropPoint(Context& context, const UIBlockContainer& piece,
                            const std::vector<UIBlock*>& region) {
  const GameObject& self = piece.gameObject();
  Vec2 centre = self.position().xy();
  float scale = self.localScale().x != 0 ? self.localScale().x : 1.0f;
  // Held, the piece grows to the drag scale about its own position.
  float grow = UIBlockContainer::kDragScale / scale;
  Vec2 sum{0, 0};
  size_t n = std::min(region.size(), piece.uiBlocksList.size());
  for (size_t k = 0; k < n; ++k) {
    Vec2 offset = (piece.uiBlocksList[k]->gameObject().position().xy() - centre) * grow;
    sum += region[k]->gameObject().position().xy() - offset;
  }
  Vec2 target = n ? sum / static_cast<float>(n) : centre;
  return ToScreen(context, {target.x, target.y - UIBlockContainer::kHoverHeight});
}

int LevelSolver::TurnsNeeded(const UIBlockContainer& piece) {
  float r = std::fmod(piece.gameObject().localRotation(), 360.0f);
  if (r < 0) r += 360;
  int turns = static_cast<int>(std::lround((360.0f - r) / 60.0f)) % 6;
  return turns;
}

bool LevelSolver::Begin(std::string& error) {
  game_ = FindGame(context_);
  if (!game_ || !game_->IsShow() || !game_->gameObject().activeInHierarchy()) {
    error = "no level is being played";
    return false;
  }
  pieces_ = game_->blockContainerList;
  if (pieces_.empty()) {
    error = "the level on the play screen has no pieces";
    return false;
  }
  index_ = 0;
  phase_ = Phase::NextPiece;
  return true;
}

LevelSolver::Status LevelSolver::Fail(std::string& error, const std::string& why) {
  error = why;
  return Status::Failed;
}

LevelSolver::Status LevelSolver::Tick(std::string& error) {
  Input& in = context_.input();
  // A level restarted under the solver leaves it holding destroyed pieces.
  if (!game_ || game_->blockContainerList != pieces_) {
    return Fail(error, "the level changed while it was being solved");
  }
  for (;;) {
    if (index_ >= pieces_.size()) return Status::Done;
    UIBlockContainer& piece = *pieces_[index_];
    std::string which = "piece " + std::to_string(piece.id);
    switch (phase_) {
      case Phase::NextPiece:
        // Already on the board (or a solved level's hidden pieces): nothing to do.
        if (!piece.gameObject().activeInHierarchy()) {
          ++index_;
          continue;
        }
        phase_ = TurnsNeeded(piece) > 0 ? Phase::TapDown : Phase::Press;
        continue;
      case Phase::TapDown: {
        std::optional<Vec2> at = PressPoint(context_, piece);
        if (!at) return Fail(error, which + " cannot be pressed");
        in.FeedMouseMove(*at);
        in.FeedMouseDown(*at);
        from_ = *at;
        phase_ = Phase::TapUp;
        return Status::Running;
      }
      case Phase::TapUp:
        in.FeedMouseUp(from_);
        phase_ = Phase::TapSettle;
        frame_ = 0;
        return Status::Running;
      case Phase::TapSettle:
        if (++frame_ < kSettleFrames) return Status::Running;
        phase_ = TurnsNeeded(piece) > 0 ? Phase::TapDown : Phase::Press;
        continue;
      case Phase::Press: {
        std::string why;
        std::optional<Route> route = RouteOf(context_, *game_, piece, why);
        if (!route) return Fail(error, why);
        from_ = route->from;
        via_ = route->via;
        to_ = route->to;
        in.FeedMouseMove(from_);
        in.FeedMouseDown(from_);
        frame_ = 0;
        phase_ = Phase::Move;
        return Status::Running;
      }
      case Phase::Move:
        ++frame_;
        in.FeedMouseMove(
            PointOnRoute({from_, via_, to_}, static_cast<float>(frame_) / kMoveFrames));
        if (frame_ >= kMoveFrames) {
          frame_ = 0;
          phase_ = Phase::Hold;
        }
        return Status::Running;
      case Phase::Hold:
        if (++frame_ < kHoldFrames) return Status::Running;
        in.FeedMouseUp(to_);
        frame_ = 0;
        phase_ = Phase::Check;
        return Status::Running;
      case Phase::Check:
        // One frame after the release the piece is placed (hidden), or it was the last one and
        // the level is won (the fall-away shows the pieces again).
        if (piece.gameObject().activeInHierarchy() && !game_->mWin) {
          return Fail(error, which + " did not snap into its place");
        }
        ++index_;
        phase_ = Phase::NextPiece;
        continue;
    }
  }
}

void InstallLevelSolver(ScriptRunner& runner) {
  runner.solver = [](Context& context, std::string& error) -> ScriptRunner::SolveStep {
    auto solver = std::make_shared<LevelSolver>(context);
    if (!solver->Begin(error)) return nullptr;
    return [solver](std::string& err) {
      switch (solver->Tick(err)) {
        case LevelSolver::Status::Running:
          return ScriptRunner::SolveStatus::Running;
        case LevelSolver::Status::Done:
          return ScriptRunner::SolveStatus::Done;
        case LevelSolver::Status::Failed:
          break;
      }
      return ScriptRunner::SolveStatus::Failed;
    };
  };
}

}  // namespace hexfit
