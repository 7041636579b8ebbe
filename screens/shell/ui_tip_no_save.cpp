#include "screens/shell/ui_tip_no_save.h"

#include "platform/engine/game_object.h"

namespace hexfit {

void UITipNoSave::BeforeShow() {
  gameObject().SetAsLastSibling();
}

}  // namespace hexfit
