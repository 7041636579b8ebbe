// One promoted app on the reward board, as the preference store keeps it (key "AdRewardSave":
// the JSON list of every record, in board order).
//
//   {"appId":"com.velmar.stackdrop","state":1,"version":"1.0","title":"Stack Drop",
//    "desc":"...","url":"market://...&utm_source=com.velmar.hexfit&utm_campaign=more",
//    "icon":"/home/.../cache/3f2a...","reward":5}
#pragma once

#include <string>
#include <tuple>

#include "foundation/save_codec.h"

namespace hexfit {

struct AdRewardSave {
  static constexpr int APP_STATE_NOT_INTALL = 1;
  static constexpr int APP_STATE_INSTALLED = 2;  // and its reward not taken yet
  static constexpr int APP_STATE_REWARED = 3;    // for good
  static constexpr const char* kKey = "AdRewardSave";

  std::string appId;
  int state = 0;
  std::string version;
  std::string title;
  std::string desc;
  std::string url;
  std::string icon;  // a remote address, or the cached file once it has come
  int reward = 0;

  bool operator==(const AdRewardSave&) const = default;

  static constexpr auto kMembers = std::make_tuple(
      SaveField("appId", &AdRewardSave::appId), SaveField("state", &AdRewardSave::state),
      SaveField("version", &AdRewardSave::version), SaveField("title", &AdRewardSave::title),
      SaveField("desc", &AdRewardSave::desc), SaveField("url", &AdRewardSave::url),
      SaveField("icon", &AdRewardSave::icon), SaveField("reward", &AdRewardSave::reward));
};

}  // namespace hexfit
