#include "model/engagement/rate_controller.h"

#include "foundation/app_identity.h"
#include "foundation/counts.h"
#include "foundation/game_save_data.h"
#include "model/monetization/ad_sdk.h"
#include "model/progression/data_game_user.h"
#include "platform/services/log.h"
#include "platform/services/url_opener.h"

namespace hexfit {

void RateController::Awake() {
  saveData = RateCtrlSaveDate{};
  GameSaveData* save = GameSaveData::Instance();
  if (!save) return;
  LoadResult<RateCtrlSaveDate> loaded = save->Load<RateCtrlSaveDate>(kSaveKey);
  // A damaged record (kept aside by the store) starts counting afresh rather than blocking
  // the prompt; a fresh one is only written at the first change.
  if (loaded.value) saveData = *loaded.value;
}

void RateController::Save() {
  if (GameSaveData* save = GameSaveData::Instance()) save->Save(kSaveKey, saveData);
}

bool RateController::IsShowRate() {
  // Only its rhythm matters (every n-th win), so at the end of the int it starts again at 1
  // rather than standing still, which would ask at every win or never again.
  int& asked = saveData.askedRateTime;
  asked = asked >= 0 && asked < kCountMax ? asked + 1 : 1;
  Save();
  AdSdk* sdk = AdSdk::Instance();
  int p = sdk ? sdk->GetRatePopTimes() : 0;
  bool show = p >= 1 && !saveData.isRated && saveData.askedRateTime % p == 0;
  LogInfo(std::string("RateController IsShowRate show = ") + (show ? "True" : "False") +
          ", saveData.askedRateTime = " + std::to_string(saveData.askedRateTime) +
          ", rate_pop: " + std::to_string(p));
  return show;
}

void RateController::Rate(int star) {
  if (star > 3) ShowRate();
  LogInfo("RateController Rate star = " + std::to_string(star));
  saveData.isRated = true;
  Save();
}

int RateController::RewardRating(int star) {
  if (saveData.isRated) {
    LogWarning("RateController: rated already; this rating pays nothing");
    return 0;
  }
  GameSaveData::Transaction commit;
  Rate(star);
  DataGameUser* user = DataGameUser::Instance();
  if (!user) return 0;
  user->AddUserTipGifts(kRateGift);
  return kRateGift;
}

void RateController::ShowRate() {
  OpenUrl(std::string("market://details?id=") + kAppPackageName);
}

}  // namespace hexfit
