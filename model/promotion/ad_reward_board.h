// The reward board: every app cross-promotion promotes, with a reward for installing it. A
// record starts not installed (its row opens the store page), becomes installed when the app
// turns up among the device's packages (at start-up, or at a pause or resume while the list is
// open), and rewarded, for good, when its reward is collected. The records live in the
// preference store under "AdRewardSave".
//
//   InitAds()            builds the board once the configuration is read (SelfAd calls it)
//   GetAdRewardList()    the records still to show: not installed, or installed and unpaid
//   RefreshAllState()    lists the packages again and marks the newly installed apps
//   CollectReward(id, n) pays n hints for an installed app and marks it rewarded, in one commit,
//                        and answers what it paid
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "model/promotion/ad_reward_save.h"
#include "platform/engine/routine.h"

namespace hexfit {

struct SelfAdIconData;
struct SelfAdUnitData;

class AdRewardBoard : public Singleton<AdRewardBoard> {
  HEXFIT_COMPONENT(AdRewardBoard)
 public:
  // None until a stored list is read or the board is built.
  std::optional<std::vector<AdRewardSave>> adRewardSave;
  bool inited = false;  // the board has been built in this run

  void InitAds();
  Routine AsyncInitAds();
  std::vector<AdRewardSave> GetAdRewardList() const;
  void RefreshAllState();
  void OpenMarket(const std::string& appId, const std::string& url);
  void SetRewardGot(const std::string& appId);
  bool Save();
  void OnAdIconDownload(const SelfAdIconData& adIcon);

  // The record of `appId`; null when there is none.
  const AdRewardSave* Find(const std::string& appId) const;
  // When the app is installed and its reward not yet taken: `amount` hints credited to the wallet
  // and the record marked rewarded, both in one commit; answers the hints paid (a reward never
  // takes hints away: 0 for an amount below 1). Nothing (logged) otherwise, paying nothing.
  std::optional<int> CollectReward(const std::string& appId, int amount);

  // The record a promoted app starts as.
  static AdRewardSave MakeRecord(const SelfAdUnitData& app, const std::optional<SelfAdIconData>& icon);

  void Awake() override;
  void OnDestroy() override;

 private:
  AdRewardSave* FindRecord(const std::string& appId);
  bool building_ = false;
};

}  // namespace hexfit
