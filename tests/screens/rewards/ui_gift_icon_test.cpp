#include "screens/rewards/ui_gift_icon.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/image_set.h"
#include "layout/reward_layouts.h"
#include "layout/widgets.h"
#include "platform/engine/controls.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

// Stands in for the ad manager and cross-promotion.
class FakeSource : public GiftIconSource {
 public:
  bool allowed = false;
  std::vector<GiftIconPick> icons;  // handed out in turn; empty: none available
  int asked = 0, moreShown = 0;
  std::vector<std::string> adsShown;

  bool IsShowRewardBoard() override { return allowed; }
  void ShowMore() override { ++moreShown; }
  std::optional<GiftIconPick> GetRandomIcon() override {
    ++asked;
    if (icons.empty()) return std::nullopt;
    GiftIconPick pick = icons.front();
    icons.erase(icons.begin());
    return pick;
  }
  void ShowSelfAd(const GiftIconPick& icon) override { adsShown.push_back(icon.appId); }
};

class UIGiftIconTest : public testing::World {
 protected:
  GameObject* canvas = nullptr;
  std::shared_ptr<FakeSource> fake = std::make_shared<FakeSource>();

  UIGiftIcon& Make(bool showMoreDialog) {
    LoadUiImageSet(ctx.resources());
    ctx.BeginBuild();
    canvas = &ui::MakeCanvas(ctx.SceneRoot(), "Canvas");
    UIGiftIcon& icon = AddGiftIcon(*canvas, {0, 0}, showMoreDialog);
    icon.source = fake;
    ctx.EndBuild();
    return icon;
  }
  static bool Up(const UIGiftIcon& icon) { return icon.uiGiftGo->activeInHierarchy(); }
};

TEST_F(UIGiftIconTest, MoreGamesGiftShowsAsSoonAsTheBoardIsAllowed) {
  UIGiftIcon& icon = Make(true);
  Frames(3);
  EXPECT_FALSE(Up(icon));
  fake->allowed = true;
  Frames(1);
  EXPECT_TRUE(Up(icon));
  EXPECT_TRUE(icon.hasShow);
  EXPECT_EQ(fake->asked, 0);  // whatever cross-promotion has
  icon.uiGiftBtn->onClick.Invoke();
  icon.uiGiftBtn->onClick.Invoke();
  EXPECT_EQ(fake->moreShown, 2);
  // Once up it stays, even if the configuration changes its mind.
  fake->allowed = false;
  Frames(2);
  EXPECT_TRUE(Up(icon));
}

TEST_F(UIGiftIconTest, PromotionIconWaitsForAnIconAndEachTapPutsUpAnother) {
  UIGiftIcon& icon = Make(false);
  fake->allowed = true;
  Frames(3);
  EXPECT_FALSE(Up(icon));
  EXPECT_FALSE(icon.hasShow);
  EXPECT_EQ(fake->asked, 3);  // tried again every frame
  fake->icons = {{"app.one", "icon/one.png", "one"}, {"app.two", "icon/two.png", "two"}};
  Frames(1);
  EXPECT_TRUE(Up(icon));
  EXPECT_EQ(fake->asked, 4);
  Frames(2);
  EXPECT_EQ(fake->asked, 4);  // shown: no more asking
  icon.uiGiftBtn->onClick.Invoke();
  EXPECT_EQ(fake->adsShown, (std::vector<std::string>{"app.one"}));
  EXPECT_TRUE(Up(icon));
  icon.uiGiftBtn->onClick.Invoke();
  EXPECT_EQ(fake->adsShown, (std::vector<std::string>{"app.one", "app.two"}));
  // The second tap found no third icon: hidden, and asking again each frame until one comes.
  EXPECT_FALSE(Up(icon));
  EXPECT_FALSE(icon.hasShow);
  int asked = fake->asked;
  Frames(2);
  EXPECT_EQ(fake->asked, asked + 2);
  fake->icons = {{"app.three", "icon/three.png", "three"}};
  Frames(1);
  EXPECT_TRUE(Up(icon));
}

TEST_F(UIGiftIconTest, OnTheDesktopTheAdManagerNeverAllowsIt) {
  UIGiftIcon& icon = Make(true);
  icon.source = nullptr;  // the game's own: the ad manager
  Frames(5);
  EXPECT_FALSE(Up(icon));
  EXPECT_FALSE(icon.hasShow);
}

}  // namespace
}  // namespace hexfit
