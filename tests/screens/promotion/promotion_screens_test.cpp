// Cross-promotion on the screens, the whole game on the simulated device against a local
// server: the gift icon's promotion, the smart interstitial's "own" picture, the promotional
// quit dialog and the plain quit window it falls back to.
#include <gtest/gtest.h>
#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of live bytes (its headers do not always ship with the compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <atomic>
#include <filesystem>
#include <set>

#include "foundation/utils.h"
#include "model/promotion/self_ad_tags.h"
#include "platform/device/simulated_device.h"
#include "platform/engine/graphic.h"
#include "platform/services/data_folder.h"
#include "platform/services/log.h"
#include "screens/promotion/self_ad_interstitial.h"
#include "screens/promotion/self_ad_quit_dialog.h"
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
  // Its picture is decoded on the picture thread, in real time.
  EXPECT_TRUE(RunUntil([&] {
    return Object("UIHome/UIGiftIcon/uiGift").GetComponent<Image>()->sprite->name != "gift";
  }));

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

TEST_F(PromotionScreens, APictureThatNoLongerDecodesIsNotShownAndIsFetchedAgain) {
  // The cached files spoiled behind the game's back (a disk fault, a file put there by hand).
  SelfAd& ad = *SelfAd::Existing();
  std::vector<std::string> files;
  for (const SelfAdUnitData& app : ad.selfAdUnitList) {
    for (const SelfAdUnitAsset& a : app.assetsPortrait) {
      testing::WriteAll(a.assetUrl, std::string("no longer a picture"));
      files.push_back(a.assetUrl);
    }
  }
  const int hits = promo.Hits("/remote_config/pic/a1.png") +
                   promo.Hits("/remote_config/pic/a2.png") +
                   promo.Hits("/remote_config/pic/b1.png");
  LogCapture log;
  AdSdk::Instance()->ShowSmartInterstitial(1);
  ASSERT_TRUE(RunUntil([&] { return log.Contains("is not shown"); }));
  Settle();
  // No blank window whose every tap would open the store: it closed unseen.
  EXPECT_FALSE(Window()->IsShowing());
  EXPECT_FALSE(Window()->pictureShown());
  EXPECT_TRUE(Noted("own interstitial_closed"));
  // The picture it tried is asked for again at once, and offered again once it has come.
  ASSERT_TRUE(RunUntil([&] {
    return promo.Hits("/remote_config/pic/a1.png") + promo.Hits("/remote_config/pic/a2.png") +
               promo.Hits("/remote_config/pic/b1.png") ==
           hits + 1;
  }));
  ASSERT_TRUE(UntilPromoted());
  int whole = 0;
  for (const std::string& f : files) whole += testing::ReadAll(f).size() > 100;
  EXPECT_EQ(whole, 1) << "the one tried is a picture again";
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

// A picture cached by an earlier run that no longer decodes is not offered: it is fetched
// again, and until the new copy has come the back key gives the plain quit window.
TEST_F(PromotionNotReady, ASpoiltCachedPictureWaitsForItsNewCopy) {
  promo.Config(R"({"show": "true", "icon": ["any.png"], "app": [
      {"id": "com.x", "url": "market://details?id=com.x", "priority": 1,
       "portrait_pic": ["x.png"]}]})");
  promo.Picture("/remote_config/icon/any.png");
  std::atomic<bool> release{false};
  promo.Held("/remote_config/pic/x.png", testing::PngBytes(54, 96), [&] { return release.load(); });
  const std::filesystem::path cached =
      CacheFolder(data.Path()) / Utils::Md5Sum(promo.Base() + "remote_config/pic/x.png");
  std::filesystem::create_directories(cached.parent_path());
  testing::WriteAll(cached, std::string("what a disk fault left of a picture"));
  LogCapture log;
  StartGame();
  ASSERT_TRUE(RunUntil([&] { return promo.Hits("/remote_config/pic/x.png") == 1; }));
  Settle();
  SelfAd& ad = *SelfAd::Existing();
  EXPECT_TRUE(ad.inited);
  EXPECT_FALSE(ad.selfAdUnitList.at(0).IsLoaded());
  EXPECT_FALSE(AdSdk::Instance()->IsShowSelfAd());
  EXPECT_TRUE(log.Contains("no longer decodes"));
  BackKey();
  EXPECT_TRUE(Shown("UIQuitWindow"));
  EXPECT_FALSE(Shown("SelfAdQuitDialog"));
  Press("UIQuitWindow/uiCloseBtn");

  release = true;
  ASSERT_TRUE(UntilPromoted());
  BackKeyOneFrame();
  ASSERT_TRUE(RunUntil([&] { return Shown("SelfAdQuitDialog/uiChild"); }));
  auto* dialog = dynamic_cast<SelfAdQuitDialog*>(gUIControl()->uiAdQuit);
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->uiAdImage->sprite, nullptr);
  EXPECT_EQ(dialog->uiAdImage->sprite->width, 54);
}

// The same found only as the quit dialog is about to show it: the dialog never shows empty.
TEST_F(PromotionNotReady, AQuitPictureThatFailsToDecodeGivesThePlainQuitWindow) {
  promo.Config(R"({"show": "true", "icon": ["any.png"], "app": [
      {"id": "com.x", "url": "market://details?id=com.x", "priority": 1,
       "portrait_pic": ["x.png"]}]})");
  promo.Picture("/remote_config/icon/any.png");
  std::atomic<bool> release{false};
  StartGame();
  promo.Held("/remote_config/pic/x.png", testing::PngBytes(54, 96), [&] { return release.load(); });
  ASSERT_TRUE(RunUntil([] {
    SelfAd* ad = SelfAd::Existing();
    return ad && ad->inited && ad->selfAdUnitList.size() == 1;
  }));
  release = true;
  ASSERT_TRUE(UntilPromoted());
  release = false;
  testing::WriteAll(SelfAd::Existing()->selfAdUnitList[0].assetsPortrait[0].assetUrl,
                    std::string("no longer a picture"));
  BackKeyOneFrame();
  ASSERT_TRUE(RunUntil([&] { return Shown("UIQuitWindow"); }));
  EXPECT_FALSE(Shown("SelfAdQuitDialog"));
  EXPECT_FALSE(SelfAd::Existing()->selfAdUnitList[0].IsLoaded());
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

// The bytes the program has allocated and not freed.
size_t LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

class PromotionIcons : public PromotionGame {};

// Every tap on the gift icon puts up an icon again; each file is decoded once, and its one
// copy is what every tap shows, so memory does not grow with the taps.
TEST_F(PromotionIcons, TapsOnTheGiftIconShowOneDecodedCopyOfEachIcon) {
  promo.Config(testing::TwoAppConfig());
  for (const std::string& file : testing::TwoAppFiles()) {
    const bool icon = file.find("/icon/") != std::string::npos;
    promo.Picture(file, icon ? kMostIconSide : 54, icon ? kMostIconSide : 96);
  }
  StartGame();
  ASSERT_TRUE(UntilPromoted());
  Settle();
  auto* icon = Object("UIHome/UIGiftIcon").GetComponent<UIGiftIcon>();
  ASSERT_TRUE(Shown("UIHome/UIGiftIcon/uiGiftGo"));
  std::set<const Sprite*> shown;
  auto tap = [&](int times) {
    for (int i = 0; i < times; ++i) {
      icon->uiGiftBtn->onClick.Invoke();
      Frames(2);
      if (icon->uiGift->sprite && icon->uiGift->sprite->width == kMostIconSide) {
        shown.insert(icon->uiGift->sprite);
      }
      if (Window() && Window()->IsShowing()) Window()->CloseAd();
    }
    Settle();
  };
  tap(10);
  const size_t afterTen = LiveHeapBytes();
  tap(290);
  const size_t afterThreeHundred = LiveHeapBytes();
  EXPECT_LE(shown.size(), 2u) << "one copy of each of the two icons";
  EXPECT_FALSE(shown.empty());
  // One icon's pixels are a megabyte; 290 more copies would be hundreds.
  const double grown =
      (static_cast<double>(afterThreeHundred) - static_cast<double>(afterTen)) / (1024.0 * 1024.0);
  EXPECT_LT(grown, 8.0) << "MB after 290 more taps";
}

}  // namespace
}  // namespace hexfit
