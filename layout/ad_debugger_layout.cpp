#include "layout/ad_debugger_layout.h"

#include "layout/page_style.h"
#include "layout/row_list.h"
#include "layout/text_column.h"
#include "layout/widgets.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/scroll_view.h"
#include "screens/monetization/ui_ad_debugger.h"

namespace hexfit {
namespace {

// The sections lie in a window of the panel below its ribbon, 620 units wide.
constexpr float kWidth = 620;
constexpr float kWindowTop = 500;
constexpr float kWindowBottom = -596;

Text& Section(GameObject& column, const std::string& name, const std::string& title) {
  Text& t = ui::AddText(column, name, title, {0, 0}, {kWidth, 40}, 26, ui::kGold,
                        TextAlign::MiddleLeft, true);
  t.shadow = true;
  t.wrap = false;
  return t;
}

// A line of its own that never wraps.
Text& Line(GameObject& column, const std::string& name, int size, Color color) {
  Text& t = ui::AddText(column, name, "", {0, 0}, {kWidth, size * 1.35f}, size, color,
                        TextAlign::MiddleLeft, size >= 24);
  t.wrap = false;
  return t;
}

// A text as long as it needs: the column gives it its height.
Text& Body(GameObject& column, const std::string& name, int size, Color color = ui::kLine) {
  Text& t =
      ui::AddText(column, name, "", {0, 0}, {kWidth, 40}, size, color, TextAlign::UpperLeft, false);
  t.lineSpacing = 1.05f;
  return t;
}

// The masked window that scrolls up and down, and the column of sections inside it.
GameObject& AddScrolledColumn(GameObject& panel, UIAdDebugger& debugger) {
  const float height = kWindowTop - kWindowBottom;
  // Clear, but it takes the presses, so that a drag anywhere on it scrolls.
  Image& window = ui::AddImage(panel, "DebuggerScroll", "", {0, (kWindowTop + kWindowBottom) / 2},
                               {kWidth, height}, Color{0, 0, 0, 0});
  window.raycastTarget = true;
  GameObject& view = window.gameObject();
  view.AddComponent<Mask>();
  auto& scroll = view.AddComponent<ScrollView>();
  scroll.horizontal = false;
  scroll.movementType = ScrollView::Movement::Clamped;
  GameObject& column = ui::AddTopLeft(view, "Sections", {kWidth, height});
  column.AddComponent<ui::TextColumn>();
  scroll.content = &column;
  debugger.scroll = &scroll;
  return column;
}

}  // namespace

UIAdDebugger& BuildAdDebugger(Context& context) {
  context.BeginBuild();
  GameObject& canvas = ui::MakeCanvas(context.SceneRoot(), "AdDebugger");
  context.DontDestroyOnLoad(canvas);
  auto& debugger = canvas.AddComponent<UIAdDebugger>();

  GameObject& root = ui::AddStretched(canvas, "DebuggerPanel");
  Image& dim =
      ui::AddImage(root, "Backdrop", "", {0, 0}, {720, 1280}, Color{0.01f, 0.03f, 0.1f, 0.8f});
  dim.raycastTarget = true;
  Image& panel = ui::AddImage(root, "Panel", "panel", {0, -10}, {680, 1200});
  GameObject& p = panel.gameObject();
  Image& ribbon = ui::AddImage(p, "Ribbon", "ribbon", {0, 594}, {560, 104});
  Text& title = ui::AddText(ribbon.gameObject(), "Title", "Mediation debugger", {0, 8}, {440, 70},
                            38, Color::White(), TextAlign::MiddleCenter, true);
  title.shadow = true;
  title.bestFit = true;

  GameObject& c = AddScrolledColumn(p, debugger);
  Section(c, "GateTitle", "Start-up gate");
  debugger.gateState = &Line(c, "GateState", 28, Color::White());
  debugger.gateDetail = &Body(c, "GateDetail", 18, ui::kMuted);
  Section(c, "SwitchesTitle", "Switches and limits");
  debugger.switches = &Body(c, "Switches", 18);
  Section(c, "NetworksTitle", "Networks");
  debugger.networks = &Body(c, "Networks", 17);
  Section(c, "PacingTitle", "Pacing");
  debugger.pacing = &Body(c, "Pacing", 18);
  Section(c, "PromotionTitle", "Cross-promotion");
  debugger.promotionState = &Line(c, "PromotionState", 20, Color::White());
  debugger.promotion = &Body(c, "Promotion", 18, ui::kMuted);
  Section(c, "ParamsTitle", "Online parameters");
  debugger.params = &Body(c, "Params", 15, ui::kMuted);
  Section(c, "EventsTitle", "Last ad events");
  debugger.events = &Body(c, "Events", 15, ui::kMuted);

  // Last, so it lies over the sections that scroll beneath it.
  ui::AddButton(p, "CloseDebugger", "button_grey", {282, 548}, {80, 80}, "\xC3\x97", 44).onClick =
      [&debugger] { debugger.Close(); };

  debugger.panel = &root;
  root.SetActive(false);
  context.EndBuild();
  return debugger;
}

}  // namespace hexfit
