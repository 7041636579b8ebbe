// The looks of states on the screens as the game builds them: the score bar from a chapter's
// first level to its last, chapter cards that fill their pages without touching, the Brain Mode
// list's bar with room for all its buttons, today's tile and the collected day of the login
// gift, and the achievements' count bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "layout/count_bar.h"
#include "model/progression/data_game_progress.h"
#include "platform/engine/graphic.h"
#include "screens/rewards/ui_achievement_item.h"
#include "screens/rewards/ui_tip_daily_login.h"
#include "screens/shell/ui_menu_item_vertical.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

using Mode = Define::GameMode;

// An object's rect on the page, in layout units.
struct Box {
  float left, bottom, right, top;
  float Width() const { return right - left; }
  float Height() const { return top - bottom; }
  bool Overlaps(const Box& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};

Box BoxOf(const GameObject& o) {
  auto [mn, mx] = o.LocalRect();
  Affine m = o.WorldMatrix();
  Vec2 a = m.Apply(mn), b = m.Apply(mx);
  constexpr float k = 100;  // layout units to a world unit
  return {std::min(a.x, b.x) * k, std::min(a.y, b.y) * k, std::max(a.x, b.x) * k,
          std::max(a.y, b.y) * k};
}

class ScreenLooksTest : public testing::GameWorld {};

TEST_F(ScreenLooksTest, TheScoreBarShowsFromTheFirstLevelAndStaysInItsTrack) {
  Start({.onHome = false});
  struct Case {
    int finished, level;
  };
  // In rising order over one stored mode: the first level, the second, the last.
  for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{59, 60}}) {
    SCOPED_TRACE(c.level);
    DataGameProgress* progress = DataGameProgress::Instance();
    for (int id = 1; id <= c.finished; ++id) {
      progress->SetGameModeLevelFinish(1, id);
      progress->OpenNextLevel(1, id);
    }
    Chosen().gameMode = Mode::normal;
    Chosen().mPresentMode = *progress->GetGameModeData(1);
    Chosen().mPresentLevelId = c.level;
    control->ShowTipScore(true, nullptr, nullptr);
    Settle();
    Box track = BoxOf(Object("UITipScore/StarProgressBg"));
    GameObject& fillObject = Object("UITipScore/mStarProgressBar/Fill");
    ASSERT_TRUE(fillObject.activeInHierarchy());
    Box fill = BoxOf(fillObject);
    // A round dot of gold at the least, inside the track's ends.
    EXPECT_GE(fill.Width(), fill.Height());
    EXPECT_GE(fill.left, track.left);
    EXPECT_LE(fill.right, track.right);
    if (c.level == 60) {
      EXPECT_GE(fill.right, track.right - 12);
    }
    if (c.level == 1) {
      EXPECT_LE(fill.right, track.left + 0.25f * track.Width());
    }
    control->uitipscore->Close(false, false, nullptr);
  }
}

TEST_F(ScreenLooksTest, ChapterCardsFillTheirPagesWithoutTouching) {
  Start({.loginToday = true});
  Settle();
  for (Mode mode : {Mode::normal, Mode::rotate}) {
    SCOPED_TRACE(mode == Mode::rotate ? "rotate" : "normal");
    UIMenuVertical& m = OpenMenu(mode);
    Box view = BoxOf(*m.gameObject().FindDeep("mScrollController"));
    for (GameObject* page : {m.mMenuItemParentPageOne, m.mMenuItemParentPageTwo}) {
      SCOPED_TRACE(page->name());
      Box pageBox = BoxOf(*page);
      std::vector<Box> cards;
      for (size_t i = 0; i < page->childCount(); ++i) {
        cards.push_back(BoxOf(*page->GetChild(i).Find("OnClick")));
      }
      ASSERT_FALSE(cards.empty());
      float lowest = pageBox.top, highest = pageBox.bottom;
      for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_GE(cards[i].left, pageBox.left) << i;
        EXPECT_LE(cards[i].right, pageBox.right) << i;
        EXPECT_GE(cards[i].bottom, view.bottom) << i;
        EXPECT_LE(cards[i].top, view.top) << i;
        for (size_t j = i + 1; j < cards.size(); ++j) EXPECT_FALSE(cards[i].Overlaps(cards[j]));
        lowest = std::min(lowest, cards[i].bottom);
        highest = std::max(highest, cards[i].top);
      }
      // No page leaves a large empty band above or below its cards.
      EXPECT_LT(lowest - view.bottom, 100);
      EXPECT_LT(view.top - highest, 100);
    }
    m.Close(false, false, nullptr);
  }
}

TEST_F(ScreenLooksTest, TheBrainModeListHasItsOptionsInTheBarBesideTheTrophy) {
  Start({.loginToday = true});
  Settle();
  UILevel& list = OpenList(Mode::rotate, 24);  // the longest name: "Block-Abstract"
  GameObject& panel = list.gameObject();
  Box back = BoxOf(*panel.Find("Back"));
  Box options = BoxOf(*panel.Find("Option"));
  Box trophy = BoxOf(*panel.Find("ShowAchievement"));
  Box title = BoxOf(list.uiLevelTitle->gameObject());
  Box variant = BoxOf(*panel.Find("Variant"));
  EXPECT_NEAR(options.bottom, back.bottom, 0.5f);
  EXPECT_NEAR(options.top, trophy.top, 0.5f);
  const std::vector<Box> bar{back, options, trophy, title, variant};
  for (size_t i = 0; i < bar.size(); ++i) {
    for (size_t j = i + 1; j < bar.size(); ++j) EXPECT_FALSE(bar[i].Overlaps(bar[j])) << i << j;
  }
  // Nothing of the bar reaches down into the counter row.
  Box counter = BoxOf(*panel.Find("Counter"));
  for (const Box& b : bar) EXPECT_FALSE(b.Overlaps(counter));
  EXPECT_EQ(TextOf("UIBrainLevel/Variant"), "Brain Mode");
}

TEST_F(ScreenLooksTest, TheLoginGiftFramesTodayAndSaysWhenItIsCollected) {
  Start({.onHome = false});
  auto* gift = UIDialog::Create<UITipDailyLogin>(*canvas, "UITipDailyGift");
  ASSERT_NE(gift, nullptr);
  gift->Show(true, nullptr, nullptr);
  gift->SetDate(3);
  auto today = [&](int day) {
    GameObject* tile = gift->gameObject().FindDeep("Day" + std::to_string(day), true);
    return tile && Active(tile->Find("Today"));
  };
  GameObject* collected = gift->gameObject().FindDeep("Collected", true);
  ASSERT_NE(collected, nullptr);
  Frames(1);
  for (int d = 1; d <= UITipDailyLogin::kLadderDays; ++d) EXPECT_EQ(today(d), d == 3) << d;
  EXPECT_FALSE(Active(collected));
  Settle();
  ASSERT_TRUE(Active(gift->mGifts));
  EXPECT_FALSE(Active(collected));
  Seconds(UITipDailyLogin::kMarkSeconds);
  // The gift is put away and the line takes its place; today stays framed.
  EXPECT_FALSE(Active(gift->mGifts));
  EXPECT_TRUE(Active(gift->mGot[2]));
  EXPECT_TRUE(Active(collected));
  EXPECT_TRUE(today(3));
}

TEST_F(ScreenLooksTest, AchievementRowsWithACountShowItsBar) {
  Start({.loginToday = true});
  Settle();
  control->ShowAchievement(true, nullptr, nullptr);
  Seconds(1);
  int bars = 0, single = 0;
  for (UIAchievementItem* row : achievement->uiAchievementItemList) {
    ASSERT_NE(row, nullptr);
    if (!row->gameObject().Find("Body")->activeSelf()) continue;  // out of view
    const std::string count = row->mProgress->text;
    SCOPED_TRACE(count);
    auto read = CountBar::Read(count);
    ASSERT_TRUE(read.has_value());
    GameObject* bar = row->gameObject().FindDeep("CountBar", true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->activeSelf(), read->target >= 2);
    if (read->target < 2) {
      ++single;
      continue;
    }
    ++bars;
    GameObject* fill = bar->Find("Fill");
    Box track = BoxOf(*bar);
    if (read->share <= 0) {
      EXPECT_FALSE(fill->activeSelf());
    } else {
      EXPECT_TRUE(fill->activeSelf());
      Box f = BoxOf(*fill);
      EXPECT_LE(f.right, track.right);
      if (read->share >= 1) {
        EXPECT_GE(f.right, track.right - 3);
      }
    }
  }
  // The first rows hold both kinds.
  EXPECT_GT(bars, 0);
  EXPECT_GT(single, 0);
}

}  // namespace
}  // namespace hexfit
