// The six adapters against the simulated device's SDK drivers: ids and weights, the
// load-and-retry pattern, each network's own reloads, and the gift of a completed video.
#include <gtest/gtest.h>

#include "foundation/callback.h"
#include "foundation/messenger.h"
#include "model/monetization/adapters/ad_admob.h"
#include "model/monetization/adapters/ad_facebook.h"
#include "model/monetization/adapters/ad_iron_src.h"
#include "model/monetization/adapters/ad_slate.h"
#include "model/monetization/adapters/ad_vungle.h"
#include "model/monetization/adapters/self_ad_wrapper.h"
#include "model/promotion/self_ad.h"
#include "platform/engine/controls.h"
#include "platform/services/log.h"
#include "tests/support/device_world.h"

namespace hexfit {
namespace {

using testing::DeviceWorld;
using testing::ProfileWith;
using Event = AdBase::AdEvent;

// Runs an adapter against simulated networks. A test calls Start, then Make, lets simulated time
// pass with Seconds or Frames, and then reads the adapter's state, its events and the recorded SDK
// calls.
class Adapters : public DeviceWorld {
 protected:
  // What the adapters reported through the callback given to Init, in order of arrival.
  std::vector<Event> events;
  // The numbers broadcast as GET_GIFTS; an empty list means no view was paid.
  std::vector<int> gifts;

  // The device with these parameters and network behaviour, the configuration parsed.
  void Start(std::map<std::string, std::string> params,
             std::map<std::string, NetworkProfile> networks = {}) {
    // Parameters and network behaviour go into the profile before the ads start, and the
    // configuration is parsed before an adapter is made, because Init receives the parsed
    // configuration.
    DeviceProfile p = ProfileWith(std::move(params));
    p.networks = std::move(networks);
    StartAds(std::move(p));
    Configure();
    Messenger::AddListener("GET_GIFTS", Callback<int>([this](int n) { gifts.push_back(n); }));
  }
  template <class T>
  std::unique_ptr<T> Make() {
    // The callback captures the fixture, so an adapter must not outlive it; the tests hold theirs
    // in locals. Init may already ask for ads, so network behaviour has to be set before this
    // call.
    auto ad = std::make_unique<T>();
    ad->Init(canvas, sdk->adConfg.get(), [this](AdBase&, Event e) { events.push_back(e); });
    return ad;
  }
  size_t Count(Event e) const {
    return static_cast<size_t>(std::count(events.begin(), events.end(), e));
  }
  TestAdOverlay& Overlay() { return *device->overlay(); }
  bool Showing(const std::string& name) {
    // An overlay object that was not created counts as not showing, just like an inactive one.
    GameObject* o = ctx.FindPath("DeviceOverlay/" + name);
    return o && o->activeInHierarchy();
  }
  // Kinds left out are filled. An answer takes 0.2 s and a video runs 2 s, so the tests' waits of
  // 0.5 s and 2.5 s are long enough for one load or one full view.
  static NetworkProfile Net(AdOutcome::Kind banner,
                            AdOutcome::Kind interstitial = AdOutcome::Kind::Fill,
                            AdOutcome::Kind video = AdOutcome::Kind::Fill) {
    NetworkProfile n;
    n.banner = {banner, banner == AdOutcome::Kind::Fail ? "No fill" : ""};
    n.interstitial = {interstitial, interstitial == AdOutcome::Kind::Fail ? "No fill" : ""};
    n.video = {video, video == AdOutcome::Kind::Fail ? "No fill" : ""};
    n.latency = 0.2;
    n.videoSeconds = 2;
    return n;
  }
};

TEST_F(Adapters, IdsAndWeightsComeFromTheirParameters) {
  Start({{"ad_opts", ""},
         {"admob_ids", "admob_b=X;admob_b=;admob_f=F1;admob_f=F2;fb_b=other"},
         {"banner_opts", "admob_b=70;fb_b=20;admob_b=60"},
         {"full_opts", "admob_f=x"},
         {"video_opts", "admob_v=15"}});
  auto ad = Make<AdAdmob>();
  EXPECT_EQ(ad->idBanner, "X") << "an empty entry keeps the earlier id";
  EXPECT_EQ(ad->idInterstitail, "F2");
  EXPECT_EQ(ad->idVideo, "");
  EXPECT_EQ(ad->priorityBanner, 60) << "last match";
  EXPECT_EQ(ad->priorityInterstitial, 0) << "not a number";
  EXPECT_EQ(ad->priorityVideo, 15);
  EXPECT_EQ(Calls("AdmobBanner.<init>"), 0u) << "nothing is asked for while switched off";
}

TEST_F(Adapters, AFailingBannerIsTriedFourTimesThenLeftAndASuccessResetsTheCount) {
  Start({{"ad_opts", "banner_on=1"}, {"admob_ids", "admob_b=unit"}},
        {{"admob", Net(AdOutcome::Kind::Fail)}});
  auto ad = Make<AdAdmob>();
  // Each retry is asked for when the failure before it arrives, so four attempts fail at about
  // 0.2, 0.4, 0.6 and 0.8 s, well inside this wait.
  Seconds(3);
  EXPECT_EQ(Calls("AdmobBanner.loadAd"), 4u);
  EXPECT_EQ(Count(Event::banner_failed), 4u);
  EXPECT_EQ(ad->bannerFailedTimes, 4);
  EXPECT_EQ(ad->bannerState, AdBase::LoadState::failed);
  // A second wait of the same length shows that no slower retry is still pending.
  Seconds(3);
  EXPECT_EQ(Calls("AdmobBanner.loadAd"), 4u) << "a kind that failed four times stays failed";
}

TEST_F(Adapters, ASuccessAfterFailuresResetsTheCount) {
  Start({{"ad_opts", "full_on=1"}, {"admob_ids", "admob_f=unit"}},
        {{"admob", Net(AdOutcome::Kind::Fill, AdOutcome::Kind::Fail)}});
  auto ad = Make<AdAdmob>();
  // Loads answer 0.2 s after they are asked for; the first failure comes at 0.2 s, the second
  // at 0.4 s, and the third attempt, asked for then, meets a network that fills again.
  Seconds(0.3);
  // The second load was asked for at 0.2 s and still fails at 0.4 s, after this change at 0.3 s:
  // an outcome is settled when the load is asked for. The third load is the first to see the new
  // behaviour.
  device->mutableProfile().networks["admob"].interstitial = {AdOutcome::Kind::Fill, ""};
  Seconds(0.5);
  EXPECT_EQ(Count(Event::interstitial_failed), 2u);
  EXPECT_EQ(Count(Event::interstitial_loaded), 1u);
  EXPECT_EQ(ad->interstitialFailedTimes, 0);
  EXPECT_TRUE(ad->IsInterstitalLoaded());
  EXPECT_EQ(Calls("AdmobInterstitial.loadAd"), 3u);
}

// A banner that loaded after failures starts counting again: a later failure (the SDK's own
// refresh of the view failing) gets the full 1 + 3 attempts, not what the earlier ones left.
TEST_F(Adapters, ABannerLoadedAfterFailuresGetsItsFullRetriesAgain) {
  Start({{"ad_opts", "banner_on=1"}, {"admob_ids", "admob_b=unit"}},
        {{"admob", Net(AdOutcome::Kind::Fail)}});
  auto ad = Make<AdAdmob>();
  // Two failures (at 0.2 and 0.4 s), then the third attempt meets a network that fills.
  Seconds(0.3);
  device->mutableProfile().networks["admob"].banner = {AdOutcome::Kind::Fill, ""};
  Seconds(0.5);
  ASSERT_EQ(Count(Event::banner_failed), 2u);
  ASSERT_TRUE(ad->IsBannerLoaded());
  EXPECT_EQ(ad->bannerFailedTimes, 0);

  device->mutableProfile().networks["admob"].banner = {AdOutcome::Kind::Fail, "No fill"};
  const size_t loads = Calls("AdmobBanner.loadAd");
  // The shown view's refresh fails, as the SDK reports it.
  auto refreshFailed = ad->bannerView->onAdFailedToLoad;
  // Called through a copy, so the function stays alive even if handling the failure replaces the
  // view that holds the original.
  refreshFailed("refresh failed");
  Seconds(2);
  // The failed refresh counts as the first of four failures, so three loads follow it. Without the
  // reset, the two earlier failures would have left room for fewer.
  EXPECT_EQ(Calls("AdmobBanner.loadAd") - loads, 3u) << "three more attempts";
  EXPECT_EQ(Count(Event::banner_failed), 2u + 4u);
  EXPECT_EQ(ad->bannerFailedTimes, 4);
}

TEST_F(Adapters, AdmobBannerWaitsHiddenAndItsInterstitialReloadsAfterTheClose) {
  Start({{"ad_opts", "banner_on=1;full_on=1"}, {"admob_ids", "admob_b=B;admob_f=F"}},
        {{"admob", Net(AdOutcome::Kind::Fill)}});
  auto ad = Make<AdAdmob>();
  Seconds(0.5);
  EXPECT_TRUE(ad->IsBannerLoaded());
  EXPECT_EQ(Count(Event::banner_loaded), 1u);
  // The hide call keeps a preloaded banner off the screen until ShowBanner asks for it.
  EXPECT_EQ(Calls("AdmobBanner.hide"), 1u) << "a loaded banner is hidden at once";
  EXPECT_FALSE(Showing("TestBanner"));
  ad->ShowBanner();
  Frames(1);
  EXPECT_TRUE(Showing("TestBanner"));

  ASSERT_TRUE(ad->IsInterstitalLoaded());
  ad->ShowInterstitial();
  Frames(2);
  EXPECT_TRUE(Showing("TestInterstitial"));
  EXPECT_EQ(Count(Event::interstitial_opened), 1u);
  Overlay().CloseInterstitial();
  Frames(2);
  EXPECT_FALSE(Showing("TestInterstitial"));
  EXPECT_EQ(Count(Event::interstitial_closed), 1u);
  // The reload has been asked for but needs 0.2 s to answer, so two frames after the close nothing
  // is ready yet.
  EXPECT_FALSE(ad->IsInterstitalLoaded());
  EXPECT_EQ(Calls("AdmobInterstitial.loadAd"), 2u) << "the next interstitial loads at once";
  Seconds(0.5);
  EXPECT_TRUE(ad->IsInterstitalLoaded());
}

TEST_F(Adapters, AudienceNetworkReleasesItsBannerOnLoadAndReloadsOnlyAfterAClick) {
  Start({{"ad_opts", "banner_on=1;full_on=1"}, {"fb_ids", "fb_b=B;fb_f=F"}},
        {{"fb", Net(AdOutcome::Kind::Fill)}});
  auto ad = Make<AdFacebook>();
  Seconds(0.5);
  EXPECT_TRUE(ad->IsBannerLoaded());
  // The view is disposed of but the loaded state stays true, so here IsBannerLoaded does not
  // promise that ShowBanner will put something on the screen.
  EXPECT_EQ(Calls("AudienceAdView.dispose"), 1u);
  ad->ShowBanner();
  Frames(1);
  EXPECT_FALSE(Showing("TestBanner")) << "a released view shows nothing";

  ASSERT_TRUE(ad->IsInterstitalLoaded());
  ad->ShowInterstitial();
  // The loaded state is cleared by the show itself, before a frame passes. As a close starts no
  // new load, it is still false after the wait below.
  EXPECT_FALSE(ad->IsInterstitalLoaded());
  Frames(1);
  Overlay().CloseInterstitial();
  Seconds(0.5);
  EXPECT_EQ(Calls("AudienceInterstitial.loadAd"), 1u) << "no reload after a close";
  EXPECT_FALSE(ad->IsInterstitalLoaded());
}

TEST_F(Adapters, AudienceNetworkReloadsItsInterstitialAfterAClick) {
  Start({{"ad_opts", "full_on=1"}, {"fb_ids", "fb_f=F"}}, {{"fb", Net(AdOutcome::Kind::Fill)}});
  auto ad = Make<AdFacebook>();
  Seconds(0.5);
  ad->ShowInterstitial();
  Frames(1);
  ASSERT_TRUE(Showing("TestInterstitial"));
  // Clicks the ad's body. The second load is counted while the ad is still open, so it comes from
  // the click and not from the close that follows.
  ctx.FindPath("DeviceOverlay/AdBody")->GetComponent<Button>()->onClick.Invoke();
  Frames(2);
  EXPECT_EQ(Calls("AudienceInterstitial.loadAd"), 2u);
  Overlay().CloseInterstitial();
  Seconds(0.5);
  EXPECT_TRUE(ad->IsInterstitalLoaded());
}

TEST_F(Adapters, AudienceNetworkRefusesEmptyIds) {
  Start({{"ad_opts", "banner_on=1;full_on=1"}});
  // The capture must exist before Make, because the refusals are logged during Init. The switches
  // are on here, so the missing ids are what stops the requests.
  LogCapture log;
  auto ad = Make<AdFacebook>();
  EXPECT_TRUE(log.Contains("RequestBanner banner id = null"));
  EXPECT_TRUE(log.Contains("RequestBanner interstitail id = null"));
  EXPECT_EQ(Calls("AudienceAdView.<init>"), 0u);
}

TEST_F(Adapters, IronSourceStartsWithBannersOnlyAndPaysARewardedView) {
  // Interstitials and rewarded videos are switched on and the key is present; the missing banner
  // switch alone keeps the agent from starting, and the other kinds stay unloaded with it.
  Start({{"ad_opts", "full_on=1;rewardedvideo_on=1"}, {"ironsrc_ids", "ironsrc_b=KEY"}},
        {{"ironsrc", Net(AdOutcome::Kind::Fail)}});
  auto off = Make<AdIronSrc>();
  Seconds(0.5);
  EXPECT_EQ(Calls("IronSource.init"), 0u) << "without banners the agent is never started";
  EXPECT_FALSE(off->IsInterstitalLoaded());
}

TEST_F(Adapters, IronSourceBannerFailureAndRewardedVideo) {
  Start({{"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1"}, {"ironsrc_ids", "ironsrc_b=KEY"}},
        {{"ironsrc", Net(AdOutcome::Kind::Fail)}});
  auto ad = Make<AdIronSrc>();
  // The id under ironsrc_b is handed to init as the key, and the one start serves banners,
  // interstitials and rewarded videos alike.
  EXPECT_EQ(Calls("IronSource.init", {"KEY"}), 1u);
  EXPECT_EQ(Calls("IronSource.reportAppStarted"), 1u);
  Seconds(0.5);
  // Unlike the AdMob banner with its four failures, this one reports a single failure: the agent
  // is already started, so trying again makes no new request.
  EXPECT_EQ(Count(Event::banner_failed), 1u) << "the retry only meets the guarded start-up";
  EXPECT_FALSE(ad->IsBannerLoaded());
  EXPECT_TRUE(ad->IsInterstitalLoaded());
  ASSERT_TRUE(ad->IsVideoLoaded());
  ad->ShowVideo();
  Frames(1);
  EXPECT_FALSE(Showing("TestVideo")) << "ironSource has no plain video";
  ad->ShowRewardedVideo();
  Frames(1);
  ASSERT_TRUE(Showing("TestVideo"));
  Seconds(2.5);
  EXPECT_TRUE(ad->videoFinish);
  // One gift of 1 from the rewarded view; the plain ShowVideo before it added nothing.
  EXPECT_EQ(gifts, std::vector<int>{1});
}

TEST_F(Adapters, VungleAndSlatePayEveryCompletedViewAndNothingForASkippedOne) {
  struct Case {
    AdOutcome::Kind video;
    bool skipByTap;
    bool rewarded;
    bool paid;
  };
  const Case cases[] = {
      {AdOutcome::Kind::Complete, false, true, true},
      {AdOutcome::Kind::Fill, false, false, true},  // a plain video pays too
      {AdOutcome::Kind::Skip, false, true, false},
      {AdOutcome::Kind::Complete, true, true, false},
  };
  Start({{"ad_opts", "video_on=1;rewardedvideo_on=1"},
         {"vg_ids", "vg_v=APP"},
         {"sld_ids", "sld_v=GAME"}},
        {{"vg", Net(AdOutcome::Kind::Fill)}, {"sld", Net(AdOutcome::Kind::Fill)}});
  auto vungle = Make<AdVungle>();
  auto slate = Make<AdSlate>();
  EXPECT_EQ(Calls("Vungle.init", {"APP", "", ""}), 1u);
  EXPECT_EQ(Calls("SlateAds.initialize", {"GAME", "true"}), 1u);
  // Both adapters go through the four cases in turn and are reused between them, so a case also
  // depends on the next video having loaded after the view before it.
  for (AdBase* ad : std::initializer_list<AdBase*>{vungle.get(), slate.get()}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(ad->ToString() + (c.rewarded ? " rewarded" : " plain") +
                   (c.skipByTap ? " tapped away" : ""));
      // Relies on ToString giving the same key that Start used for the network; with another name,
      // operator[] would add a new entry and leave the real one unchanged.
      device->mutableProfile().networks[ad->ToString()].video = {c.video, ""};
      // Dropped before each case, so that a gift paid in the round before cannot pass for this
      // one.
      gifts.clear();
      Seconds(0.5);
      ASSERT_TRUE(ad->IsVideoLoaded());
      if (c.rewarded) {
        ad->ShowRewardedVideo();
      } else {
        ad->ShowVideo();
      }
      Frames(1);
      ASSERT_TRUE(Showing("TestVideo"));
      // Ends the video after one frame although the network would let it complete, so the tap
      // decides and no gift is paid.
      if (c.skipByTap) Overlay().EndVideo(true);
      // Longer than the whole video, so a gift paid late for a skipped view would still be seen.
      Seconds(2.5);
      EXPECT_FALSE(Showing("TestVideo"));
      EXPECT_EQ(gifts, c.paid ? std::vector<int>{1} : std::vector<int>{});
      // The flags describe the latest view. The paid plain view is followed by a skipped one on
      // the same adapter, so both flags have to change over between views.
      EXPECT_EQ(ad->videoFinish, c.paid);
      EXPECT_EQ(ad->videoFail, !c.paid);
    }
  }
}

TEST_F(Adapters, SelfAdWrapperReadsItsConfigurationAndIsReadyOnlyWithAPromotion) {
  Start({{"ad_opts", "full_on=1"},
         {"own_opts", "conf=http://127.0.0.1:1/one;conf=http://127.0.0.1:1/two"},
         {"full_opts", "own_f=40"}});
  auto own = Make<SelfAdWrapper>();
  // Both entries have the same key and the last one wins; the wrapper passes that address on to
  // the cross-promotion object it owns.
  EXPECT_EQ(own->confUrl, "http://127.0.0.1:1/two");
  EXPECT_EQ(own->priorityInterstitial, 40);
  // Cross-promotion fetches from that address; until it has read a configuration with a cached
  // picture, nothing is ready and a show finds no ad unit.
  ASSERT_NE(own->selfAd, nullptr);
  EXPECT_EQ(own->selfAd->confUrl, "http://127.0.0.1:1/two");
  EXPECT_FALSE(own->IsInterstitalLoaded());
  LogCapture log;
  own->ShowInterstitial();
  EXPECT_TRUE(log.Contains("adUnit == null!!!!"));
  // Sets by hand what a finished fetch would leave: the initialised flag, an icon and one unit
  // with a portrait picture. Readiness is worked out from this state when asked, as no event is
  // sent in between.
  own->selfAd->inited = true;
  own->selfAd->selfAdIconList = {{"any.png", "/c/any", 1, "", true}};
  SelfAdUnitData app;
  app.priority = 1;
  app.assetsPortrait = {{"a.png", "/c/a", 1, true}};
  own->selfAd->selfAdUnitList = {app};
  EXPECT_TRUE(own->IsInterstitalLoaded());
}

}  // namespace
}  // namespace hexfit
