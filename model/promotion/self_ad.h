// Cross-promotion, the in-house network "own": the maker's other apps, advertised by the game
// itself. Its configuration (self_ad_config.h) comes from the configuration server once per
// run; every icon and picture it names is fetched and cached through the AssetDownloader, and
// the promotions and the reward board see each one as soon as it is on disk.
//
//   Init(confUrl)                   the address from "own_opts" (empty: the server's own), and
//                                   the fetch, started once on SelfAd's object
//   IsShowAd()                      configuration read with show "true", an icon, a picture
//   GetRandomIcon(appId, needUnit)  an icon by weight (the gift icon, the reward board)
//   GetAvaiableAd(type | icon, _)   a promoted app and one of its pictures, with its link
//   GetAvailableInstallAds()        every promoted app, loaded or not (the reward board)
//
// A finished icon download is announced as "AD_ICON_DOWNLOAD_COMPLETED" with its record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "model/promotion/self_ad_config.h"
#include "model/promotion/self_ad_data.h"
#include "platform/engine/routine.h"

namespace hexfit {

class SelfAd : public Singleton<SelfAd> {
  HEXFIT_COMPONENT(SelfAd)
 public:
  std::vector<SelfAdIconData> selfAdIconList;
  std::vector<SelfAdUnitData> selfAdUnitList;
  // The configuration has been read and its "show" is "true".
  bool inited = false;
  // The configuration's address given by "own_opts"; empty: the server's own.
  std::string confUrl;

  // Where the fetch stands, for the debugger and the log: "not started", "fetching ...",
  // "read: ...", or why nothing is promoted.
  std::string state = "not started";
  // The same in one fixed phrase, for the debugger's scripts: "not started", "no server",
  // "fetching", "not fetched", "not used", "read", "read, not shown".
  std::string stage = "not started";

  void Init(const std::string& conf);
  // Starts FetchConfig on this manager's object; the configuration is fetched once per run, so
  // later calls do nothing.
  void StartFetchConfig();
  Routine FetchConfig();

  bool IsShowAd() const;
  std::optional<SelfAdIconData> GetRandomIcon(const std::string& appId, bool needAdUnit) const;
  std::optional<SelfAdUnit> GetAvaiableAd(const std::string& adType, bool portrait) const;
  std::optional<SelfAdUnit> GetAvaiableAd(const SelfAdIconData& iconData, bool portrait) const;
  const SelfAdUnitData* GetRandomAdUnit(const std::vector<SelfAdUnitData>& list) const;
  const SelfAdUnitData* GetAdUnitByBundleId(const std::string& bundleId,
                                            const std::vector<SelfAdUnitData>& list) const;
  std::vector<SelfAdUnitData> GetAvailableInstallAds() const;

  // The picture at the local file `file` did not decode when it was to be shown: it is no
  // longer offered, and it is fetched again (the loader has removed the file).
  void PictureFailed(const std::string& file);

  // The address FetchConfig asks, before its time stamp; empty when there is none.
  std::string ConfigAddress() const;
  // One line for the debugger: how many pictures and icons are cached once the configuration
  // has been read ("7 of 8 pictures, 6 of 6 icons cached"), else where the fetch stands.
  std::string Summary() const;

 private:
  // The records of one icon entry and one app of the configuration, their pictures asked for.
  void AddIcon(const SelfAdIconEntry& entry);
  void AddApp(const JsonSelfAdJsonApp& record);
  void FetchIconPicture(size_t index);
  void FetchAppPicture(size_t app, size_t asset);
  bool fetchStarted_ = false;
};

}  // namespace hexfit
