// The two mode menus: their cards over two pages, the faces a card can show, what a click on a
// card does in each variant, buying a rotate mode, the spread-out refresh and the back key.
#include "screens/shell/ui_menu_vertical.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scroll_view.h"
#include "screens/shell/ui_brain_menu_item_vertical.h"
#include "screens/shell/ui_brain_menu_vertical.h"
#include "screens/shell/ui_menu_item_vertical.h"
#include "tests/support/game_world.h"
#include "uikit/ui_scroll_rect_controller.h"

namespace hexfit {
namespace {

using Mode = Define::GameMode;

// One fixture serves both menus: the helpers take a mode and hand back the base types, so a test
// can loop over normal and rotate with the same checks.
class UIMenuVerticalTest : public testing::GameWorld {
 protected:
  // On the home, where the menus are opened from and lead back to.
  void SetUp() override {
    Start({.loginToday = true});
    Settle();
  }
  UIMenuVertical& Menu(Mode mode) { return mode == Mode::rotate ? *brainMenu : *menu; }
  const char* CardName(Mode mode) {
    return mode == Mode::rotate ? "UIBrainMenuItemVertical" : "UIMenuItemVertical";
  }
  // Mode ids start at 1 and the list at 0, so mode 13 is entry 12. An id out of range, 0 included,
  // makes at() throw instead of reading a wrong card.
  UIMenuItemVertical& Card(Mode mode, int modeId) {
    return *Menu(mode).uiMenuItemList.at(static_cast<size_t>(modeId - 1));
  }
  enum class Face { normal, complete, lock };
  // Adds the three active flags as 0 or 1, so two faces at once, or none, fail the check. The
  // check does not stop the test: a face is still returned, with complete looked at first and
  // normal as the fallback.
  static Face FaceOf(const UIMenuItemVertical& card) {
    EXPECT_EQ(Active(card.mNormal) + Active(card.mComplete) + Active(card.mLock), 1)
        << "exactly one face";
    if (Active(card.mComplete)) return Face::complete;
    return Active(card.mLock) ? Face::lock : Face::normal;
  }
};

// The split is fixed by id: modes 1 to 12 sit under the first page's parent and 13 to 25 under the
// second's. The card's place in the list, its id, its object name and its title all have to agree,
// since other tests find cards by each of them.
TEST_F(UIMenuVerticalTest, TwelveCardsOnPageOneAndThirteenOnPageTwoInModeOrder) {
  for (Mode mode : {Mode::normal, Mode::rotate}) {
    SCOPED_TRACE(CardName(mode));
    UIMenuVertical& m = OpenMenu(mode);
    ASSERT_EQ(m.uiMenuItemList.size(), 25u);
    EXPECT_EQ(m.mMenuItemParentPageOne->childCount(), 12u);
    EXPECT_EQ(m.mMenuItemParentPageTwo->childCount(), 13u);
    for (int id = 1; id <= 25; ++id) {
      UIMenuItemVertical& card = Card(mode, id);
      EXPECT_EQ(card.gameModeId, id);
      EXPECT_EQ(card.gameObject().name(), CardName(mode) + std::to_string(id));
      EXPECT_EQ(card.gameObject().parent(),
                id <= 12 ? m.mMenuItemParentPageOne : m.mMenuItemParentPageTwo);
      EXPECT_EQ(card.mTitleTxt->text, Progress().GetGameModeName(id));
    }
    EXPECT_EQ(Card(mode, 1).mContentDescTxt->text, "block 3 to 5 levels");
    EXPECT_EQ(Card(mode, 15).mProgressTxt->text, "0/100");
    m.Close(false, false, nullptr);
  }
}

TEST_F(UIMenuVerticalTest, CardsOfAPageLieSideBySideWithoutOverlapBelowTheHeader) {
  UIMenuVertical& m = OpenMenu(Mode::normal);
  // Bottom edge of the header in canvas units: the world position times 100 gives its centre, and
  // half its height is taken off. The cards' top edges below are worked out the same way, so the
  // two can be compared.
  const float headerBottom = m.mStarNum->gameObject().parent()->position().y * 100 -
                             m.mStarNum->gameObject().parent()->RectSize().y / 2;
  for (GameObject* page : {m.mMenuItemParentPageOne, m.mMenuItemParentPageTwo}) {
    SCOPED_TRACE(page->name());
    for (size_t i = 0; i < page->childCount(); ++i) {
      GameObject& a = page->GetChild(i);
      Vec2 pa = a.position().xy() * 100;  // canvas units, from the screen's centre
      Vec2 size = a.RectSize();
      EXPECT_LT(pa.y + size.y / 2, headerBottom) << a.name();
      EXPECT_GT(pa.y - size.y / 2, -640) << a.name();
      for (size_t j = i + 1; j < page->childCount(); ++j) {
        Vec2 pb = page->GetChild(j).position().xy() * 100;
        // Two boxes of equal size are apart when their centres differ by at least a full width or
        // a full height. Cards 200 wide with centres 200 apart just touch, which passes. Only the
        // first card's size is used, so the test relies on the cards of a page being equally
        // large.
        bool apart = std::abs(pa.x - pb.x) >= size.x || std::abs(pa.y - pb.y) >= size.y;
        EXPECT_TRUE(apart) << a.name() << " overlaps " << page->GetChild(j).name();
      }
    }
  }
}

TEST_F(UIMenuVerticalTest, CardFacesFollowTheCatalogue) {
  Win(Mode::normal, 2, 1, 60);  // every level of mode 2
  Win(Mode::normal, 3, 1, 12);
  Win(Mode::rotate, 1, 1, 60);
  struct Case {
    Mode mode;
    int modeId;
    Face face;
    std::string progress;
    std::string lockDesc;
  };
  // The 72 normal wins above leave mode 13 locked, while mode 12 is open without a win. A rotate
  // card carries its unlock text even when its face is complete, so that text alone does not tell
  // whether a mode is locked.
  const Case cases[] = {
      {Mode::normal, 1, Face::normal, "0/60", ""},
      {Mode::normal, 2, Face::complete, "60/60", ""},
      {Mode::normal, 3, Face::normal, "12/60", ""},
      {Mode::normal, 12, Face::normal, "0/60", ""},
      {Mode::normal, 13, Face::lock, "0/60", "300 To Unlock"},
      {Mode::normal, 25, Face::lock, "0/100", "930 To Unlock"},
      {Mode::rotate, 1, Face::complete, "60/60", "Click To Unlock"},
      {Mode::rotate, 2, Face::lock, "0/60", "Click To Unlock"},
      {Mode::rotate, 24, Face::lock, "0/80", "Click To Unlock"},
  };
  // Each menu is opened once and all its cases are read from that one show; cases of the other
  // mode are skipped.
  for (Mode mode : {Mode::normal, Mode::rotate}) {
    OpenMenu(mode);
    for (const Case& c : cases) {
      if (c.mode != mode) continue;
      SCOPED_TRACE(std::string(CardName(mode)) + std::to_string(c.modeId));
      UIMenuItemVertical& card = Card(mode, c.modeId);
      EXPECT_EQ(FaceOf(card), c.face);
      EXPECT_EQ(card.mProgressTxt->text, c.progress);
      EXPECT_EQ(card.mLockDescTxt->text, c.lockDesc);
    }
    Menu(mode).Close(false, false, nullptr);
  }
}

// Wins add up over the modes of the normal menu: 7 in mode 1 and 2 in mode 4 give 9. The 3 rotate
// wins would make it 12 if they were counted too.
TEST_F(UIMenuVerticalTest, HeaderCountsStarsInTheNormalMenuAndDiamondsInTheRotateMenu) {
  Win(Mode::normal, 1, 1, 7);
  Win(Mode::normal, 4, 1, 2);
  Win(Mode::rotate, 1, 1, 3);  // rotate wins are no stars
  SetDiamonds(17);
  EXPECT_EQ(OpenMenu(Mode::normal).mStarNum->text, "9");
  EXPECT_EQ(OpenMenu(Mode::rotate).mStarNum->text, "17");
}

// Spreading the refresh means a card may show old values for some frames after the menu appears.
// The test counts frames exactly, so it uses Frames() and direct Show() calls where other tests
// let the screen settle.
TEST_F(UIMenuVerticalTest, RefreshDoesThreeCardsAFrameAndEndsInTheNinth) {
  // Build the faces once, then change every mode so that each card's next refresh shows.
  OpenMenu(Mode::normal).Close(false, false, nullptr);
  for (int id = 1; id <= 12; ++id) Win(Mode::normal, id, 1, 1);
  // Counts the cards of page one that have caught up: those not yet refreshed still read 0/60 from
  // the first show, the others 1/60.
  auto refreshed = [&] {
    int n = 0;
    for (int id = 1; id <= 12; ++id) n += Card(Mode::normal, id).mProgressTxt->text == "1/60";
    return n;
  };
  // Show() does the first three cards itself, before a frame has passed. One frame then makes 6,
  // and two more make 12.
  menu->Show(false, home, nullptr);
  EXPECT_EQ(refreshed(), 3);
  Frames(1);
  EXPECT_EQ(refreshed(), 6);
  Frames(2);
  EXPECT_EQ(refreshed(), 12);
  // 25 cards: the last one in the ninth frame of the refresh.
  const DataGameModeSave* last = Progress().GetGameModeData(25);
  // Only the record changes here. Card 25 goes on showing its lock until the refresh reaches it.
  Progress().OpenGameMode(25);
  menu->Close(false, false, nullptr);
  // The refresh has to start again from card 1. Show() and seven frames cover 8 times 3, or 24
  // cards, so card 25 is still locked, and the next frame reaches it. Had the interrupted refresh
  // gone on from card 12, card 25 would have changed by the fifth frame and the lock check would
  // fail.
  menu->Show(false, home, nullptr);
  Frames(7);
  EXPECT_EQ(FaceOf(Card(Mode::normal, 25)), Face::lock);
  Frames(1);
  EXPECT_EQ(FaceOf(Card(Mode::normal, 25)), Face::normal);
  // The pointer was taken before the mode was opened, so this also shows that the record was
  // changed in place and not replaced by another.
  EXPECT_FALSE(last->isLock);
}

TEST_F(UIMenuVerticalTest, ChoosingAnOpenCardMakesItTheModeAndOpensItsList) {
  Win(Mode::normal, 5, 1, 60);  // a complete mode can still be chosen
  Win(Mode::rotate, 1, 1, 2);
  struct Case {
    Mode mode;
    int modeId;
  };
  // Covers an untouched mode, a complete one and a rotate one that is partly played. Each round
  // closes the list at its end, so the check that the other list is hidden is not upset by the
  // round before.
  for (Case c : {Case{Mode::normal, 1}, Case{Mode::normal, 5}, Case{Mode::rotate, 1}}) {
    SCOPED_TRACE(std::string(CardName(c.mode)) + std::to_string(c.modeId));
    UIMenuVertical& m = OpenMenu(c.mode);
    UILevel& list = c.mode == Mode::rotate ? *brainLevelList : *levelList;
    UILevel& other = c.mode == Mode::rotate ? *levelList : *brainLevelList;
    const int clicks = Clicks();
    Press(Object(std::string(m.TypeName()) + "/" + CardName(c.mode) + std::to_string(c.modeId) +
                 "/OnClick"));
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(m.IsShow());
    EXPECT_EQ(Chosen().mPresentMode.id, c.modeId);
    EXPECT_EQ(Chosen().mPresentMode.gameModeName, Progress().GetGameModeName(c.modeId));
    ASSERT_TRUE(list.IsShow());
    EXPECT_FALSE(other.IsShow());
    // The list remembers the menu it was opened from, which is where its back key and back arrow
    // lead.
    EXPECT_EQ(list.uiLastDialog, &m);
    EXPECT_EQ(list.uiLevelTitle->text, Progress().GetGameModeName(c.modeId));
    list.Close(false, false, nullptr);
  }
}

TEST_F(UIMenuVerticalTest, LockedNormalCardOnlyClicks) {
  // Mode 2 is chosen beforehand so that a click which wrongly took mode 13 would show as a changed
  // id.
  Chosen().mPresentMode = *Progress().GetGameModeData(2);
  UIMenuVertical& m = OpenMenu(Mode::normal);
  const int clicks = Clicks();
  Press(Object("UIMenuVertical/UIMenuItemVertical13/OnClick"));
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_TRUE(m.IsShow());
  EXPECT_EQ(Chosen().mPresentMode.id, 2);
  EXPECT_FALSE(levelList->IsShow());
  EXPECT_FALSE(control->uiTipRotateItemUnlock->IsShow());
}

// Unlike the normal menu, a locked card here opens the unlock dialog. Only the dialog learns the
// id 7; the chosen mode stays at 1 and the menu stays up beneath it.
TEST_F(UIMenuVerticalTest, LockedRotateCardOffersItsModeOverTheMenu) {
  Chosen().mPresentMode = *Progress().GetGameModeData(1);
  UIMenuVertical& m = OpenMenu(Mode::rotate);
  const int clicks = Clicks();
  Press(Object("UIBrainMenuVertical/UIBrainMenuItemVertical7/OnClick"));
  EXPECT_EQ(Clicks(), clicks + 1);
  ASSERT_TRUE(control->uiTipRotateItemUnlock->IsShow());
  EXPECT_EQ(control->uiTipRotateItemUnlock->mModeId, 7);
  EXPECT_TRUE(m.IsShow());
  EXPECT_EQ(Chosen().mPresentMode.id, 1);
  EXPECT_FALSE(brainLevelList->IsShow());
}

TEST_F(UIMenuVerticalTest, BuyingARotateModeUpdatesTheOpenMenuAtOnce) {
  struct Case {
    int modeId;
    int diamonds;
    bool bought;
    int left;
  };
  // Both sides of the price: 60 diamonds buy mode 4 and leave 0, while 59 are one too few for mode
  // 9 and stay untouched.
  for (Case c : {Case{4, 60, true, 0}, Case{9, 59, false, 59}}) {
    SCOPED_TRACE(c.diamonds);
    SetDiamonds(c.diamonds);
    UIMenuVertical& m = OpenMenu(Mode::rotate);
    EXPECT_EQ(m.mStarNum->text, std::to_string(c.diamonds));
    const std::string card =
        "UIBrainMenuVertical/UIBrainMenuItemVertical" + std::to_string(c.modeId) + "/OnClick";
    Press(Object(card));
    ASSERT_EQ(control->uiTipRotateItemUnlock->mModeId, c.modeId);
    Press(Object("UITipRotateItemUnlock/Unlock"));
    EXPECT_EQ(User().GetDataGameUser().coins, c.left);
    EXPECT_EQ(Progress().GetRotateGameModeData(c.modeId)->isLock, !c.bought);
    // The menu has not been closed or shown again since the purchase, so the new count and face
    // must have been put on the open screen.
    EXPECT_TRUE(m.IsShow());
    EXPECT_EQ(m.mStarNum->text, std::to_string(c.left));
    EXPECT_EQ(FaceOf(Card(Mode::rotate, c.modeId)), c.bought ? Face::normal : Face::lock);
    EXPECT_EQ(control->uiTipNoDiamond->IsShow(), !c.bought);
    if (c.bought) {
      // The card now leads into the mode.
      Press(Object(card));
      EXPECT_TRUE(brainLevelList->IsShow());
      EXPECT_EQ(Chosen().mPresentMode.id, c.modeId);
      brainLevelList->Close(false, false, nullptr);
    } else {
      // After a refusal both the notice and the menu are still up and are closed here. After a
      // purchase the menu has already given way to the level list, so that branch closes the list
      // instead.
      control->uiTipNoDiamond->Close(false, false, nullptr);
      m.Close(false, false, nullptr);
    }
  }
}

TEST_F(UIMenuVerticalTest, BackKeyLeavesOnlyWhenTheMenuIsAlone) {
  for (Mode mode : {Mode::normal, Mode::rotate}) {
    SCOPED_TRACE(CardName(mode));
    UIMenuVertical& m = OpenMenu(mode);
    // Home is hidden by hand, so finding it shown at the end proves that the back key brought it
    // back.
    home->gameObject().SetActive(false);
    // A notice over the menu takes the key for itself.
    control->uiTipLock->Show(false, nullptr, nullptr);
    BackKey();
    EXPECT_FALSE(control->uiTipLock->IsShow());
    EXPECT_TRUE(m.IsShow());
    EXPECT_FALSE(home->IsShow());
    // Counted only now, after the key press that closed the notice, so the one click expected
    // below belongs to the press that leaves the menu.
    const int clicks = Clicks();
    BackKey();
    EXPECT_FALSE(m.IsShow());
    EXPECT_TRUE(home->IsShow());
    EXPECT_EQ(Clicks(), clicks + 1);
  }
}

TEST_F(UIMenuVerticalTest, EveryShowStartsOnPageOne) {
  UIMenuVertical& m = OpenMenu(Mode::normal);
  UIScrollRectController& pager = *m.mScrollController;
  Swipe(-400);
  ASSERT_EQ(pager.currentPagePositionsIndex, 1);
  // Page two: modes 13 to 25 under the finger, nothing further to the right.
  Swipe(-400);
  // The second swipe has no page to go to: the index stays at 1 and the scroll position at its far
  // end, where 0 is the first page and 1 the last.
  EXPECT_EQ(pager.currentPagePositionsIndex, 1);
  EXPECT_NEAR(pager.mScrollRect->horizontalNormalizedPosition(), 1, 1e-4);
  m.Close(false, true, nullptr);
  // The menu was closed while on page two. Both the index and the real scroll position are checked
  // after the new show, as either could be reset without the other, and the dots must follow.
  m.Show(false, home, nullptr);
  Frames(8);
  EXPECT_EQ(pager.currentPagePositionsIndex, 0);
  EXPECT_NEAR(pager.mScrollRect->horizontalNormalizedPosition(), 0, 1e-4);
  EXPECT_TRUE(Active(m.gameObject().FindDeep("PageDot1")->Find("On")));
  EXPECT_FALSE(Active(m.gameObject().FindDeep("PageDot2")->Find("On")));
}

// Whatever the last drag on a page moved (the page's own list, or nothing because it never
// moved past where it started), the next show glides the row of pages back to page one, so the
// card under the finger is the one that page shows.
TEST_F(UIMenuVerticalTest, EveryShowStartsOnPageOneWhateverTheLastDragMoved) {
  struct Case {
    const char* what;
    Vec2 from, to;
    int steps;
  };
  const Case cases[] = {
      {"a drag up and down the page", {0, -200}, {0, 100}, 10},
      {"a drag that moved only once, past the threshold", {100, 0}, {60, 0}, 1},
  };
  UIScrollRectController& pager = *menu->mScrollController;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIMenuVertical& m = OpenMenu(Mode::normal);
    home->gameObject().SetActive(false);
    // Starts from page two, since on page one a pager that failed to go back would go unnoticed.
    Swipe(-400);
    ASSERT_EQ(pager.currentPagePositionsIndex, 1);
    Drag(Screen(c.from), Screen(c.to), c.steps);
    m.Close(true, false, nullptr);
    Settle();
    OpenMenu(Mode::normal);
    EXPECT_EQ(pager.currentPagePositionsIndex, 0);
    EXPECT_NEAR(pager.horizontalScrollArea->anchoredPosition().x, 0, 0.01f);
    EXPECT_TRUE(Active(m.gameObject().FindDeep("PageDot1")->Find("On")));
    EXPECT_FALSE(Active(m.gameObject().FindDeep("PageDot2")->Find("On")));
    // A tap where "Simple" stands opens Simple, not the locked chapter beneath it on page two.
    GameObject& simple = Object("UIMenuVertical/UIMenuItemVertical1/OnClick");
    // Taps a point on the screen instead of pressing the object found by name, so whichever card
    // really lies there gets the tap. World position times 100 gives the canvas units that
    // Screen() is fed with elsewhere.
    Tap(Screen(simple.position().xy() * 100));
    Settle();
    ASSERT_TRUE(levelList->IsShow());
    EXPECT_EQ(Chosen().mPresentMode.id, 1);
    levelList->Close(false, false, nullptr);
  }
}

// The back arrow is a button: it goes back even while a notice that takes no taps (a new
// achievement, a mode opened) lies over the screen, which the back key leaves alone.
TEST_F(UIMenuVerticalTest, TheBackArrowGoesBackWithANoticeUp) {
  for (Mode mode : {Mode::normal, Mode::rotate}) {
    SCOPED_TRACE(CardName(mode));
    UIMenuVertical& m = OpenMenu(mode);
    home->gameObject().SetActive(false);
    control->ShowTopNewAchievement("First try");
    Frames(5);
    // Makes sure the notice is still up when the arrow is clicked; without it the test would only
    // show an ordinary way back.
    ASSERT_TRUE(notice->IsShow());
    const int clicks = Clicks();
    Click(std::string(m.TypeName()) + "/Back");
    Settle();
    EXPECT_FALSE(m.IsShow());
    EXPECT_TRUE(home->IsShow());
    EXPECT_EQ(Clicks(), clicks + 1);
    notice->Close(false, false, nullptr);
  }
}

TEST_F(UIMenuVerticalTest, BadgeShowsReadyAchievements) {
  // The cast gives both entries the same pointer type, which the braced list needs. Neither menu
  // is opened, so the badge's own active flag is read, not whether it is visible on screen. A
  // count of 0 hides the badge after 3 has shown it.
  for (UIMenuVertical* m : {menu, static_cast<UIMenuVertical*>(brainMenu)}) {
    m->UpdateAchievementData(3);
    EXPECT_TRUE(m->mAchievementNumObj->activeSelf());
    EXPECT_EQ(m->mAchievementNumText->text, "3");
    m->UpdateAchievementData(0);
    EXPECT_FALSE(m->mAchievementNumObj->activeSelf());
  }
}

// Records a player cannot have played into: a progress count of the largest int for every
// chapter, and mode ids the catalogue does not have. The menu counts what is finished, and every
// card leads to its level list.
class UIMenuVerticalStoredValuesTest : public testing::GameWorld {};

TEST_F(UIMenuVerticalStoredValuesTest, HugeCountsAndStrangeIdsStillGiveAPlayableMenu) {
  {
    // An earlier run, which won four levels of the second chapter.
    Context earlier;
    // The earlier run writes to the same backing store as the test's own run and ends with this
    // block, so its four wins are what the later start finds.
    testing::GameScene run(earlier, backing);
    run.StartServices();
    for (int level = 1; level <= 4; ++level) {
      Progress().SetGameModeLevelFinish(2, level);
      Progress().OpenNextLevel(2, level);
    }
  }
  std::string progress = "[";
  // Builds a JSON array of 25 equal numbers, one for each mode, with a comma before every entry
  // but the first.
  for (int k = 0; k < 25; ++k) progress += std::string(k ? "," : "") + "2147483647";
  Put("DataGameModeProgressSave", progress + "]");
  std::string modes = Stored("DataGameModeSave");
  // The search text includes the name key that follows the id, so it matches a mode's record and
  // not just any id of 1 or 3. Mode 1 gets the largest int and mode 3 gets -7.
  for (const char* id : {"{\"id\":1,\"gameModeName\"", "{\"id\":3,\"gameModeName\""}) {
    std::string replacement = std::string(id).find(":1,") != std::string::npos
                                  ? "{\"id\":2147483647,\"gameModeName\""
                                  : "{\"id\":-7,\"gameModeName\"";
    // If the text is not found, replace() throws on the missing position, so the test cannot pass
    // by running on unchanged records.
    modes.replace(modes.find(id), std::string(id).size(), replacement);
  }
  Put("DataGameModeSave", modes);

  // Starting comes after both Put() calls, because the altered records have to be in the store
  // when the game loads them.
  Start({.loginToday = true});
  Settle();
  Press("UIHome/Play");
  ASSERT_TRUE(menu->IsShow());
  // Four levels of mode 2 are finished, whatever the stored counts said.
  EXPECT_EQ(menu->mStarNum->text, "4");
  EXPECT_EQ(control->GetPresentStar(), 4);
  // These are the two modes whose stored ids were altered. Their cards must still carry the right
  // titles, and choosing them must give the ids 1 and 3, not the stored ones.
  for (int modeId : {1, 3}) {
    SCOPED_TRACE(modeId);
    EXPECT_EQ(menu->uiMenuItemList.at(static_cast<size_t>(modeId - 1))->mTitleTxt->text,
              Progress().GetGameModeName(modeId));
    Press("UIMenuVertical/UIMenuItemVertical" + std::to_string(modeId) + "/OnClick");
    ASSERT_TRUE(levelList->IsShow());
    EXPECT_EQ(Chosen().mPresentMode.id, modeId);
    EXPECT_EQ(levelList->uiLevelItemList.size(), 100u);
    Press("UILevel/UILevelItem1/OnClick");
    EXPECT_TRUE(game->IsShow()) << "the first level opens";
    EXPECT_EQ(Chosen().mPresentLevelId, 1);
    game->Close(false, false, nullptr);
    levelList->Close(false, false, nullptr);
    // Game and list were closed without going back, so the menu is shown again by hand, with home
    // behind it, ready for the next mode.
    menu->Show(false, home, nullptr);
    Settle();
  }
}

}  // namespace
}  // namespace hexfit
