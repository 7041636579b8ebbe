#include "screens/shell/ui_tip_top.h"

#include <functional>
#include <utility>

#include "foundation/speaker.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "uikit/navigator.h"

namespace hexfit {
namespace {

// Closes the panel when it is shown and runs `then` once it has closed; at once otherwise.
void CloseIfShown(Panel panel, std::function<void()> then) {
  Navigator* nav = Navigator::Current();
  if (nav && nav->IsShown(panel)) {
    nav->Close(panel, true, false, std::move(then));
    return;
  }
  then();
}

}  // namespace

void UITipTop::SetDesc(const std::string& modename) {
  mModeName = modename;
  if (mDesc) mDesc->text = modename + "! Open Up!";
}

void UITipTop::BeforeShow() {
  // Above every other open dialog, the result dialog included.
  gameObject().SetAsLastSibling();
}

void UITipTop::AfterShow() {
  // The wait belongs to the banner: hidden earlier (pressed, or closed by the result
  // dialog), the wait ends with it.
  StartRoutine(CloseLater());
}

Routine UITipTop::CloseLater() {
  co_await WaitSeconds(kShowSeconds);
  Close(true, false, nullptr);
}

void UITipTop::GoToBtn() {
  PlayClick();
  // A press during the two seconds must not also let the timer close it again later.
  StopAllRoutines();
  Close(true, false, [this] {
    if (!Navigator::Current()) return;
    std::string mode = mModeName;
    // Each step asks for the navigator again: the closes take frames.
    auto afterGame = [mode] {
      Navigator* nav = Navigator::Current();
      if (!nav) return;
      if (mode == kBrainMode) {
        nav->Show(Panel::home, true, nullptr, nullptr);
      } else {
        nav->Show(Panel::menu, true, Panel::home, nullptr);
      }
    };
    auto leaveGame = [afterGame] { CloseIfShown(Panel::game, afterGame); };
    CloseIfShown(Panel::tipScore, leaveGame);
  });
}

void UITipTop::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(mDesc);
}

}  // namespace hexfit
