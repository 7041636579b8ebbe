/*
 * Checks both sides of the Java bridge without a Java machine. The desktop bridge must answer each
 * call with nothing and mention its absence in a single log line. BridgeValue must hand out only
 * the type it holds. For the helpers built on top, a fake activity and package manager are filled
 * with lambdas, which record the arguments they receive and return prepared values; the test then
 * compares both the result and the recorded arguments.
 */
#include "platform/services/android_bridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/services/log.h"

namespace hexfit {
namespace {

TEST(AndroidBridgeTest, DesktopBridgeIsAbsentAndSaysSoOnce) {
  LogCapture log;
  DesktopBridge bridge;
  EXPECT_FALSE(bridge.IsAvailable());
  // Three rounds of seven calls, so that the count of one below shows the message is neither per
  // call nor per method.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(bridge.CallStatic("com.velmar.notification.AlarmReceiver", "cancelAll", {1, "x"})
                    .IsEmpty());
    EXPECT_TRUE(bridge.GetStatic("com.velmar.hexfit.GameActivity", "current").IsEmpty());
    EXPECT_EQ(bridge.NewObject("android.content.Intent"), nullptr);
    EXPECT_EQ(bridge.CurrentActivity(), nullptr);
    EXPECT_EQ(bridge.PackageManager(), nullptr);
    EXPECT_TRUE(bridge.InstalledPackages().empty());
    EXPECT_FALSE(bridge.MoveTaskToBack());
  }
  EXPECT_EQ(log.Count("No Android bridge"), 1);
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "")) << "absence is expected, not a warning";
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST(AndroidBridgeTest, ValuesAnswerOnlyForWhatTheyHold) {
  EXPECT_TRUE(BridgeValue().IsEmpty());
  EXPECT_TRUE(BridgeValue(BridgeObjectHandle()).IsEmpty()) << "a null object is no object";
  EXPECT_EQ(BridgeValue(true).AsBool(), true);
  // A bool does not turn into 1, and neither does the text "1" further down. The one conversion
  // accepted here is from integer to double, as 3 gives 3.0; 2.5 is not cut to 2.
  EXPECT_EQ(BridgeValue(true).AsInt(), std::nullopt);
  EXPECT_EQ(BridgeValue(128).AsInt(), 128);
  // Needs more than 32 bits, so a value squeezed through an int on the way would show up here.
  EXPECT_EQ(BridgeValue(int64_t{1} << 40).AsInt(), int64_t{1} << 40);
  EXPECT_EQ(BridgeValue(3).AsDouble(), 3.0);
  EXPECT_EQ(BridgeValue(2.5).AsInt(), std::nullopt);
  EXPECT_EQ(BridgeValue("com.velmar.hexfit").AsString(), "com.velmar.hexfit");
  EXPECT_EQ(BridgeValue("1").AsInt(), std::nullopt);
  EXPECT_EQ(BridgeValue(7).AsList(), nullptr);
  BridgeValue list(BridgeValue::List{1, "two"});
  // ASSERT, because the next line dereferences the pointer.
  ASSERT_NE(list.AsList(), nullptr);
  EXPECT_EQ(list.AsList()->at(1).AsString(), "two");
}

// A small stand-in for the Java side, enough to check that the helpers ask the way Android
// answers: activity.getPackageManager().getInstalledApplications(GET_META_DATA), then each
// ApplicationInfo's packageName field.
class FakeObject : public BridgeObject {
 public:
  std::map<std::string, std::function<BridgeValue(const BridgeArgs&)>> methods;
  std::map<std::string, BridgeValue> fields;
  BridgeValue Call(const std::string& method, const BridgeArgs& args) override {
    auto it = methods.find(method);
    // An unknown method gives an empty value instead of failing, which is how a test plays an
    // activity that does not answer.
    return it == methods.end() ? BridgeValue() : it->second(args);
  }
  BridgeValue Get(const std::string& field) override {
    auto it = fields.find(field);
    return it == fields.end() ? BridgeValue() : it->second;
  }
};

// PackageManager, InstalledPackages and MoveTaskToBack are left as inherited, so the tests run the
// real helpers against the fake activity.
class FakeBridge : public AndroidBridge {
 public:
  std::shared_ptr<FakeObject> activity = std::make_shared<FakeObject>();
  bool IsAvailable() const override { return true; }
  BridgeValue CallStatic(const std::string&, const std::string&, const BridgeArgs&) override {
    return {};
  }
  BridgeValue GetStatic(const std::string&, const std::string&) override { return {}; }
  BridgeObjectHandle NewObject(const std::string&, const BridgeArgs&) override { return nullptr; }
  BridgeObjectHandle CurrentActivity() override { return activity; }
};

BridgeObjectHandle Application(const char* name) {
  auto info = std::make_shared<FakeObject>();
  info->fields["packageName"] = name;
  return info;
}

TEST(AndroidBridgeTest, InstalledPackagesWalksThePackageManagerInOrder) {
  FakeBridge bridge;
  auto manager = std::make_shared<FakeObject>();
  std::optional<int64_t> flags;
  manager->methods["getInstalledApplications"] = [&](const BridgeArgs& args) {
    // Stays empty when the method is not called, gets another number of arguments, or gets one
    // that is not an integer, so the check for 128 covers all three.
    flags = args.size() == 1 ? args[0].AsInt() : std::nullopt;
    // The empty value in the middle stands for an entry that is no object. It must be skipped
    // without ending the walk, so two names come out of three entries.
    return BridgeValue(BridgeValue::List{Application("com.velmar.hexfit"), BridgeValue(),
                                         Application("com.example.other")});
  };
  bridge.activity->methods["getPackageManager"] = [&](const BridgeArgs&) {
    return BridgeValue(BridgeObjectHandle(manager));
  };

  EXPECT_EQ(bridge.InstalledPackages(),
            std::vector<std::string>({"com.velmar.hexfit", "com.example.other"}));
  EXPECT_EQ(flags, 128) << "PackageManager.GET_META_DATA";
}

TEST(AndroidBridgeTest, MoveTaskToBackAsksTheActivityForItsWholeTask) {
  FakeBridge bridge;
  // Must come before the method is added below: the fake has no moveTaskToBack yet, so its empty
  // answer has to read as false.
  EXPECT_FALSE(bridge.MoveTaskToBack()) << "an activity that does not answer";
  std::optional<bool> nonRoot;
  bridge.activity->methods["moveTaskToBack"] = [&](const BridgeArgs& args) {
    // Android moves the task from any of its activities when this argument is true, but only from
    // the root activity when it is false.
    nonRoot = args.size() == 1 ? args[0].AsBool() : std::nullopt;
    return BridgeValue(true);
  };
  EXPECT_TRUE(bridge.MoveTaskToBack());
  EXPECT_EQ(nonRoot, true);
}

}  // namespace
}  // namespace hexfit
