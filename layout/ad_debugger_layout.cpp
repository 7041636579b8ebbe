#include "layout/ad_debugger_layout.h"

#include "layout/page_style.h"
#include "layout/widgets.h"
#include "screens/monetization/ui_ad_debugger.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"

namespace hexfit {
namespace {

Text& Section(GameObject& panel, const std::string& name, const std::string& title, float y) {
  Text& t = ui::AddText(panel, name, title, {0, y}, {620, 36}, 26, ui::kGold, TextAlign::MiddleLeft,
                        true);
  t.shadow = true;
  return t;
}

Text& Body(GameObject& panel, const std::string& name, float top, float height, int size) {
  // Placed by its top edge, so longer texts run down the page.
  Text& t = ui::AddText(panel, name, "", {0, top - height / 2}, {620, height}, size, ui::kLine,
                        TextAlign::UpperLeft, false);
  t.lineSpacing = 1.05f;
  return t;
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
  ui::AddButton(p, "CloseDebugger", "button_grey", {282, 548}, {80, 80}, "\xC3\x97", 44).onClick =
      [&debugger] { debugger.Close(); };

  Section(p, "GateTitle", "Start-up gate", 510);
  debugger.gateState = &ui::AddText(p, "GateState", "", {0, 474}, {620, 36}, 28, Color::White(),
                                    TextAlign::MiddleLeft, true);
  debugger.gateDetail = &Body(p, "GateDetail", 452, 50, 18);
  debugger.gateDetail->color = ui::kMuted;

  Section(p, "NetworksTitle", "Networks", 386);
  debugger.networks = &Body(p, "Networks", 366, 396, 17);

  Section(p, "PacingTitle", "Pacing", -50);
  debugger.pacing = &Body(p, "Pacing", -70, 80, 18);

  // Cross-promotion on one line (its stage beside a label), what it has cached below.
  Text& label = ui::AddText(p, "PromotionTitle", "Cross-promotion", {-215, -150}, {190, 26}, 18,
                            ui::kGold, TextAlign::MiddleLeft, false);
  label.raycastTarget = false;
  debugger.promotionState = &ui::AddText(p, "PromotionState", "", {95, -150}, {430, 26}, 18,
                                         Color::White(), TextAlign::MiddleLeft, false);
  debugger.promotion = &Body(p, "Promotion", -164, 26, 18);
  debugger.promotion->color = ui::kMuted;

  Section(p, "EventsTitle", "Last ad events", -210);
  debugger.events = &Body(p, "Events", -230, 366, 15);
  debugger.events->color = ui::kMuted;

  debugger.panel = &root;
  root.SetActive(false);
  context.EndBuild();
  return debugger;
}

}  // namespace hexfit
