/*
 * Checks the object tree: component hooks, copying, deferred destruction, lookups and transforms.
 * Probe components append the name of each hook to a log, so the tests compare whole sequences and
 * catch extra calls as well as missing ones. Some hooks run inside the call that triggers them,
 * such as AddComponent or SetActive, while others wait for a frame, which is why the logs are
 * compared both before and after Frames. The transform tests work in canvas units, where 100 make
 * one world unit.
 */
#include <gtest/gtest.h>

#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/engine/hit_area.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::Probe;
using testing::World;

// Holds references into its own subtree, as a layout-bound screen does.
class Holder : public Component {
  HEXFIT_COMPONENT(Holder)
 public:
  GameObject* child = nullptr;
  Probe* probe = nullptr;
  GameObject* outside = nullptr;
  // Called for a copy with the map from original to copied objects. Fix redirects a pointer whose
  // target was copied along and leaves another one as it is. A reference field left out here would
  // go on pointing into the original.
  void RemapReferences(const ReferenceMap& map) override {
    map.Fix(child);
    map.Fix(probe);
    map.Fix(outside);
  }
};

using ObjectTest = World;

TEST_F(ObjectTest, LifecycleRunsAwakeEnableStartUpdateLateInOrder) {
  std::vector<std::string> log;
  GameObject& o = ctx.CreateObject("o");
  o.AddComponent<Probe>(&log, "p");
  // Awake and OnEnable have already run when AddComponent returns. Start waits for the first frame
  // and comes before that frame's Update.
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update",
                                           "p.LateUpdate"}));
  log.clear();
  // The hidden frame adds no Update to the log, and showing the object again runs OnEnable without
  // a second Awake.
  o.SetActive(false);
  Frames(1);
  o.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "p.OnEnable"}));
}

TEST_F(ObjectTest, InactiveObjectAwakesWhenFirstShownAndBuildScopeWaitsForBinding) {
  std::vector<std::string> log;
  GameObject& parent = ctx.CreateObject("parent");
  // The child's own flag stays on, but an inactive parent is enough to hold back its hooks.
  parent.SetActive(false);
  parent.AddChild("child").AddComponent<Probe>(&log, "c");
  Frames(1);
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));

  log.clear();
  // Inside a build scope the hooks are queued, so references can be set before Awake reads them.
  // EndBuild runs them before it returns.
  ctx.BeginBuild();
  ctx.CreateObject("built").AddComponent<Probe>(&log, "b");
  EXPECT_TRUE(log.empty());
  ctx.EndBuild();
  EXPECT_EQ(log, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
}

TEST_F(ObjectTest, CopyClonesSubtreeAndRemapsReferencesInsideIt) {
  std::vector<std::string> log;
  GameObject& elsewhere = ctx.CreateObject("elsewhere");
  GameObject& original = ctx.CreateObject("piece");
  original.SetLocalPosition({5, 6, 0});
  original.SetLocalScale(1.8f);
  GameObject& cell = original.AddChild("Block1_1");
  cell.AddComponent<CircleHitArea>(41.0f);
  cell.AddChild("deep").SetActive(false);
  auto& holder = original.AddComponent<Holder>();
  // Three cases for the copy: an object inside the subtree, a component inside it, and an object
  // outside it.
  holder.child = &cell;
  holder.probe = &cell.AddComponent<Probe>(&log, "cell");
  holder.outside = &elsewhere;

  GameObject& copy = ctx.Instantiate(original);
  EXPECT_EQ(copy.name(), "piece");
  EXPECT_EQ(copy.localPosition(), original.localPosition());
  EXPECT_EQ(copy.localScale(), original.localScale());
  ASSERT_EQ(copy.childCount(), 1u);
  GameObject& copiedCell = copy.GetChild(0);
  EXPECT_EQ(copiedCell.name(), "Block1_1");
  ASSERT_NE(copiedCell.GetComponent<CircleHitArea>(), nullptr);
  EXPECT_FLOAT_EQ(copiedCell.GetComponent<CircleHitArea>()->radius, 41);
  // The active flag is copied for each object, so a hidden child stays hidden in the copy.
  EXPECT_FALSE(copiedCell.GetChild(0).activeSelf());
  auto* copiedHolder = copy.GetComponent<Holder>();
  ASSERT_NE(copiedHolder, nullptr);
  EXPECT_EQ(copiedHolder->child, &copiedCell);
  EXPECT_EQ(copiedHolder->probe, copiedCell.GetComponent<Probe>());
  EXPECT_NE(copiedHolder->probe, holder.probe);
  EXPECT_EQ(copiedHolder->outside, &elsewhere);  // outside the copy: kept
  // The copied Probe writes to the same log. The second pair is the copy waking up inside
  // Instantiate, without a frame.
  EXPECT_EQ(log, (std::vector<std::string>{"cell.Awake", "cell.OnEnable", "cell.Awake",
                                           "cell.OnEnable"}));
}

TEST_F(ObjectTest, DestroyIsDeferredToTheEndOfTheFrameButStopsUpdatesAtOnce) {
  std::vector<std::string> log;
  GameObject& parent = ctx.CreateObject("parent");
  GameObject& o = parent.AddChild("o");
  o.AddComponent<Probe>(&log, "p");
  Frames(1);
  log.clear();
  ctx.Destroy(o);
  EXPECT_EQ(parent.childCount(), 1u);  // still there this frame
  EXPECT_TRUE(o.isDestroyed());
  // Find skips a destroyed object even while childCount still includes it.
  EXPECT_EQ(parent.Find("o"), nullptr);
  Frames(1);
  EXPECT_EQ(parent.childCount(), 0u);
  // The frame that removes the object logs no Update first, and OnDisable comes before OnDestroy.
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
}

TEST_F(ObjectTest, SiblingOrderAndLookups) {
  GameObject& p = ctx.CreateObject("p");
  GameObject& a = p.AddChild("a");
  GameObject& b = p.AddChild("b");
  b.AddChild("deep").AddChild("target");
  // Moving b to the front shifts a from index 0 to 1.
  b.SetAsFirstSibling();
  EXPECT_EQ(&p.GetChild(0), &b);
  EXPECT_EQ(a.GetSiblingIndex(), 1);
  // FindDeep searches below the direct children; Find stops at them.
  EXPECT_NE(p.FindDeep("target"), nullptr);
  EXPECT_EQ(p.Find("target"), nullptr);
  b.SetActive(false);
  // An inactive object hides its whole branch from FindDeep unless the second argument asks for
  // inactive ones.
  EXPECT_EQ(p.FindDeep("target"), nullptr);
  EXPECT_NE(p.FindDeep("target", true), nullptr);
  // The path leaves out "deep" and passes through the inactive b, and still resolves: a step may
  // skip levels, and hidden objects count.
  EXPECT_NE(ctx.FindPath("p/b/target"), nullptr);
  EXPECT_EQ(ctx.FindPath("p/missing"), nullptr);
}

TEST_F(ObjectTest, WorldTransformComposesParents) {
  GameObject& canvas = Canvas();
  GameObject& piece = canvas.AddChild("piece");
  piece.SetLocalPosition({100, 50, 0});
  piece.SetLocalScale(2);
  piece.SetLocalRotation(90);
  GameObject& cell = piece.AddChild("cell");
  cell.SetLocalPosition({10, 0, 0});
  Vec3 w = cell.position();
  // Scale comes first, then rotation, then offset: (10, 0) * 2 = (20, 0), turned by 90 degrees is
  // (0, 20), plus (100, 50) is (100, 70), over 100 is (1.0, 0.7).
  EXPECT_NEAR(w.x, 1.0f, 1e-4);  // (100 + rotated (0, 20)) / 100
  EXPECT_NEAR(w.y, 0.7f, 1e-4);
  // The piece's scale 2 times the canvas's 0.01.
  EXPECT_NEAR(cell.lossyScale().x, 0.02f, 1e-6);
  // SetPosition takes world coordinates and must undo the parents' scale, rotation and offset to
  // find the local ones.
  cell.SetPosition({0, 0, 90});
  EXPECT_NEAR(cell.position().x, 0, 1e-4);
  EXPECT_NEAR(cell.position().y, 0, 1e-4);
}

TEST_F(ObjectTest, AnchoredPositionIsRelativeToTheAnchors) {
  GameObject& canvas = Canvas();
  GameObject& tray = Box(canvas, "tray", {0, -300}, {700, 300});
  GameObject& piece = tray.AddChild("piece");
  // The tray is 700 by 300 around its centre, so this corner is at (-350, 150) and the piece ends
  // at (-322.5, -27.5).
  piece.rect().anchorMin = piece.rect().anchorMax = {0, 1};  // top-left of the tray
  piece.rect().sizeDelta = {50, 50};
  piece.SetAnchoredPosition({27.5f, -177.5f});
  EXPECT_FLOAT_EQ(piece.localPosition().x, -350 + 27.5f);
  EXPECT_FLOAT_EQ(piece.localPosition().y, 150 - 177.5f);
  EXPECT_EQ(piece.anchoredPosition(), (Vec2{27.5f, -177.5f}));

  GameObject& stretch = tray.AddChild("stretch");
  stretch.rect().anchorMin = {0, 0};
  stretch.rect().anchorMax = {1, 1};
  // With the anchors apart, sizeDelta is added to the span between them, so zero means exactly the
  // tray's size.
  stretch.rect().sizeDelta = {0, 0};
  EXPECT_EQ(stretch.RectSize(), (Vec2{700, 300}));
}

}  // namespace
}  // namespace hexfit
