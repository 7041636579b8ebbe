/*
 * Turns the online parameters' text into the ad switches, limits, unit ids and weights. Init fills
 * the plain fields, and ParseNetworks builds the per-provider table from the names ParseProvider
 * gathered, so it has to run after it. The list getters ask the source again on each call and so
 * follow its current state. With a null source the reads come back empty and the fields keep their
 * defaults.
 */
#include "model/monetization/ad_config.h"

#include "foundation/utils.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

// Empty pieces are kept: "a;;b" gives three parts and an empty text gives one empty part.
// ParserParams relies on this to tell "key=" (two parts) from "key" (one).
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t begin = 0;
  while (true) {
    size_t end = text.find(separator, begin);
    parts.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return parts;
}

// The weight of `key` in a weight table: the last entry with it, 0 when it is not a number.
void ReadWeight(const ParamList& table, const std::string& key, int& weight) {
  // A missing key leaves the weight as the caller set it, which is 0 for a fresh AdNetworkConf.
  for (const auto& [k, value] : table) {
    if (k == key) weight = Utils::ParserInt(value, 0);
  }
}

}  // namespace

ParamList AdConfig::ParserParams(const std::string& paramStr) {
  ParamList list;
  if (paramStr.empty()) return list;
  for (const std::string& item : Split(paramStr, ';')) {
    std::vector<std::string> parts = Split(item, '=');
    // From "a=1;b;c=2=3;d=" this keeps a with "1" and d with an empty value; b splits into one
    // part and c into three, so both are dropped.
    if (parts.size() == 2) list.emplace_back(parts[0], parts[1]);
  }
  return list;
}

const std::string* AdConfig::FirstMatch(const ParamList& list, const std::string& key) {
  for (const auto& [k, v] : list) {
    if (k == key) return &v;
  }
  return nullptr;
}

const std::string* AdConfig::LastMatch(const ParamList& list, const std::string& key) {
  const std::string* found = nullptr;
  for (const auto& [k, v] : list) {
    if (k == key) found = &v;
  }
  return found;
}

std::string AdConfig::Text(const std::string& name) {
  return source_ ? source_->Text(name) : std::string();
}

ParamList AdConfig::List(const std::string& name) {
  return source_ ? source_->List(name) : ParamList();
}

void AdConfig::ParseProvider() {
  std::string text = Text("ad_provider");
  LogInfo("ParseProvider providerStr = " + text);
  if (text.empty()) return;
  for (const auto& [name, on] : ParserParams(text)) {
    if (on == "1") providers.push_back(name);
  }
  // Set for a non-empty provider text even when it switches no provider on, as "admob=0" does.
  isInit = true;
}

void AdConfig::ParseAdOpts() {
  std::string opts = Text("ad_opts");
  LogInfo("ParseAdOpts adOptStr = " + opts);
  for (const auto& [key, value] : ParserParams(opts)) {
    // Exactly "1" means on; "true" or " 1" means off, and an absent key leaves its field alone.
    bool on = value == "1";
    if (key == "banner_on") {
      showBanner = on;
    } else if (key == "full_on") {
      showInterstitial = on;
    } else if (key == "video_on") {
      showVideo = on;
    } else if (key == "rewardedvideo_on") {
      showRewardedVideo = on;
    }
  }
  std::string extra = Text("full_opts_extra");
  LogInfo("ParseAdOpts adOptExtraStr = " + extra);
  for (const auto& [key, value] : ParserParams(extra)) {
    if (key == "times") {
      // The 3 stands in for a value that is not a number; without a "times" entry the interval
      // keeps its 0, which turns smart interstitials off.
      showInterval = Utils::ParserInt(value, 3);
    } else if (key == "full_seq") {
      adSort = Utils::SplitStr(value).value_or(std::vector<std::string>{});
    } else if (key == "video_cap") {
      showVideoTimes = Utils::ParserInt(value, 100);
    } else if (key == "video_menu") {
      menuVideoInterval = Utils::ParserInt(value, 10);
    } else if (key == "delay") {
      delay = Utils::ParserInt(value, 0);
    }
  }
}

void AdConfig::Init() {
  ParseProvider();
  ParseAdOpts();
}

AdNetworkConf AdConfig::ReadNetwork(const std::string& name) {
  AdNetworkConf net;
  ReadWeight(List("banner_opts"), name + "_b", net.priorityBanner);
  ReadWeight(List("full_opts"), name + "_f", net.priorityInterstitial);
  ReadWeight(List("video_opts"), name + "_v", net.priorityVideo);
  for (const auto& [key, value] : List(name + "_ids")) {
    // An empty value never wipes an identifier an earlier entry gave.
    if (value.empty()) continue;
    // The ids share the weights' suffixes: for "admob" the banner id is entry "admob_b" of
    // "admob_ids", its weight entry "admob_b" of "banner_opts".
    if (key == name + "_b") {
      net.idBanner = value;
    } else if (key == name + "_f") {
      net.idInterstitail = value;
    } else if (key == name + "_v") {
      net.idVideo = value;
    }
  }
  return net;
}

void AdConfig::ParseNetworks() {
  networks_.clear();
  for (const std::string& name : providers) networks_[name] = ReadNetwork(name);
}

AdNetworkConf AdConfig::Network(const std::string& name) {
  auto it = networks_.find(name);
  // A name outside the table is read afresh on each call and not stored.
  return it != networks_.end() ? it->second : ReadNetwork(name);
}

std::vector<std::string> AdConfig::RequestKeywords() {
  std::vector<std::string> keywords;
  for (const auto& [key, value] : List("ad_build")) {
    // "children" is accepted and asks for nothing.
    if (key != "keyword") continue;
    for (std::string& k : Utils::SplitStr(value).value_or(std::vector<std::string>{})) {
      keywords.push_back(std::move(k));
    }
  }
  return keywords;
}

std::string AdConfig::OwnConfUrl() {
  ParamList opts = List("own_opts");
  // The list has to be a named local, since url points into it until the text is copied out.
  const std::string* url = LastMatch(opts, "conf");
  return url ? *url : "";
}

ParamList AdConfig::GetAdConfiguration(const std::string& provider) {
  return List(provider);
}
ParamList AdConfig::GetBannerOpts() {
  return List("banner_opts");
}
ParamList AdConfig::GetInterstitialOpts() {
  return List("full_opts");
}
ParamList AdConfig::GetVideoOpts() {
  return List("video_opts");
}
ParamList AdConfig::GetAdBuildOpts() {
  return List("ad_build");
}
ParamList AdConfig::GetOwnOpts() {
  return List("own_opts");
}
ParamList AdConfig::GetFBShareOpts() {
  return List("fb_share");
}
ParamList AdConfig::GetNotification() {
  return List("notification");
}
ParamList AdConfig::GetAppOpts() {
  return List("app_opts");
}

ParamList AdConfig::GetIpFilterOpts() {
  std::string text = Text("ip_filter");
  LogInfo("GetIpFilterOpts adConfStr: " + text);
  return ParserParams(text);
}

}  // namespace hexfit
