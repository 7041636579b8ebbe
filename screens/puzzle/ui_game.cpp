#include "screens/puzzle/ui_game.h"

#include <string>

#include "foundation/game_save_data.h"
#include "foundation/speaker.h"
#include "model/engagement/rate_controller.h"
#include "model/levels/data_level_csv.h"
#include "model/monetization/ad_sdk.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "model/progression/data_statistics.h"
#include "model/progression/game_mode_catalogue.h"
#include "model/progression/play_state.h"
#include "platform/engine/graphic.h"
#include "platform/engine/hit_area.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "screens/puzzle/ui_block.h"
#include "screens/puzzle/ui_block_board_control.h"
#include "screens/puzzle/ui_block_container.h"
#include "uikit/navigator.h"
#include "uikit/ui_helpers.h"

namespace hexfit {
namespace {

int TipGifts() {
  DataGameUser* user = DataGameUser::Instance();
  return user ? user->GetDataGameUser().tipGifts : 0;
}

// For every frame: says nothing when the wallet has gone (the app shutting down).
int TipGiftsNow() {
  DataGameUser* user = DataGameUser::Existing();
  return user ? user->GetDataGameUser().tipGifts : 0;
}

}  // namespace

const std::map<int, int>& UIGame::StarThresholds() {
  return StarUnlockTable();
}

bool UIGame::LevelFinished(Define::GameMode type, int modeId, int levelId) {
  DataGameProgress* progress = DataGameProgress::Instance();
  if (!progress) return false;
  auto record = type == Define::GameMode::rotate ? progress->GetRotateGameLevelData(modeId, levelId)
                                                 : progress->GetGameLevelData(modeId, levelId);
  return record && record->levelState == Define::LevelState::isFinish;
}

void UIGame::Awake() {
  gameModeDic = StarThresholds();
}

Define::GameMode UIGame::CurrentType() const {
  return PlayState::Of(context()).gameMode;
}

std::string UIGame::AnalyticsLevelId() const {
  return gameMode.gameModeName + std::to_string(gameLevelId);
}

// --- showing

void UIGame::BeforeShow() {
  if (Speaker* speaker = Speaker::Instance()) speaker->PlayMusicPlay();
  if (Navigator* nav = Navigator::Current()) nav->UpdateAchievementData();
  if (mHitAnim) mHitAnim->SetEnabled(false);
  ListenToWallet();
  UpdateHintsNum();
  StartNewGame();
}

void UIGame::AfterShow() {
  UIDialog::AfterShow();
  if (testPlay_) return;
  if (AdSdk* sdk = AdSdk::Instance()) sdk->ShowSwitchMenuVideo();
}

void UIGame::DoClose() {
  if (ShownDialogsOnCanvas() != 1) return;
  TipQuit();
  if (CurrentType() != Define::GameMode::daily && !mFinish && !mWin && !testPlay_) {
    if (AdSdk* sdk = AdSdk::Instance()) sdk->UmengFailLevel(AnalyticsLevelId());
  }
}

// --- level start

void UIGame::StartNewGame() {
  // Whatever the last win still had to show belongs to that level, not to this one.
  CancelPresentation();
  ResetShakeTip();
  const PlayState& play = PlayState::Of(context());
  Define::GameMode type = play.gameMode;
  const DataGameModeSave& mode = play.mPresentMode;
  int levelId = play.mPresentLevelId;
  testPlay_ = type != Define::GameMode::daily && mode.id == DataLevelCsv::kEditorChapter;
  AdSdk* sdk = testPlay_ ? nullptr : AdSdk::Instance();
  if (type != Define::GameMode::daily && sdk) {
    sdk->UmengStartLevel(mode.gameModeName + std::to_string(levelId));
  }
  if (DataStatistics* stats = testPlay_ ? nullptr : DataStatistics::Instance()) {
    stats->StartBattle(mode.gameModeName);
  }

  if (uiBlockContainerBoard) {
    for (size_t i = 0; i < uiBlockContainerBoard->childCount(); ++i) {
      context().Destroy(uiBlockContainerBoard->GetChild(i));
    }
  }
  blockContainerList.clear();

  bool changed = type != gameType_ || mode.id != gameMode.id ||
                 mode.gameModeName != gameMode.gameModeName || levelId != gameLevelId;
  if (changed) {
    gameMode = mode;
    gameLevelId = levelId;
    gameType_ = type;
  }
  if (type == Define::GameMode::daily) {
    if (uiLevelName) uiLevelName->text = mode.gameModeName;
    if (changed) {
      mFinish = play.mDailyLevel && play.mDailyLevel->levelState == Define::LevelState::isFinish;
    }
  } else if (testPlay_) {
    // The editor's grid may have changed since the last test: every test starts unsolved.
    if (uiLevelName) uiLevelName->text = mode.gameModeName;
    mFinish = false;
  } else {
    if (uiLevelName) uiLevelName->text = mode.gameModeName + " Level " + std::to_string(levelId);
    if (changed) mFinish = LevelFinished(type, mode.id, levelId);
  }
  mWin = false;

  DataLevelCsv* levels = DataLevelCsv::Instance();
  blockList.clear();
  if (levels) {
    blockList = type == Define::GameMode::rotate ? levels->GetRotateLevelData(mode.id, levelId)
                                                 : levels->GetLevelData(mode.id, levelId);
  }
  mCountDownTime = kQuickWinSeconds;
  UpdateHintsNum();
  if (blockList.empty() || !CreatBlockBoard(blockList)) {
    // Damaged or missing level data: nothing to play, but the screen stays usable (its
    // buttons and the back key lead out).
    LogError("UIGame StartNewGame: mode " + std::to_string(mode.id) + " level " +
             std::to_string(levelId) + " has no playable level data");
    blockCombinationInBoardList.clear();
    if (mBlockBoardControl) mBlockBoardControl->HideAll();
    return;
  }
  CreatBlockContainerBoard();
}

void UIGame::ReStartGame() {
  PlayClick();
  mFinish = false;
  StartNewGame();
}

bool UIGame::CreatBlockBoard(const LevelGrid& blocklist) {
  blockCombinationInBoardList.clear();
  if (!mBlockBoardControl) {
    LogError("UIGame CreatBlockBoard: no board in the layout");
    return false;
  }
  const auto* columns = mBlockBoardControl->CreatBlockBoard(blocklist, mFinish);
  if (!columns) return false;
  for (const auto& column : *columns) {
    for (UIBlock* cell : column) {
      if (cell->id <= 0) continue;
      while (static_cast<int>(blockCombinationInBoardList.size()) < cell->id) {
        blockCombinationInBoardList.emplace_back();
      }
      blockCombinationInBoardList[cell->id - 1].push_back(cell);
    }
  }
  return true;
}

void UIGame::CreatBlockContainerBoard() {
  blockContainerList.clear();
  if (!uiBlockContainerBoard) return;
  std::vector<UIBlockContainer*> built;
  for (const auto& region : blockCombinationInBoardList) {
    if (region.empty()) continue;
    if (UIBlockContainer* piece = UIBlockContainer::Creat(*uiBlockContainerBoard, region)) {
      built.push_back(piece);
    }
  }
  std::vector<TrayPieceSize> sizes;
  for (UIBlockContainer* p : built) sizes.push_back({p->containerWidth, p->containerHeight});
  Random& random = context().random();
  TrayLayout layout = LayOutTray(
      sizes, CurrentType() == Define::GameMode::rotate,
      [&random](int min, int maxInclusive) { return random.Range(min, maxInclusive + 1); });
  for (size_t k = 0; k < built.size(); ++k) {
    built[k]->gameObject().SetAnchoredPosition(layout.slots[k].position);
  }
  for (int k : layout.order) blockContainerList.push_back(built[k]);
  // Turned after all are placed, in the order the turns were drawn (the list's order).
  for (size_t k = 0; k < built.size(); ++k) {
    if (layout.slots[k].rotation != 0) built[k]->RotatePro(layout.slots[k].rotation);
  }

  for (UIBlockContainer* piece : blockContainerList) {
    GameObject& self = piece->gameObject();
    piece->originalPosition = self.position();
    // The dark silhouette that marks the slot while the piece is away.
    GameObject& copy = context().Instantiate(self, uiBlockContainerBoard);
    copy.SetName(self.name() + "Bg");
    copy.SetAsFirstSibling();
    for (UIBlock* cell : copy.GetComponentsInChildren<UIBlock>(true)) {
      GameObject& o = cell->gameObject();
      if (o.activeSelf()) {
        cell->id = 1000;
        cell->ShowBlackImg();
      }
      if (auto* image = o.GetComponent<Image>()) image->raycastTarget = false;
      for (auto& c : o.components()) {
        if (dynamic_cast<HitArea*>(c.get()) || dynamic_cast<Tween*>(c.get())) {
          o.RemoveComponent(*c);
        }
      }
      o.RemoveComponent(*cell);
    }
    for (auto& c : copy.components()) {
      if (dynamic_cast<HitArea*>(c.get())) copy.RemoveComponent(*c);
    }
    if (auto* behaviour = copy.GetComponent<UIBlockContainer>()) copy.RemoveComponent(*behaviour);
    piece->mCloneBg = &copy;
  }
  if (mFinish) {
    for (UIBlockContainer* piece : blockContainerList) piece->gameObject().SetActive(false);
  }
}

// --- every frame

void UIGame::Update() {
  if (context().input().BackKeyDown()) DoClose();
  float dt = static_cast<float>(context().deltaTime());
  if (!isShaking && !mFinish && TipGiftsNow() > 0) {
    tipCountDownTime -= dt;
    if (tipCountDownTime <= 0) BeginShakeTip();
  }
  mCountDownTime -= dt;
  if (!mWin && !mFinish && CheckWin()) Win();
}

bool UIGame::CheckWin() {
  if (blockCombinationInBoardList.empty()) return false;
  for (const auto& region : blockCombinationInBoardList) {
    for (UIBlock* cell : region) {
      if (cell->mState == Define::BlockState::unFilled) return false;
    }
  }
  return true;
}

// --- the win

void UIGame::Win() {
  if (testPlay_) {
    mFinish = true;
    mWin = true;
    DeleteBlockMatchContainer();
    DoWaitFor(0, [this] { FallAway(); });
    DoWaitFor(kResultDelay, [this] { Close(true, true, nullptr); });
    return;
  }
  const Define::GameMode type = CurrentType();
  AdSdk* sdk = AdSdk::Instance();
  if (type != Define::GameMode::daily && sdk) sdk->UmengFinishLevel(AnalyticsLevelId());
  mFinish = true;
  mWin = true;
  restTime_ = mCountDownTime;
  DeleteBlockMatchContainer();

  // On record before anything is shown: the screen may be hidden, or the game end, at any
  // moment from here on.
  PlayState& play = PlayState::Of(context());
  LevelWinInput input;
  input.type = type;
  input.mode = gameMode;
  input.levelId = gameLevelId;
  input.restTime = restTime_;
  input.thresholds = gameModeDic;
  input.solvedBefore = type == Define::GameMode::daily && play.mDailyLevel &&
                       play.mDailyLevel->levelState == Define::LevelState::isFinish;
  LevelWin win;
  bool rateDue = false;
  {
    // The rate prompt's count is part of what the win changes: one commit for all of it.
    GameSaveData::Transaction commit;
    win = RecordLevelWin(input);
    RateController* rate = RateController::Instance();
    rateDue = type != Define::GameMode::daily && rate && rate->IsShowRate();
  }
  if (type == Define::GameMode::daily && play.mDailyLevel && win.firstWin) {
    play.mDailyLevel->levelState = Define::LevelState::isFinish;
  }
  CancelPresentation();
  presentation_.emplace();
  presentation_->win = std::move(win);
  presentation_->rateDue = rateDue;
  presentation_->id = ++presentations_;

  const uint64_t id = presentation_->id;
  DoWaitFor(0, [this, id] {
    if (presentation_ && presentation_->id == id) FallAway();
  });
  DataStatistics* stats = DataStatistics::Instance();
  if (sdk && stats) sdk->ShowSmartInterstitial(stats->playTimes());
  Present(kResultDelay, [this] { ResultFlow(); });
}

void UIGame::DeleteBlockMatchContainer() {
  for (UIBlockContainer* piece : blockContainerList) {
    for (UIBlock* b : piece->uiBlocksMatch) b->uiBlockContainer = nullptr;
    for (UIBlock* c : piece->uiBlocksList) c->uiBlockContainer = nullptr;
  }
}

void UIGame::FallAway() {
  for (const auto& region : blockCombinationInBoardList) {
    for (UIBlock* cell : region) cell->ShowWinBlackImg();
  }
  for (UIBlockContainer* piece : blockContainerList) {
    piece->gameObject().SetActive(true);
    // A falling piece is only a picture now: a press must not pick it up again.
    if (piece->mHitArea) piece->mHitArea->SetEnabled(false);
    int n = piece->containerBlockColumnNum;
    int h = n / 2;
    for (UIBlock* cell : piece->uiBlocksList) {
      int c = cell->columnIndex;
      int d = 0;
      if (n % 2 == 1) {
        if (piece->colBeginWithZero) {
          d = c < h ? -1 : (c == h ? 0 : 1);
        } else {
          d = c <= h ? -1 : (c == h + 1 ? 0 : 1);
        }
      } else if (piece->colBeginWithZero) {
        d = c < h ? -1 : 1;
      } else {
        d = c > h ? 1 : -1;
      }
      cell->leftOrRight = d;
    }
    piece->RotateBack();
    for (UIBlock* cell : piece->uiBlocksList) cell->canRotate = true;
  }
}

// --- hints and the shake tip

void UIGame::HitTip() {
  PlayClick();
  // A test play's hints are free: a designer should not pay for checking a level.
  if (TipGifts() <= 0 && !testPlay_) {
    if (Navigator* nav = Navigator::Current()) {
      nav->Show(Panel::tipVideoAddHints, true, nullptr, nullptr);
    }
    return;
  }
  for (const auto& region : blockCombinationInBoardList) {
    bool open = false;
    for (UIBlock* cell : region) {
      if (cell->mState == Define::BlockState::unFilled && !cell->mTip) open = true;
    }
    if (!open) continue;
    for (UIBlock* cell : region) cell->mTip = true;
    if (!testPlay_) {
      // The count shown follows as the wallet tells of the change.
      if (DataGameUser* user = DataGameUser::Instance()) user->AddUserTipGifts(-1);
      if (DataGameAchievement* ach = DataGameAchievement::Instance()) ach->CheckFirstHint(1);
    }
    StopShakeTip();
    return;
  }
}

void UIGame::UpdateHintsNum() {
  ShowTipNum(TipGifts());
}

void UIGame::ShowTipNum(int tipGifts) {
  if (uiLevelTipNum) uiLevelTipNum->text = std::to_string(tipGifts);
  if (mTipNumber) mTipNumber->SetActive(tipGifts > 0);
  if (mTipAdd) mTipAdd->SetActive(tipGifts <= 0);
}

// Joined on the first showing, which reads the wallet anyway: the screen's count means nothing
// before that, and the wallet is not made any earlier than the game has always made it.
void UIGame::ListenToWallet() {
  if (wallet_.listener) return;
  DataGameUser* user = DataGameUser::Instance();
  if (!user) return;
  wallet_.wallet = Live<DataGameUser>(user);
  wallet_.listener =
      user->tipGiftsChanged.AddListener([this](int tipGifts) { OnTipGiftsChanged(tipGifts); });
}

void UIGame::OnTipGiftsChanged(int tipGifts) {
  // Hidden or not (the achievements screen hides what it covers): the hints claimed there are
  // on the button when this screen comes back.
  ShowTipNum(tipGifts);
}

void UIGame::OnEnable() {
  // Hidden under another screen (the achievements screen) while a step of the result was
  // waiting: the wait went with it, and starts again now.
  ArmPresentation();
}

void UIGame::OnDestroy() {
  // At shutdown the wallet may have gone first; only a live one is told.
  DataGameUser* user = wallet_.wallet.get();
  if (user && wallet_.listener) user->tipGiftsChanged.RemoveListener(wallet_.listener);
  wallet_.listener = 0;
}

void UIGame::BeginShakeTip() {
  if (mFinish) return;
  isShaking = true;
  if (!mHitAnim) return;
  mHitAnim->style = TweenStyle::PingPong;
  mHitAnim->SetEnabled(true);
  mHitAnim->PlayForward();
}

void UIGame::StopShakeTip() {
  float duration = 0;
  if (mHitAnim) {
    mHitAnim->style = TweenStyle::Once;
    mHitAnim->PlayReverse();
    duration = mHitAnim->duration;
  }
  if (!gameObject().activeInHierarchy()) return;
  StopRoutine(shakeStop_);
  shakeStop_ = StartRoutine(WaitFor(duration, [this] {
    if (mHitAnim) mHitAnim->SetEnabled(false);
    tipCountDownTime = kIdleSecondsBeforeShake;
    isShaking = false;
  }));
}

// The wait that would end a nudge dies with the screen when it is left in the middle of one;
// every level start therefore sets the nudge back itself.
void UIGame::ResetShakeTip() {
  StopRoutine(shakeStop_);
  shakeStop_ = {};
  if (mHitAnim) mHitAnim->SetEnabled(false);
  isShaking = false;
  tipCountDownTime = kIdleSecondsBeforeShake;
}

// --- buttons

void UIGame::Option() {
  PlayClick();
  if (Navigator* nav = Navigator::Current()) nav->Show(Panel::option, true, nullptr, nullptr);
}

void UIGame::TipQuit() {
  PlayClick();
  // Leaving ends what a win still had to show; the win itself is on record.
  CancelPresentation();
  Close(true, true, nullptr);
}

void UIGame::ShowAchievement() {
  PlayClick();
  if (Navigator* nav = Navigator::Current()) nav->Show(Panel::achievement, true, nullptr, nullptr);
}

void UIGame::UpdateAchievementData(int numTip) {
  ShowAchievementBadge(mAchievementNumObj, mAchievementNumText, numTip);
}

// --- waiting

void UIGame::DoWaitFor(double time, std::function<void()> cb) {
  if (!gameObject().activeInHierarchy()) return;
  StartRoutine(WaitFor(time, std::move(cb)));
}

Routine UIGame::WaitFor(double time, std::function<void()> cb) {
  co_await WaitSeconds(time);
  if (cb) cb();
}

void UIGame::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(mBlockBoardControl);
  map.Fix(uiBlockContainerBoard);
  map.Fix(uiLevelName);
  map.Fix(uiLevelTipNum);
  map.Fix(mTipNumber);
  map.Fix(mTipAdd);
  map.Fix(mHitAnim);
  map.Fix(mAchievementNumObj);
  map.Fix(mAchievementNumText);
  for (auto& region : blockCombinationInBoardList) {
    for (UIBlock*& c : region) map.Fix(c);
  }
  for (UIBlockContainer*& p : blockContainerList) map.Fix(p);
}

}  // namespace hexfit
