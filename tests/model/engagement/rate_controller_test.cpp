/*
 * Checks when the rating prompt is due and what a rating changes. Each IsShowRate call adds to a
 * saved count, and the prompt is due when the count is a multiple of rate_pop, which the fake
 * device supplies inside app_opts. Rate marks the saved record as rated, which silences later
 * prompts, and four or five stars also open the store page. Tests of a restart run two contexts
 * one after the other on the same preference file.
 */
#include "model/engagement/rate_controller.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "foundation/game_save_data.h"
#include "model/monetization/ad_sdk.h"
#include "platform/services/log.h"
#include "platform/services/preference_store.h"
#include "platform/services/url_opener.h"
#include "tests/platform/services/temp_folder.h"
#include "tests/support/fake_device.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::FakeDevice;
using testing::FakeDeviceState;
using testing::TempFolder;

// A device whose online parameters say how often to ask.
void UseDevice(Context& ctx, const std::shared_ptr<FakeDeviceState>& device) {
  ctx.SetBridge(std::make_unique<FakeDevice>(device));
  AdSdk::Instance()->Init(ctx.CreateObject("Canvas"));
}

// Whether the prompt shows on calls 1..n.
std::vector<bool> Asks(int n) {
  // Calls that answer false count as well, so a second Asks goes on from where the first stopped.
  std::vector<bool> out;
  for (int i = 0; i < n; ++i) out.push_back(RateController::Instance()->IsShowRate());
  return out;
}

class RateControllerTest : public testing::World {
 protected:
  // Shared with the fake bridge, so parameters set after SetUp still reach the controller.
  std::shared_ptr<FakeDeviceState> device = std::make_shared<FakeDeviceState>();
  void SetUp() override { UseDevice(ctx, device); }
};

TEST_F(RateControllerTest, AsksOnEveryMultipleOfRatePop) {
  device->params["app_opts"] = "rate_pop=3";
  // Of seven calls, the third and the sixth are due.
  EXPECT_EQ(Asks(7), (std::vector<bool>{false, false, true, false, false, true, false}));
  EXPECT_EQ(RateController::Instance()->saveData.askedRateTime, 7);
}

TEST_F(RateControllerTest, WithoutRatePopNeverAsksButKeepsCounting) {
  // A missing, zero or non-numeric value each means no prompt. Three rows of two calls bring the
  // count to 6.
  for (const char* opts : {"", "rate_pop=0", "rate_pop=soon"}) {
    device->params["app_opts"] = opts;
    EXPECT_EQ(Asks(2), (std::vector<bool>{false, false})) << opts;
  }
  EXPECT_EQ(RateController::Instance()->saveData.askedRateTime, 6);
  // A value that arrives later counts from what has been counted.
  device->params["app_opts"] = "rate_pop=4";
  // These are calls 7 and 8, and 8 is a multiple of 4.
  EXPECT_EQ(Asks(2), (std::vector<bool>{false, true}));
}

TEST(RateControllerStore, OnTheDesktopItNeverAsks) {
  Context desktop;
  // No bridge is set in this context, so no online parameter supplies a rate_pop.
  AdSdk::Instance()->Init(desktop.CreateObject("Canvas"));
  EXPECT_EQ(Asks(3), (std::vector<bool>{false, false, false}));
}

TEST_F(RateControllerTest, ARatingEndsThePromptsForGood) {
  SetUrlOpenerProgram("true");
  // With 1 every call is due, so only the rating can explain the silence that follows.
  device->params["app_opts"] = "rate_pop=1";
  EXPECT_TRUE(RateController::Instance()->IsShowRate());
  RateController::Instance()->Rate(1);
  EXPECT_EQ(Asks(3), (std::vector<bool>{false, false, false}));
  auto stored = GameSaveData::Instance()->Load<RateCtrlSaveDate>(RateController::kSaveKey);
  ASSERT_TRUE(stored.value);
  EXPECT_TRUE(stored.value->isRated);
  // One call before the rating and three after it make 4: counting goes on, and is saved, even
  // when the prompts have ended.
  EXPECT_EQ(GameSaveData::Instance()->GetData(RateController::kSaveKey),
            "{\"askedRateTime\":4,\"isRated\":true}");
}

TEST(RateControllerStore, FourOrFiveStarsOpenTheStorePage) {
  TempFolder temp;
  std::string script = (temp / "opener.sh").string();
  {
    // The script appends its first argument as a line to the file "opened". The inner scope closes
    // the stream, so the script is completely written before it is run.
    std::ofstream out(script);
    out << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (temp / "opened").string() << "'\n";
  }
  chmod(script.c_str(), 0755);
  std::string previous = UrlOpenerProgram();
  SetUrlOpenerProgram(script);
  for (int star : {1, 2, 3, 4, 5}) {
    // A new context for each star, so that no rating meets a record left by the one before.
    Context ctx;
    RateController::Instance()->Rate(star);
  }
  SetUrlOpenerProgram(previous);
  // The opener runs in the background; give it generous time to write (not a speed check: a
  // loaded machine may take seconds to start two processes).
  std::string opened;
  // Each line is 37 characters and a newline, so two openings make 76 bytes. The wait ends as soon
  // as they are there, or after 3000 tries of 10 ms, about 30 seconds. Until the file exists the
  // read just gives an empty string.
  for (int i = 0; i < 3000 && opened.size() < 2 * 38; ++i) {
    std::ifstream in(temp / "opened");
    opened.assign(std::istreambuf_iterator<char>(in), {});
    if (opened.size() < 2 * 38) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(opened,
            "market://details?id=com.velmar.hexfit\nmarket://details?id=com.velmar.hexfit\n");
}

// Counted when the opener is started, so a rating that opens nothing can be told at once
// (the recording opener above can only ever show what did open).
TEST(RateControllerStore, OnlyFourAndFiveStarsOpenTheStorePage) {
  std::string previous = UrlOpenerProgram();
  SetUrlOpenerProgram("true");
  for (int star = 1; star <= 5; ++star) {
    SCOPED_TRACE(star);
    Context ctx;
    LogCapture log;
    RateController::Instance()->Rate(star);
    EXPECT_EQ(log.Count("Opening \"market://details?id=com.velmar.hexfit\""), star >= 4 ? 1 : 0);
    // One to three stars open nothing but still count as a rating.
    EXPECT_TRUE(RateController::Instance()->saveData.isRated);
  }
  SetUrlOpenerProgram(previous);
}

// A player who rated is never asked again, also after the game was closed right after the
// rating (nothing else saved the record in between).
TEST(RateControllerStore, ARatingIsRememberedAcrossARestart) {
  std::string previous = UrlOpenerProgram();
  SetUrlOpenerProgram("true");
  auto device = std::make_shared<FakeDeviceState>();
  device->params["app_opts"] = "rate_pop=1";
  for (int star : {1, 3, 5}) {
    SCOPED_TRACE(star);
    TempFolder temp;
    {
      Context ctx;
      ctx.SetPreferences(OpenPreferenceStore(temp / "prefs.sqlite"));
      UseDevice(ctx, device);
      // Shows that the prompt was due in this run, so its absence after the restart comes from the
      // rating.
      ASSERT_EQ(Asks(1), (std::vector<bool>{true}));
      RateController::Instance()->Rate(star);
    }
    // The first context has ended with its scope, so this one can know of the rating only from the
    // file.
    Context ctx;
    ctx.SetPreferences(OpenPreferenceStore(temp / "prefs.sqlite"));
    UseDevice(ctx, device);
    EXPECT_EQ(Asks(3), (std::vector<bool>{false, false, false}));
  }
  SetUrlOpenerProgram(previous);
}

TEST(RateControllerStore, TheCountCarriesOverARestart) {
  TempFolder temp;
  auto device = std::make_shared<FakeDeviceState>();
  device->params["app_opts"] = "rate_pop=3";
  {
    Context ctx;
    ctx.SetPreferences(OpenPreferenceStore(temp / "prefs.sqlite"));
    UseDevice(ctx, device);
    EXPECT_EQ(Asks(2), (std::vector<bool>{false, false}));
  }
  Context ctx;
  ctx.SetPreferences(OpenPreferenceStore(temp / "prefs.sqlite"));
  UseDevice(ctx, device);
  // The third call overall. Had the count been lost, this would be call 1 and answer false.
  EXPECT_EQ(Asks(1), (std::vector<bool>{true}));
}

TEST(RateControllerStore, ADamagedRecordStartsAfreshAndIsKeptAside) {
  Context ctx;
  // Written before the controller is first asked for, so that it meets the damaged text when it
  // loads.
  ctx.preferences().Write(RateController::kSaveKey, "{not json");
  EXPECT_EQ(RateController::Instance()->saveData.askedRateTime, 0);
  EXPECT_FALSE(RateController::Instance()->saveData.isRated);
  // The unreadable text survives unchanged under a key of its own.
  EXPECT_EQ(ctx.preferences().Read(GameSaveData::DamagedKey(RateController::kSaveKey)).value_or(""),
            "{not json");
}

}  // namespace
}  // namespace hexfit
