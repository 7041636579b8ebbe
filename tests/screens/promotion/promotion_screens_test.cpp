// Cross-promotion on the screens, the whole game on the simulated device against a local
// server: the gift icon's promotion, the smart interstitial's "own" picture, the promotional
// quit dialog and the plain quit window it falls back to.
#include <gtest/gtest.h>

#include <filesystem>

#include "screens/promotion/self_ad_interstitial.h"
#include "screens/promotion/self_ad_quit_dialog.h"
#include "model/promotion/self_ad_tags.h"
#include "platform/device/simulated_device.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"
#include "screens/rewards/ui_gift_icon.h"
#include "tests/support/promotion_game.h"

namespace hexfit {
namespace {

using testing::PromotionGame;

SelfAdInterstitial* Window() {
  UIControl* control = gUIControl();
  return control ? dynamic_cast<SelfAdInterstitial*>(control->uiAdInterstitial) : nullptr;
}

class PromotionScreens : public PromotionGame {
 protected:
  void SetUp() override {
    testing::ServeTwoApps(promo);
    StartGame();
    ASSERT_TRUE(UntilPromoted());
    Settle();
  }
  bool UntilPictureShown() {
    return RunUntil([] { return Window() && Window()->pictureShown() && !Window()->IsClosing(); });
  }
  static bool IsTag(const Sprite* sprite) {
    if (!sprite) return false;
    for (const std::string& name : SelfAdTagNames()) {
      if (sprite->name == name) return true;
    }
    return false;
  }
};

TEST_F(PromotionScreens, TheGiftIconShowsAPromotionIconAndItsTapOpensThatPromotion) {
  ASSERT_TRUE(Shown("UIHome/UIGiftIcon/uiGiftGo"));
  auto* icon = Object("UIHome/UIGiftIcon").GetComponent<UIGiftIcon>();
  ASSERT_TRUE(icon->shownIcon());
  const GiftIconPick pick = *icon->shownIcon();
  EXPECT_TRUE(std::filesystem::is_regular_file(pick.iconUrl)) << "its picture, cached";
  EXPECT_NE(Object("UIHome/UIGiftIcon/uiGift").GetComponent<Image>()->sprite->name, "gift");

  Click("UIHome/UIGiftIcon/uiGiftBtn");
  ASSERT_TRUE(UntilPictureShown());
  Settle();
  SelfAdInterstitial& window = *Window();
  ASSERT_TRUE(window.adUnit);
  // An icon tied to an app shows that app; the one for any app, one of them.
  if (!pick.appId.empty()) {
    const std::string app = pick.appId == "com.a" ? "a" : "b";
    EXPECT_EQ(window.adUnit->assetName.substr(0, 1), app);
  }
  EXPECT_NE(window.adUnit->url.find("utm_campaign%3D" + window.adUnit->assetName + "%2C" +
                                    pick.icon),
            std::string::npos)
      << window.adUnit->url;
  EXPECT_TRUE(IsTag(window.uiAdTag->sprite));
  EXPECT_TRUE(Shown("SelfAdInterstitial/uiCloseBtn"));
  EXPECT_TRUE(Noted("own interstitial_opened"));

  Click("SelfAdInterstitial/uiAdImage");
  EXPECT_EQ(Calls("Activity.startActivity", {SimulatedDevice::kViewAction, window.adUnit->url}), 1u);
  Press("SelfAdInterstitial/uiCloseBtn");
  EXPECT_FALSE(window.IsShowing());
  EXPECT_TRUE(Noted("own interstitial_closed"));
  // The tap put up another icon.
  EXPECT_TRUE(Shown("UIHome/UIGiftIcon/uiGiftGo"));
}

TEST_F(PromotionScreens, TheSmartInterstitialPicksOwnAndShowsAPictureWithItsTag) {
  AdSdk* sdk = AdSdk::Instance();
  ASSERT_EQ(sdk->adList.size(), 1u);
  EXPECT_TRUE(sdk->adList[0]->IsInterstitalLoaded());
  EXPECT_TRUE(sdk->IsShowSelfAd());
  int closed = 0;
  sdk->ShowSmartInterstitial(4);
  ASSERT_TRUE(UntilPictureShown());
  SelfAdInterstitial& window = *Window();
  const SelfAdUnit shown = *window.adUnit;
  EXPECT_NE(shown.url.find("%2Cinterstitial"), std::string::npos) << shown.url;
  EXPECT_TRUE(IsTag(window.uiAdTag->sprite));
  EXPECT_NE(window.uiAdImage->sprite, nullptr);
  EXPECT_EQ(window.uiAdImage->sprite->width, 54);

  // Asked again while it shows: the same picture and link stay; only the close callback moves.
  UIControl& screens = *gUIControl();
  SelfAdUnit other = shown;
  other.url = "https://example.com/other";
  screens.ShowPromotion(other, [&closed] { ++closed; });
  EXPECT_EQ(window.adUnit->url, shown.url);
  ctx.input().FeedKey(Key::Back);  // the back key closes it as its close button does
  Settle();
  EXPECT_FALSE(window.IsShowing());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Calls("Activity.startActivity"), 0u);
}

TEST_F(PromotionScreens, BackOnTheHomeOpensThePromotionalQuitDialog) {
  BackKeyOneFrame();
  auto* dialog = dynamic_cast<SelfAdQuitDialog*>(gUIControl()->uiAdQuit);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(RunUntil([&] { return Shown("SelfAdQuitDialog/uiChild"); }));
  Settle();
  EXPECT_FALSE(Shown("UIQuitWindow"));
  ASSERT_TRUE(dialog->adUnit);
  EXPECT_NE(dialog->adUnit->url.find("%2Cquit"), std::string::npos);
  EXPECT_FALSE(Shown("SelfAdQuitDialog/uiAdTag"));
  Click("SelfAdQuitDialog/uiAdImage");
  EXPECT_EQ(Calls("Activity.startActivity", {SimulatedDevice::kViewAction, dialog->adUnit->url}),
            1u);

  Press("SelfAdQuitDialog/uiMoreBtn");  // stays
  EXPECT_FALSE(Shown("SelfAdQuitDialog"));
  EXPECT_TRUE(Shown("UIHome"));
  EXPECT_EQ(Calls("Activity.moveTaskToBack"), 0u);

  BackKeyOneFrame();
  ASSERT_TRUE(RunUntil([&] { return Shown("SelfAdQuitDialog/uiChild"); }));
  Settle();
  BackKey();  // the back key stays too
  EXPECT_FALSE(Shown("SelfAdQuitDialog"));
  EXPECT_EQ(Calls("Activity.moveTaskToBack"), 0u);

  BackKeyOneFrame();
  ASSERT_TRUE(RunUntil([&] { return Shown("SelfAdQuitDialog/uiChild"); }));
  Settle();
  Press("SelfAdQuitDialog/uiExitBtn");
  EXPECT_EQ(Calls("Activity.moveTaskToBack"), 1u);
  EXPECT_FALSE(Shown("SelfAdQuitDialog"));
  EXPECT_TRUE(Shown("UIHome"));
}

TEST_F(PromotionScreens, APictureThatNoLongerDecodesIsNotShownAndLeavesTheCache) {
  // The cached files spoiled behind the game's back (a disk fault, a file put there by hand).
  SelfAd& ad = *SelfAd::Existing();
  std::vector<std::string> files;
  for (const SelfAdUnitData& app : ad.selfAdUnitList) {
    for (const SelfAdUnitAsset& a : app.assetsPortrait) {
      testing::WriteAll(a.assetUrl, std::string("no longer a picture"));
      files.push_back(a.assetUrl);
    }
  }
  LogCapture log;
  AdSdk::Instance()->ShowSmartInterstitial(1);
  ASSERT_TRUE(RunUntil([] { return Window() && Window()->IsShowing() && !Window()->IsClosing() &&
                                   Window()->uiCloseBtn->gameObject().activeSelf(); }));
  Settle();
  EXPECT_FALSE(Window()->pictureShown());
  EXPECT_TRUE(log.Contains("is not shown"));
  int removed = 0;
  for (const std::string& f : files) removed += !std::filesystem::exists(f);
  EXPECT_EQ(removed, 1) << "the file it tried is gone, so the next run fetches it again";
  Press("SelfAdInterstitial/uiCloseBtn");
}

class PromotionNotReady : public PromotionGame {};

TEST_F(PromotionNotReady, WithoutAReadyPictureTheBackKeyOpensThePlainQuitWindow) {
  // The server holds the configuration: the frames go on, the game plays, nothing is promoted.
  std::atomic<bool> release{false};
  promo.Held(testing::PromotionServer::kConfPath, testing::TwoAppConfig(),
             [&] { return release.load(); });
  StartGame();
  ASSERT_TRUE(RunUntil([&] { return promo.Hits(testing::PromotionServer::kConfPath) == 1; }));
  for (int i = 0; i < 120; ++i) Frames(1);
  EXPECT_FALSE(Shown("UIHome/UIGiftIcon/uiGiftGo"));
  BackKey();
  EXPECT_TRUE(Shown("UIQuitWindow"));
  EXPECT_FALSE(Shown("SelfAdQuitDialog"));
  Press("UIQuitWindow/uiCloseBtn");
  Press("UIHome/Play");
  EXPECT_TRUE(Shown("UIMenuVertical"));
  release = true;
}

TEST_F(PromotionNotReady, WithShowSwitchedOffTheBackKeyOpensThePlainQuitWindow) {
  testing::ServeTwoApps(promo, "false");
  StartGame();
  // Every picture cached, and still nothing of the promotion shows.
  ASSERT_TRUE(RunUntil([] {
    SelfAd* ad = SelfAd::Existing();
    if (!ad || ad->selfAdUnitList.size() < 2) return false;
    for (const SelfAdUnitData& app : ad->selfAdUnitList) {
      if (!app.IsLoaded()) return false;
    }
    return true;
  }));
  Settle();
  EXPECT_FALSE(Shown("UIHome/UIGiftIcon/uiGiftGo"));
  BackKey();
  EXPECT_TRUE(Shown("UIQuitWindow"));
  EXPECT_FALSE(Shown("SelfAdQuitDialog"));
}

TEST_F(PromotionNotReady, TheBannerComesBackOnceTheQuitDialogHasClosed) {
  testing::ServeTwoApps(promo);
  DeviceProfile p;
  p.params = Params();
  p.params["ad_provider"] = "admob=1;own=1";
  p.params["ad_opts"] = "banner_on=1;full_on=1";
  p.params["banner_opts"] = "admob_b=10";
  p.params["admob_ids"] = "admob_b=test-banner";
  StartGame(p);
  ASSERT_TRUE(UntilPromoted());
  ASSERT_TRUE(RunUntil([&] { return Shown("TestBanner"); }));
  BackKeyOneFrame();
  ASSERT_TRUE(RunUntil([&] { return Shown("SelfAdQuitDialog/uiChild"); }));
  Settle();
  EXPECT_FALSE(Shown("TestBanner"));
  Press("SelfAdQuitDialog/uiCloseBtn");
  EXPECT_FALSE(Shown("SelfAdQuitDialog"));
  EXPECT_TRUE(Shown("TestBanner"));
}

TEST_F(PromotionNotReady, AStoreLinkOfAnotherSchemeIsNotOpened) {
  promo.Config(R"({"show": "true", "icon": ["any.png"], "app": [
      {"id": "com.x", "url": "file:///etc/passwd?x=1", "priority": 1, "portrait_pic": ["x.png"]}]})");
  promo.Picture("/remote_config/icon/any.png");
  promo.Picture("/remote_config/pic/x.png");
  StartGame();
  ASSERT_TRUE(UntilPromoted());
  LogCapture log;
  AdSdk::Instance()->ShowSmartInterstitial(1);
  ASSERT_TRUE(RunUntil([] { return Window() && Window()->pictureShown(); }));
  Settle();
  Click("SelfAdInterstitial/uiAdImage");
  EXPECT_EQ(Calls("Activity.startActivity"), 0u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "only http://, https:// and market:// addresses"));
}

}  // namespace
}  // namespace hexfit
