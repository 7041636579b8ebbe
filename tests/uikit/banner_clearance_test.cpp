// Screens kept clear of a banner at the bottom, on the whole game and the simulated device:
// while the banner shows, the page dots of the menus and level lists, the play screen's tray
// and buttons and the achievements list's window end above it; when it goes, each is back
// exactly where the layout put it.
#include "uikit/banner_clearance.h"

#include <gtest/gtest.h>

#include "model/monetization/ad_sdk.h"
#include "tests/support/promotion_game.h"

namespace hexfit {
namespace {

class BannerClear : public testing::PromotionGame {
 protected:
  void SetUp() override {
    DeviceProfile p;
    p.params = Params();
    p.params["ad_provider"] = "admob=1";
    p.params["ad_opts"] = "banner_on=1";
    p.params["banner_opts"] = "admob_b=100";
    p.params["admob_ids"] = "admob_b=test-banner";
    StartGame(p, /*server=*/false);
    ASSERT_TRUE(RunUntil([&] { return Shown("TestBanner"); }));
    Settle();
  }
  // Bottom and top edges of an object's rect, in world units.
  static std::pair<float, float> Edges(const GameObject& o) {
    const auto [lo, hi] = o.LocalRect();
    const Affine m = o.WorldMatrix();
    const float a = m.Apply(lo).y, b = m.Apply(hi).y;
    return {std::min(a, b), std::max(a, b)};
  }
  // The lowest edge of what `o` draws (itself or any shown part of it).
  static float Lowest(const GameObject& o) {
    float lowest = Edges(o).first;
    for (size_t i = 0; i < o.childCount(); ++i) {
      const GameObject& child = o.GetChild(i);
      if (child.activeSelf()) lowest = std::min(lowest, Lowest(child));
    }
    return lowest;
  }
  float BannerTop() { return Edges(Object("TestBanner")).second; }
};

TEST_F(BannerClear, EveryBottomControlStandsAboveTheBannerAndComesBackWhenItGoes) {
  Press("UIHome/Play");
  Settle();
  for (const char* path : {"UIMenuVertical/PageDots", "UIMenuVertical/mScrollController"}) {
    GameObject& o = Object(path);
    EXPECT_GT(Lowest(o), BannerTop()) << path;
    EXPECT_GT(o.GetComponent<BannerClearance>()->lift(), 0) << path;
  }
  Press("UIMenuVertical/UIMenuItemVertical1/OnClick");
  Settle();
  EXPECT_GT(Lowest(Object("UILevel/PageDots")), BannerTop());
  Press("UILevel/UILevelItem1/OnClick");
  Settle();
  for (const char* path : {"UIGame/ReStartGame", "UIGame/HitTip", "UIGame/ShowAchievement",
                           "UIGame/TrayBackground", "UIGame/uiBlockContainerBoard"}) {
    EXPECT_GT(Lowest(Object(path)), BannerTop()) << path;
  }
  // The tray was lifted under the pieces: one sent back goes to its slot where the tray is.
  GameObject& tray = Object("UIGame/uiBlockContainerBoard");
  const float trayBottom = Edges(tray).first;
  for (UIBlockContainer* piece : game->blockContainerList) {
    EXPECT_GE(piece->originalPosition.y, trayBottom);
    EXPECT_NEAR(piece->originalPosition.y, piece->gameObject().position().y, 1e-4);
  }

  // The banner goes (an interstitial, the more-games list): everything is where it was laid
  // out, and the board in the middle of its room again.
  const float liftedTray = tray.localPosition().y;
  AdSdk::Instance()->HideBanner();
  Frames(2);
  EXPECT_FALSE(Shown("TestBanner"));
  EXPECT_EQ(tray.GetComponent<BannerClearance>()->lift(), 0);
  EXPECT_LT(tray.localPosition().y, liftedTray);
  EXPECT_FLOAT_EQ(Object("UIGame/HitTip").localPosition().y, -572);
  for (UIBlockContainer* piece : game->blockContainerList) {
    EXPECT_NEAR(piece->originalPosition.y, piece->gameObject().position().y, 1e-4);
  }
}

TEST_F(BannerClear, TheAchievementsListEndsAboveTheBanner) {
  Press("UIHome/ShowAchievement");
  Settle();
  GameObject& window = Object("UIAchievement/mScrollController");
  const auto [bottom, top] = Edges(window);
  EXPECT_GT(bottom, BannerTop());
  EXPECT_EQ(window.GetComponent<BannerClearance>()->mode, BannerClearance::Mode::raise);
  // Without the banner the window reaches down again; its top never moved.
  AdSdk::Instance()->HideBanner();
  Frames(2);
  const auto [bottomAfter, topAfter] = Edges(window);
  EXPECT_LT(bottomAfter, bottom);
  EXPECT_FLOAT_EQ(topAfter, top);
}

}  // namespace
}  // namespace hexfit
