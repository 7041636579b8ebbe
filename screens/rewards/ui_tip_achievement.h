// The achievement info dialog: one achievement's title and what it rewards. The controller
// shows it first and then sets its content; OK and the back key close it.
#pragma once

#include <string>

#include "uikit/ui_dialog.h"

namespace hexfit {

class Text;

class UITipAchievement : public UIDialog {
  HEXFIT_COMPONENT(UITipAchievement)
 public:
  Text* mTitle = nullptr;  // bound by the layout
  Text* mDesc = nullptr;   // may carry <color=#rrggbb> tags

  void SetContent(const std::string& title, const std::string& desc);

  void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace hexfit
