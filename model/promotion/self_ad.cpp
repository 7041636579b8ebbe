/*
 * Fetches the cross-promotion configuration, turns its entries into icon and app records, and
 * picks among them by weight when a promotion is to be shown. Control enters at Init and runs
 * through the FetchConfig routine over many frames; AddIcon and AddApp then ask the
 * AssetDownloader for the pictures. Downloads finish later, so their callbacks find the record
 * again by index and write the local path and isLoaded into it. The picking methods read both
 * lists at the moment of the call, so their answers change as pictures arrive or PictureFailed
 * withdraws one.
 */
#include "model/promotion/self_ad.h"

#include "foundation/app_identity.h"
#include "foundation/messenger.h"
#include "foundation/utils.h"
#include "model/monetization/ad_base.h"
#include "model/monetization/ad_weighted_pick.h"
#include "model/promotion/ad_reward_board.h"
#include "model/promotion/asset_downloader.h"
#include "model/promotion/promotion_pictures.h"
#include "model/promotion/self_ad_config.h"
#include "model/promotion/self_ad_define.h"
#include "platform/engine/context.h"
#include "platform/services/http_client.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

// What the log quotes of the configuration it was sent.
constexpr size_t kLoggedBody = 4000;

}  // namespace

// The address is stored before the routine starts, because FetchConfig reads it through
// ConfigAddress. A second Init replaces confUrl but starts no second fetch.
void SelfAd::Init(const std::string& conf) {
  confUrl = conf;
  StartFetchConfig();
}

// The flag is set before the routine starts and is not cleared when the fetch fails, so a failed
// fetch is not tried again through here.
void SelfAd::StartFetchConfig() {
  if (fetchStarted_) return;
  fetchStarted_ = true;
  StartRoutine(FetchConfig());
}

// An address from confUrl wins and is used as it stands. Otherwise the package name and ".conf"
// are joined to the server's folder with no separator added, so the folder has to bring its own.
std::string SelfAd::ConfigAddress() const {
  if (!confUrl.empty()) return confUrl;
  const std::string folder = SelfAdDefine::conf_url();
  return folder.empty() ? std::string() : folder + kAppPackageName + ".conf";
}

// Runs as a routine, so the frame goes on while it waits. Each early exit sets state and stage
// together and leaves inited as it was, false on a first run, so IsShowAd keeps refusing.
Routine SelfAd::FetchConfig() {
  std::string address = ConfigAddress();
  // Every icon and picture is fetched from under the server's folders; without a server a
  // configuration from elsewhere ("own_opts") could only name files that are nowhere.
  if (address.empty() || SelfAdDefine::Server().empty()) {
    state = "no configuration server is set";
    stage = "no server";
    LogWarning(
        "SelfAd: no configuration server is set (--promo-server, or \"promo_server\" in the "
        "device profile); nothing is promoted in this run");
    co_return;
  }
  // A fresh time stamp every run, so that no cache on the way serves an old copy.
  address += (address.find('?') == std::string::npos ? "?r=" : "&r=") +
             std::to_string(Utils::GetUnixTime());
  state = "fetching " + address;
  stage = "fetching";
  LogInfo("SelfAd FetchConfig " + OneLine(address));
  std::shared_ptr<HttpFetch> fetch = context().http().Fetch(address);
  while (!fetch->IsDone()) co_await WaitSeconds(0.1);
  // An answer without an error but also without bytes counts as a failure, and gets a reason of
  // its own because Error() is empty then.
  if (!fetch->Error().empty() || fetch->Bytes().empty()) {
    const std::string why = fetch->Error().empty() ? "the answer was empty" : fetch->Error();
    state = "the configuration could not be fetched: " + OneLine(why);
    stage = "not fetched";
    LogWarning("SelfAd FetchConfig error: " + OneLine(why) + "; nothing is promoted in this run");
    co_return;
  }
  const std::string body = fetch->Text();
  LogInfo("SelfAd FetchConfig body: " + OneLine(body.substr(0, kLoggedBody)));
  // The reader gives a whole configuration or none, so no record is built from a file that fails
  // halfway.
  SelfAdConfigRead read = ReadSelfAdConfig(body);
  co_await NextFrame();
  if (!read.config) {
    state = "the configuration is not used: " + read.error;
    stage = "not used";
    LogError("SelfAd: the configuration from " + OneLine(address) + " is not used (" +
             OneLine(read.error) + "); nothing is promoted in this run");
    co_return;
  }
  // Moved into a local of the routine, so that the entry references in the loops below stay valid
  // across each co_await.
  const JsonSelfAd config = std::move(*read.config);
  for (const std::string& skipped : read.skipped) LogWarning("SelfAd: " + skipped);

  selfAdIconList.clear();
  // One entry is handled per fixed step, which spreads the cache lookups and download starts over
  // time. inited is still unset meanwhile, so a half-filled list is not promoted on a first run.
  for (const SelfAdIconEntry& entry : config.icon) {
    AddIcon(entry);
    co_await FixedStep();
  }
  for (const JsonSelfAdJsonApp& record : config.app) {
    AddApp(record);
    co_await FixedStep();
  }
  // The comparison is exact: "True" or "1" leaves promotion off, though the records are built and
  // their pictures fetched all the same.
  inited = config.show == "true";
  // Summary recognises a finished read by the leading "read" of this text, so the word must stay
  // first and no other state may begin with it.
  state = "read: " + std::to_string(selfAdIconList.size()) + " icons, " +
          std::to_string(selfAdUnitList.size()) + " apps" +
          (inited ? "" : ", \"show\" is not \"true\"");
  stage = inited ? "read" : "read, not shown";
  LogInfo("SelfAd FetchConfig " + state);
  // The board is told last, when both lists are filled and inited is settled. Downloads may still
  // be under way at this point.
  if (AdRewardBoard* board = AdRewardBoard::Instance()) board->InitAds();
}

// The record goes into the list before its picture is asked for, since FetchIconPicture finds it
// by index. iconUrl starts as the remote address and becomes a local path once the file is there.
void SelfAd::AddIcon(const SelfAdIconEntry& entry) {
  SelfAdIconData icon;
  icon.icon = entry.name;
  icon.iconUrl = SelfAdDefine::icon_url() + entry.name;
  icon.priority = entry.priority;
  icon.id = entry.id;
  selfAdIconList.push_back(std::move(icon));
  FetchIconPicture(selfAdIconList.size() - 1);
}

// The record is completed with all its pictures and stored before the first fetch, because the
// fetches address it by position: the third app with two pictures asks for (2, 0) and (2, 1).
void SelfAd::AddApp(const JsonSelfAdJsonApp& record) {
  SelfAdUnitData app;
  app.url = record.url;
  app.priority = record.priority;
  app.id = record.id;
  app.title = record.title;
  app.desc = record.desc;
  app.reward = record.reward;
  for (const SelfAdPictureEntry& entry : record.portrait_pic) {
    SelfAdUnitAsset asset;
    asset.assetName = entry.name;
    asset.assetUrl = SelfAdDefine::pic_url() + entry.name;
    asset.priority = entry.priority;
    app.assetsPortrait.push_back(std::move(asset));
  }
  selfAdUnitList.push_back(std::move(app));
  for (size_t a = 0; a < selfAdUnitList.back().assetsPortrait.size(); ++a) {
    FetchAppPicture(selfAdUnitList.size() - 1, a);
  }
}

// Without a downloader the icon keeps its remote address. A cached file is taken over at once and
// without a broadcast; only a finished download is announced.
void SelfAd::FetchIconPicture(size_t index) {
  AssetDownloader* downloader = AssetDownloader::Instance();
  if (!downloader) return;
  SelfAdIconData& icon = selfAdIconList[index];
  if (std::string cached = downloader->GetCachedAssetFilePath(icon.iconUrl); !cached.empty()) {
    // An icon counts as there from the start; one whose file no longer decodes is removed from
    // the cache when it is shown, and fetched again by the next run.
    icon.iconUrl = cached;
    icon.isLoaded = true;
    return;
  }
  const std::string remote = icon.iconUrl;
  // The callback holds an index rather than a reference, because later AddIcon calls can
  // reallocate the list while the download runs.
  downloader->StartDownload(
      remote,
      [self = Live<SelfAd>(this), index, remote](const std::string& path) {
        SelfAd* ad = self.get();
        if (!ad || index >= ad->selfAdIconList.size()) return;
        SelfAdIconData& done = ad->selfAdIconList[index];
        // The address must still be the one this download was started for. A record that already
        // has its local path, or was replaced by another icon, is left alone.
        if (done.iconUrl != remote) return;
        done.iconUrl = path;
        done.isLoaded = true;
        LogInfo(std::string(SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED) + " " +
                OneLine(done.ToString()));
        // Listeners get a copy of the record, so they hold nothing that points into the list.
        Messenger::Broadcast(SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED, SelfAdIconData(done));
      },
      kMostIconSide);
}

// Also used by PictureFailed to fetch again, so assetUrl must hold the remote address on entry: it
// is both what is asked for and what the callback compares with.
void SelfAd::FetchAppPicture(size_t app, size_t asset) {
  AssetDownloader* downloader = AssetDownloader::Instance();
  if (!downloader) return;
  SelfAdUnitAsset& picture = selfAdUnitList[app].assetsPortrait[asset];
  const std::string remote = picture.assetUrl;
  auto arrived = [self = Live<SelfAd>(this), app, asset, remote](const std::string& path) {
    SelfAd* ad = self.get();
    if (!ad || app >= ad->selfAdUnitList.size() ||
        asset >= ad->selfAdUnitList[app].assetsPortrait.size()) {
      return;
    }
    SelfAdUnitAsset& done = ad->selfAdUnitList[app].assetsPortrait[asset];
    if (done.assetUrl != remote) return;
    done.assetUrl = path;
    done.isLoaded = true;
  };
  // A picture is only offered once it is known to decode: a cached one is checked first.
  if (downloader->IsAssetCached(remote)) {
    downloader->UseCached(remote, std::move(arrived));
  } else {
    downloader->StartDownload(remote, std::move(arrived));
  }
}

void SelfAd::PictureFailed(const std::string& file) {
  const std::string path = Utils::LocalPathOf(file);
  for (size_t app = 0; app < selfAdUnitList.size(); ++app) {
    std::vector<SelfAdUnitAsset>& assets = selfAdUnitList[app].assetsPortrait;
    for (size_t a = 0; a < assets.size(); ++a) {
      // The search goes on after a match, since several records may name the same file and each
      // has to be withdrawn.
      if (!assets[a].isLoaded || assets[a].assetUrl != path) continue;
      LogWarning("SelfAd: " + OneLine(assets[a].assetName) +
                 " is no longer offered until it has been fetched again");
      assets[a].isLoaded = false;
      // The remote address goes back in before FetchAppPicture reads it, and the old pixels are
      // forgotten first, so that the new file is decoded afresh.
      assets[a].assetUrl = SelfAdDefine::pic_url() + assets[a].assetName;
      ForgetPromotionPicture(context(), path);
      FetchAppPicture(app, a);
    }
  }
}

// With 3 of 4 pictures loaded, both icons on disk and one download open, the line reads "3 of 4
// pictures, 2 of 2 icons cached; 1 downloading".
std::string SelfAd::Summary() const {
  if (state.rfind("read", 0) != 0) return state;
  size_t pictures = 0, cached = 0;
  for (const SelfAdUnitData& app : selfAdUnitList) {
    for (const SelfAdUnitAsset& asset : app.assetsPortrait) {
      ++pictures;
      if (asset.isLoaded) ++cached;
    }
  }
  size_t icons = 0;
  for (const SelfAdIconData& icon : selfAdIconList) {
    // An icon counts as there from the start; its picture is cached once its address is a file.
    if (icon.iconUrl.find("://") == std::string::npos) ++icons;
  }
  // What is still on its way, so a tester (or a script) can tell "all there is" from "so far".
  std::string pending;
  if (const AssetDownloader* downloader = AssetDownloader::Existing()) {
    if (size_t n = downloader->Pending()) pending = "; " + std::to_string(n) + " downloading";
  }
  return std::to_string(cached) + " of " + std::to_string(pictures) + " pictures, " +
         std::to_string(icons) + " of " + std::to_string(selfAdIconList.size()) +
         " icons cached" + pending + (inited ? "" : "; not shown (\"show\" is not \"true\")");
}

// Worked out anew on each call, since one loaded icon and one loaded app are both needed and
// either can change during the run.
bool SelfAd::IsShowAd() const {
  if (!inited) return false;
  bool icon = false;
  for (const SelfAdIconData& i : selfAdIconList) icon = icon || i.IsLoaded();
  bool app = false;
  for (const SelfAdUnitData& a : selfAdUnitList) app = app || a.IsLoaded();
  return icon && app;
}

std::optional<SelfAdIconData> SelfAd::GetRandomIcon(const std::string& appId,
                                                    bool needAdUnit) const {
  WeightedPick pick;
  for (const SelfAdIconData& icon : selfAdIconList) {
    bool eligible = (appId.empty() || icon.id == appId) && icon.isLoaded;
    // An icon that names an app is dropped when that app has nothing loaded to show. An icon
    // without an id passes, as it stands for any app.
    if (eligible && !icon.id.empty() && needAdUnit) {
      eligible = GetAdUnitByBundleId(icon.id, selfAdUnitList) != nullptr;
    }
    // Ineligible icons are added too, because the drawn number is used as an index into
    // selfAdIconList and the positions must match.
    pick.Add(eligible, icon.priority);
  }
  const int chosen = pick.Draw("SelfAd GetRandomIcon ");
  if (chosen < 0) return std::nullopt;
  return selfAdIconList[static_cast<size_t>(chosen)];
}

std::optional<SelfAdUnit> SelfAd::GetAvaiableAd(const std::string& adType,
                                                bool /*portrait*/) const {
  const SelfAdUnitData* app = GetRandomAdUnit(selfAdUnitList);
  if (!app) return std::nullopt;
  return app->GetAdAsset(adType);
}

// An icon that names an app gets that app or nothing; there is no fallback to a random one. The
// icon's file name is handed to GetAdAsset where the other overload passes the ad type.
std::optional<SelfAdUnit> SelfAd::GetAvaiableAd(const SelfAdIconData& iconData,
                                                bool /*portrait*/) const {
  const SelfAdUnitData* app = iconData.id.empty()
                                  ? GetRandomAdUnit(selfAdUnitList)
                                  : GetAdUnitByBundleId(iconData.id, selfAdUnitList);
  if (!app) return std::nullopt;
  return app->GetAdAsset(iconData.icon);
}

// The result points into `list`, so it is valid only while that vector lives and is not changed;
// do not pass a temporary. Null means that nothing could be drawn.
const SelfAdUnitData* SelfAd::GetRandomAdUnit(const std::vector<SelfAdUnitData>& list) const {
  WeightedPick pick;
  for (const SelfAdUnitData& app : list) {
    const bool loaded = app.IsLoaded();
    const int total = pick.Add(loaded, app.priority);
    LogInfo(std::string("SelfAd GetRandomAdUnit SelfAdUnitData.IsLoaded() = ") + TrueFalse(loaded) +
            ", total = " + std::to_string(total));
  }
  const int chosen = pick.Draw("SelfAd GetRandomAdUnit ");
  return chosen < 0 ? nullptr : &list[static_cast<size_t>(chosen)];
}

// The first loaded record with this id wins. If two share an id and the first has nothing loaded,
// the second is returned.
const SelfAdUnitData* SelfAd::GetAdUnitByBundleId(const std::string& bundleId,
                                                  const std::vector<SelfAdUnitData>& list) const {
  for (const SelfAdUnitData& app : list) {
    if (app.IsLoaded() && app.id == bundleId) return &app;
  }
  return nullptr;
}

// Returns a copy, so pictures that arrive later do not show up in a list fetched earlier.
std::vector<SelfAdUnitData> SelfAd::GetAvailableInstallAds() const {
  return selfAdUnitList;
}

}  // namespace hexfit
