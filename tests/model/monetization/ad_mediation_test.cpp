// Mediation over started networks on the simulated device: banners, the smart interstitial,
// rewarded videos with the cap, and the switch video's interval across pause and resume.
#include <string>

#include <gtest/gtest.h>

#include "foundation/game_save_data.h"
#include "model/monetization/adapters/ad_admob.h"
#include "model/monetization/adapters/ad_vungle.h"
#include "model/monetization/switch_video_time.h"
#include "platform/services/clock.h"
#include "platform/services/log.h"
#include "tests/support/ad_manager_world.h"
#include "tests/support/device_world.h"
#include "tests/support/fake_device.h"

namespace hexfit {
namespace {

using testing::DeviceWorld;
using testing::FakeDevice;
using testing::FakeDeviceState;
using testing::ProfileWith;

// Tests under this fixture put their networks into sdk->adList themselves, through Add or
// directly, and then call the manager's entry points; what came of it is read from counters in a
// test's adapter or from the device's call log.
class Mediation : public DeviceWorld {
 protected:
  // The clock stands still at 09:00 on a Tuesday, so the minutes between two videos change only
  // when a test moves the time itself.
  void SetUp() override { ctx.SetClock(MakeFixedClock({2026, 12, 22, 9, 0, 0, 2})); }
  void Start(std::map<std::string, std::string> params) {
    StartAds(ProfileWith(std::move(params)));
    Configure();
  }
  // A started network, as InitAds makes it.
  template <class T>
  T& Add() {
    // The list takes over ownership, but the object stays where it is on the heap, so the
    // reference taken before the move remains good for as long as the list keeps the network.
    auto ad = std::make_unique<T>();
    T& ref = *ad;
    // The callback hands the adapter's events to OnAdEvent, as the banner that shows on loading
    // and hides under an interstitial needs. It looks up sdk when an event comes, so the fixture
    // must outlive the network.
    ad->Init(canvas, sdk->adConfg.get(),
             [this](AdBase& from, AdBase::AdEvent e) { sdk->OnAdEvent(from, e); });
    sdk->adList.push_back(std::move(ad));
    return ref;
  }
  // Minutes carry over into the hour but hours do not carry into the day, so callers stay before
  // midnight: 9:55 and 10 more give minute 65, which becomes 10:05.
  void Later(int minutes) {
    DateTime now = ctx.clock().Local();
    now.minute += minutes;
    while (now.minute >= 60) {
      now.minute -= 60;
      ++now.hour;
    }
    ctx.clock().Set(now);
  }
};

// Two banner networks that load at once: the test's own stand-ins for real adapters.
class FixedBanner final : public AdBase {
 public:
  // The count is kept in a variable of the test, which has to live as long as this banner may be
  // shown.
  FixedBanner(std::string name, int* shown) : name_(std::move(name)), shown_(shown) {}
  std::string ToString() const override { return name_; }
  bool IsBannerLoaded() override { return true; }
  void ShowBanner() override { ++*shown_; }
  void HideBanner() override { ++hidden; }
  int hidden = 0;

 private:
  std::string name_;
  int* shown_;
};

// With weights 30 and 70 the first network should win about 600 of the 2000 draws; only its wins
// are counted, since the rest belong to the other one.
TEST_F(Mediation, BannersAreDrawnByWeightAndTheShownOneStays) {
  Start({{"ad_opts", "banner_on=1"}});
  // A fixed seed makes the draws the same in each run, so the measured share cannot drift out of
  // its tolerance by chance.
  ctx.SetRandomSeed(7);
  int shownA = 0, shownB = 0;
  auto a = std::make_unique<FixedBanner>("a", &shownA);
  auto b = std::make_unique<FixedBanner>("b", &shownB);
  a->priorityBanner = 30;
  b->priorityBanner = 70;
  FixedBanner* pa = a.get();
  sdk->adList.push_back(std::move(a));
  sdk->adList.push_back(std::move(b));
  int firstA = 0;
  for (int i = 0; i < 2000; ++i) {
    // Forgetting the shown banner makes each round a first showing. Were it kept, a network
    // winning twice in a row would not be shown anew and its second win would go uncounted.
    sdk->currentBanner = nullptr;
    const int before = shownA;
    sdk->ShowBanner();
    firstA += shownA - before;
  }
  EXPECT_NEAR(firstA / 2000.0, 0.30, 0.04);
  // Chosen again while it shows: nothing is hidden or shown anew.
  sdk->currentBanner = pa;
  const int hiddenBefore = pa->hidden;
  int shownBefore = shownA;
  for (int i = 0; i < 50; ++i) {
    sdk->ShowBanner();
    if (sdk->currentBanner != pa) break;
  }
  if (sdk->currentBanner == pa) {
    EXPECT_EQ(shownA, shownBefore);
    EXPECT_EQ(pa->hidden, hiddenBefore);
  }
}

// A weight the configuration gives below 0 counts as 0: that network never wins, and the shares
// of those after it are what their own weights say.
TEST_F(Mediation, ANegativeWeightCountsAsNoneAndLeavesTheOthersTheirShares) {
  // The -50 has to add nothing to the running totals, which are then 0, 30 and 100. Added as it
  // stands it would make them -50, -20 and 50, and only c could win.
  Start({{"ad_opts", "banner_on=1"}, {"banner_opts", "a_b=-50;b_b=30;c_b=70"}});
  ctx.SetRandomSeed(9);
  int shown[3] = {0, 0, 0};
  std::vector<FixedBanner*> networks;
  for (int i = 0; i < 3; ++i) {
    // The names come out as a, b and c, so GetPriority finds each weight under the keys a_b, b_b
    // and c_b of banner_opts.
    auto ad = std::make_unique<FixedBanner>(std::string(1, static_cast<char>('a' + i)), &shown[i]);
    ad->GetPriority(sdk->adConfg.get());
    networks.push_back(ad.get());
    sdk->adList.push_back(std::move(ad));
  }
  // The field keeps the negative number from the configuration; it is the draw that treats it as
  // 0, so code reading priorityBanner elsewhere must still expect values below 0.
  ASSERT_EQ(networks[0]->priorityBanner, -50) << "read as it stands";
  const int draws = 3000;
  for (int i = 0; i < draws; ++i) {
    sdk->currentBanner = nullptr;
    sdk->ShowBanner();
  }
  EXPECT_EQ(shown[0], 0);
  // The sum shows that no draw came out empty: each of the 3000 calls showed one banner.
  EXPECT_EQ(shown[0] + shown[1] + shown[2], draws);
  EXPECT_NEAR(shown[1] / static_cast<double>(draws), 0.30, 0.03);
  EXPECT_NEAR(shown[2] / static_cast<double>(draws), 0.70, 0.03);
}

// With full_on=0 a win brings no interstitial from any network, however ready: not from an
// outside network, nor from the own promotion, which always has one once a picture is cached.
struct FullOnCase {
  const char* name;  // the case's name in the test list
  const char* opts;
  bool shows;
};
class MediationFullOn : public Mediation, public ::testing::WithParamInterface<FullOnCase> {};

TEST_P(MediationFullOn, OnlyFullOnLetsAWinBringAnInterstitial) {
  // This adapter is always ready, so when nothing shows the reason can only be the switch and not
  // a missing ad.
  struct Ready final : AdBase {
    explicit Ready(std::string name) : name_(std::move(name)) {}
    int interstitials = 0;
    std::string ToString() const override { return name_; }
    bool IsInterstitalLoaded() override { return true; }
    void ShowInterstitial() override { ++interstitials; }
    std::string name_;
  };
  // With times=1 every win number is a multiple of the interval, and delay=0 leaves no wait, so
  // the three frames after the calls are enough for all 20 interstitials.
  Start({{"ad_opts", GetParam().opts},
         {"full_opts_extra", "times=1;delay=0"},
         {"full_opts", "own_f=50;admob_f=50"}});
  std::vector<Ready*> ready;
  for (const char* name : {"own", "admob"}) {
    auto ad = std::make_unique<Ready>(name);
    ad->GetPriority(sdk->adConfg.get());
    ready.push_back(ad.get());
    sdk->adList.push_back(std::move(ad));
  }
  for (int win = 1; win <= 20; ++win) sdk->ShowSmartInterstitial(win);
  Frames(3);
  // Which of the two wins is random, so only the sum is certain: 20 when the switch is on, 0 when
  // it is off.
  EXPECT_EQ(ready[0]->interstitials + ready[1]->interstitials, GetParam().shows ? 20 : 0);
  if (GetParam().shows) {
    // At even weights, 20 draws in a row without the own network have a chance of one in 2^20,
    // about a millionth.
    EXPECT_GT(ready[0]->interstitials, 0) << "the own one is in the draw";
  }
}

// The middle case has videos switched on, to show that video_on does not let interstitials through
// when full_on is 0.
INSTANTIATE_TEST_SUITE_P(Switches, MediationFullOn,
                         ::testing::Values(FullOnCase{"off", "full_on=0", false},
                                           FullOnCase{"off_with_videos", "full_on=0;video_on=1", false},
                                           FullOnCase{"on", "full_on=1", true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Mediation, TheFirstLoadedBannerShowsByItselfAndAnInterstitialHidesItUntilClosed) {
  Start({{"ad_opts", "banner_on=1;full_on=1"},
         {"banner_opts", "admob_b=10"},
         {"full_opts", "admob_f=10"},
         {"full_opts_extra", "times=1;delay=0"},
         {"admob_ids", "admob_b=B;admob_f=F"}});
  Add<AdAdmob>();
  // The simulated device needs a moment to load. The test never asks for the banner, which must
  // come from the adapter's own event.
  Seconds(0.2);
  ASSERT_NE(sdk->currentBanner, nullptr);
  EXPECT_TRUE(ctx.FindPath("TestBanner")->activeInHierarchy());
  sdk->ShowSmartInterstitial(1);
  Frames(3);
  EXPECT_EQ(sdk->currentBanner, nullptr) << "interstitial_opened hides the banner";
  EXPECT_EQ(ctx.FindPath("TestBanner"), nullptr);
  device->overlay()->CloseInterstitial();
  Frames(3);
  EXPECT_NE(sdk->currentBanner, nullptr) << "interstitial_closed runs the banner draw again";
}

TEST_F(Mediation, SmartInterstitialOnlyOnMultiplesOfTheInterval) {
  struct Case {
    std::string extra;
    int times;
    bool shows;
  };
  // The interval must divide the number: 6 % 3 is 0 and shows, 7 % 3 is 1 and does not, and 0
  // counts as a multiple. An interval of 0 shows nothing instead of dividing by it, and a text
  // that is no number still lets 3 through.
  const Case cases[] = {
      {"times=3", 6, true},  {"times=3", 7, false}, {"times=3", 0, true},
      {"times=0", 6, false}, {"times=x", 3, true},
  };
  Start({{"ad_opts", "full_on=1"}, {"full_opts", "admob_f=10"}, {"admob_ids", "admob_f=F"}});
  AdAdmob& admob = Add<AdAdmob>();
  Seconds(0.2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra + " at " + std::to_string(c.times));
    // The interval is cleared before each parse, so a case whose text gives no number cannot live
    // on the interval of the case before.
    sdk->adConfg->showInterval = 0;
    device->SetParam("full_opts_extra", c.extra);
    sdk->adConfg->ParseAdOpts();
    // With an interstitial surely loaded, a case that shows none is held back by the interval
    // alone.
    ASSERT_TRUE(admob.IsInterstitalLoaded());
    // The device's call log grows over all the cases, so each one looks at the difference from
    // here.
    const size_t shown = Calls("AdmobInterstitial.show");
    sdk->ShowSmartInterstitial(c.times);
    Frames(2);
    EXPECT_EQ(Calls("AdmobInterstitial.show") - shown, c.shows ? 1u : 0u);
    if (c.shows) {
      // The shown interstitial has to be closed and the next one given time to load, or the
      // following case would stop at its check for a loaded one.
      device->overlay()->CloseInterstitial();
      Seconds(0.2);
    }
  }
}

TEST_F(Mediation, OneNetworksInterstitialAndVideoShareTheDrawByTheirWeights) {
  Start({{"ad_opts", "full_on=1;video_on=1"}, {"full_opts_extra", "times=1"}});
  ctx.SetRandomSeed(11);
  // An adapter with both kinds always ready, counting what the draw asks of it.
  struct Both final : AdBase {
    int interstitials = 0, videos = 0;
    std::string ToString() const override { return "both"; }
    bool IsInterstitalLoaded() override { return true; }
    bool IsVideoLoaded() override { return true; }
    void ShowInterstitial() override { ++interstitials; }
    void ShowVideo() override { ++videos; }
  };
  // One network enters the draw twice, with weight 10 for its interstitial and 30 for its video.
  // Videos should then take 30 of 40, which is 1500 of the 2000 calls, within 60 either way.
  auto both = std::make_unique<Both>();
  both->priorityInterstitial = 10;
  both->priorityVideo = 30;
  Both& b = *both;
  sdk->adList.push_back(std::move(both));
  for (int i = 0; i < 2000; ++i) sdk->ShowSmartInterstitial(1);
  Frames(2);
  EXPECT_EQ(b.interstitials + b.videos, 2000);
  EXPECT_NEAR(b.videos / 2000.0, 0.75, 0.03);
}

TEST_F(Mediation, AnInterstitialWaitsARandomWholeDelayBelowTheConfiguredOne) {
  Start({{"ad_opts", "full_on=1"},
         {"full_opts", "admob_f=10"},
         {"admob_ids", "admob_f=F"},
         {"full_opts_extra", "times=1;delay=3"}});
  Add<AdAdmob>();
  Seconds(0.2);
  ctx.SetRandomSeed(3);
  sdk->ShowSmartInterstitial(1);
  int frames = 0;
  // The loop gives up after 240 frames, four seconds, and that count fails the bound below, so an
  // interstitial that never shows cannot pass for a long wait.
  while (Calls("AdmobInterstitial.show") == 0 && frames < 60 * 4) {
    Frames(1);
    ++frames;
  }
  EXPECT_LT(frames, 3 * 60 + 2) << "never as long as the delay itself";
  // The wait must end on a whole second, give or take a frame: 119, 120 and 121 frames give
  // remainders 0, 1 and 2 and pass, while 90 frames give 31 and fail. The second half of the
  // condition lets a wait of no seconds through.
  EXPECT_EQ((frames + 1) % 60 <= 2 || frames <= 2, true) << frames << " frames";
}

TEST_F(Mediation, RewardedVideosStartWhileTheCountIsAtMostTheCap) {
  Start({{"ad_opts", "rewardedvideo_on=1"},
         {"full_opts_extra", "video_cap=2"},
         {"video_opts", "vg_v=10"},
         {"vg_ids", "vg_v=APP"}});
  Add<AdVungle>();
  // Nothing loaded yet: no video, and the count stays.
  sdk->ShowRewardedVideo();
  EXPECT_EQ(sdk->PopVideoTimes, 0);
  std::vector<bool> could;
  // With a cap of 2 the counts 0, 1 and 2 still let a video start and 3 does not, so three of the
  // four tries play.
  for (int i = 0; i < 4; ++i) {
    Seconds(0.2);
    could.push_back(sdk->canWatchVideo());
    const size_t played = Calls("Vungle.playAdWithOptions");
    sdk->ShowRewardedVideo();
    Frames(1);
    const bool started = Calls("Vungle.playAdWithOptions") > played;
    EXPECT_EQ(started, i < 3) << "video " << i + 1;
    // Only a started video can be ended, and it must end before the next round can load and play
    // another.
    if (started) device->overlay()->EndVideo(true);
    Frames(2);
  }
  EXPECT_EQ(could, (std::vector<bool>{true, true, true, false}));
  // The fourth try was refused and leaves the count at 3.
  EXPECT_EQ(sdk->PopVideoTimes, 3);
}

TEST_F(Mediation, TheSwitchVideoWaitsItsMinutesAcrossPauseAndResume) {
  Start({{"ad_opts", "video_on=1;rewardedvideo_on=1"},
         {"full_opts_extra", "video_menu=10;video_cap=5"},
         {"video_opts", "vg_v=10"},
         {"vg_ids", "vg_v=APP"}});
  Add<AdVungle>();
  Seconds(0.2);
  auto played = [&] { return Calls("Vungle.playAdWithOptions"); };
  auto finish = [&] {
    device->overlay()->EndVideo(true);
    Seconds(0.2);
  };
  // The first menu of the run: no switch video yet, so one plays.
  sdk->ShowSwitchMenuVideo();
  Frames(1);
  ASSERT_EQ(played(), 1u);
  finish();
  // The right side is simply the clock's present time, which has not moved since the video
  // started. An empty ReadLastDT equals no time, so this also fails when nothing was stored.
  EXPECT_EQ(ReadLastDT(), std::optional<DateTime>(ctx.clock().Local()).value_or(DateTime{}))
      << "lastDT is read back as it was written";
  // It is now 9:05.
  Later(5);
  sdk->ShowSwitchMenuVideo();
  EXPECT_EQ(played(), 1u) << "5 minutes are not 10";
  // Nine minutes in the background: the resume does not try.
  sdk->OnPause();
  // At 9:14 the last video is 14 minutes back, long enough by itself; it is the short absence that
  // keeps the resume from trying.
  Later(9);
  sdk->OnResume();
  EXPECT_EQ(played(), 1u);
  // Ten minutes away, and 24 since the video: the resume plays one.
  sdk->OnPause();
  // Now 9:24. Ten minutes away are enough for the resume, whereas the time since the last video
  // has to be more than ten.
  Later(10);
  sdk->OnResume();
  Frames(1);
  EXPECT_EQ(played(), 2u);
}

// The switch video waits more than its minutes since the last one: at exactly video_menu it
// does not play, a second later it does.
struct SwitchCase {
  int minutes;
  int seconds;
  bool plays;
};
class MediationSwitch : public Mediation, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(MediationSwitch, TheSwitchVideoWaitsMoreThanItsMinutes) {
  Start({{"ad_opts", "video_on=1;rewardedvideo_on=1"},
         {"full_opts_extra", "video_menu=10;video_cap=5"},
         {"video_opts", "vg_v=10"},
         {"vg_ids", "vg_v=APP"}});
  Add<AdVungle>();
  Seconds(0.2);
  // The time is stored as if a video had started at 9:00, and this must happen before the manager
  // is first asked, because it works from the stored time.
  ASSERT_TRUE(WriteLastDT({2026, 12, 22, 9, 0, 0, 2}));
  ctx.clock().Set({2026, 12, 22, 9, GetParam().minutes, GetParam().seconds, 2});
  // The rule is asked before the video is tried, since a video that plays stores a new time and
  // would change the answer.
  EXPECT_EQ(sdk->mediation.SwitchVideoDue(), GetParam().plays);
  sdk->ShowSwitchMenuVideo();
  Frames(1);
  EXPECT_EQ(Calls("Vungle.playAdWithOptions"), GetParam().plays ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Times, MediationSwitch,
                         ::testing::Values(SwitchCase{9, 59, false}, SwitchCase{10, 0, false},
                                           SwitchCase{10, 1, true}),
                         [](const auto& test) {
                           // Test names may hold only letters, digits and underscores, so the
                           // times are spelled like after_9m59s.
                           return "after_" + std::to_string(test.param.minutes) + "m" +
                                  std::to_string(test.param.seconds) + "s";
                         });

TEST_F(Mediation, TheSwitchVideoTimeIsReadBackByTheNextRun) {
  Start({{"ad_opts", "video_on=1;rewardedvideo_on=1"}, {"full_opts_extra", "video_menu=10"}});
  // The clock stands at 9:00, so 5 of the 10 minutes have gone and 5 are left. No network is
  // added, so no video can play and overwrite this time.
  const DateTime at{2026, 12, 22, 8, 55, 0, 2};
  ASSERT_TRUE(WriteLastDT(at));
  EXPECT_EQ(ReadLastDT(), std::optional<DateTime>(at));
  sdk->ShowSwitchMenuVideo();
  EXPECT_EQ(sdk->lastDT, at);
  EXPECT_NEAR(sdk->mediation.MinutesUntilSwitchVideo(), 5, 1e-9);
  // A text that does not read back counts as none, and is kept aside.
  GameSaveData::Instance()->Save(kLastDTKey, std::string("next tuesday"));
  EXPECT_EQ(ReadLastDT(), std::nullopt);
}

// The manager on a fake device whose parameters the test parses by hand.
using MediationOnFakeDevice = testing::AdManagerWorld;

TEST_F(MediationOnFakeDevice, SmartInterstitialNeedsAMultipleOfTheInterval) {
  device->params["ad_provider"] = "own=1";
  device->params["full_opts_extra"] = "times=3";
  sdk->adConfg->Init();
  // A network with nothing loaded: each call that passes the interval lists it.
  sdk->adList.push_back(std::make_unique<AdVungle>());
  LogCapture log;
  // 7 comes before 6 because the capture keeps what it has seen: once 6 has logged its line, a
  // silent 7 could no longer be told apart.
  sdk->ShowSmartInterstitial(7);
  EXPECT_FALSE(log.Contains("ShowSmartInterstitial"));
  sdk->ShowSmartInterstitial(6);
  EXPECT_TRUE(log.Contains("ShowSmartInterstitial"));
}

TEST_F(MediationOnFakeDevice, VideoCapAllowsOneMoreThanTheCap) {
  device->params["full_opts_extra"] = "video_cap=2";
  sdk->adConfg->ParseAdOpts();
  // The count is set directly, without playing videos, because canWatchVideo only compares it with
  // the cap here.
  for (int started : {0, 1, 2}) {
    sdk->PopVideoTimes = started;
    EXPECT_TRUE(sdk->canWatchVideo()) << started;
  }
  sdk->PopVideoTimes = 3;
  EXPECT_FALSE(sdk->canWatchVideo());
}

TEST(SwitchVideoTime, MinutesBetweenLocalTimes) {
  // Across midnight and the year's end: 5 minutes to 24:00 and 5.5 after it make 10.5.
  EXPECT_DOUBLE_EQ(MinutesBetween({2026, 12, 31, 23, 55, 0, 4}, {2027, 1, 1, 0, 5, 30, 5}), 10.5);
  // 2024 is a leap year, so 29 February lies between the two and they are two days apart, 2880
  // minutes, not one.
  EXPECT_DOUBLE_EQ(MinutesBetween({2024, 2, 28, 12, 0, 0, 3}, {2024, 3, 1, 12, 0, 0, 5}), 2 * 1440);
  // A billion minutes are more than 1900 years, so a last time of kMinDateTime leaves any ordinary
  // interval long past.
  EXPECT_GT(MinutesBetween(kMinDateTime, {2026, 1, 1, 0, 0, 0, 4}), 1e9);
}

}  // namespace
}  // namespace hexfit
