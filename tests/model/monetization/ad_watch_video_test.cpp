// The whole game on the simulated device: the home's Watch Video plays a rewarded video, and
// its end opens the gift dialog that credits the hint, durably.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "model/monetization/ad_sdk.h"
#include "platform/engine/controls.h"
#include "platform/services/http_client.h"
#include "tests/support/game_world.h"
#include "tests/support/local_http_server.h"

namespace hexfit {
namespace {

class WatchVideo : public testing::GameWorld {
 protected:
  test::LocalHttpServer server;
  void SetUp() override {
    server.On("/check", [](const httplib::Request&, httplib::Response& r) {
      r.set_content("0", "text/plain");
    });
    DeviceProfile p;
    p.params = {{"ad_provider", "vg=1"},
                {"ad_opts", "rewardedvideo_on=1"},
                {"video_opts", "vg_v=10"},
                {"full_opts_extra", "video_cap=3"},
                {"ip_filter", "check=" + server.Url("/check")}};
    p.networks["vg"].videoSeconds = 2;
    testing::GameSetup setup;
    setup.simulatedDevice = p;
    setup.loginToday = true;
    Start(setup);
  }
  bool RunUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
    return done();
  }
};

TEST_F(WatchVideo, TheHomesVideoPaysOneHintWithTheGiftDialog) {
  AdSdk* sdk = AdSdk::Instance();
  ASSERT_TRUE(RunUntil([&] { return !sdk->adList.empty() && sdk->IsVideoReady(); }, 60 * 20));
  Settle();
  const int before = Hints();
  Press("UIHome/WatchAds");
  EXPECT_TRUE(Shown("UITipVideoOpen"));
  ASSERT_TRUE(Shown("TestVideo"));
  EXPECT_EQ(simulated->calls().Count("Vungle.playAdWithOptions", {"incentivized=true"}), 1u);
  Seconds(2.5);
  EXPECT_FALSE(Shown("TestVideo"));
  ASSERT_TRUE(Shown("UITipGetGiftAds"));
  // Paid as the gift dialog opens, in the same write as everything it changes: the game
  // ending while the dialog is up keeps the hint.
  EXPECT_EQ(Hints(), before + 1);
  EXPECT_NE(Stored("DataGameUserSave").find("\"tipGifts\":" + std::to_string(before + 1)),
            std::string::npos)
      << Stored("DataGameUserSave");
  Press("UITipGetGiftAds/OKBtn");
  EXPECT_EQ(Hints(), before + 1) << "confirming pays nothing more";
  EXPECT_EQ(sdk->PopVideoTimes, 1);
}

}  // namespace
}  // namespace hexfit
