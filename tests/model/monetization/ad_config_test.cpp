/*
 * Checks how the ad parameters, texts of key=value entries joined by semicolons, become providers,
 * switches, limits and the ids and weights of each network. The first tests call the static parser
 * alone; the others put texts into a simulated device's parameters, run a parse step and read the
 * configuration back. Parsed values are kept, so a changed parameter has no effect until a parse
 * runs again or the change is announced.
 */
#include "model/monetization/ad_config.h"

#include <gtest/gtest.h>

#include "model/monetization/ad_sdk.h"
#include "tests/support/ad_manager_world.h"
#include "tests/support/fake_device.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::FakeDevice;
using testing::FakeDeviceState;

TEST(AdConfigParserParams, SplitsEntriesAndDropsMalformedOnes) {
  struct Case {
    std::string text;
    ParamList want;
  };
  // An entry needs exactly one equals sign: "b" and "c=2=3" are dropped, while "d=" and "=x" stay
  // with an empty value or key. Repeated keys are kept in order and blanks are not trimmed.
  const Case cases[] = {
      {"", {}},
      {"admob=1;fb=0;own=1", {{"admob", "1"}, {"fb", "0"}, {"own", "1"}}},
      {"a=1;;b;c=2=3;d=", {{"a", "1"}, {"d", ""}}},
      {"=x;k=v;k=w", {{"", "x"}, {"k", "v"}, {"k", "w"}}},
      {" banner_on=1", {{" banner_on", "1"}}},
      {"trailing=1;", {{"trailing", "1"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdConfig::ParserParams(c.text), c.want) << c.text;
  }
}

TEST(AdConfigParserParams, FirstAndLastMatch) {
  ParamList list = AdConfig::ParserParams("url=a;x=1;url=b");
  ASSERT_NE(AdConfig::FirstMatch(list, "url"), nullptr);
  EXPECT_EQ(*AdConfig::FirstMatch(list, "url"), "a");
  EXPECT_EQ(*AdConfig::LastMatch(list, "url"), "b");
  // An absent key gives a null pointer, so callers must test the result before they read it.
  EXPECT_EQ(AdConfig::FirstMatch(list, "none"), nullptr);
}

// The parsing of the ad switches and limits, fed through a simulated device.
class AdConfigOnDevice : public testing::AdManagerWorld {
 protected:
  void SetUp() override {
    // The base builds the simulated device and the sdk first; the assertion then makes sure
    // config() has an object to refer to.
    AdManagerWorld::SetUp();
    ASSERT_NE(sdk->adConfg, nullptr);
  }
  AdConfig& config() { return *sdk->adConfg; }
};

TEST_F(AdConfigOnDevice, ProvidersKeepEntryOrderAndOnlyValueOne) {
  device->params["ad_provider"] = "admob=1;fb=0;own=1;vg=1;sld=true";
  config().ParseProvider();
  EXPECT_EQ(config().providers, (std::vector<std::string>{"admob", "own", "vg"}));
  EXPECT_TRUE(config().isInit);
  EXPECT_TRUE(sdk->IsShowProvider("own"));
  EXPECT_FALSE(sdk->IsShowProvider("fb"));
}

TEST_F(AdConfigOnDevice, EmptyProviderTextLeavesItUninitialised) {
  config().ParseProvider();
  // Staying uninitialised matters, because the gate goes on polling until a provider text arrives.
  EXPECT_FALSE(config().isInit);
  EXPECT_FALSE(sdk->IsAdConfInited());
}

TEST_F(AdConfigOnDevice, AdOptsSwitchesAndLimits) {
  device->params["ad_opts"] = "banner_on=1;full_on=0;video_on=true; rewardedvideo_on=1";
  device->params["full_opts_extra"] = "times=x;video_cap=5;full_seq=admob,own";
  config().ParseAdOpts();
  EXPECT_TRUE(config().showBanner);
  EXPECT_FALSE(config().showInterstitial);
  EXPECT_FALSE(config().showVideo);          // "true" is not "1"
  EXPECT_FALSE(config().showRewardedVideo);  // the key has a blank before it
  // A limit that is present but unreadable falls back to 3 here, whereas the absent ones below are
  // 0.
  EXPECT_EQ(config().showInterval, 3);       // present but not a number
  EXPECT_EQ(config().showVideoTimes, 5);
  EXPECT_EQ(config().menuVideoInterval, 0);  // absent
  EXPECT_EQ(config().delay, 0);
  EXPECT_EQ(config().adSort, (std::vector<std::string>{"admob", "own"}));
}

TEST_F(AdConfigOnDevice, LaterParsesOnlyAddAndOverwrite) {
  device->params["ad_opts"] = "banner_on=1";
  config().ParseAdOpts();
  device->params["ad_opts"] = "full_on=1";
  config().ParseAdOpts();
  // The second text does not mention banners, so their switch keeps the value from the first
  // parse.
  EXPECT_TRUE(config().showBanner);
  EXPECT_TRUE(config().showInterstitial);
}

TEST_F(AdConfigOnDevice, EachProvidersIdsAndWeightsAreParsedOnceIntoTheValue) {
  device->params["ad_provider"] = "admob=1;vg=1";
  device->params["banner_opts"] = "admob_b=70;vg_b=5;admob_b=60";
  device->params["video_opts"] = "vg_v=30;admob_v=x";
  device->params["admob_ids"] = "admob_b=X;admob_b=;admob_f=F;vg_v=other";
  device->params["vg_ids"] = "vg_v=APP";
  sdk->params.Arrived();
  config().ParseProvider();
  config().ParseNetworks();
  // Taken after the parse, so an equal count below proves that asking for a network reads its
  // stored value and not the agent.
  const size_t reads = device->agentCalls.size();
  // What the agent says from now on is not asked for: each network is handed the parsed value.
  device->params["banner_opts"] = "admob_b=1";
  const AdNetworkConf admob = config().Network("admob");
  const AdNetworkConf vg = config().Network("vg");
  EXPECT_EQ(device->agentCalls.size(), reads);
  EXPECT_EQ(admob.priorityBanner, 60) << "last match";
  EXPECT_EQ(admob.priorityVideo, 0) << "not a number";
  EXPECT_EQ(admob.idBanner, "X") << "an empty entry keeps the earlier id";
  EXPECT_EQ(admob.idInterstitail, "F");
  EXPECT_EQ(admob.idVideo, "") << "another network's key";
  EXPECT_EQ(vg.priorityBanner, 5);
  EXPECT_EQ(vg.priorityVideo, 30);
  EXPECT_EQ(vg.idVideo, "APP");
  // A network that is no provider is read when asked, and a change is read anew.
  EXPECT_EQ(config().Network("fb").priorityBanner, 0);
  // Announcing the change discards the stored values: the weight of 1 set above is seen now, where
  // 60 was given before.
  sdk->OnlineParamsChanged();
  EXPECT_EQ(config().Network("admob").priorityBanner, 1);
}

TEST_F(AdConfigOnDevice, TheGatePollsUntilProvidersArrive) {
  Frames(200);
  EXPECT_FALSE(config().isInit);
  device->params["ad_provider"] = "own=1";
  // The text arrives between two polls, so some frames must pass before it is noticed; 70 are
  // enough for the next poll.
  Frames(70);
  EXPECT_TRUE(config().isInit);
  EXPECT_EQ(config().providers, (std::vector<std::string>{"own"}));
  // Parsed once: a later change of the parameter is not picked up.
  device->params["ad_provider"] = "admob=1";
  // Longer than the 70 frames that sufficed before, so a gate that still polled would have read
  // the new text.
  Frames(130);
  EXPECT_EQ(config().providers, (std::vector<std::string>{"own"}));
}

}  // namespace
}  // namespace hexfit
