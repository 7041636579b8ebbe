// The reminders a run leaves on the device: one per remote delay, as the receiver of the app's
// Android side is called for them, on the real simulated device.
#include "model/engagement/alarm_receiver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/engagement/notification_util.h"
#include "platform/services/log.h"
#include "tests/support/device_world.h"

namespace hexfit {
namespace {

using testing::DeviceWorld;
using testing::ProfileWith;

bool IsFriendly(const std::string& text) {
  const auto& texts = AlarmReceiver::kFriendlyTexts;
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// What one reminder should be: its index, its seconds, and whether it tells of unlocked modes.
struct Expected {
  int64_t index;
  int64_t seconds;
  bool unlock;
};

// A device whose parameters bring the gate through at once (no network, no check request) and
// whose "notification" parameter is `notification` (none when empty).
DeviceProfile GateThrough(const std::string& notification) {
  std::map<std::string, std::string> params{{"ad_provider", "admob=0"}};
  if (!notification.empty()) params["notification"] = notification;
  return ProfileWith(params);
}

void ExpectAlarms(const SimulatedDevice& device, const std::vector<Expected>& want) {
  const auto& alarms = device.alarms();
  ASSERT_EQ(alarms.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("reminder " + std::to_string(i));
    const SimulatedDevice::Alarm& a = alarms[i];
    EXPECT_EQ(a.index, want[i].index);
    EXPECT_EQ(a.seconds, want[i].seconds);
    EXPECT_EQ(a.title, "Hexfit");
    EXPECT_EQ(a.ticker, a.content) << "ticker and content are the same text";
    if (want[i].unlock) {
      EXPECT_EQ(a.content, AlarmReceiver::kUnlockText);
    } else {
      EXPECT_TRUE(IsFriendly(a.content)) << a.content;
    }
  }
}

// One run of the game on a device, in a world of its own (the current one while it lives):
// the ad manager started and the gate let through.
struct DeviceRun {
  Context ctx;
  std::shared_ptr<SimulatedDevice> device;
  AdSdk* sdk = nullptr;

  explicit DeviceRun(const std::string& notification) {
    device = SimulatedDevice::Install(ctx, GateThrough(notification));
    sdk = AdSdk::Instance();
    sdk->Init(ctx.CreateObject("Canvas"));
    for (int i = 0; i < 300 && sdk->gate.state != AdStartGate::State::adsOff; ++i) {
      ctx.Step(1.0 / 60);
    }
    EXPECT_EQ(sdk->gate.state, AdStartGate::State::adsOff);
  }
};

struct DelayCase {
  const char* name;
  const char* notification;
  std::vector<Expected> want;
};

class AlarmReceiverDelays : public ::testing::TestWithParam<DelayCase> {};

TEST_P(AlarmReceiverDelays, OneReminderPerDelayWithTheUnlockTextFrom120HoursOn) {
  const DelayCase& c = GetParam();
  LogCapture log;
  DeviceRun run(c.notification);
  ExpectAlarms(*run.device, c.want);
  EXPECT_TRUE(log.Contains("SetNotifications timespan count: " + std::to_string(c.want.size())));
}

const std::vector<Expected> kDefault = {{0, 86400, false}, {1, 259200, false}, {2, 432000, true}};

INSTANTIATE_TEST_SUITE_P(
    Delays, AlarmReceiverDelays,
    ::testing::Values(
        // No parameter, or one that is not enabled: one, three and five days.
        DelayCase{"none", "", kDefault}, DelayCase{"not_enabled", "timespan=6,48,200", kDefault},
        DelayCase{"remote",
                  "exe=1;timespan=6,48,200",
                  {{0, 21600, false}, {1, 172800, false}, {2, 720000, true}}},
        DelayCase{"exactly_120", "exe=1;timespan=120", {{0, 432000, true}}},
        DelayCase{"just_below", "exe=1;timespan=119", {{0, 428400, false}}},
        DelayCase{"latest_first", "exe=1;timespan=121,1", {{0, 435600, true}, {1, 3600, false}}},
        DelayCase{"empty", "exe=1;timespan=", {}}),
    [](const ::testing::TestParamInfo<DelayCase>& param) { return std::string(param.param.name); });

class AlarmReceiverTest : public DeviceWorld {
 protected:
  void StartWith(const std::string& notification) {
    StartAds(GateThrough(notification));
    ASSERT_TRUE(RunUntil([&] { return sdk->gate.state == AdStartGate::State::adsOff; }));
  }
};

TEST_F(AlarmReceiverTest, EachReminderMakesTheReceiverThenStartsItsAlarm) {
  StartWith("");
  std::vector<std::string> seen;
  for (const JavaCall& call : device->calls().calls()) {
    if (call.name.rfind("AlarmReceiver.", 0) != 0) continue;
    std::string line = call.name;
    for (const std::string& a : call.args) line += " " + a;
    seen.push_back(line);
  }
  ASSERT_EQ(seen.size(), 6u);
  const char* order[] = {"AlarmReceiver.<init>", "AlarmReceiver.startAlarm 0 ",
                         "AlarmReceiver.<init>", "AlarmReceiver.startAlarm 1 ",
                         "AlarmReceiver.<init>", "AlarmReceiver.startAlarm 2 "};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].rfind(order[i], 0), 0u) << seen[i];
  }
  EXPECT_EQ(Calls("AlarmReceiver.<init>"), 3u);
  EXPECT_EQ(Calls("AlarmReceiver.startAlarm", {"2", AlarmReceiver::kUnlockText, "Hexfit",
                                               AlarmReceiver::kUnlockText, "432000"}),
            1u);
}

TEST_F(AlarmReceiverTest, SchedulesOncePerRunAndAfreshInTheNext) {
  StartWith("");
  // The gate is done for the run: later seconds, a second Init, a resume add nothing.
  Seconds(3);
  sdk->Init(*canvas);
  sdk->OnResume();
  Seconds(2);
  EXPECT_EQ(device->alarms().size(), 3u);

  // The next run (a fresh world) schedules the same indices again, from its own moment.
  DeviceRun next("");
  ExpectAlarms(*next.device, kDefault);
}

TEST_F(AlarmReceiverTest, NothingIsScheduledBeforeTheAdParametersArrive) {
  DeviceProfile p = ProfileWith({{"ad_provider", "admob=0"}});
  p.paramsDelay = 4;
  StartAds(std::move(p));
  // The manager exists from the start; the gate only asks it once the providers are in.
  EXPECT_NE(AlarmReceiver::Existing(), nullptr);
  Seconds(4);
  EXPECT_TRUE(device->alarms().empty());
  ASSERT_TRUE(RunUntil([&] { return device->alarms().size() == 3u; }));
}

TEST_F(AlarmReceiverTest, AFriendlyReminderSaysAnyOfTheFourTexts) {
  ctx.SetRandomSeed(7);
  StartAds(ProfileWith({{"notification", "exe=1;timespan=1,1,1,1,1,1,1,1,1,1,1,1"}}));
  Configure();
  std::set<std::string> said;
  for (int run = 0; run < 20; ++run) AlarmReceiver::Instance()->SetNotifications();
  for (const SimulatedDevice::Alarm& a : device->alarms()) said.insert(a.content);
  EXPECT_EQ(device->alarms().size(), 240u);
  EXPECT_EQ(said, std::set<std::string>(AlarmReceiver::kFriendlyTexts.begin(),
                                        AlarmReceiver::kFriendlyTexts.end()));
}

TEST_F(AlarmReceiverTest, DelaysInThePastOrBeyondTheReceiversSecondsAreNotSet) {
  // 596523 hours is the last whole number whose seconds still fit the receiver's int.
  LogCapture log;
  StartWith("exe=1;timespan=-5,24,596524,596523");
  ExpectAlarms(*device, {{1, 86400, false}, {3, 2147482752, true}});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "reminder 0 has a delay of -5 hours"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "reminder 2 at"));
}

TEST_F(AlarmReceiverTest, WithoutAnAdManagerToSayTheDelaysNothingIsSet) {
  // The reminders know nothing of ads: the manager that makes them says where the hours are.
  Install(ProfileWith({{"notification", "exe=1;timespan=1"}}));
  LogCapture log;
  AlarmReceiver::Instance()->SetNotifications();
  EXPECT_TRUE(device->alarms().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetNotifications: nothing says when"));
}

TEST(AlarmReceiverSeconds, TheMinutesPassThroughAFloat) {
  struct Case {
    int hours;
    double seconds;
  };
  const Case cases[] = {
      {0, 0},
      {1, 3600},
      {24, 86400},
      {119, 428400},
      {120, 432000},
      // 16 777 260 minutes are still a float; times 60 the float rounds to a multiple of 64.
      {279621, 1006635584},
      {596523, 2147482752},
      // No overflow on the way, whatever the configuration says.
      {std::numeric_limits<int>::max(), 7730941132800.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AlarmReceiver::SecondsOf(c.hours), c.seconds) << c.hours;
  }
}

TEST(NotificationUtilSeconds, TheFractionIsDroppedAndOnlyAnIntFits) {
  struct Case {
    double sec;
    std::optional<int> want;
  };
  const Case cases[] = {
      {86400.9, 86400},
      {-0.5, 0},
      {2147483647.0, 2147483647},
      {2147483648.0, std::nullopt},
      {-2147483649.0, std::nullopt},
      {std::nan(""), std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NotificationUtil::JavaSeconds(c.sec), c.want) << c.sec;
  }
}

TEST(AlarmReceiverDesktop, WithoutTheBridgeTheManagerExistsAndNothingIsScheduled) {
  Context desktop;
  LogCapture log;
  AdSdk* sdk = AdSdk::Instance();
  GameObject& canvas = desktop.CreateObject("Canvas");
  sdk->Init(canvas);
  ASSERT_NE(AlarmReceiver::Existing(), nullptr);
  for (int i = 0; i < 180; ++i) desktop.Step(1.0 / 60);
  EXPECT_FALSE(log.Contains("SetNotifications"));
  // Even asked directly, the receiver is not reached: there is no Android side.
  AlarmReceiver::Instance()->SetNotifications();
  EXPECT_FALSE(log.Contains("startAlarm"));
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "NotificationMessage"));
}

}  // namespace
}  // namespace hexfit
