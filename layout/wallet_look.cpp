#include "layout/wallet_look.h"

#include <string>

#include "model/progression/data_game_user.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"

namespace hexfit {

void WalletLook::Refresh() {
  // Only a wallet that exists is read: the look never makes the player's record itself.
  const DataGameUser* user = DataGameUser::Existing();
  if (!text || !user) return;
  const DataGameUserSave& save = user->GetDataGameUser();
  const int value = counts == Counts::Hints ? save.tipGifts : save.coins;
  if (value == shown_ && !text->text.empty()) return;
  shown_ = value;
  text->text = std::to_string(value);
}

void WalletLook::RemapReferences(const ReferenceMap& map) {
  map.Fix(text);
}

}  // namespace hexfit
