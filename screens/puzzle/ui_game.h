// The play screen. Opened on the chosen mode and level (PlayState), it builds the board and
// the pieces, counts the player's hints, nudges an idle player towards the hint button, detects
// the win, lets the solved picture fall away and then leads into the result flow (the gift of
// every tenth level or of a daily puzzle, the rate prompt, the score dialog). It reports level
// start, finish and abandonment to analytics and triggers the achievement checks.
//
//   level start   StartNewGame, ReStartGame, CreatBlockBoard, CreatBlockContainerBoard
//   play          HitTip, UpdateHintsNum, BeginShakeTip, StopShakeTip, CheckWin
//   win           DeleteBlockMatchContainer, the fall-away
//   buttons       Option, TipQuit, ShowAchievement (and HitTip, ReStartGame)
//   result        ResultFlow, DailyResult, ShowRateAndScore, ShowScore, ShowWin, in
//                 ui_game_result.cpp: the gifts, the rate prompt, the score dialog and the
//                 unlock banner, presenting what the win recorded
//
// The win is recorded (RecordLevelWin, model/progression/level_win.h) in the frame the board fills;
// the result that follows only shows it. That presentation belongs to the win: starting a level
// ends it, and a hidden screen picks up where it was waiting when it is shown again.
//
// The hint count is the wallet's, read where it is needed and never copied: the hint button shows
// it from the wallet's signal, which tells of every change of tipGifts.
//
// A test play of the level editor's grid (the mode record of DataLevelCsv::kEditorChapter) is
// played the same way but leaves no trace: no analytics, statistics, records, achievements or
// spent hints, and a win leads straight back to the editor.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/levels/define.h"
#include "model/progression/data_game_mode_save.h"
#include "model/progression/level_win.h"
#include "platform/engine/routine.h"
#include "uikit/ui_dialog.h"

namespace hexfit {

class DataGameUser;
class Text;
class UIBlock;
class UIBlockBoardControl;
class UIBlockContainer;

class UIGame : public UIDialog {
  HEXFIT_COMPONENT(UIGame)
 public:
  static constexpr float kIdleSecondsBeforeShake = 20;
  static constexpr float kQuickWinSeconds = 10;
  static constexpr double kResultDelay = 1.5;

  // Bound by the layout.
  UIBlockBoardControl* mBlockBoardControl = nullptr;
  GameObject* uiBlockContainerBoard = nullptr;
  Text* uiLevelName = nullptr;
  Text* uiLevelTipNum = nullptr;
  GameObject* mTipNumber = nullptr;
  GameObject* mTipAdd = nullptr;
  Tween* mHitAnim = nullptr;
  GameObject* mAchievementNumObj = nullptr;
  Text* mAchievementNumText = nullptr;

  bool isShaking = false;
  float tipCountDownTime = kIdleSecondsBeforeShake;
  LevelGrid blockList;
  std::vector<std::vector<UIBlock*>> blockCombinationInBoardList;
  std::vector<UIBlockContainer*> blockContainerList;
  DataGameModeSave gameMode;
  int gameLevelId = 0;
  bool mFinish = false;
  bool mWin = false;
  // Star total -> mode to open (30 stands for the rotate variant).
  std::map<int, int> gameModeDic;
  // The star totals at which a won level opens a chapter (30 opens the rotate variant's
  // announcement instead, keyed to mode 1), as the mode catalogue gives them: the screen's copy
  // starts as this table.
  static const std::map<int, int>& StarThresholds();
  float mCountDownTime = kQuickWinSeconds;

  void StartNewGame();
  void ReStartGame();
  void HitTip();
  // The hint button shows the wallet's count again.
  void UpdateHintsNum();
  void Option();
  void TipQuit();
  void ShowAchievement();
  void ShowWin();
  void UpdateAchievementData(int numTip);

  // The level on the board is the level editor's, played for a test.
  bool IsTestPlay() const { return testPlay_; }

  bool CheckWin();
  void BeginShakeTip();
  void StopShakeTip();
  void DeleteBlockMatchContainer();
  // `cb` runs as the score dialog opens: the win's achievements are announced then.
  void ShowRateAndScore(std::function<void()> cb);
  void ShowScore(std::function<void()> cb);
  // Runs `cb` after `time` seconds, unless the screen is hidden first.
  void DoWaitFor(double time, std::function<void()> cb);

  // Configures the board for the level and groups its cells into piece regions; false for a
  // level the board cannot show.
  bool CreatBlockBoard(const LevelGrid& blocklist);
  void CreatBlockContainerBoard();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void BeforeShow() override;
  void AfterShow() override;
  void DoClose() override;
  void OnDestroy() override;
  // The win whose result is being presented; nothing once a level has started since.
  const LevelWin* PresentedWin() const { return presentation_ ? &presentation_->win : nullptr; }
  void RemapReferences(const ReferenceMap& map) override;

 private:
  // The wallet this screen listens to. A copy of the screen starts unconnected: the listener
  // belongs to the original.
  struct WalletLink {
    Live<DataGameUser> wallet;
    int listener = 0;
    WalletLink() = default;
    WalletLink(const WalletLink&) {}
    WalletLink& operator=(const WalletLink&) { return *this; }
  };

  // What a win left to show, and where its presentation stands.
  struct Presentation {
    LevelWin win;
    // The rate prompt is due after this win (asked, and counted, with the win's record).
    bool rateDue = false;
    uint64_t id = 0;
    bool announced = false;
    // The step waiting for its pause, kept so that a screen hidden meanwhile (which ends the
    // routine) can wait for it again when it is shown.
    std::function<void()> waiting;
    double waitSeconds = 0;
  };

  Routine WaitFor(double time, std::function<void()> cb);
  void Win();
  void FallAway();
  void ResultFlow();
  void DailyResult();
  // Runs `step` after `seconds`, as the next step of the current presentation.
  void Present(double seconds, std::function<void()> step);
  void ArmPresentation();
  Routine WaitToPresent(double seconds, uint64_t id);
  // A callback for another dialog that takes the presentation one step on: once, and only
  // while this presentation is still the current one.
  std::function<void()> Continue(std::function<void()> step);
  // Ends the presentation (announcing what it has not announced yet).
  void CancelPresentation();
  void AnnounceWin();
  void ShowUnlockBanner();
  // The idle nudge as a level start leaves it: still, and counting from the start.
  void ResetShakeTip();
  void ListenToWallet();
  void OnTipGiftsChanged(int tipGifts);
  void ShowTipNum(int tipGifts);
  std::string AnalyticsLevelId() const;
  Define::GameMode CurrentType() const;
  // Whether the level's stored record says it was won before; false when there is none.
  static bool LevelFinished(Define::GameMode type, int modeId, int levelId);
  // Which variant the stored mode record belongs to (normal and rotate share mode ids).
  Define::GameMode gameType_ = Define::GameMode::normal;
  float restTime_ = 0;
  bool testPlay_ = false;
  WalletLink wallet_;
  std::optional<Presentation> presentation_;
  uint64_t presentations_ = 0;
  RoutineHandle presentationWait_{};
  RoutineHandle shakeStop_{};
};

}  // namespace hexfit
