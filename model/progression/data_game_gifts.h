// The gifts that arrive by the event bus: "GET_GIFTS" with a number of hints, broadcast by a
// rewarded video that was watched to the end (1) and by a completed share (2). They are paid
// here, in one commit with whatever record the broadcaster's transaction holds (the day of the
// share), and only then announced on giftPaid, which the controller answers with the gift
// dialog. The dialog only shows what was paid.
//
//   DataGameGifts::Instance()->Listen();      // once the main scene has loaded
//   gifts->giftPaid.AddListener([](int hints) { ...show the gift of `hints`... });
#pragma once

#include "foundation/singleton.h"
#include "platform/engine/signal.h"

namespace hexfit {

class DataGameGifts : public Singleton<DataGameGifts> {
  HEXFIT_COMPONENT(DataGameGifts)
 public:
  static constexpr const char* kGiftsEvent = "GET_GIFTS";

  // Raised with the hints a gift paid, once they are stored.
  Signal<int> giftPaid;

  // Credits `hints` to the wallet (joining a transaction that is open) and answers what was
  // paid. A gift never takes hints away: nothing, and no signal, for 0 or less.
  int PayGift(int hints);

  // Subscribes to "GET_GIFTS", once however often it is called. Loading a scene clears the
  // event table, so whoever starts the main scene calls it again.
  void Listen();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGetGifts(const int& hints) { PayGift(hints); }
};

}  // namespace hexfit
