// The records cross-promotion builds from its configuration: the icons, the promoted apps with
// their pictures, and what a dialog is given to show.
//
//   SelfAdIconData   one icon: name, address (remote, then the cached file), priority, app id
//   SelfAdUnitAsset  one picture of an app: name, address (remote, then the cached file), ...
//   SelfAdUnitData   one promoted app: its pictures, link, weight, texts and install reward
//   SelfAdUnit       what a promotion dialog shows: a picture's file and the link a tap opens
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexfit {

struct SelfAdIconData {
  static constexpr const char* AD_ICON_DOWNLOAD_COMPLETED = "AD_ICON_DOWNLOAD_COMPLETED";

  std::string icon;     // the icon's name
  std::string iconUrl;  // the remote address at first, the local file once it is cached
  int priority = 1;
  std::string id;  // the promoted app it stands for; empty: any app
  // An icon counts as there from the start: the gift icon shows it as soon as it can be drawn,
  // and a row keeps its own picture until then.
  bool isLoaded = true;

  bool IsLoaded() const { return isLoaded; }
  std::string ToString() const;
};

struct SelfAdUnitAsset {
  std::string assetName;
  std::string assetUrl;  // the remote address at first, the local file once it is cached
  int priority = 1;
  bool isLoaded = false;  // true once the picture is cached
};

struct SelfAdUnit {
  std::string assetName;  // the picture's name
  std::string url;        // the link a tap opens, with the tracking query
  std::string texutre;    // the picture's local file
};

struct SelfAdUnitData {
  std::vector<SelfAdUnitAsset> assetsPortrait;
  std::string url;
  int priority = 0;
  std::string id;
  std::string title;
  std::string desc;
  int reward = 0;

  // At least one of its pictures is cached.
  bool IsLoaded() const;
  // One of its cached pictures, chosen by weight, with the link for the placement `fromAd`
  // ("quit", "interstitial" or the icon's name); none while no picture is cached.
  std::optional<SelfAdUnit> GetAdAsset(const std::string& fromAd) const;
};

// The link opened for `pictureName` of the app at `url`, shown by the placement `fromAd`: the
// app's link, "&referrer=" and the percent-encoded text
// "utm_source=<our package>&utm_campaign=<picture>,<placement>".
std::string SelfAdTrackingLink(const std::string& url, const std::string& pictureName,
                               const std::string& fromAd);

// Every byte but letters, digits and - _ . ~ ! ' ( ) * as % and two capital hex digits.
std::string PercentEncode(std::string_view text);

}  // namespace hexfit
