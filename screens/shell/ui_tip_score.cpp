/*
 * Fills the result dialog and carries out the player's answer. ShowResult takes the present mode
 * and level from PlayState, and LevelData and FinishedCount look up the stored progress; the
 * rotate dialog swaps in its own lookups and wording, so the texts, the bar and the choice between
 * Next and Menu are worked out once for both. Next and Retry share one gate, which BeforeShow
 * opens again, and navigate in the callback of Close.
 */
#include "screens/shell/ui_tip_score.h"

#include "foundation/speaker.h"
#include "model/engagement/fb_sdk.h"
#include "model/monetization/ad_sdk.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "model/progression/play_state.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"
#include "uikit/navigator.h"

namespace hexfit {
namespace {

// Hands out the record by value, so callers keep no pointer into the progress lists; null becomes
// nullopt.
std::optional<DataGameLevelSave> Copy(const DataGameLevelSave* level) {
  if (!level) return std::nullopt;
  return *level;
}

}  // namespace

void UITipScore::UpdateBtnState() {
  DataGameUser* user = DataGameUser::Instance();
  AdSdk* sdk = AdSdk::Instance();
  if (FBShareBtn) FBShareBtn->SetActive(user && user->CanShare());
  if (TrophyBtn) TrophyBtn->SetActive(sdk && sdk->IsShowSelfAd());
}

std::optional<DataGameLevelSave> UITipScore::LevelData(int modeId, int levelId) {
  DataGameProgress* progress = DataGameProgress::Instance();
  return progress ? Copy(progress->GetGameLevelData(modeId, levelId)) : std::nullopt;
}

int UITipScore::FinishedCount(int modeId) {
  DataGameProgress* progress = DataGameProgress::Instance();
  return progress ? progress->GetGameModeLevelStar(modeId) : 0;
}

void UITipScore::ShowResult() {
  const PlayState& play = PlayState::Of(context());
  const DataGameModeSave& mode = play.mPresentMode;
  int n = mode.levelNum;
  std::optional<DataGameLevelSave> current = LevelData(mode.id, play.mPresentLevelId);
  // Level ids are taken to run in steps of one: no record under id + 1 is what marks the mode's
  // last level.
  std::optional<DataGameLevelSave> next = LevelData(mode.id, play.mPresentLevelId + 1);
  int s = FinishedCount(mode.id);
  // A win is on record before its result shows, so the count holds it already; a level not
  // yet recorded (the dialog opened without a win) is counted as the win it stands for.
  bool recorded = current && current->levelState == Define::LevelState::isFinish;
  // With 4 levels on record this one included, 4 is shown; with 4 on record and this one missing,
  // 5.
  int shown = recorded ? s : s + 1;

  if (mPresentStarNum) mPresentStarNum->text = std::to_string(shown);
  if (mPresentStarProgress)
    mPresentStarProgress->text = std::to_string(shown) + "/" + std::to_string(n);
  if (mStarProgressBar) {
    // 15 of 60 gives 0.25 * 230 = 57.5 units; a mode without levels gets an empty bar instead of a
    // division by zero.
    float width = n > 0 ? static_cast<float>(shown) / static_cast<float>(n) * kStarBarWidth : 0;
    Vec2 size = mStarProgressBar->RectSize();
    mStarProgressBar->SetSize({width, size.y});
  }
  if (mReststarInfo) {
    mReststarInfo->text =
        "Collect more " + std::to_string(n - shown) + RestMiddle() + mode.gameModeName + " levels!";
  }
  if (next) {
    if (mNextLevelBtn) mNextLevelBtn->text = "Next";
  } else {
    if (mNextLevelBtn) mNextLevelBtn->text = "Menu";
    if (mReststarInfo) mReststarInfo->text = mode.gameModeName + " levels complete!";
  }
}

void UITipScore::BeforeShow() {
  answered_ = false;
  UpdateBtnState();
  ShowResult();
}

// Next and Retry both ask here first, so a second tap on either returns before the click sound and
// another Close. Share and trophy do not ask and leave the answer open.
bool UITipScore::Answer() {
  if (answered_) return false;
  answered_ = true;
  return true;
}

void UITipScore::GoToNextLevel() {
  Navigator* nav = Navigator::Current();
  if (!nav) return;
  PlayState& play = PlayState::Of(context());
  // Goes through the virtual LevelData, so the rotate dialog moves on within its own levels.
  std::optional<DataGameLevelSave> next =
      LevelData(play.mPresentMode.id, play.mPresentLevelId + 1);
  if (next) {
    play.mPresentLevelId = next->id;
    nav->StartNewGame();
  } else {
    nav->Close(Panel::game, true, true, nullptr);
  }
  CloseModeBanner();
}

// Called once the dialog has closed and the way on is taken, so a banner still up does not stay
// over the next screen.
void UITipScore::CloseModeBanner() {
  Navigator* nav = Navigator::Current();
  if (nav && nav->IsShown(Panel::tipTop)) nav->Close(Panel::tipTop, true, false, nullptr);
}

void UITipScore::ClickToNextLevel() {
  if (!Answer()) return;
  PlayClick();
  Close(true, false, [this] { GoToNextLevel(); });
}

void UITipScore::ClickToRetry() {
  if (!Answer()) return;
  PlayClick();
  Close(true, false, [] {
    if (Navigator* nav = Navigator::Current()) nav->ReStartGame();
    CloseModeBanner();
  });
}

void UITipScore::FBShare() {
  PlayClick();
  if (FBSdk* share = FBSdk::Instance()) share->Share();
}

void UITipScore::Trophy() {
  PlayClick();
  if (Navigator* nav = Navigator::Current()) nav->Show(Panel::more, true, nullptr, nullptr);
}

void UITipScore::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(mPresentStarNum);
  map.Fix(mPresentStarProgress);
  map.Fix(mStarProgressBar);
  map.Fix(mReststarInfo);
  map.Fix(mNextLevelBtn);
  map.Fix(FBShareBtn);
  map.Fix(TrophyBtn);
}

// --- rotate

std::optional<DataGameLevelSave> UITipRotateScore::LevelData(int modeId, int levelId) {
  DataGameProgress* progress = DataGameProgress::Instance();
  return progress ? Copy(progress->GetRotateGameLevelData(modeId, levelId)) : std::nullopt;
}

int UITipRotateScore::FinishedCount(int modeId) {
  DataGameProgress* progress = DataGameProgress::Instance();
  return progress ? progress->GetGameModeLevelCoin(modeId) : 0;
}

// The same steps as the base; the difference lies in the LevelData that GoToNextLevel calls.
void UITipRotateScore::ClickToNextLevel() {
  if (!Answer()) return;
  PlayClick();
  Close(true, false, [this] { GoToNextLevel(); });
}

}  // namespace hexfit
