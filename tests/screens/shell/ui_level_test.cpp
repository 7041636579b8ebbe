// The two level lists: pages that follow the mode's size, the faces and gift marks of the
// cards, clicks in each variant, the back key, and (with the whole main scene) a level won and
// left showing up finished with the next one open.
#include "screens/shell/ui_level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "platform/engine/scroll_view.h"
#include "screens/puzzle/ui_game.h"
#include "screens/shell/ui_brain_level.h"
#include "screens/shell/ui_brain_menu_vertical.h"
#include "screens/shell/ui_level_item.h"
#include "screens/shell/ui_menu_vertical.h"
#include "screens/shell/ui_option.h"
#include "screens/shell/ui_tip_score.h"
#include "tests/support/game_world.h"
#include "uikit/ui_scroll_rect_controller.h"

namespace hexfit {
namespace {

using Mode = Define::GameMode;

class UILevelTest : public testing::GameWorld {
 protected:
  // On the home, where the menus are opened from and lead back to.
  void SetUp() override {
    Start({.loginToday = true});
    Settle();
  }
  static UILevelItem& Card(UILevel& list, int id) {
    return *list.uiLevelItemList.at(static_cast<size_t>(id - 1));
  }
  static int ShownPages(UILevel& list) {
    int n = 0;
    for (GameObject* page : list.mLevelItemPageParents) n += page->activeSelf();
    return n;
  }
  static int ShownDots(UILevel& list) {
    int n = 0;
    for (int i = 1; i <= UILevel::kPages; ++i) {
      n += list.gameObject().FindDeep("PageDot" + std::to_string(i), true)->activeSelf();
    }
    return n;
  }
  // Swipes towards the last page until it stops moving.
  void SwipeToTheEnd() {
    for (int i = 0; i < UILevel::kPages + 1; ++i) Swipe(-400);
  }
};

TEST_F(UILevelTest, OneHundredCardsTwentyToAPage) {
  for (UILevel* list : {levelList, static_cast<UILevel*>(brainLevelList)}) {
    SCOPED_TRACE(list->TypeName());
    ASSERT_EQ(list->uiLevelItemList.size(), 100u);
    const std::string name = list == levelList ? "UILevelItem" : "UIBrainLevelItem";
    for (int id = 1; id <= 100; ++id) {
      UILevelItem& card = Card(*list, id);
      EXPECT_EQ(card.gameLevelId, id);
      EXPECT_EQ(card.gameObject().name(), name + std::to_string(id));
      EXPECT_EQ(card.gameObject().parent(),
                list->mLevelItemPageParents[static_cast<size_t>((id - 1) / 20)]);
    }
  }
}

TEST_F(UILevelTest, PagesFollowTheModeAndSwipesStopAtItsLastPage) {
  struct Case {
    Mode mode;
    int modeId;
    int pages;
  };
  // The first show comes first: the pager must not fall back to all its pages after it.
  const Case cases[] = {{Mode::normal, 1, 3}, {Mode::normal, 24, 4}, {Mode::normal, 15, 5},
                        {Mode::normal, 2, 3}, {Mode::rotate, 1, 3},  {Mode::rotate, 24, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.modeId) + (c.mode == Mode::rotate ? " rotate" : ""));
    UILevel& list = OpenList(c.mode, c.modeId);
    EXPECT_EQ(ShownPages(list), c.pages);
    EXPECT_EQ(ShownDots(list), c.pages);
    EXPECT_EQ(list.mScrollController->currentPagePositionsIndex, 0);
    SwipeToTheEnd();
    EXPECT_EQ(list.mScrollController->currentPagePositionsIndex, c.pages - 1);
    EXPECT_NEAR(list.mScrollController->mScrollRect->horizontalNormalizedPosition(), 1, 1e-4);
    // The cards of the last page shown are the mode's last levels.
    GameObject& lastShown = Card(list, c.pages * 20).gameObject();
    EXPECT_TRUE(lastShown.activeInHierarchy());
    if (c.pages < 5) {
      EXPECT_FALSE(Card(list, c.pages * 20 + 1).gameObject().activeInHierarchy());
    }
    list.Close(false, false, nullptr);
  }
}

TEST_F(UILevelTest, ModesOfOtherSizesShowEveryLevelAndNoStrangeCards) {
  struct Case {
    int levels;
    int pages;
  };
  // A record cut short, as a catalogue of another size would hold; the list comes back to the
  // full first mode after each, so cards shown for one mode must not linger into the next.
  for (Case c : {Case{50, 3}, Case{7, 1}, Case{0, 1}}) {
    SCOPED_TRACE(c.levels);
    DataGameModeSave& mode = Progress().dataGameModeSave[1];
    mode.levels.resize(static_cast<size_t>(c.levels));
    mode.levelNum = c.levels;
    UILevel& list = OpenList(Mode::normal, 2);
    EXPECT_EQ(ShownPages(list), c.pages);
    for (int id = 1; id <= c.pages * 20; ++id) {
      EXPECT_EQ(Card(list, id).gameObject().activeInHierarchy(), id <= c.levels) << id;
    }
    list.Close(false, false, nullptr);
    UILevel& full = OpenList(Mode::normal, 1);
    EXPECT_EQ(ShownPages(full), 3);
    EXPECT_TRUE(Card(full, 60).gameObject().activeInHierarchy());
    full.Close(false, false, nullptr);
  }
}

TEST_F(UILevelTest, CardFacesAndGiftMarks) {
  Win(Mode::normal, 1, 1, 9);   // level 10 open
  Win(Mode::normal, 3, 1, 10);  // level 10 finished
  Win(Mode::rotate, 1, 1, 19);  // level 20 open in the rotate list
  enum class Face { lock, normal, complete };
  struct Case {
    const char* what;
    Mode mode;
    int modeId;
    int levelId;
    Face face;
    std::string number;
    bool gift;
    bool lockMark;  // shown on the locked face
  };
  const Case cases[] = {
      {"gift level open", Mode::normal, 1, 10, Face::normal, "", true, false},
      {"level before it finished", Mode::normal, 1, 9, Face::complete, "9", false, false},
      {"gift level locked", Mode::normal, 2, 10, Face::lock, "10", true, false},
      {"plain level locked", Mode::normal, 2, 5, Face::lock, "5", false, true},
      {"first level open", Mode::normal, 2, 1, Face::normal, "1", false, false},
      {"gift level finished", Mode::normal, 3, 10, Face::complete, "10", false, false},
      {"after a finished gift level", Mode::normal, 3, 11, Face::normal, "11", false, false},
      {"last level locked", Mode::normal, 3, 60, Face::lock, "60", true, false},
      {"rotate gift level open", Mode::rotate, 1, 20, Face::normal, "", true, false},
      {"rotate level finished", Mode::rotate, 1, 19, Face::complete, "19", false, false},
      {"rotate gift level locked", Mode::rotate, 1, 30, Face::lock, "30", true, false},
  };
  // The same cards serve every mode: each show must undo what the one before showed.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      UILevel& list = OpenList(c.mode, c.modeId);
      UILevelItem& card = Card(list, c.levelId);
      EXPECT_EQ(Active(card.mLevelLock), c.face == Face::lock);
      EXPECT_EQ(Active(card.mLevelNormal), c.face == Face::normal);
      EXPECT_EQ(Active(card.mLevelComplete), c.face == Face::complete);
      EXPECT_EQ(card.mTextLevelNum->text, c.number);
      EXPECT_EQ(card.mLevelGiftIcon->activeInHierarchy(), c.gift);
      if (c.face == Face::lock) {
        EXPECT_EQ(card.mLevelLockIcon->activeInHierarchy(), c.lockMark);
      }
      list.Close(false, false, nullptr);
    }
  }
}

TEST_F(UILevelTest, ClicksOpenOnlyPlayableLevels) {
  Win(Mode::normal, 1, 1, 3);
  Win(Mode::rotate, 1, 1, 3);
  struct Case {
    const char* what;
    Mode mode;
    int levelId;
    bool opens;
    int clicks;
  };
  const Case cases[] = {
      {"finished level again", Mode::normal, 2, true, 1},
      {"open level", Mode::normal, 4, true, 1},
      {"locked level clicks only", Mode::normal, 5, false, 1},
      {"rotate finished level", Mode::rotate, 3, true, 1},
      {"rotate locked level is silent", Mode::rotate, 6, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Chosen().mPresentLevelId = 0;
    UILevel& list = OpenList(c.mode, 1);
    const int clicks = Clicks();
    const std::string card =
        std::string(c.mode == Mode::rotate ? "UIBrainLevelItem" : "UILevelItem") +
        std::to_string(c.levelId);
    Press(Object(std::string(list.TypeName()) + "/" + card + "/OnClick"));
    EXPECT_EQ(Clicks(), clicks + c.clicks);
    EXPECT_EQ(list.IsShow(), !c.opens);
    EXPECT_EQ(Chosen().mPresentLevelId, c.opens ? c.levelId : 0);
    if (list.IsShow()) list.Close(false, false, nullptr);
  }
}

TEST_F(UILevelTest, HeaderShowsTheModeAndStarsOrDiamonds) {
  Win(Mode::normal, 1, 1, 4);
  Win(Mode::rotate, 1, 1, 2);
  SetDiamonds(23);
  UILevel& normal = OpenList(Mode::normal, 24);
  EXPECT_EQ(normal.uiLevelTitle->text, "Block-Abstract");
  EXPECT_EQ(normal.mStarNum->text, "4");
  EXPECT_EQ(normal.mChapterProgress->text, "0/80");
  normal.Close(false, false, nullptr);
  UILevel& first = OpenList(Mode::normal, 1);
  EXPECT_EQ(first.mChapterProgress->text, "4/60");
  first.Close(false, false, nullptr);
  // The rotate list counts the rotate records of the mode, not the normal ones.
  UILevel& rotate = OpenList(Mode::rotate, 1);
  EXPECT_EQ(rotate.uiLevelTitle->text, "Simple");
  EXPECT_EQ(rotate.mStarNum->text, "23");
  EXPECT_EQ(rotate.mChapterProgress->text, "2/60");
}

TEST_F(UILevelTest, BackKeyReturnsToTheMenuUnlessADialogLiesOver) {
  for (Mode mode : {Mode::normal, Mode::rotate}) {
    SCOPED_TRACE(mode == Mode::rotate ? "rotate" : "normal");
    UIMenuVertical& m = OpenMenu(mode);
    home->gameObject().SetActive(false);
    Press(Object(std::string(m.TypeName()) + "/" +
                 (mode == Mode::rotate ? "UIBrainMenuItemVertical1" : "UIMenuItemVertical1") +
                 "/OnClick"));
    UILevel& list = mode == Mode::rotate ? *brainLevelList : *levelList;
    ASSERT_TRUE(list.IsShow());
    ASSERT_FALSE(m.IsShow());
    control->uiTipLock->Show(false, nullptr, nullptr);
    BackKey();
    EXPECT_TRUE(list.IsShow());
    EXPECT_FALSE(m.IsShow());
    BackKey();
    EXPECT_FALSE(list.IsShow());
    EXPECT_TRUE(m.IsShow());
    // The menu keeps the home as the dialog it goes back to.
    EXPECT_EQ(m.uiLastDialog, home);
    m.Close(false, false, nullptr);
  }
}

// A list scrolled up and down on the last page of a 100-level chapter, then opened on a
// 60-level one: the row of pages glides back to page one, so the first levels are in view
// rather than the empty space past the third page.
TEST_F(UILevelTest, EveryShowStartsOnPageOneWhateverTheLastDragMoved) {
  struct Case {
    const char* what;
    Vec2 from, to;
    int steps;
  };
  const Case cases[] = {
      {"a drag up and down the page", {0, -200}, {0, 100}, 10},
      {"a drag that moved only once, past the threshold", {100, 0}, {60, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UILevel& list = OpenList(Mode::rotate, 15);
    ASSERT_EQ(ShownPages(list), 5);
    SwipeToTheEnd();
    ASSERT_EQ(list.mScrollController->currentPagePositionsIndex, 4);
    Drag(Screen(c.from), Screen(c.to), c.steps);
    list.Close(true, false, nullptr);
    Settle();
    OpenList(Mode::rotate, 1);
    EXPECT_EQ(ShownPages(list), 3);
    EXPECT_EQ(list.mScrollController->currentPagePositionsIndex, 0);
    EXPECT_NEAR(list.mScrollController->horizontalScrollArea->anchoredPosition().x, 0, 0.01f);
    for (int id : {1, 20}) {
      const float x = Card(list, id).gameObject().position().x * 100;
      EXPECT_LT(std::abs(x), 360) << "level " << id << " out of view";
    }
    list.Close(false, false, nullptr);
  }
}

// The page count of the mode is there from the first frame of the list's first show: no frame
// shows the dots of pages the mode does not have.
TEST_F(UILevelTest, TheFirstShowHasTheModesDotsFromItsFirstFrame) {
  Chosen().gameMode = Mode::normal;
  Chosen().mPresentMode = *Progress().GetGameModeData(1);
  menu->gameObject().SetActive(false);
  levelList->Show(true, menu, nullptr);
  for (int frame = 0; frame < 30; ++frame) {
    ASSERT_EQ(ShownDots(*levelList), 3) << "frame " << frame;
    ASSERT_EQ(ShownPages(*levelList), 3) << "frame " << frame;
    Frames(1);
  }
}

// The back arrow is a button: it goes back even while a notice that takes no taps lies over
// the list, which the back key leaves alone.
TEST_F(UILevelTest, TheBackArrowGoesBackWithANoticeUp) {
  for (Mode mode : {Mode::normal, Mode::rotate}) {
    SCOPED_TRACE(mode == Mode::rotate ? "rotate" : "normal");
    UILevel& list = OpenList(mode, 1);
    UIDialog& from = *list.uiLastDialog;
    control->ShowTopNewAchievement("First try");
    Frames(5);
    ASSERT_TRUE(notice->IsShow());
    Click(std::string(list.TypeName()) + "/Back");
    Settle();
    EXPECT_FALSE(list.IsShow());
    EXPECT_TRUE(from.IsShow());
    from.Close(false, false, nullptr);
    notice->Close(false, false, nullptr);
  }
}

TEST_F(UILevelTest, RotateOptionsOpenWithoutAClick) {
  OpenList(Mode::rotate, 1);
  const int clicks = Clicks();
  Press(Object("UIBrainLevel/Option"));
  EXPECT_TRUE(control->uioption->IsShow());
  EXPECT_EQ(Clicks(), clicks);
}

// The list leads into the play screen and, after a win, back out to itself with the new state.
class LevelListFlowTest : public testing::GameWorld {};

TEST_F(LevelListFlowTest, LevelWonAndLeftShowsFinishedWithTheNextOneOpen) {
  Start({.onHome = false});
  Chosen().gameMode = Mode::normal;
  Chosen().mPresentMode = *DataGameProgress::Instance()->GetGameModeData(1);
  control->ShowLevel(true, control->uimenu, nullptr);
  Frames(40);
  UILevel& list = *levelList;
  UILevelItem& first = *list.uiLevelItemList[0];
  UILevelItem& second = *list.uiLevelItemList[1];
  ASSERT_TRUE(Active(first.mLevelNormal));
  ASSERT_TRUE(Active(second.mLevelLock));

  first.gameObject().Find("OnClick")->GetComponent<Button>()->onClick.Invoke();
  Frames(40);
  ASSERT_TRUE(game->IsShow());
  ASSERT_FALSE(list.IsShow());
  EXPECT_EQ(Chosen().mPresentLevelId, 1);

  std::string error;
  ASSERT_TRUE(Solve(error)) << error;
  Frames(240);
  ASSERT_TRUE(control->uitipscore->IsShow());
  Object("UITipScore/ClickToNextLevel").GetComponent<Button>()->onClick.Invoke();
  Frames(60);
  EXPECT_EQ(Chosen().mPresentLevelId, 2);

  ctx.input().FeedKey(Key::Back);
  Frames(60);
  EXPECT_FALSE(game->IsShow());
  ASSERT_TRUE(list.IsShow());
  EXPECT_TRUE(Active(first.mLevelComplete));
  EXPECT_EQ(first.mTextLevelNum->text, "1");
  EXPECT_TRUE(Active(second.mLevelNormal));
  EXPECT_FALSE(Active(second.mLevelLock));
  EXPECT_EQ(list.mStarNum->text, "1");
  // And on back to the menu it came from.
  ctx.input().FeedKey(Key::Back);
  Frames(60);
  EXPECT_FALSE(list.IsShow());
  EXPECT_TRUE(menu->IsShow());
}

}  // namespace
}  // namespace hexfit
