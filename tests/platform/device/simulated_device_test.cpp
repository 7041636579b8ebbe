// The simulated device behind the bridge: what the game's Java calls answer and how they are
// kept, the parameters' arrival, installed packages, alarms, and the share dialog's result.
#include "platform/device/simulated_device.h"

#include <gtest/gtest.h>

#include "platform/services/log.h"
#include "platform/services/sdk_provider.h"
#include "platform/services/share_sdk.h"
#include "platform/services/url_opener.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

class SimulatedDeviceTest : public testing::World {
 protected:
  std::shared_ptr<SimulatedDevice> device;
  // Puts the device behind ctx and keeps a share of it for the test. Each test calls this before
  // it uses the bridge or device, which is null until then.
  SimulatedDevice& Install(DeviceProfile p) {
    device = SimulatedDevice::Install(ctx, std::move(p));
    return *device;
  }
  // Asks the way the game does, through the Java bridge, so the call's route is tested along with
  // the value. An answer that is not text becomes "?", which keeps it apart from the empty text of
  // a parameter that has not arrived.
  std::string Param(const std::string& name) {
    BridgeObjectHandle agent =
        ctx.bridge()
            .CallStatic("com.umeng.onlineconfig.OnlineConfigAgent", "getInstance")
            .AsObject();
    return agent->Call("getConfigParams", {ctx.bridge().CurrentActivity(), name})
        .AsString()
        .value_or("?");
  }
};

TEST_F(SimulatedDeviceTest, ParametersArriveTheirDelayAfterTheFetchIsAsked) {
  DeviceProfile p;
  p.params = {{"ad_provider", "admob=1"}};
  p.paramsDelay = 2;
  Install(p);
  EXPECT_TRUE(ctx.bridge().IsAvailable());
  EXPECT_EQ(Param("ad_provider"), "") << "nothing before the fetch is asked for";
  BridgeObjectHandle agent =
      ctx.bridge().CallStatic("com.umeng.onlineconfig.OnlineConfigAgent", "getInstance").AsObject();
  agent->Call("updateOnlineConfig", {ctx.bridge().CurrentActivity()});
  // At 60 frames a second this is one second of the two, so the value must still be missing. The
  // next 61 frames make 121, one more than two seconds need, which leaves room for rounding in the
  // summed frame times.
  Frames(60);
  EXPECT_EQ(Param("ad_provider"), "");
  Frames(61);
  EXPECT_EQ(Param("ad_provider"), "admob=1");
  EXPECT_EQ(Param("unknown"), "");
  // A script's change holds at once.
  device->SetParam("full_opts_extra", "times=2");
  EXPECT_EQ(Param("full_opts_extra"), "times=2");
}

TEST_F(SimulatedDeviceTest, EveryJavaCallIsLoggedWithOnePrefixAndKept) {
  Install({});
  LogCapture log;
  ctx.bridge().CallStatic("com.umeng.analytics.game.UMGameAgent", "finishLevel", {"Simple1"});
  ctx.bridge().CallStatic("com.umeng.analytics.game.UMGameAgent", "onEvent",
                          {ctx.bridge().CurrentActivity(), "FaceBookShare", "Enter"});
  // The log and the counts use the class name without its package.
  EXPECT_TRUE(log.Contains("[device] UMGameAgent.finishLevel(\"Simple1\")"));
  JavaCallLog& calls = device->calls();
  EXPECT_EQ(calls.Count("UMGameAgent.finishLevel"), 1u);
  EXPECT_EQ(calls.Count("UMGameAgent.finishLevel", {"Simple1"}), 1u);
  EXPECT_EQ(calls.Count("UMGameAgent.finishLevel", {"Simple2"}), 0u);
  // The listed arguments are matched from the first one on and the call may have more, so two
  // match this call of three. The activity object is kept as the text "activity".
  EXPECT_EQ(calls.Count("UMGameAgent.onEvent", {"activity", "FaceBookShare"}), 1u);
  EXPECT_EQ(calls.Count("UMGameAgent.onEvent", {"activity", "FaceBookShare", "Enter", "x"}), 0u);
  // "*" stands for any one argument, and there must still be one.
  EXPECT_EQ(calls.Count("UMGameAgent.onEvent", {"*", "FaceBookShare", "*"}), 1u);
  EXPECT_EQ(calls.Count("UMGameAgent.onEvent", {"*", "*", "*", "*"}), 0u);
  // Each argument is compared whole: "Share" does not match "FaceBookShare".
  EXPECT_EQ(calls.Count("UMGameAgent.onEvent", {"*", "Share"}), 0u);
}

TEST_F(SimulatedDeviceTest, PackagesMoveToBackAndAlarms) {
  DeviceProfile p;
  p.packages = {"com.velmar.one"};
  Install(p);
  EXPECT_EQ(ctx.bridge().InstalledPackages(), std::vector<std::string>{"com.velmar.one"});
  device->InstallPackage("com.velmar.two");
  device->RemovePackage("com.velmar.one");
  EXPECT_EQ(ctx.bridge().InstalledPackages(), std::vector<std::string>{"com.velmar.two"});

  int moved = 0;
  // The bridge has no window of its own to hide; it passes the request to the function set on the
  // world.
  ctx.SetMoveToBack([&] { ++moved; });
  EXPECT_TRUE(ctx.bridge().MoveTaskToBack());
  EXPECT_EQ(moved, 1);

  ctx.bridge().NewObject("com.velmar.notification.AlarmReceiver");
  ctx.bridge().CallStatic(
      "com.velmar.notification.AlarmReceiver", "startAlarm",
      {0, "Long time no see, we miss you.", "Hexfit", "Long time no see, we miss you.", 86400});
  // The alarm is kept as a record with its delay in seconds, here 86400 for one day. In the call
  // log its number 0 is kept as text, hence "0" below.
  ASSERT_EQ(device->alarms().size(), 1u);
  EXPECT_EQ(device->alarms()[0].seconds, 86400);
  EXPECT_EQ(device->alarms()[0].title, "Hexfit");
  EXPECT_EQ(device->calls().Count("AlarmReceiver.startAlarm", {"0"}), 1u);
}

TEST_F(SimulatedDeviceTest, AddressesTheGameOpensGoToTheDeviceUntilItGoes) {
  Install({});
  EXPECT_TRUE(OpenUrl("market://details?id=com.velmar.one"));
  // With a device installed, OpenUrl succeeds without starting a program, and the address is kept
  // as a startActivity call.
  EXPECT_EQ(device->calls().Count("Activity.startActivity", {SimulatedDevice::kViewAction,
                                                             "market://details?id=com.velmar.one"}),
            1u);
  // Gone with its world, the device takes no more: the opener program has them again.
  std::weak_ptr<SimulatedDevice> gone = device;
  device.reset();
  ctx.SetBridge(std::make_unique<DesktopBridge>());
  ctx.SetSdks(std::make_unique<SdkProvider>());
  ASSERT_TRUE(gone.expired());
  // The opener program is a setting outside the world, so it is put back at the end; otherwise
  // later tests would inherit the made-up name.
  const std::string previous = UrlOpenerProgram();
  SetUrlOpenerProgram("hexfit-no-such-opener");
  LogCapture log;
  EXPECT_FALSE(OpenUrl("https://example.com/"));
  EXPECT_TRUE(log.Contains("hexfit-no-such-opener"));
  SetUrlOpenerProgram(previous);
}

TEST_F(SimulatedDeviceTest, TheShareDialogEndsAsTheProfileSays) {
  // answers tells whether the callback runs at all. Without a share result it never does, so the
  // game must not count on hearing back.
  struct Case {
    std::optional<DeviceProfile::Share> share;
    bool answers;
    bool cancelled;
    bool error;
  };
  const Case cases[] = {
      {DeviceProfile::Share::Success, true, false, false},
      {DeviceProfile::Share::Cancel, true, true, false},
      {DeviceProfile::Share::Error, true, false, true},
      {std::nullopt, false, false, false},
  };
  for (const Case& c : cases) {
    // A separate world for each case, so an answer still waiting in one cannot arrive in the next.
    Context run;
    DeviceProfile p;
    p.share = c.share;
    auto d = SimulatedDevice::Install(run, p);
    ShareSdk* share = run.sdks().Share();
    ASSERT_NE(share, nullptr);
    int answers = 0;
    bool cancelled = false;
    std::string error;
    share->ShareLink("https://example.invalid/app", [&](const std::string& e, bool c2) {
      ++answers;
      error = e;
      cancelled = c2;
    });
    EXPECT_EQ(answers, 0) << "never inside the call";
    for (int i = 0; i < 60; ++i) run.Step(1.0 / 60);
    // Exactly one answer within a second of frames. A cancelled share sets only the flag and
    // leaves the error text empty, so the two endings stay distinct.
    EXPECT_EQ(answers, c.answers ? 1 : 0);
    EXPECT_EQ(cancelled, c.cancelled);
    EXPECT_EQ(!error.empty(), c.error);
  }
}

TEST_F(SimulatedDeviceTest, TasksRunInALaterFrameInTheOrderTheyAreDue) {
  Install({});
  std::vector<int> order;
  // Asked for first but due last, at half a second, so the order of asking does not decide.
  device->After(0.5, [&] { order.push_back(2); });
  device->After(0, [&] {
    order.push_back(1);
    // Asked for while a task is running, this one waits for the next frame although its delay is
    // 0. The first frame therefore gives {1}, and the 40 after it, about 0.67 seconds, add 3 and
    // then 2.
    device->After(0, [&] { order.push_back(3); });
  });
  EXPECT_TRUE(order.empty());
  Frames(1);
  EXPECT_EQ(order, std::vector<int>{1});
  Frames(40);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
}

}  // namespace
}  // namespace hexfit
