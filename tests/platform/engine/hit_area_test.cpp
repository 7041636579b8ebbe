/*
 * Checks the areas that objects use to notice each other and to take presses. On each frame,
 * overlapping areas notify the components on both objects, and a pair that parts is told once with
 * an exit. Presses go by drawing order instead, to the frontmost target under the pointer. Sizes
 * are given in an object's own units and grow or shrink with the scale of the object and its
 * ancestors.
 */
#include "platform/engine/hit_area.h"

#include <gtest/gtest.h>

#include "platform/engine/controls.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::Probe;
using testing::World;

// Records overlap notifications as "self>other" and "self<other" (exit).
class OverlapLog : public Component {
  HEXFIT_COMPONENT(OverlapLog)
 public:
  OverlapLog() = default;
  // The list belongs to the test and is only pointed to, so it must outlive the component.
  explicit OverlapLog(std::vector<std::string>* log) : log_(log) {}
  void OnOverlapStay(HitArea& other) override {
    log_->push_back(gameObject().name() + ">" + other.gameObject().name());
  }
  void OnOverlapExit(HitArea& other) override {
    log_->push_back(gameObject().name() + "<" + other.gameObject().name());
  }

 private:
  std::vector<std::string>* log_ = nullptr;
};

// All the cells write to the one log, which is what lets a test check the order of notifications
// between different objects.
class HitAreaTest : public World {
 protected:
  std::vector<std::string> log;
  GameObject& canvas = Canvas();
  GameObject& Cell(GameObject& parent, const std::string& name, Vec2 pos, float radius) {
    GameObject& o = parent.AddChild(name);
    o.SetLocalPosition({pos.x, pos.y, 0});
    o.AddComponent<CircleHitArea>(radius);
    o.AddComponent<OverlapLog>(&log);
    return o;
  }
};

TEST_F(HitAreaTest, RadiiScaleWithTheObjectAndItsAncestors) {
  struct Case {
    float pieceScale;
    float distance;
    bool overlap;
  };
  // Two cells of radius 45 in a piece: unscaled they touch below 90 units apart.
  for (Case c : {Case{1, 89, true}, Case{1, 91, false}, Case{0.5f, 44, true}, Case{0.5f, 46, false},
                 Case{1.8f, 160, true}, Case{1.8f, 163, false}}) {
    GameObject& piece = canvas.AddChild("piece");
    piece.SetLocalScale(c.pieceScale);
    GameObject& a = Cell(piece, "a", {0, 0}, 45);
    // The position is inside the scaled piece, so dividing by the scale makes the distance on the
    // canvas come out as c.distance. At scale 1.8 the cells touch below 2 × 45 × 1.8 = 162, which
    // lies between the tested 160 and 163.
    GameObject& b = Cell(piece, "b", {c.distance / c.pieceScale, 0}, 45);
    log.clear();
    Frames(1);
    EXPECT_EQ(!log.empty(), c.overlap) << "scale " << c.pieceScale << " distance " << c.distance;
    // The direct question must agree with the notifications.
    EXPECT_EQ(Overlaps(*a.GetComponent<HitArea>(), *b.GetComponent<HitArea>()), c.overlap);
    // The frame after this lets the piece go; cells left at the same place would overlap those of
    // the next case.
    ctx.Destroy(piece);
    Frames(1);
  }
}

TEST_F(HitAreaTest, NotificationsComeInHierarchyOrderEachStepAndEndWithExit) {
  // The radii add up to 47, so the piece reaches both board cells at 30. Those two are 60 apart
  // and reach only 4, so they never notify each other.
  GameObject& piece = Cell(canvas, "piece", {0, 0}, 45);
  GameObject& board1 = Cell(canvas, "board1", {30, 0}, 2);
  Cell(canvas, "board2", {-30, 0}, 2);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"piece>board1", "board1>piece", "piece>board2",
                                           "board2>piece"}));
  log.clear();
  Frames(1);
  EXPECT_EQ(log.size(), 4u);  // every step again, same order
  log.clear();
  board1.GetComponent<CircleHitArea>()->radius = 0;
  board1.SetLocalPosition({200, 0, 0});
  Frames(1);
  // The exits are told to both sides and take the pair's usual place, ahead of board2.
  EXPECT_EQ(log, (std::vector<std::string>{"piece<board1", "board1<piece", "piece>board2",
                                           "board2>piece"}));
  log.clear();
  piece.SetActive(false);
  Frames(1);
  // A hidden object hears nothing, so only board2 gets the exit. The pair with board1 had already
  // ended and is not told again.
  EXPECT_EQ(log, (std::vector<std::string>{"board2<piece"}));
}

TEST_F(HitAreaTest, PressReachesOnlyTheFrontmostTarget) {
  std::vector<std::string> presses;
  GameObject& cell = canvas.AddChild("cell");
  cell.AddComponent<CircleHitArea>(40.0f);
  cell.AddComponent<Probe>(&presses, "cell");
  Tap(Screen({0, 0}));
  EXPECT_EQ(std::count(presses.begin(), presses.end(), "cell.Press"), 1);

  // A panel drawn above with a full-screen background takes the press instead.
  presses.clear();
  GameObject& panel = Box(canvas, "panel", {0, 0}, {720, 1280});
  // An image without any handler is enough to stop the press from reaching the cell behind it.
  panel.AddComponent<Image>();
  Tap(Screen({0, 0}));
  EXPECT_EQ(std::count(presses.begin(), presses.end(), "cell.Press"), 0);

  // Hidden again, the cell hears presses; a button above it takes its own click only.
  panel.SetActive(false);
  int clicks = 0;
  // The button covers x from 50 to 150 and the cell ends at 40, so each of the two taps has one
  // target.
  GameObject& button = Box(canvas, "button", {100, 0}, {100, 60});
  button.AddComponent<Image>();
  button.AddComponent<Button>().onClick = [&] { ++clicks; };
  presses.clear();
  Tap(Screen({100, 0}));
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(std::count(presses.begin(), presses.end(), "cell.Press"), 1);
}

TEST_F(HitAreaTest, RectAreaTakesPressesInsideItsScaledRect) {
  std::vector<std::string> presses;
  GameObject& piece = canvas.AddChild("piece");
  piece.SetLocalScale(2);
  piece.AddComponent<RectHitArea>(Vec2{50, 30});
  piece.AddComponent<Probe>(&presses, "piece");
  Tap(Screen({45, 0}));  // inside: 50 × 2 / 2 = 50
  Tap(Screen({55, 0}));  // outside
  Tap(Screen({0, 29}));  // inside: 30 × 2 / 2 = 30
  // Two of the three taps land. The scale of 2 doubles the 50 by 30 rect, so it reaches 50 to each
  // side and 30 up and down from the middle.
  EXPECT_EQ(std::count(presses.begin(), presses.end(), "piece.Press"), 2);
}

}  // namespace
}  // namespace hexfit
