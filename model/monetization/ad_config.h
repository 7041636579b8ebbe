// The parsed ad configuration, and the reader of the online parameters' text format: a list of
// key=value entries separated by ";". Everything that steers ads arrives this way at run time;
// until it has arrived (and always on a desktop build) nothing here is filled in.
//
//   format       ParserParams, FirstMatch, LastMatch
//   switches     providers, the four show switches, the limits; ParseProvider, ParseAdOpts
//   networks     Network(name): the ids and weights one adapter is handed; ParseNetworks
//   parameters   the Get*Opts lists, as the parameters' source last delivered them
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace hexfit {

// One key=value entry of an online parameter, in text order; keys may repeat.
using ParamEntry = std::pair<std::string, std::string>;
using ParamList = std::vector<ParamEntry>;

// Where the configuration's parameters come from (the online configuration agent, as the
// online parameters keep it).
class ParamSource {
 public:
  virtual ~ParamSource() = default;
  // The parameter's text; empty for one the service does not hold.
  virtual std::string Text(const std::string& name) = 0;
  // The same, as its entry list.
  virtual ParamList List(const std::string& name) = 0;
};

// What one network is handed: its unit ids and its weights in the three draws.
struct AdNetworkConf {
  int priorityBanner = 0;
  int priorityInterstitial = 0;
  int priorityVideo = 0;
  std::string idBanner;
  std::string idInterstitail;
  std::string idVideo;
};

class AdConfig {
 public:
  explicit AdConfig(ParamSource* source = nullptr) : source_(source) {}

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

  // Each provider's ids and weights, from "banner_opts", "full_opts", "video_opts" and the
  // provider's "<name>_ids"; run when the parameters arrive and again when they change.
  void ParseNetworks();
  // What the network `name` is handed: as parsed for a provider, else read now.
  AdNetworkConf Network(const std::string& name);
  // AdMob's request keywords: every "keyword" entry of "ad_build", split at ",".
  std::vector<std::string> RequestKeywords();
  // Where cross-promotion's configuration lives: the last "conf" entry of "own_opts".
  std::string OwnConfUrl();

  // The parameters' entry lists, as the source holds them now.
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

 private:
  std::string Text(const std::string& name);
  ParamList List(const std::string& name);
  AdNetworkConf ReadNetwork(const std::string& name);

  ParamSource* source_ = nullptr;
  std::map<std::string, AdNetworkConf> networks_;
};

}  // namespace hexfit
