// The whole game on the simulated device with cross-promotion served by a local server: the
// "own" network started by the start-up gate, its configuration and pictures over real HTTP,
// the data folder's cache in a folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "model/monetization/ad_sdk.h"
#include "model/promotion/ad_reward_board.h"
#include "model/promotion/self_ad.h"
#include "model/promotion/self_ad_define.h"
#include "tests/support/game_world.h"
#include "tests/support/promotion_server.h"

namespace hexfit::testing {

class PromotionGame : public GameWorld {
 protected:
  TempFolder data;
  PromotionServer promo;

  // The device's parameters: "own" alone, interstitials on, every win may bring one.
  std::map<std::string, std::string> Params() const {
    return {{"ad_provider", "own=1"},
            {"ad_opts", "banner_on=0;full_on=1;video_on=0;rewardedvideo_on=0"},
            {"full_opts", "own_f=100"},
            {"full_opts_extra", "times=1;delay=0"},
            {"ip_filter", "exe=1;check=" + promo.Url("/check")}};
  }
  void StartGame(DeviceProfile profile, bool server = true) {
    ctx.dataFolder = data.Path();
    if (server) SelfAdDefine::SetServer(ctx, promo.Base());
    GameSetup setup;
    setup.seed = 5;
    setup.loginToday = true;
    setup.simulatedDevice = std::move(profile);
    Start(setup);
  }
  void StartGame() {
    DeviceProfile p;
    p.params = Params();
    StartGame(p);
  }

  bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
    return done();
  }
  // Until every picture of the configuration is cached and the board is built.
  bool UntilPromoted() {
    return RunUntil([] {
      SelfAd* ad = SelfAd::Existing();
      AdRewardBoard* board = AdRewardBoard::Existing();
      if (!ad || !board || !board->inited) return false;
      for (const SelfAdUnitData& app : ad->selfAdUnitList) {
        for (const SelfAdUnitAsset& a : app.assetsPortrait) {
          if (!a.isLoaded) return false;
        }
      }
      for (const SelfAdIconData& icon : ad->selfAdIconList) {
        if (icon.iconUrl.find("://") != std::string::npos) return false;
      }
      return true;
    });
  }
  size_t Calls(const std::string& name, const std::vector<std::string>& args = {}) const {
    return simulated->calls().Count(name, args);
  }
  bool Noted(const std::string& what) const {
    AdSdk* sdk = AdSdk::Existing();
    if (!sdk) return false;
    for (const std::string& e : sdk->recentEvents) {
      if (e.find(what) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace hexfit::testing
