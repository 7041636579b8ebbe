// The start-up gate: polling the parameters, the reminders' call, and the check request sent
// for real to a local server; ads start only on an answer reading as 0.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "foundation/app_identity.h"
#include "platform/services/http_client.h"
#include "platform/services/log.h"
#include "tests/support/device_world.h"
#include "tests/support/local_http_server.h"

namespace hexfit {
namespace {

using testing::DeviceWorld;
using testing::ProfileWith;

// The check really goes over HTTP to a server in this process, so the answer arrives from another
// thread while the test keeps stepping frames. A test sets its handler first, then starts the ads
// and runs until the gate has settled.
class AdGateWorld : public DeviceWorld {
 protected:
  test::LocalHttpServer server;
  // The handler counts on the server's thread while the test reads, hence the atomic; lastQuery is
  // a string and needs the lock below for the same reason.
  std::atomic<int> requests{0};
  std::mutex queryLock;
  std::string lastQuery;

  // Body and status are captured by value, because the handler runs long after this call has
  // returned.
  void Answer(const std::string& body, int status = 200) {
    server.On("/check", [this, body, status](const httplib::Request& req, httplib::Response& res) {
      ++requests;
      {
        std::lock_guard<std::mutex> hold(queryLock);
        lastQuery = test::Query(req);
      }
      res.status = status;
      res.set_content(body, "text/plain");
    });
  }
  // One network is switched on, so a run that is allowed to start ads ends with exactly one entry
  // in adList.
  static DeviceProfile Profile(const std::string& ipFilter) {
    return ProfileWith(
        {{"ad_provider", "admob=1"}, {"ad_opts", "banner_on=1"}, {"ip_filter", ipFilter}});
  }
  // Waiting for the parameters and waiting for the answer both count as undecided.
  bool Decided() const {
    return sdk->gate.state == AdStartGate::State::adsOn ||
           sdk->gate.state == AdStartGate::State::adsOff;
  }
  bool AdsOn() const { return sdk->gate.state == AdStartGate::State::adsOn; }
};

struct AnswerCase {
  const char* name;
  std::string body;
  int status;
  bool adsOn;
};

class AdGateAnswers : public AdGateWorld, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AdGateAnswers, OnlyAnAnswerReadingAsZeroStartsTheNetworks) {
  const AnswerCase& c = GetParam();
  Answer(c.body, c.status);
  LogCapture log;
  StartAds(Profile("exe=1;check=" + server.Url("/check")));
  ASSERT_TRUE(RunUntil([&] { return Decided(); }));
  EXPECT_EQ(AdsOn(), c.adsOn);
  EXPECT_EQ(requests.load(), 1) << "the check is sent once per run";
  {
    std::lock_guard<std::mutex> hold(queryLock);
    EXPECT_EQ(lastQuery, std::string("req=") + kAppPackageName);
  }
  // The networks start after the decision, not with it, so the list is looked at a second later.
  Seconds(1);
  // Started networks are in the list, 0.1 s apart; a refused run starts none.
  EXPECT_EQ(sdk->adList.size(), c.adsOn ? 1u : 0u);
  EXPECT_EQ(Calls("AdmobBanner.loadAd") > 0, c.adsOn);
}

// Blanks around the 0 are allowed, but text, an empty body or a 0 sent with status 500 must not
// pass for it: in doubt the ads stay off.
INSTANTIATE_TEST_SUITE_P(Answers, AdGateAnswers,
                         ::testing::Values(AnswerCase{"zero", "0", 200, true},
                                           AnswerCase{"zero_blanks", " 0\n", 200, true},
                                           AnswerCase{"one", "1", 200, false},
                                           AnswerCase{"ok", "ok", 200, false},
                                           AnswerCase{"empty", "", 200, false},
                                           AnswerCase{"zero_with_error_status", "0", 500, false}),
                         [](const ::testing::TestParamInfo<AnswerCase>& param) {
                           return std::string(param.param.name);
                         });

class AdGate : public AdGateWorld {};

TEST_F(AdGate, ARefusedConnectionKeepsAdsOff) {
  test::RefusingPort refusing;
  StartAds(Profile("exe=1;check=" + refusing.Url("/check")));
  ASSERT_TRUE(RunUntil([&] { return Decided(); }));
  EXPECT_FALSE(AdsOn());
  EXPECT_TRUE(sdk->adList.empty());
}

// A check without an answer must end in the same way as a refusal, with no ads, and must not leave
// the gate waiting for good.
TEST_F(AdGate, AServerThatNeverAnswersEndsOnTheClientsTimeOutWithAdsOff) {
  server.On("/check", [this](const httplib::Request&, httplib::Response& res) {
    // The condition never comes true, so the answer is held back far beyond the client's 300 ms.
    server.Hold([] { return false; }, std::chrono::seconds(20));
    res.set_content("0", "text/plain");
  });
  StartAds(Profile("exe=1;check=" + server.Url("/check")));
  // The settings are changed after the start but before the check goes out, as the gate first
  // polls for the parameters.
  HttpSettings quick = ctx.http().Settings();
  quick.totalTimeout = std::chrono::milliseconds(300);
  ctx.http().SetSettings(quick);
  // Frames go on while the check waits: the gate never holds one up.
  const int64_t before = ctx.frameCount();
  ASSERT_TRUE(RunUntil([&] { return sdk->gate.state == AdStartGate::State::checkSent; }));
  ASSERT_TRUE(RunUntil([&] { return Decided(); }));
  // The frames of both waits are counted here, the one for the parameters and the one for the
  // answer.
  EXPECT_GT(ctx.frameCount() - before, 60);
  EXPECT_FALSE(AdsOn());
  // -1 stands where a status would be when no response came.
  EXPECT_NE(sdk->gate.detail.find("answered -1"), std::string::npos) << sdk->gate.detail;
}

TEST_F(AdGate, NoRequestWithoutACheckAddressOrWithTheFilterOff) {
  // The server would answer 0 and so allow ads; a check sent by mistake would show both in the
  // count and in the gate's state.
  Answer("0");
  const std::vector<std::string> filters = {"", "exe=1", "exe=0;check=" + server.Url("/check"),
                                            "exe=true;check=" + server.Url("/check")};
  for (const std::string& ipFilter : filters) {
    SCOPED_TRACE(ipFilter);
    // Each filter gets a Context and a device of its own, so its gate starts from the beginning
    // and not from the last case's decision.
    Context run;
    auto dev = SimulatedDevice::Install(run, Profile(ipFilter));
    GameObject& c = run.CreateObject("Canvas");
    AdSdk* s = AdSdk::Instance();
    s->Init(c);
    // 180 frames are three seconds, which leaves room for the first poll after one second; the
    // loop ends as soon as the gate decides.
    for (int i = 0; i < 180 && s->gate.state != AdStartGate::State::adsOff; ++i) run.Step(1.0 / 60);
    EXPECT_EQ(s->gate.state, AdStartGate::State::adsOff);
  }
  EXPECT_EQ(requests.load(), 0);
}

TEST_F(AdGate, PollsEverySecondUntilTheProvidersArriveThenSchedulesRemindersBeforeTheCheck) {
  std::vector<std::string> order;
  server.On("/check", [&](const httplib::Request&, httplib::Response& res) {
    ++requests;
    res.set_content("0", "text/plain");
  });
  DeviceProfile p = Profile("exe=1;check=" + server.Url("/check"));
  // Polls at 1, 2 and 3 seconds find nothing, and the one at 4 seconds is the first after the
  // parameters arrive at 3.5. That gives 3 reads by 3.2 seconds and 4 in the end.
  p.paramsDelay = 3.5;
  StartAds(std::move(p));
  Seconds(3.2);
  EXPECT_EQ(sdk->gate.state, AdStartGate::State::waitingForParams);
  EXPECT_EQ(Calls("OnlineConfigAgent.getConfigParams", {"activity", "ad_provider"}), 3u);
  EXPECT_EQ(Calls("AlarmReceiver.startAlarm"), 0u);
  // The check goes out in the frame the reminders are set, after them; its answer comes later.
  ASSERT_TRUE(RunUntil([&] {
    // The condition is checked after each frame, so the entry records the first frame in which the
    // gate has moved on. Three reminders already set, with the check sent in the same frame, prove
    // the two steps are not spread over frames.
    if (sdk->gate.state == AdStartGate::State::waitingForParams) return false;
    order.push_back(std::to_string(Calls("AlarmReceiver.startAlarm")) + " reminders, " +
                    (sdk->gate.state == AdStartGate::State::checkSent ? "check sent" : "decided"));
    return true;
  }));
  ASSERT_TRUE(RunUntil([&] { return Decided(); }));
  EXPECT_TRUE(AdsOn());
  EXPECT_EQ(order, std::vector<std::string>{"3 reminders, check sent"});
  EXPECT_EQ(Calls("AlarmReceiver.startAlarm"), 3u);
  EXPECT_EQ(Calls("OnlineConfigAgent.getConfigParams", {"activity", "ad_provider"}), 4u);
}

TEST_F(AdGate, ProvidersWithoutAnyOnStartNothingEvenWhenAllowed) {
  Answer("0");
  // Only the value 1 switches a provider on, so neither 0 nor 2 does. Without an exe entry the
  // filter counts as on and the check is sent.
  StartAds(ProfileWith(
      {{"ad_provider", "admob=0;fb=2"}, {"ip_filter", "check=" + server.Url("/check")}}));
  ASSERT_TRUE(RunUntil([&] { return Decided(); }));
  EXPECT_TRUE(AdsOn());
  EXPECT_TRUE(sdk->adConfg->isInit);
  Seconds(1);
  EXPECT_TRUE(sdk->adList.empty());
}

}  // namespace
}  // namespace hexfit
