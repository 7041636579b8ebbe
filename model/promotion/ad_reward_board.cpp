#include "model/promotion/ad_reward_board.h"

#include <set>

#include "foundation/app_identity.h"
#include "foundation/callback.h"
#include "foundation/game_save_data.h"
#include "foundation/messenger.h"
#include "foundation/utils.h"
#include "model/progression/data_game_user.h"
#include "model/promotion/self_ad.h"
#include "platform/services/log.h"
#include "platform/services/url_opener.h"

namespace hexfit {
namespace {

Callback<SelfAdIconData> IconListener(AdRewardBoard* board) {
  return Callback<SelfAdIconData>(board, &AdRewardBoard::OnAdIconDownload);
}

// Marks every not-installed record whose app is installed now; whether any changed.
bool MarkInstalled(std::vector<AdRewardSave>& records) {
  bool changed = false;
  for (AdRewardSave& r : records) {
    if (r.state == AdRewardSave::APP_STATE_NOT_INTALL && Utils::IsPackageInstalled(r.appId)) {
      r.state = AdRewardSave::APP_STATE_INSTALLED;
      LogInfo("AdRewardBoard: " + OneLine(r.appId) + " is installed");
      changed = true;
    }
  }
  return changed;
}

// Keeps the first record of every app id: a row acts on the record its app id finds, so a
// second record of the same app could never be collected. Whether any went.
bool DropRepeatedIds(std::vector<AdRewardSave>& records) {
  std::set<std::string> seen;
  const size_t before = records.size();
  std::erase_if(records, [&seen](const AdRewardSave& r) {
    if (seen.insert(r.appId).second) return false;
    LogWarning("AdRewardBoard: a second record of " + OneLine(r.appId) + " is dropped");
    return true;
  });
  return records.size() != before;
}

}  // namespace

void AdRewardBoard::Awake() {
  if (GameSaveData* data = GameSaveData::Instance()) {
    LoadResult<std::vector<AdRewardSave>> loaded =
        data->Load<std::vector<AdRewardSave>>(AdRewardSave::kKey);
    if (loaded.failed()) {
      LogError("AdRewardBoard load data exp: " + loaded.error);
    } else if (loaded.value) {
      adRewardSave = std::move(loaded.value);
      DropRepeatedIds(*adRewardSave);
      MarkInstalled(*adRewardSave);
      Save();
    }
  }
  Messenger::AddListener(SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED, IconListener(this));
}

void AdRewardBoard::OnDestroy() {
  try {
    Messenger::RemoveListener(SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED, IconListener(this));
  } catch (const std::exception& e) {
    // The table was cleared, or holds another kind of handler: nothing of ours is left in it.
    LogWarning(std::string("AdRewardBoard: ") + e.what());
  }
  Singleton<AdRewardBoard>::OnDestroy();
}

AdRewardSave AdRewardBoard::MakeRecord(const SelfAdUnitData& app,
                                       const std::optional<SelfAdIconData>& icon) {
  AdRewardSave r;
  r.appId = app.id;
  r.state = Utils::IsPackageInstalled(app.id) ? AdRewardSave::APP_STATE_INSTALLED
                                              : AdRewardSave::APP_STATE_NOT_INTALL;
  r.version = "1.0";
  r.title = app.title;
  r.desc = app.desc;
  r.url = app.url + "&utm_source=" + kAppPackageName + "&utm_campaign=more";
  r.icon = icon ? icon->iconUrl : "";
  r.reward = app.reward;
  return r;
}

void AdRewardBoard::InitAds() {
  SelfAd* selfAd = SelfAd::Existing();
  if (!selfAd || !selfAd->inited || inited || building_) return;
  building_ = true;
  StartRoutine(AsyncInitAds());
}

Routine AdRewardBoard::AsyncInitAds() {
  const bool fresh = !adRewardSave;
  if (fresh) adRewardSave.emplace();
  SelfAd* selfAd = SelfAd::Existing();
  const std::vector<SelfAdUnitData> apps =
      selfAd ? selfAd->GetAvailableInstallAds() : std::vector<SelfAdUnitData>{};
  LogInfo("InitAds allAds: " + std::to_string(apps.size()));
  std::set<std::string> seen;
  for (const SelfAdUnitData& app : apps) {
    // One record per app: the first of the configuration's apps with an id stands for it.
    if (!seen.insert(app.id).second) {
      LogWarning("AdRewardBoard: the configuration promotes " + OneLine(app.id) +
                 " more than once; only its first entry is on the board");
      continue;
    }
    // The manager lives as long as the run; the board's routine stops with the board.
    SelfAd* now = SelfAd::Existing();
    std::optional<SelfAdIconData> icon = now ? now->GetRandomIcon(app.id, false) : std::nullopt;
    co_await FixedStep();
    if (fresh) {
      adRewardSave->push_back(MakeRecord(app, icon));
    } else if (AdRewardSave* known = FindRecord(app.id)) {
      known->icon = icon ? icon->iconUrl : "";
    } else {
      adRewardSave->insert(adRewardSave->begin(), MakeRecord(app, icon));
    }
    co_await FixedStep();
  }
  Save();
  inited = true;
  building_ = false;
  LogInfo("AdRewardBoard: " + std::to_string(adRewardSave->size()) + " apps on the board");
}

std::vector<AdRewardSave> AdRewardBoard::GetAdRewardList() const {
  std::vector<AdRewardSave> list;
  SelfAd* selfAd = SelfAd::Existing();
  if (!inited || !selfAd || !selfAd->inited || !adRewardSave) return list;
  for (const AdRewardSave& r : *adRewardSave) {
    if (r.state == AdRewardSave::APP_STATE_NOT_INTALL ||
        r.state == AdRewardSave::APP_STATE_INSTALLED) {
      list.push_back(r);
    }
  }
  return list;
}

void AdRewardBoard::RefreshAllState() {
  Utils::GetAllPackages();
  if (adRewardSave && MarkInstalled(*adRewardSave)) Save();
}

void AdRewardBoard::OpenMarket(const std::string& appId, const std::string& url) {
  LogInfo("AdRewardBoard OpenMarket " + OneLine(appId));
  OpenOutsideUrl(url);
}

void AdRewardBoard::SetRewardGot(const std::string& appId) {
  if (AdRewardSave* r = FindRecord(appId)) r->state = AdRewardSave::APP_STATE_REWARED;
  Save();
}

bool AdRewardBoard::Save() {
  if (!adRewardSave) return false;
  GameSaveData* data = GameSaveData::Instance();
  return data && data->Save(AdRewardSave::kKey, *adRewardSave);
}

void AdRewardBoard::OnAdIconDownload(const SelfAdIconData& adIcon) {
  if (!adRewardSave) return;
  if (AdRewardSave* r = FindRecord(adIcon.id)) {
    r->icon = adIcon.iconUrl;
    Save();
  }
}

const AdRewardSave* AdRewardBoard::Find(const std::string& appId) const {
  if (!adRewardSave) return nullptr;
  for (const AdRewardSave& r : *adRewardSave) {
    if (r.appId == appId) return &r;
  }
  return nullptr;
}

AdRewardSave* AdRewardBoard::FindRecord(const std::string& appId) {
  return const_cast<AdRewardSave*>(Find(appId));
}

std::optional<int> AdRewardBoard::CollectReward(const std::string& appId, int amount) {
  AdRewardSave* r = FindRecord(appId);
  if (!r || r->state != AdRewardSave::APP_STATE_INSTALLED) {
    // Paid already (a second tap, a row left over) or never installed: nothing to pay.
    LogWarning("AdRewardBoard: no reward to collect for " + OneLine(appId));
    return std::nullopt;
  }
  const int paid = amount > 0 ? amount : 0;
  // The hints and the record that says they were paid reach the disk together or not at all.
  GameSaveData::Transaction commit;
  if (DataGameUser* user = DataGameUser::Instance(); user && paid > 0) user->AddUserTipGifts(paid);
  SetRewardGot(appId);
  return paid;
}

}  // namespace hexfit
