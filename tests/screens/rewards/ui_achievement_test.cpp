/*
 * Drives the achievements screen in a game world whose home is put away: the 94 rows and how they
 * fill, the face a row shows, claiming, the info dialog, the dialogs hidden and brought back, and
 * scrolling. Tests that need progress put it into the achievement records before opening the
 * screen, because rows take their order at opening. Rows are reached by position, so after a claim
 * and a reopening the same number can name another achievement. Open() waits for the list to be
 * ready; the tests that watch it filling call ShowAchievement themselves and count frames.
 */
#include "screens/rewards/ui_achievement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/rewards/ui_achievement_item.h"
#include "tests/support/game_world.h"
#include "uikit/ui_scroll_rect_controller.h"

namespace hexfit {
namespace {

// What a row shows: content while the target is not reached, complete when it is reached but not
// claimed, finish once claimed. The value none belongs to the test alone and stands for a row
// without exactly one face up.
enum class Face { content, complete, finish, none };

class UIAchievementTest : public testing::GameWorld {
 protected:
  // The reward screens alone, with the home put away before it rolls the day over.
  void SetUp() override { Start({.onHome = false}); }

  // Rows count from 1, as in the object names, so Row(94) is index 93. A number outside the list
  // makes at() throw instead of reading past the end.
  UIAchievementItem& Row(int number) {
    return *achievement->uiAchievementItemList.at(static_cast<size_t>(number - 1));
  }
  static Face FaceOf(const UIAchievementItem& row) {
    // The flags add up as 0 or 1 each. A row with no face, or with two at once, gives a sum other
    // than 1 and becomes Face::none, so it cannot pass for whichever face is tested first below.
    int shown =
        row.mContent->activeSelf() + row.mComplete->activeSelf() + row.mFinish->activeSelf();
    if (shown != 1) return Face::none;
    return row.mContent->activeSelf()    ? Face::content
           : row.mComplete->activeSelf() ? Face::complete
                                         : Face::finish;
  }
  std::string TitleOf(int number) { return Row(number).mTitle->text; }
  // Leaves the screen settled, with its rows filled. A test that looks at the first frames must
  // not use it.
  void Open() {
    control->ShowAchievement(true, nullptr, nullptr);
    Settle();
  }
  void CloseScreen() { Press("UIAchievement/DoClose"); }
  int FilledRows() {
    int n = 0;
    // A row counts as filled once it is bound to an achievement; the row objects themselves exist
    // before that.
    for (UIAchievementItem* r : achievement->uiAchievementItemList)
      n += r->gameAchievement != nullptr;
    return n;
  }
  // The row's middle in layout units (y up from the page's centre).
  static float LayoutY(const GameObject& o) { return o.position().y * 100; }
};

TEST_F(UIAchievementTest, OneRowPerAchievementMadeOnceAndRefilledSixPerFrame) {
  ASSERT_EQ(achievement->uiAchievementItemList.size(), 94u);
  for (int i = 1; i <= 94; ++i) {
    EXPECT_EQ(Row(i).gameObject().name(), "UIAchievementItem" + std::to_string(i));
    EXPECT_EQ(Row(i).gameObject().parent(), achievement->mItemParent);
  }
  achievement->CreatAchievementItem();  // a second call makes nothing new
  EXPECT_EQ(achievement->mItemParent->childCount(), 94u);

  // Called directly, not through Open(), so that the count below starts in the very frame of the
  // call.
  control->ShowAchievement(true, nullptr, nullptr);
  EXPECT_EQ(TextOf("UIAchievement/mProgress"), "0/94");
  std::vector<int> filled{FilledRows()};
  for (int f = 0; f < 16; ++f) {
    Frames(1);
    filled.push_back(FilledRows());
  }
  std::vector<int> want;
  // Six rows are filled by the call itself and six more by each frame: 6, 12, 18 and so on to 90
  // after 14 frames. The 15th would make 96 and is capped at 94; the 16th shows that the count
  // stays there.
  for (int f = 0; f <= 16; ++f) want.push_back(std::min(94, 6 * (f + 1)));
  EXPECT_EQ(filled, want);
  EXPECT_FALSE(achievement->filling());
  EXPECT_EQ(TitleOf(1), "First try");
  EXPECT_EQ(TitleOf(94), "1000 Diamonds");
}

TEST_F(UIAchievementTest, HiddenWhileFillingTheRowsStopWhereTheyWere) {
  control->ShowAchievement(false, nullptr, nullptr);
  Frames(1);
  achievement->Close(false, false, nullptr);
  Frames(20);
  // Six from the call and six from the one frame before closing; the 20 frames after it add none,
  // though they would be enough to fill the whole list.
  EXPECT_EQ(FilledRows(), 12);
}

TEST_F(UIAchievementTest, ARowShowsItsCountAndExactlyOneFace) {
  struct Case {
    int current, target;
    bool claimed;
    const char* progress;
    Face face;
  };
  // The second case has a target of 1 and no progress. The last two share the count 8/8 and differ
  // only in the claimed flag, so the count alone cannot decide the face.
  const Case cases[] = {{3, 8, false, "3/8", Face::content},
                        {0, 1, false, "0/1", Face::content},
                        {8, 8, false, "8/8", Face::complete},
                        {8, 8, true, "8/8", Face::finish}};
  Open();
  UIAchievementItem& row = Row(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    DataGameAchievementSave record("Simple 8", "Clear Simple 8th level", c.target, 2);
    record.currentAmount = c.current;
    record.finished = c.claimed;
    // The record is made here and given straight to the row, so neither the saved achievements nor
    // the order of the list plays a part.
    row.ShowState(record);
    EXPECT_EQ(row.mTitle->text, "Simple 8");
    EXPECT_EQ(row.mDesc->text, "Clear Simple 8th level");
    EXPECT_EQ(row.mProgress->text, c.progress);
    EXPECT_EQ(FaceOf(row), c.face);
  }
}

TEST_F(UIAchievementTest, ClaimingPaysThroughTheGiftDialogAndTheRowMovesBackNextTime) {
  Achievements().CheckFirstTry(1);
  Achievements().CheckFirstHint(1);
  Settle();
  Open();
  // Counts achievements whose target is reached, claimed or not.
  EXPECT_EQ(TextOf("UIAchievement/mProgress"), "2/94");
  EXPECT_EQ(TitleOf(1), "First try");
  EXPECT_EQ(TitleOf(2), "First hint");
  EXPECT_EQ(FaceOf(Row(1)), Face::complete);
  EXPECT_EQ(FaceOf(Row(2)), Face::complete);
  EXPECT_EQ(FaceOf(Row(3)), Face::content);

  // Taken before the tap, because the hints are paid by the tap itself and not by the OK button of
  // the dialog.
  int hints = Hints();
  Press("UIAchievementItem2/OnClick");
  // Claimed and paid at once, in its place; the gift dialog shows what was paid.
  EXPECT_EQ(FaceOf(Row(2)), Face::finish);
  // The list is not sorted again while the screen is up, so the claimed row keeps its place under
  // the player's finger.
  EXPECT_EQ(TitleOf(2), "First hint");
  EXPECT_TRUE(Achievements().dataFirstHint.finished);
  EXPECT_TRUE(control->uiTipGetGiftAchievement->IsShow());
  EXPECT_EQ(TextOf("UITipGetGiftAchievement/mTipsNum"), "+2");
  EXPECT_EQ(TextOf("UITipGetGiftAchievement/mTipsDesc"), "Congratulations!\nGot a gift!");
  EXPECT_EQ(Hints(), hints + 2);
  Press("UITipGetGiftAchievement/OKBtn");
  EXPECT_EQ(Hints(), hints + 2);

  CloseScreen();
  Open();
  EXPECT_EQ(TextOf("UIAchievement/mProgress"), "2/94");  // claiming does not change it
  EXPECT_EQ(TitleOf(1), "First try");
  EXPECT_EQ(FaceOf(Row(1)), Face::complete);
  // Reopening sorts the list: reached and unclaimed first, then in progress, then claimed.
  // "Speedy!" therefore moves up from third to second place, and "First hint" goes from second to
  // last.
  EXPECT_EQ(TitleOf(2), "Speedy!");
  EXPECT_EQ(FaceOf(Row(2)), Face::content);
  // After every achievement in progress.
  EXPECT_EQ(TitleOf(94), "First hint");
  EXPECT_EQ(FaceOf(Row(94)), Face::finish);
}

TEST_F(UIAchievementTest, AClaimIsPaidInTheSameWriteThatMarksItClaimed) {
  Achievements().CheckFinishLevelIn10s(30);  // "Speedy!", 10 hints
  Settle();
  Open();
  int hints = Hints();
  // Read after the screen has opened, so that only commits caused by the claim are counted.
  int commits = store->commits;
  Press("UIAchievementItem1/OnClick");
  EXPECT_EQ(store->commits, commits + 1);
  ASSERT_TRUE(control->uiTipGetGiftAchievement->IsShow());
  // The game ends before the gift is confirmed.
  Restart();
  // The managers start again from what was stored, so the two checks below see the saved claim and
  // the saved hints, not values left in memory.
  StartManagers();
  EXPECT_TRUE(Achievements().dataFinishLevelIn10s.finished);
  EXPECT_EQ(Hints(), hints + 10);
}

TEST_F(UIAchievementTest, InfoButtonShowsTheTitleAndTheRewardInColour) {
  EXPECT_EQ(UIAchievementItem::TipText(10),
            "Complete quest and <color=#64ff00>get 10 hints!</color>");
  Open();
  Press("UIAchievementItem3/OnTipClick");  // "Speedy!", 10 hints
  EXPECT_TRUE(tipAchievement->IsShow());
  EXPECT_EQ(TextOf("UITipAchievement/mTitle"), "Speedy!");
  EXPECT_EQ(TextOf("UITipAchievement/mDesc"),
            "Complete quest and <color=#64ff00>get 10 hints!</color>");
  // The markup must be parsed as well as present in the text: the plain words form the first run
  // and the coloured words the second, without their tags.
  auto runs = Object("UITipAchievement/mDesc").GetComponent<Text>()->Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].text, "get 10 hints!");
  EXPECT_EQ(runs[1].color, Color::FromHex(0x64ff00));
  Press("UITipAchievement/DoClose");
  EXPECT_FALSE(tipAchievement->IsShow());
  EXPECT_TRUE(achievement->IsShow());
}

TEST_F(UIAchievementTest, OpeningHidesTheOpenDialogsAndClosingBringsThemBackWithoutTheirHooks) {
  User().RollOverLoginDay();
  control->ShowDaily(false, nullptr, nullptr);
  control->ShowTipTop(false, nullptr, nullptr);
  notice->SetDesc("First try");
  notice->Show(false, nullptr, nullptr);
  // A marker: showing the daily screen in the normal way writes the star count into this label, so
  // the text survives only if the screen is brought back without its show hooks.
  Object("UIDaily/mStarTxt").GetComponent<Text>()->text = "untouched";

  Click("UIDaily/ShowAchievement");
  Frames(1);
  EXPECT_FALSE(daily->IsShow());
  EXPECT_FALSE(control->uiTipTop->IsShow());
  EXPECT_TRUE(notice->IsShow());  // still above the screen
  EXPECT_TRUE(achievement->IsShow());
  // The daily screen and the banner are remembered as hidden; the notice stays up and is not among
  // them.
  EXPECT_EQ(achievement->uiDialogs.size(), 2u);
  Settle();

  CloseScreen();
  EXPECT_FALSE(achievement->IsShow());
  EXPECT_TRUE(daily->IsShow());
  EXPECT_EQ(TextOf("UIDaily/mStarTxt"), "untouched");  // no show hooks ran
  EXPECT_FALSE(control->uiTipTop->IsShow());           // a banner stays gone
  EXPECT_TRUE(achievement->uiDialogs.empty());
}

TEST_F(UIAchievementTest, BackOnThePlayScreenTheClaimedHintsAreCounted) {
  Chosen().gameMode = Define::GameMode::normal;
  control->ShowGame(false, nullptr, nullptr);
  Achievements().CheckFirstTry(1);
  Settle();
  // Read from the label on the play screen, which must be refreshed when that screen comes back,
  // not only from the stored number of hints.
  int hints = std::stoi(game->uiLevelTipNum->text);
  Click("UIGame/ShowAchievement");
  Settle();
  EXPECT_FALSE(game->IsShow());
  Press("UIAchievementItem1/OnClick");
  Press("UITipGetGiftAchievement/OKBtn");
  CloseScreen();
  EXPECT_TRUE(game->IsShow());
  EXPECT_EQ(game->uiLevelTipNum->text, std::to_string(hints + 2));
  EXPECT_EQ(Hints(), hints + 2);
}

// The second call finds the daily screen already hidden. Were the list of hidden dialogs built
// afresh then, the daily screen would be lost from it and closing would bring nothing back.
TEST_F(UIAchievementTest, ShownAgainWhileOpenItStillBringsBackWhatItHidFirst) {
  User().RollOverLoginDay();
  control->ShowDaily(false, nullptr, nullptr);
  Open();
  // As the notice's tap does while the screen is already up.
  control->ShowAchievement(true, nullptr, nullptr);
  Settle();
  BackKey();
  EXPECT_FALSE(achievement->IsShow());
  EXPECT_TRUE(daily->IsShow());
}

TEST_F(UIAchievementTest, DraggingScrollsToTheLastRowAndTheNextOpeningStartsAtTheTop) {
  Open();
  GameObject& last = Row(94).gameObject();
  GameObject& first = Row(1).gameObject();
  // The edges of the visible list in the units of LayoutY(), measured from the page's centre.
  const float windowTop = 440, windowBottom = -630;
  EXPECT_GT(LayoutY(first), windowBottom);
  EXPECT_LT(LayoutY(first), windowTop);
  EXPECT_LT(LayoutY(last), windowBottom);
  // Swipes up, the way a finger scrolls a list, until the list ends.
  Input& in = ctx.input();
  // Stops once the last row is at least 70 units above the lower edge; the limit of 40 swipes
  // keeps a list that does not scroll from looping forever.
  for (int swipe = 0; swipe < 40 && LayoutY(last) < windowBottom + 70; ++swipe) {
    Vec2 from = Screen({0, -450}), to = Screen({0, 350});
    in.FeedMouseMove(from);
    in.FeedMouseDown(from);
    Frames(1);
    // Eight moves of 100 units, one per frame, take the finger from -450 to 350. A single jump
    // would not give the scrolling a drag to follow frame by frame.
    for (int k = 1; k <= 8; ++k) {
      in.FeedMouseMove(Lerp(from, to, k / 8.0f));
      Frames(1);
    }
    in.FeedMouseUp(to);
    Frames(30);
  }
  // Lets the list come to rest before positions are compared.
  Frames(60);
  EXPECT_GT(LayoutY(last), windowBottom + 70);
  EXPECT_LT(LayoutY(last), windowTop);
  EXPECT_TRUE(last.GetChild(0).activeInHierarchy());  // drawn once in view
  EXPECT_GT(LayoutY(first), windowTop);
  // The row object itself is still there to be measured; it is its first child that is switched
  // off out of view.
  EXPECT_FALSE(first.GetChild(0).activeInHierarchy());

  CloseScreen();
  Open();
  EXPECT_GT(LayoutY(first), windowBottom);
  EXPECT_LT(LayoutY(first), windowTop);
  EXPECT_TRUE(first.GetChild(0).activeInHierarchy());
}

}  // namespace
}  // namespace hexfit
