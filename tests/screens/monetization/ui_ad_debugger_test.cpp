// The mediation debugger on the simulated device: what each kind of ad of each network reads
// as its SDK answers (without the debugger asking any SDK itself), the switches, the online
// parameters as the game holds them, the loads' latencies and errors, and a panel that scrolls
// to its last line however many networks and events there are.
#include "screens/monetization/ui_ad_debugger.h"

#include <gtest/gtest.h>

#include "layout/ad_debugger_layout.h"
#include "model/monetization/ad_sdk.h"
#include "model/monetization/adapters/ad_admob.h"
#include "model/monetization/adapters/ad_iron_src.h"
#include "model/monetization/adapters/ad_slate.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/engine/scroll_view.h"
#include "tests/support/device_world.h"

namespace hexfit {
namespace {

using testing::DeviceWorld;
using testing::ProfileWith;
using Kind = AdOutcome::Kind;
using State = AdBase::LoadState;

class AdDebugger : public DeviceWorld {
 protected:
  // The device with these parameters and networks, the configuration read as the gate reads
  // it once they have arrived.
  void Start(std::map<std::string, std::string> params,
             std::map<std::string, NetworkProfile> networks = {}) {
    DeviceProfile p = ProfileWith(std::move(params));
    p.networks = std::move(networks);
    StartAds(std::move(p));
    Frames(1);
    sdk->params.Arrived();
    Configure();
  }
  // A network started as the ad manager starts it.
  template <class T>
  T& Add() {
    auto ad = std::make_unique<T>();
    ad->host = sdk;
    ad->Init(canvas, sdk->adConfg.get(), [](AdBase&, AdBase::AdEvent) {});
    T& made = *ad;
    sdk->adList.push_back(std::move(ad));
    return made;
  }
  static NetworkProfile Net(Kind outcome, double latency) {
    NetworkProfile n;
    n.banner = n.interstitial = n.video = {outcome, outcome == Kind::Fail ? "none today" : ""};
    n.latency = latency;
    return n;
  }
  // The world rect's bottom and top edges of `o`, in world units.
  static std::pair<float, float> WorldEdges(const GameObject& o) {
    const auto [lo, hi] = o.LocalRect();
    const Affine m = o.WorldMatrix();
    const float a = m.Apply(lo).y, b = m.Apply(hi).y;
    return {std::min(a, b), std::max(a, b)};
  }
};

class AdDebuggerKinds : public AdDebugger, public ::testing::WithParamInterface<Kind> {};

// The engine service's video and ironSource's interstitial and video are loaded as soon as
// their SDKs say so, or failed with the SDK's words, and the debugger asked no SDK to find out.
TEST_P(AdDebuggerKinds, EachKindReadsWhatItsSdkLastSaidWithoutAskingIt) {
  const bool fills = GetParam() == Kind::Fill;
  const State state = fills ? State::loaded : State::failed;
  Start({{"ad_opts", "banner_on=1;full_on=1;video_on=1;rewardedvideo_on=1"},
         {"ironsrc_ids", "ironsrc_b=key"},
         {"sld_ids", "sld_v=game"}},
        {{"ironsrc", Net(GetParam(), 0.5)}, {"sld", Net(GetParam(), 0.5)}});
  AdIronSrc& iron = Add<AdIronSrc>();
  AdSlate& slate = Add<AdSlate>();
  const size_t asked = Calls("SlateAds.isReady") + Calls("IronSource.isInterstitialReady") +
                       Calls("IronSource.isRewardedVideoAvailable");
  UIAdDebugger& debugger = BuildAdDebugger(ctx);
  debugger.Open();
  Seconds(1.5);
  EXPECT_EQ(slate.videoState, state);
  EXPECT_EQ(iron.interstitialState, state);
  // A rewarded video that never comes stays on its way: the agent says only "not available".
  EXPECT_EQ(iron.videoState, fills ? State::loaded : State::loading);
  for (const AdBase::LoadRecord* load : {&slate.videoLoad, &iron.interstitialLoad}) {
    EXPECT_NEAR(load->latency, 0.5, 0.03);
    EXPECT_EQ(load->lastError, fills ? "" : "none today");
  }
  EXPECT_EQ(Calls("SlateAds.isReady") + Calls("IronSource.isInterstitialReady") +
                Calls("IronSource.isRewardedVideoAvailable"),
            asked)
      << "the debugger asks no SDK";
  const std::string shown = debugger.networks->text;
  const std::string interstitial =
      fills ? "interstitial loaded (answered in 0.5 s)"
            : "interstitial failed (answered in 0.5 s), last error \"none today\"";
  const std::string video = fills ? "video loaded (answered in 0.5 s)"
                                  : "video failed (answered in 0.5 s), last error \"none today\"";
  EXPECT_NE(shown.find(interstitial), std::string::npos) << shown;
  EXPECT_NE(shown.find(video), std::string::npos) << shown;
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AdDebuggerKinds, ::testing::Values(Kind::Fill, Kind::Fail),
                         [](const auto& param) {
                           return std::string(param.param == Kind::Fill ? "filling" : "failing");
                         });

TEST_F(AdDebugger, ShowsTheSwitchesAndTheParametersAsTheGameHoldsThem) {
  Start({{"ad_provider", "admob=1"},
         {"ad_opts", "banner_on=1;full_on=0;video_on=1;rewardedvideo_on=0"},
         {"full_opts_extra", "times=4;delay=3;video_cap=2;video_menu=7"},
         {"banner_opts", "admob_b=70"}});
  UIAdDebugger& debugger = BuildAdDebugger(ctx);
  debugger.Open();
  Seconds(1);
  const size_t reads = Calls("OnlineConfigAgent.getConfigParams");
  for (int i = 0; i < 10; ++i) debugger.Refresh();
  EXPECT_EQ(debugger.switches->text,
            "banner_on 1 \xC2\xB7 full_on 0 \xC2\xB7 video_on 1 \xC2\xB7 rewardedvideo_on 0\n"
            "times 4 \xC2\xB7 delay 3 s \xC2\xB7 video_cap 2 \xC2\xB7 video_menu 7 min");
  // What the game read, as it read it; the debugger reads nothing of its own.
  const std::string params = debugger.params->text;
  EXPECT_NE(params.find("ad_opts</color> = banner_on=1;full_on=0;video_on=1;rewardedvideo_on=0"),
            std::string::npos)
      << params;
  EXPECT_NE(params.find("full_opts_extra</color> = times=4;delay=3;video_cap=2;video_menu=7"),
            std::string::npos)
      << params;
  EXPECT_NE(params.find("banner_opts</color> = admob_b=70"), std::string::npos) << params;
  EXPECT_EQ(params.find("fb_share"), std::string::npos) << "not read by the game yet";
  EXPECT_EQ(Calls("OnlineConfigAgent.getConfigParams"), reads);
  EXPECT_EQ(debugger.pacing->text,
            "interstitial: every 4 games; may come 4 wins from now (3 wins without one first), "
            "shown 0 to 2 s after the win\n"
            "rewarded videos: off (rewardedvideo_on is 0)\n"
            "switch video: may play at the next menu");
}

// However many networks and events there are, the panel scrolls until its last line shows.
TEST_F(AdDebugger, ScrollsToItsLastLine) {
  Start({{"ad_opts", "banner_on=1"}});
  for (int i = 0; i < 7; ++i) Add<AdAdmob>();
  for (int i = 0; i < 25; ++i) sdk->NoteAdEvent("event " + std::to_string(i + 1));
  UIAdDebugger& debugger = BuildAdDebugger(ctx);
  debugger.Open();
  Frames(2);
  ASSERT_NE(debugger.scroll, nullptr);
  const GameObject& window = debugger.scroll->gameObject();
  const GameObject& last = debugger.events->gameObject();
  EXPECT_NE(debugger.events->text.find("event 25"), std::string::npos);
  EXPECT_EQ(debugger.events->text.find("event 5\n"), std::string::npos) << "the last 20 only";
  EXPECT_LT(WorldEdges(last).first, WorldEdges(window).first) << "below the window at first";
  debugger.scroll->SetVerticalNormalizedPosition(0);
  Frames(1);
  EXPECT_GE(WorldEdges(last).first, WorldEdges(window).first - 1e-4f) << "in view at the end";
  EXPECT_LE(WorldEdges(last).second, WorldEdges(window).second);
  // Opened again, it starts at the top.
  debugger.Close();
  debugger.Open();
  Frames(1);
  EXPECT_NEAR(debugger.scroll->verticalNormalizedPosition(), 1, 1e-3);
}

}  // namespace
}  // namespace hexfit
