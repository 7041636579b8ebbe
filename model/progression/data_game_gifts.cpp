#include "model/progression/data_game_gifts.h"

#include <string>

#include "foundation/game_save_data.h"
#include "foundation/messenger.h"
#include "model/progression/data_game_user.h"
#include "platform/engine/live.h"
#include "platform/services/log.h"

namespace hexfit {
void DataGameGifts::Awake() {
  Listen();
}

void DataGameGifts::Listen() {
  Callback<int> listener(this, &DataGameGifts::OnGetGifts);
  // Taken out first, so that a second call does not pay every gift twice.
  Messenger::RemoveListener(kGiftsEvent, listener);
  Messenger::AddListener(kGiftsEvent, listener);
}

void DataGameGifts::OnDestroy() {
  if (Messenger::HasEvent(kGiftsEvent)) {
    Messenger::RemoveListener(kGiftsEvent, Callback<int>(this, &DataGameGifts::OnGetGifts));
  }
  Singleton<DataGameGifts>::OnDestroy();
}

int DataGameGifts::PayGift(int hints) {
  if (hints <= 0) {
    LogWarning("DataGameGifts: a gift of " + std::to_string(hints) + " hints pays nothing");
    return 0;
  }
  DataGameUser* user = DataGameUser::Instance();
  if (!user) return 0;
  int paid = 0;
  {
    GameSaveData::Transaction commit;
    const int before = user->GetDataGameUser().tipGifts;
    user->AddUserTipGifts(hints);
    // The wallet stops at the largest count it can hold: what it took is what was paid.
    paid = user->GetDataGameUser().tipGifts - before;
  }
  if (paid <= 0) return 0;
  GameSaveData* data = GameSaveData::Instance();
  if (!data) {
    giftPaid.Invoke(paid);
    return paid;
  }
  // Inside the broadcaster's transaction (a share) the dialog waits for the commit.
  data->AfterCommit([self = Live<DataGameGifts>(this), paid] {
    if (self) self->giftPaid.Invoke(paid);
  });
  return paid;
}

}  // namespace hexfit
