// The online parameters: the readers' first and last matches, the reads asked of the agent
// before and after the parameters arrive and when they change, and the count of reads on the
// simulated device from the start to the first banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "foundation/app_identity.h"
#include "tests/support/ad_manager_world.h"
#include "tests/support/device_world.h"
#include "tests/support/fake_device.h"
#include "tests/support/local_http_server.h"

namespace hexfit {
namespace {

using testing::DeviceWorld;
using testing::FakeDevice;
using testing::FakeDeviceState;
using testing::ProfileWith;

// The ad manager on a fake device whose parameters the test sets, read by the readers.
class OnlineParamsOnDevice : public testing::AdManagerWorld {
 protected:
  // Reads of all keys are counted together, so a test compares differences and has to know which
  // keys it touched in between.
  size_t Reads() const {
    return static_cast<size_t>(
        std::count(device->agentCalls.begin(), device->agentCalls.end(), "getConfigParams"));
  }
};

TEST_F(OnlineParamsOnDevice, AppOptionsReadTheFirstMatch) {
  struct Case {
    std::string appOpts;
    int ratePop;
    bool forceRedirect;
    std::string redirect;
  };
  // The first match wins, so rate_pop=3;rate_pop=5 gives 3. A value that is no number gives 0, and
  // force_redirect is on only for 1, not for 2.
  const Case cases[] = {
      {"", 0, false, ""},
      {"rate_pop=3;rate_pop=5", 3, false, ""},
      {"rate_pop=x", 0, false, ""},
      {"force_redirect=1;redirect_url=http://a;redirect_url=http://b", 0, true, "http://a"},
      {"force_redirect=2", 0, false, ""},
  };
  for (const Case& c : cases) {
    // The parameters have not been marked as arrived, so each reader asks the agent again and sees
    // the new text at once. After Arrived this plain write would go unnoticed.
    device->params["app_opts"] = c.appOpts;
    EXPECT_EQ(sdk->GetRatePopTimes(), c.ratePop) << c.appOpts;
    EXPECT_EQ(sdk->IsForceRedirect(), c.forceRedirect) << c.appOpts;
    EXPECT_EQ(sdk->GetRedirectUrl(), c.redirect) << c.appOpts;
  }
}

TEST_F(OnlineParamsOnDevice, ShareUrlTakesTheLastMatch) {
  // Here the last url wins, the opposite of app_opts, and a text without one falls back to
  // kAppShareUrl.
  device->params["fb_share"] = "url=http://one;url=http://two";
  EXPECT_EQ(sdk->GetFbShareUrl(), "http://two");
  device->params["fb_share"] = "other=1";
  EXPECT_EQ(sdk->GetFbShareUrl(), kAppShareUrl);
}

TEST_F(OnlineParamsOnDevice, IpFilter) {
  struct Case {
    std::string text;
    bool filter;
    std::string check;
  };
  // The filter is on unless the first exe says otherwise, so an empty text filters too. The
  // address is read on its own and is returned even when the filter is off; it is for the caller
  // to combine the two.
  const Case cases[] = {
      {"", true, ""},
      {"exe=1", true, ""},
      {"exe=0;check=http://c", false, "http://c"},
      {"exe=1;exe=0;check=http://c;check=http://d", true, "http://c"},
  };
  for (const Case& c : cases) {
    device->params["ip_filter"] = c.text;
    EXPECT_EQ(sdk->IsFilterIp(), c.filter) << c.text;
    EXPECT_EQ(sdk->GetCheckUrl(), c.check) << c.text;
  }
}

TEST_F(OnlineParamsOnDevice, NotificationHours) {
  struct Case {
    std::string text;
    std::vector<int> hours;
  };
  // Order matters: a timespan counts only while the last exe before it is 1. In the fourth case
  // exe=1 lets 1,2 in, then exe=0 makes the reader pass over 7. While it is on, a later timespan
  // replaces the earlier one instead of adding to it, and an entry that is no number is left out.
  // When nothing counts, the default hours stand.
  const Case cases[] = {
      {"", {24, 72, 120}},
      {"exe=1;timespan=12,48", {12, 48}},
      {"timespan=12,48;exe=1", {24, 72, 120}},
      {"exe=1;timespan=1,2;exe=0;timespan=7", {1, 2}},
      {"exe=1;timespan=1;timespan=5,6", {5, 6}},
      {"exe=1;timespan=3,x,9", {3, 9}},
  };
  for (const Case& c : cases) {
    device->params["notification"] = c.text;
    EXPECT_EQ(sdk->GetNotificationContent(), c.hours) << c.text;
  }
}

TEST_F(OnlineParamsOnDevice, UntilTheyArriveEveryReadAsksTheAgentThenOncePerChange) {
  device->params["fb_share"] = "url=http://one";
  device->params["app_opts"] = "rate_pop=3;redirect_url=http://r";
  EXPECT_EQ(sdk->GetFbShareUrl(), "http://one");
  EXPECT_EQ(sdk->GetFbShareUrl(), "http://one");
  EXPECT_EQ(Reads(), 2u) << "the gate polls: nothing is kept before the parameters are in";

  // From here on a text is kept after its first read.
  sdk->params.Arrived();
  const size_t before = Reads();
  // Fifteen calls to five readers need only two reads, because the readers of app_opts share one
  // kept text.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(sdk->GetFbShareUrl(), "http://one");
    EXPECT_EQ(sdk->GetRatePopTimes(), 3);
    EXPECT_FALSE(sdk->IsForceRedirect());
    EXPECT_EQ(sdk->GetRedirectUrl(), "http://r");
    EXPECT_EQ(sdk->GetOnlineParam("app_opts"), "rate_pop=3;redirect_url=http://r");
  }
  EXPECT_EQ(Reads() - before, 2u) << "fb_share and app_opts, once each";

  // A new value counts once the agent says so, and is read once more.
  device->params["fb_share"] = "url=http://two";
  // The agent already holds the new text, but the kept one answers until the change is announced.
  EXPECT_EQ(sdk->GetFbShareUrl(), "http://one");
  sdk->OnlineParamsChanged();
  EXPECT_EQ(sdk->GetFbShareUrl(), "http://two");
  EXPECT_EQ(sdk->GetFbShareUrl(), "http://two");
  // Only fb_share was asked for after the change, so one read is added to the two; app_opts would
  // be read again at its next use.
  EXPECT_EQ(Reads() - before, 3u);
}

TEST(OnlineParamsDesktop, WithoutTheAgentEveryParameterIsEmpty) {
  Context desktop;
  OnlineParams params;
  // Without an agent Start returns null, and the object must still answer every reader below, both
  // before and after Arrived.
  EXPECT_EQ(params.Start(desktop.bridge(), nullptr), nullptr);
  EXPECT_EQ(params.Text("ad_provider"), "");
  params.Arrived();
  EXPECT_TRUE(params.List("app_opts").empty());
  EXPECT_EQ(params.FbShareUrl(), kAppShareUrl);
  EXPECT_EQ(params.NotificationHours(), OnlineParams::DefaultNotificationHours());
}

// Unlike the fixture above, this one runs the whole start on the simulated device, gate and
// networks included, and takes its counts from the device's call log.
class OnlineParamReads : public DeviceWorld {
 protected:
  test::LocalHttpServer server;

  // How often each parameter was asked of the online configuration agent so far.
  std::map<std::string, int> Reads() const {
    std::map<std::string, int> reads;
    for (const JavaCall& call : device->calls().calls()) {
      // The key is the second argument, after the activity; the size is checked first so that
      // args[1] exists.
      if (call.name == "OnlineConfigAgent.getConfigParams" && call.args.size() == 2) {
        ++reads[call.args[1]];
      }
    }
    return reads;
  }
  static int Total(const std::map<std::string, int>& reads) {
    int total = 0;
    for (const auto& [key, n] : reads) total += n;
    return total;
  }
};

TEST_F(OnlineParamReads, EachKeyIsReadOnceBetweenTheStartAndTheFirstBanner) {
  // The check has to be answered with 0, or no network would start and no banner would ever show.
  server.On("/check", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("0", "text/plain");
  });
  // No delay is set for the parameters, so the gate's first poll finds them and ad_provider is
  // read once as well; each further poll would add a read.
  StartAds(ProfileWith({{"ad_provider", "admob=1;fb=1"},
                        {"ad_opts", "banner_on=1;full_on=1"},
                        {"full_opts_extra", "times=3"},
                        {"banner_opts", "admob_b=70;fb_b=30"},
                        {"full_opts", "admob_f=10"},
                        {"admob_ids", "admob_b=B;admob_f=F"},
                        {"fb_ids", "fb_b=FB;fb_f=FF"},
                        {"ad_build", "keyword=puzzle"},
                        {"ip_filter", "exe=1;check=" + server.Url("/check")}}));
  // Both networks started (0.1 s apart) and a banner showing.
  ASSERT_TRUE(RunUntil([&] { return sdk->currentBanner != nullptr && sdk->adList.size() == 2; }));
  const std::map<std::string, int> reads = Reads();
  std::string seen;
  for (const auto& [key, n] : reads) seen += key + " x" + std::to_string(n) + "\n";
  // The total goes into the test report as a property, so the number of reads can be followed from
  // run to run.
  RecordProperty("parameter_reads", Total(reads));
  std::printf("parameter reads up to the first banner: %d\n%s", Total(reads), seen.c_str());
  // The map holds only keys that were asked for, so this says that none was read twice, not that
  // each key of the profile was read.
  for (const auto& [key, n] : reads) EXPECT_EQ(n, 1) << key << "\n" << seen;
}

}  // namespace
}  // namespace hexfit
