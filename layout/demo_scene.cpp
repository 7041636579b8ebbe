/*
 * Fills a root object with a demo canvas laid out for 720 by 1280, and registers that builder with
 * the scene manager under the demo scene's name. Two private components supply the behaviour. One
 * moves its own object with the pointer and hands the way home to a position tween on the same
 * object; the other rewrites a label whenever the button's callback reaches it.
 */
#include "layout/demo_scene.h"

#include <string>

#include "layout/widgets.h"
#include "model/levels/cell_name.h"
#include "platform/engine/context.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween.h"

namespace hexfit {
namespace {

// Follows the pointer while dragged and glides back home when let go.
class DragHexagon : public Component,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler {
  HEXFIT_COMPONENT(DragHexagon)
 public:
  void OnBeginDrag(const PointerEvent& e) override {
    home_ = gameObject().localPosition();
    // The distance from the hexagon's centre to the point where it was grabbed, kept so that the
    // hexagon doesn't jump to centre itself under the pointer on the first move.
    grab_ = Local(e.position) - home_.xy();
    gameObject().SetLocalScale(1.2f);
  }
  void OnDrag(const PointerEvent& e) override {
    Vec2 p = Local(e.position) - grab_;
    gameObject().SetLocalPosition({p.x, p.y, 0});
  }
  void OnEndDrag(const PointerEvent&) override {
    gameObject().SetLocalScale(1.0f);
    if (auto* back = gameObject().GetComponent<TweenPosition>()) {
      back->from = gameObject().localPosition();
      // Both ends are set at each release, since the drop point is known only then. Without a
      // tween on the object the hexagon stays where it was dropped.
      back->to = home_;
      back->ResetToBeginning();
      back->PlayForward();
    }
  }

 private:
  // Turns a screen point into the parent's space, the one localPosition uses, so the two can be
  // subtracted. The object must have a parent.
  Vec2 Local(Vec2 screen) const {
    Vec3 world = context().mainCamera().ScreenToWorldPoint({screen.x, screen.y, 0});
    return gameObject().parent()->WorldMatrix().Inverse().Apply(world.xy());
  }
  Vec3 home_;
  Vec2 grab_;
};

// Counts taps on its button.
class TapCounter : public Component {
  HEXFIT_COMPONENT(TapCounter)
 public:
  Text* label = nullptr;
  int taps = 0;
  void Tap() {
    ++taps;
    if (label) label->text = "Taps: <color=#FFD23F>" + std::to_string(taps) + "</color>";
  }
  void RemapReferences(const ReferenceMap& map) override { map.Fix(label); }
};

}  // namespace

void BuildDemoContent(GameObject& root) {
  GameObject& canvas = ui::MakeCanvas(root);
  ui::AddImage(canvas, "Background", "background", {0, 0}, {720, 1280});
  ui::AddImage(canvas, "Logo", "hex_logo", {0, 400}, {256, 256});
  Text& title = ui::AddText(canvas, "Title", "Hex<color=#FFD23F>fit</color>", {0, 210}, {600, 100},
                            72, Color::White(), TextAlign::MiddleCenter, true);
  title.shadow = true;
  ui::AddText(canvas, "Subtitle", "Drag the hexagon. Tap the button.", {0, 140}, {640, 50}, 28,
              ui::kMuted);

  // A small patch of board places with a few coloured cells on it.
  static const char* kColours[] = {"pink",   "yellow",     "darkblue", "green",
                                   "brown",  "blue",       "purple",   "lightgreen",
                                   "orange", "purpleblue", "red",      "cyan"};
  GameObject& board = ui::AddRect(canvas, "Board", {0, -60}, {640, 320});
  for (int c = 0; c < 6; ++c) {
    for (int r = 0; r < 3; ++r) {
      float x = (c - 2.5f) * 70.2f;
      // Even columns sit 20.7 up and odd ones 20.7 down, so neighbours differ by 41.4, about half
      // the 81.9 row step, and the hexagons interlock. Column 0, row 0 lies at 102.6; column 1,
      // row 0 at 61.2.
      float y = (1 - r) * 81.9f + (c % 2 == 0 ? 41.4f * 0.5f : -41.4f * 0.5f);
      std::string name = CellName(c + 1, r + 1);
      ui::AddImage(board, name + "_bg", "g_board_bg_center", {x, y}, {108 * 0.9f, 95 * 0.9f});
      // Numbers the places down each column, 0 to 17. Every fourth (3, 7, 11, 15) is a dark empty
      // place; the others take their colour modulo 12, so 12 is pink again.
      int index = c * 3 + r;
      std::string sprite = index % 4 == 3
                               ? "g_block_border_medium"
                               : std::string("g_block_") + kColours[index % 12] + "_medium";
      Color tint = index % 4 == 3 ? Color{0.024f, 0.046f, 0.11f, 1} : Color::White();
      ui::AddImage(board, name, sprite, {x, y}, {104 * 0.9f, 91 * 0.9f}, tint);
    }
  }

  Image& hex = ui::AddImage(canvas, "DragHex", "g_block_cyan_medium", {0, -330}, {104, 91});
  hex.gameObject().AddComponent<DragHexagon>();
  auto& back = hex.gameObject().AddComponent<TweenPosition>();
  back.duration = 0.25f;
  back.ease = Ease::OutBack;

  auto& counter = canvas.AddComponent<TapCounter>();
  counter.label = &ui::AddText(canvas, "Counter", "Taps: 0", {0, -450}, {400, 50}, 34);
  Button& button =
      ui::AddButton(canvas, "TapButton", "button_green", {0, -540}, {300, 96}, "Tap me");
  // The callback holds a reference, not a copy, so the counter must live as long as the button can
  // be tapped.
  button.onClick = [&counter] { counter.Tap(); };

  // Some icons along the bottom.
  const char* icons[] = {"star", "diamond", "hint", "gift", "trophy", "gear"};
  for (int i = 0; i < 6; ++i) {
    ui::AddImage(canvas, icons[i], icons[i], {-250.0f + i * 100, 560}, {64, 64});
  }
}

void RegisterDemoScene(Context& context) {
  context.sceneManager().RegisterScene(kDemoScene, {BuildDemoContent});
}

}  // namespace hexfit
