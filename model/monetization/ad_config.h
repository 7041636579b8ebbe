// The parsed ad switches and limits, and the reader of the online parameters' text format: a
// list of key=value entries separated by ";". Everything that steers ads arrives this way at
// run time; until it has arrived (and always on a desktop build) nothing here is filled in.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace hexfit {

// One key=value entry of an online parameter, in text order; keys may repeat.
using ParamEntry = std::pair<std::string, std::string>;
using ParamList = std::vector<ParamEntry>;

class AdConfig {
 public:
  std::vector<std::string> providers;
  bool showBanner = false;
  bool showInterstitial = false;
  bool showVideo = false;
  bool showRewardedVideo = false;
  int showInterval = 0;
  int showVideoTimes = 0;
  int menuVideoInterval = 0;
  int delay = 0;
  std::vector<std::string> adSort;
  bool isInit = false;

  // Splits at ";" then at "="; an item that does not have exactly one "=" is dropped. Nothing
  // is trimmed, so " banner_on=1" has the key " banner_on".
  static ParamList ParserParams(const std::string& paramStr);

  // Fill the fields from "ad_provider", "ad_opts" and "full_opts_extra". They only add and
  // overwrite, never clear.
  void ParseProvider();
  void ParseAdOpts();
  void Init();

  // Each reads and parses its parameter afresh.
  ParamList GetAdConfiguration(const std::string& provider);
  ParamList GetBannerOpts();
  ParamList GetInterstitialOpts();
  ParamList GetVideoOpts();
  ParamList GetAdBuildOpts();
  ParamList GetOwnOpts();
  ParamList GetFBShareOpts();
  ParamList GetNotification();
  ParamList GetAppOpts();
  ParamList GetIpFilterOpts();

  // Value of the first / last entry with `key`; empty when there is none.
  static const std::string* FirstMatch(const ParamList& list, const std::string& key);
  static const std::string* LastMatch(const ParamList& list, const std::string& key);
};

}  // namespace hexfit
