// What a won level pays and opens, seen once the result flow has run its course (the gift taken,
// the score dialog up): diamonds, hints, achievements and stored progress for a first win and
// for a replay, the rotate chapter's bonus, and the chapters that star totals open.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "foundation/game_save_data.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_progress.h"
#include "screens/puzzle/ui_game.h"
#include "screens/rewards/ui_tip_get_gift.h"
#include "screens/shell/ui_control.h"
#include "screens/shell/ui_tip_score.h"
#include "screens/shell/ui_tip_top.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

using Mode = Define::GameMode;

// How the flow after a win went.
struct Result {
  bool scored = false;  // a score dialog came up
  int gifts = 0;        // gift dialogs taken on the way
  int giftHints = 0;    // the hints they offered
  std::string banner;   // what the mode banner said, if it came up
};

class UIGameResultTest : public testing::GameWorld {
 protected:
  void SetUp() override { Start({.onHome = false}); }

  UIDialog* Score(Mode mode) {
    return mode == Mode::rotate ? static_cast<UIDialog*>(control->uiTipRotateScore)
                                : static_cast<UIDialog*>(control->uitipscore);
  }

  // Solves the level on the play screen and follows the flow as a player does, taking any gift,
  // until the score dialog is up and has settled. The banner is caught whenever it shows.
  Result WinAndFollow(Mode mode) {
    Result r;
    auto frame = [&] {
      Frames(1);
      if (r.banner.empty() && control->uiTipTop->IsShow()) r.banner = TextOf("UITipTop/mDesc");
    };
    std::string error;
    EXPECT_TRUE(Solve(error)) << error;
    UITipGetGift& gift = *control->uiTipGetGift;
    for (int k = 0; k < 60 * 20 && !r.scored; ++k) {
      frame();
      if (gift.IsShow()) {
        for (int i = 0; i < 60; ++i) frame();
        ++r.gifts;
        r.giftHints += gift.tipsNum;
        gift.OKBtn();
        // Pressed once: the dialog is still there while it closes.
        for (int i = 0; i < 120 && gift.IsShow(); ++i) frame();
      }
      r.scored = Score(mode)->IsShow();
    }
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_TRUE(r.scored) << "no score dialog after the win";
    return r;
  }

  void CloseResult(Mode mode) {
    Score(mode)->Close(false, false, nullptr);
    if (control->uiTipTop->IsShow()) control->uiTipTop->Close(false, false, nullptr);
    Settle();
  }

  // Every record a win may pay into, as stored.
  std::map<std::string, std::string> Paid() {
    std::map<std::string, std::string> out;
    for (const char* key :
         {"DataGameModeSave", "DataGameModeProgressSave", "DataRotateGameModeSave",
          "DataRotateGameModeProgressSave", "DataGameUserSave", DataGameAchievement::dataLevelName,
          DataGameAchievement::dataStarName, DataGameAchievement::dataChapterName,
          DataGameAchievement::dataDiamondName}) {
      out[key] = Stored(key);
    }
    return out;
  }

  // The count of the largest diamond achievement, which no test here completes.
  static int DiamondsCounted() { return Achievements().dataDiamond.back().currentAmount; }

  // Finishes normal levels chapter after chapter, passing over `keep`, until the star total is
  // `total`, as earlier wins would have left the records.
  void StarsUpTo(int total, const std::vector<int>& keep) {
    for (int mode = 1; mode <= 25 && control->GetPresentStar() < total; ++mode) {
      const int levels = static_cast<int>(Progress().GetGameModeData(mode)->levels.size());
      for (int id = 1; id <= levels && control->GetPresentStar() < total; ++id) {
        if (mode == 1 && std::find(keep.begin(), keep.end(), id) != keep.end()) continue;
        Win(Mode::normal, mode, id, id);
      }
    }
    ASSERT_EQ(control->GetPresentStar(), total);
  }

  bool StoredLocked(int modeId) {
    auto modes = GameSaveData::Instance()->Load<std::vector<DataGameModeSave>>("DataGameModeSave");
    if (!modes.value || static_cast<int>(modes.value->size()) < modeId) {
      ADD_FAILURE() << "no stored catalogue";
      return true;
    }
    return (*modes.value)[static_cast<size_t>(modeId - 1)].isLock;
  }
};

// Only the first win of a level pays: a replay after Retry leaves hints, diamonds, the level,
// star, chapter and diamond achievements and the stored progress exactly as the first win left
// them, and shows no gift.
TEST_F(UIGameResultTest, WinningAnAlreadyWonLevelAgainPaysNothingAgain) {
  struct Case {
    Mode mode;
    int chapter, level;
    const char* what;
  };
  for (const Case& c : {Case{Mode::normal, 1, 5, "a normal level"},
                        Case{Mode::normal, 1, 20, "a tenth level (a gift)"},
                        Case{Mode::rotate, 1, 7, "a rotate level (a diamond)"},
                        Case{Mode::rotate, 1, 60, "a rotate chapter's last level (the bonus)"}}) {
    SCOPED_TRACE(c.what);
    Play(c.mode, c.chapter, c.level);
    const auto before = Paid();
    WinAndFollow(c.mode);
    const auto afterFirst = Paid();
    EXPECT_TRUE(afterFirst != before) << "the first win paid nothing";
    const int firstHints = Hints(), firstDiamonds = Diamonds();
    const int firstStars = control->GetPresentStar(), firstCounted = DiamondsCounted();

    Click(c.mode == Mode::rotate ? "UITipRotateScore/ClickToRetry" : "UITipScore/ClickToRetry");
    Settle();
    ASSERT_FALSE(game->mFinish);
    const Result again = WinAndFollow(c.mode);
    EXPECT_EQ(again.gifts, 0);
    EXPECT_EQ(Hints(), firstHints);
    EXPECT_EQ(Diamonds(), firstDiamonds);
    EXPECT_EQ(control->GetPresentStar(), firstStars);
    EXPECT_EQ(DiamondsCounted(), firstCounted);
    for (const auto& [key, text] : Paid()) {
      EXPECT_TRUE(text == afterFirst.at(key)) << key << " changed on the replay";
    }
    CloseResult(c.mode);
  }
}

// A first win of a rotate level pays one diamond; the first win of a chapter's last level pays
// the bonus of ten on top, and the diamond achievements count every diamond of it.
TEST_F(UIGameResultTest, TheLastLevelOfARotateChapterPaysTenDiamondsMoreCountedByTheAchievements) {
  struct Case {
    int level;
    int diamonds;  // paid by its first win
    int hints;     // gifts on the way
  };
  for (const Case& c : {Case{59, 1, 0}, Case{60, 1 + 10, 1}}) {
    SCOPED_TRACE(c.level);
    Play(Mode::rotate, 1, c.level);
    const int diamonds = Diamonds(), counted = DiamondsCounted(), hints = Hints();
    const Result r = WinAndFollow(Mode::rotate);
    EXPECT_EQ(Diamonds() - diamonds, c.diamonds);
    EXPECT_EQ(DiamondsCounted() - counted, c.diamonds);
    EXPECT_EQ(r.giftHints, c.hints);
    EXPECT_EQ(Hints() - hints, c.hints);
    CloseResult(Mode::rotate);
  }
}

// Each of the thirteen totals of the catalogue opens its chapter with the win that reaches it,
// not one star before, and the banner names the chapter; its unlock text named that total.
// One star past a threshold announces nothing.
TEST_F(UIGameResultTest, EachStarThresholdOpensItsChapterWithTheWinThatReachesIt) {
  struct Case {
    int stars, modeId;
    const char* name;
  };
  const Case cases[] = {
      {300, 13, "Magic"},        {360, 14, "Regular-S"}, {390, 15, "Normal-S"},
      {450, 16, "Superior-S"},   {510, 17, "Champion"},  {570, 18, "Hero"},
      {630, 19, "Chilling"},     {690, 20, "Master-S"},  {750, 21, "Ultimate"},
      {810, 22, "Bad-Mad"},      {840, 23, "Super-Mad"}, {900, 24, "Block-Abstract"},
      {930, 25, "Block-Artist"},
  };
  // The level each case wins, kept out of the earlier stars: first levels of "Simple", quick to
  // solve and none a tenth level (whose gift would come first).
  std::vector<int> winning;
  for (int id = 1; static_cast<int>(winning.size()) < 14; ++id) {
    if (id % 10 != 0) winning.push_back(id);
  }
  for (size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.name);
    const std::vector<int> keep(winning.begin() + static_cast<long>(k), winning.end());
    StarsUpTo(c.stars - 1, keep);
    const DataGameModeSave& mode = *Progress().GetGameModeData(c.modeId);
    ASSERT_TRUE(mode.isLock);
    EXPECT_EQ(mode.gameToUnLockDesc, std::to_string(c.stars) + " To Unlock");
    EXPECT_EQ(mode.gameModeName, c.name);

    Play(Mode::normal, 1, winning[k]);
    const Result r = WinAndFollow(Mode::normal);
    EXPECT_EQ(control->GetPresentStar(), c.stars);
    EXPECT_EQ(r.banner, std::string(c.name) + "! Open Up!");
    EXPECT_FALSE(Progress().GetGameModeData(c.modeId)->isLock);
    EXPECT_FALSE(StoredLocked(c.modeId));
    if (k + 1 < std::size(cases)) {
      EXPECT_TRUE(StoredLocked(cases[k + 1].modeId));
    }
    CloseResult(Mode::normal);
  }
  // 931: past the last threshold, nothing to announce.
  Play(Mode::normal, 1, winning.back());
  const Result past = WinAndFollow(Mode::normal);
  EXPECT_EQ(control->GetPresentStar(), 931);
  EXPECT_EQ(past.banner, "");
}

}  // namespace
}  // namespace hexfit
