#include "model/monetization/ad_config.h"

#include "foundation/utils.h"
#include "model/monetization/ad_sdk.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

std::string Param(const std::string& name) {
  AdSdk* sdk = AdSdk::Instance();
  return sdk ? sdk->GetOnlineParam(name) : std::string();
}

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

}  // namespace

ParamList AdConfig::ParserParams(const std::string& paramStr) {
  ParamList list;
  if (paramStr.empty()) return list;
  for (const std::string& item : Split(paramStr, ';')) {
    std::vector<std::string> parts = Split(item, '=');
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

void AdConfig::ParseProvider() {
  std::string text = Param("ad_provider");
  LogInfo("ParseProvider providerStr = " + text);
  if (text.empty()) return;
  for (const auto& [name, on] : ParserParams(text)) {
    if (on == "1") providers.push_back(name);
  }
  isInit = true;
}

void AdConfig::ParseAdOpts() {
  std::string opts = Param("ad_opts");
  LogInfo("ParseAdOpts adOptStr = " + opts);
  for (const auto& [key, value] : ParserParams(opts)) {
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
  std::string extra = Param("full_opts_extra");
  LogInfo("ParseAdOpts adOptExtraStr = " + extra);
  for (const auto& [key, value] : ParserParams(extra)) {
    if (key == "times") {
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

ParamList AdConfig::GetAdConfiguration(const std::string& provider) {
  return ParserParams(Param(provider));
}
ParamList AdConfig::GetBannerOpts() {
  return ParserParams(Param("banner_opts"));
}
ParamList AdConfig::GetInterstitialOpts() {
  return ParserParams(Param("full_opts"));
}
ParamList AdConfig::GetVideoOpts() {
  return ParserParams(Param("video_opts"));
}
ParamList AdConfig::GetAdBuildOpts() {
  return ParserParams(Param("ad_build"));
}
ParamList AdConfig::GetOwnOpts() {
  return ParserParams(Param("own_opts"));
}
ParamList AdConfig::GetFBShareOpts() {
  return ParserParams(Param("fb_share"));
}
ParamList AdConfig::GetNotification() {
  return ParserParams(Param("notification"));
}
ParamList AdConfig::GetAppOpts() {
  return ParserParams(Param("app_opts"));
}

ParamList AdConfig::GetIpFilterOpts() {
  std::string text = Param("ip_filter");
  LogInfo("GetIpFilterOpts adConfStr: " + text);
  return ParserParams(text);
}

}  // namespace hexfit
