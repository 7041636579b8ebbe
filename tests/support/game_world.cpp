/*
 * Builds one run of the game for a test and drives it frame by frame, by feeding input or invoking
 * buttons. A run installs its services first, so that whatever is created later meets the fixed
 * clock, the counted records and the recorded sound; then it builds the scene, sets progress
 * through the managers and runs the first frame. Game time moves only when a helper steps the
 * context. Path lookups, input and frames use the context the scene was made on, while the
 * managers are asked through the current one, and these differ after a restart. Runs share data
 * only through the backing store.
 */
#include "tests/support/game_world.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "layout/image_set.h"
#include "layout/main_scene.h"
#include "layout/sound_library.h"
#include "model/levels/data_level_csv.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "model/progression/data_statistics.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "screens/puzzle/level_solver.h"
#include "screens/puzzle/ui_game.h"
#include "screens/rewards/ui_achievement.h"
#include "screens/rewards/ui_daily.h"
#include "screens/rewards/ui_tip_achievement.h"
#include "screens/rewards/ui_tip_daily_login.h"
#include "screens/rewards/ui_tip_top_new_achievement.h"
#include "screens/shell/ui_brain_level.h"
#include "screens/shell/ui_brain_menu_vertical.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_level.h"
#include "screens/shell/ui_menu_vertical.h"
#include "screens/shell/ui_option.h"
#include "screens/shell/ui_quit_window.h"
#include "screens/shell/ui_tip_quit.h"

namespace hexfit::testing {

DateTime At(std::string_view text) {
  std::optional<DateTime> parsed = ParseDateTime(text);
  if (!parsed) {
    // A non-fatal failure, because the function must still return a value: the test goes on with a
    // default DateTime and is reported as failed.
    ADD_FAILURE() << "not a local time: " << text;
    return DateTime{};
  }
  return *parsed;
}

DateTime Day(int year, int month, int day) {
  // Through the parser, so the weekday is the one that date really has.
  char text[32];
  // Day(2026, 1, 5) gives "2026-01-05 09:00:00", which is 19 characters and a terminator.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d 09:00:00", year, month, day);
  return At(text);
}

GameScene::GameScene(Context& context, std::shared_ptr<PreferenceStore> records)
    : ctx(context), backing(std::move(records)) {}

void GameScene::StartServices(const GameSetup& setup) {
  // Kept as the day a later Restart falls back on when it is given none.
  openedOn_ = setup.clock;
  ctx.SetClock(MakeFixedClock(setup.clock));
  if (setup.seed) ctx.SetRandomSeed(*setup.seed);
  auto counting = std::make_unique<CountingStore>(backing);
  // The raw pointer is taken before the move, since the context owns the store afterwards and the
  // unique_ptr is empty. The recorder below is handled the same way, so both pointers are only
  // good while the context keeps those services.
  store = counting.get();
  ctx.SetPreferences(std::move(counting));
  // The fake shares its state with the test, so parameters can still be added to `device` after
  // this and the recorded calls read from it.
  if (setup.device) ctx.SetBridge(std::make_unique<FakeDevice>(device));
  if (setup.simulatedDevice) {
    // Its test ads are drawn with the game's image set.
    LoadUiImageSet(ctx.resources());
    simulated = SimulatedDevice::Install(ctx, *setup.simulatedDevice);
  }
  auto recorder = std::make_unique<RecordingAudio>();
  audio = recorder.get();
  ctx.SetAudio(std::move(recorder));
}

void GameScene::Start(const GameSetup& setup) {
  if (started_) {
    ADD_FAILURE() << "a run of the game starts once; make a new context for another";
    return;
  }
  started_ = true;
  StartServices(setup);
  // What the loading scene leaves in place: the image set, the sounds and all six parts of the
  // level catalogue.
  LoadUiImageSet(ctx.resources());
  LoadSounds(ctx.resources());
  DataLevelCsv::Instance()->InitAll();
  // Both choices have to be in place before the controller's first frame, which decides what
  // opens.
  UIControl::SetStartLevel(ctx, setup.startLevel);
  UIControl::SetStartEditor(ctx, setup.editor);

  // Built as the scene manager builds a scene: no hook runs before every member is bound.
  ctx.BeginBuild();
  control = &BuildMainScene(ctx.SceneRoot());
  ctx.EndBuild();
  // These are borrowed pointers into the scene, null until this point; a helper that uses a panel
  // therefore needs Start first, not just StartServices.
  canvas = control->canvas;
  home = control->uihome;
  menu = control->uimenu;
  brainMenu = control->uiBrainMenu;
  levelList = control->uilevel;
  brainLevelList = control->uiBrainLevel;
  game = control->uigame;
  option = control->uioption;
  tipQuit = control->uitipquit;
  quitWindow = control->uiQuitWindow;
  daily = control->uiDaily;
  achievement = control->uiAchievement;
  tipAchievement = control->uiTipAchievement;
  notice = control->uiTipTopNewAchievement;
  editor = control->uiBlockEditor;

  DataGameProgress* progress = DataGameProgress::Instance();
  // Spends the stars chapter by chapter. If the first chapter had 30 levels, 45 stars would finish
  // all 30 and then levels 1 to 15 of the second. Running out of chapters with stars left is a
  // failure.
  for (int mode = 1, left = setup.stars; left > 0; ++mode) {
    const DataGameModeSave* data = progress->GetGameModeData(mode);
    if (!data) {
      ADD_FAILURE() << "not that many stars to win";
      break;
    }
    int count = std::min(left, static_cast<int>(data->levels.size()));
    for (int id = 1; id <= count; ++id) progress->SetGameModeLevelFinish(mode, id);
    left -= count;
  }
  // Done ahead of the first frame, so the login is already recorded when the home looks for a new
  // day.
  if (setup.loginToday) {
    DataGameUser* user = DataGameUser::Instance();
    user->dataGameUserSave.loginTime = setup.clock.day;
    user->Save();
  }

  // The first frame starts the controller, and the check makes sure that the global one is the
  // controller built here.
  Frames(1);
  EXPECT_EQ(gUIControl(), control) << "the controller did not start";
  if (!setup.onHome) {
    for (UIDialog* d : ctx.SceneRoot().GetComponentsInChildren<UIDialog>()) {
      if (d->IsShow()) d->Close(false, false, nullptr);
    }
  }
}

// --- time

void GameScene::Frames(int n) {
  for (int i = 0; i < n; ++i) ctx.Step(1.0 / 60.0);
}

void GameScene::Seconds(double s) {
  // Rounds to the nearest frame: 0.51 s is 30.6 frames and runs 31. A plain cast would also drop a
  // frame whenever the product fell just below a whole number.
  Frames(static_cast<int>(s * 60 + 0.5));
}

// --- objects

GameObject* GameScene::Find(const std::string& path) {
  return ctx.FindPath(path);
}

GameObject& GameScene::Object(const std::string& path) {
  GameObject* o = ctx.FindPath(path);
  if (!o) {
    ADD_FAILURE() << "no object " << path;
    // Something to go on with, so the test reports its failure rather than crashing.
    return ctx.SceneRoot();
  }
  return *o;
}

std::string GameScene::TextOf(const std::string& path) {
  GameObject* o = ctx.FindPath(path);
  if (!o || !o->GetComponent<Text>()) {
    ADD_FAILURE() << "no text " << path;
    return "";
  }
  return o->GetComponent<Text>()->text;
}

// A missing object counts as not shown and is no failure, so this also serves to check that
// something is gone. An inactive parent hides its children too.
bool GameScene::Shown(const std::string& path) {
  GameObject* o = ctx.FindPath(path);
  return o && o->activeInHierarchy();
}

// --- input

void GameScene::Click(const std::string& path) {
  GameObject* o = ctx.FindPath(path);
  ASSERT_TRUE(o && o->activeInHierarchy()) << path << " is not there to press";
  Button* b = o->GetComponent<Button>();
  ASSERT_NE(b, nullptr) << path;
  // The handler is called directly, so the button's position and whatever lies over it play no
  // part.
  b->onClick.Invoke();
}

// A failed assertion leaves only Click, so the settling frames run even when there was nothing to
// press.
void GameScene::Press(const std::string& path) {
  Click(path);
  Settle();
}

// Unlike the version that takes a path, this does not ask whether the button is shown.
void GameScene::Press(GameObject& button) {
  Button* b = button.GetComponent<Button>();
  ASSERT_NE(b, nullptr) << button.name();
  b->onClick.Invoke();
  Settle();
}

void GameScene::BackKey() {
  BackKeyOneFrame();
  Settle();
}

// Stops after the frame that handles the key, for tests that look at a panel before its animation
// has run.
void GameScene::BackKeyOneFrame() {
  ctx.input().FeedKey(Key::Back);
  Frames(1);
}

void GameScene::Tap(Vec2 screen) {
  ctx.input().FeedMouseDown(screen);
  ctx.input().FeedMouseUp(screen);
  Frames(2);
}

void GameScene::Drag(Vec2 from, Vec2 to, int frames) {
  Input& in = ctx.input();
  in.FeedMouseMove(from);
  in.FeedMouseDown(from);
  Frames(1);
  for (int k = 1; k <= frames; ++k) {
    // With 10 frames the finger moves a tenth of the way in each, and the last move lands exactly
    // on `to`.
    in.FeedMouseMove(Lerp(from, to, static_cast<float>(k) / static_cast<float>(frames)));
    Frames(1);
  }
  // Two frames without movement, so the finger is at rest when it lets go.
  Frames(2);
  in.FeedMouseUp(to);
  Frames(2);
}

void GameScene::Swipe(float dx) {
  Input& in = ctx.input();
  // Starts on the side the finger moves away from, to leave room for the swipe: dx = -300 goes
  // from layout x 250, which is screen x 610, to screen x 310.
  const Vec2 from = Screen({dx < 0 ? 250.0f : -250.0f, 0});
  const Vec2 to{from.x + dx, from.y};
  in.FeedMouseMove(from);
  in.FeedMouseDown(from);
  Frames(1);
  for (int k = 1; k <= 8; ++k) {
    in.FeedMouseMove(Lerp(from, to, static_cast<float>(k) / 8));
    Frames(1);
  }
  // Released straight after the last move, without the rest that Drag has.
  in.FeedMouseUp(to);
  Frames(10);
}

// --- records

std::string GameScene::Stored(const std::string& key) {
  return backing->Read(key).value_or("");
}

void GameScene::Put(const std::string& key, const std::string& text) {
  // Goes past the counting store, so what a test puts here never shows in `writes` or `commits`.
  backing->Write(key, text);
}

void GameScene::Win(Define::GameMode mode, int modeId, int first, int last) {
  DataGameProgress& progress = *DataGameProgress::Instance();
  const bool rotate = mode == Define::GameMode::rotate;
  auto& modes = rotate ? progress.dataRotateGameModeSave : progress.dataGameModeSave;
  auto& counts =
      rotate ? progress.dataRotateGameModeProgressSave : progress.dataGameModeProgressSave;
  auto& levels = modes.at(static_cast<size_t>(modeId - 1)).levels;
  for (int id = first; id <= last; ++id) {
    auto& state = levels.at(static_cast<size_t>(id - 1)).levelState;
    // Only a level not yet finished raises the count, so winning the same range twice keeps the
    // count in step with the levels.
    if (state != Define::LevelState::isFinish) ++counts.at(static_cast<size_t>(modeId - 1));
    state = Define::LevelState::isFinish;
  }
  if (last < static_cast<int>(levels.size())) {
    // Ids start at 1 and indexes at 0, so `last` is itself the index of the following level: after
    // level 5, index 5 is level 6. Only a locked level is opened, which keeps a finished one
    // finished.
    auto& next = levels[static_cast<size_t>(last)].levelState;
    if (next == Define::LevelState::isLock) next = Define::LevelState::unLock;
  }
}

bool GameScene::LockedRotate() {
  return DataGameProgress::Instance()->GetDataGameModeLock().rotateLock;
}

int GameScene::Clicks() const {
  // Zero as long as no services have been started.
  return audio ? audio->Count("effect click") : 0;
}

DataGameProgress& GameScene::Progress() {
  return *DataGameProgress::Instance();
}

DataGameUser& GameScene::User() {
  return *DataGameUser::Instance();
}

DataGameAchievement& GameScene::Achievements() {
  return *DataGameAchievement::Instance();
}

PlayState& GameScene::Chosen() {
  return PlayState::Of(Context::Current());
}

int GameScene::Hints() {
  return User().GetDataGameUser().tipGifts;
}

int GameScene::Diamonds() {
  return User().GetDataGameUser().coins;
}

void GameScene::SetHints(int n) {
  // The manager takes an amount to add, so the difference is passed: from 3 hints to 10 it is 7,
  // and from 3 to 1 it is -2. SetDiamonds works the same way.
  User().AddUserTipGifts(n - Hints());
}

void GameScene::SetDiamonds(int n) {
  User().AddUserCoins(n - Diamonds());
}

// --- screens

void GameScene::ShowHomeAndWait() {
  bool appeared = false;
  home->Show(true, nullptr, [&appeared] { appeared = true; });
  // Gives up after 120 frames, two seconds of game time, so a home that never appears fails the
  // test instead of hanging it.
  for (int i = 0; i < 120 && !appeared; ++i) Frames(1);
  ASSERT_TRUE(appeared) << "the home never finished appearing";
}

UITipDailyLogin* GameScene::Gift() {
  for (UITipDailyLogin* g : canvas->GetComponentsInChildren<UITipDailyLogin>()) {
    if (g->IsShow()) return g;
  }
  return nullptr;
}

UIMenuVertical& GameScene::OpenMenu(Define::GameMode mode) {
  Chosen().gameMode = mode;
  UIMenuVertical& m = mode == Define::GameMode::rotate ? *brainMenu : *menu;
  m.Show(true, home, nullptr);
  Settle();
  return m;
}

UILevel& GameScene::OpenList(Define::GameMode mode, int modeId) {
  Chosen().gameMode = mode;
  DataGameProgress& progress = *DataGameProgress::Instance();
  const DataGameModeSave* record = mode == Define::GameMode::rotate
                                       ? progress.GetRotateGameModeData(modeId)
                                       : progress.GetGameModeData(modeId);
  EXPECT_NE(record, nullptr);
  // Without a record the test is marked as failed, but the list still opens, on the mode chosen
  // before.
  if (record) Chosen().mPresentMode = *record;
  UILevel& list = mode == Define::GameMode::rotate ? *brainLevelList : *levelList;
  UIDialog* from = mode == Define::GameMode::rotate ? static_cast<UIDialog*>(brainMenu) : menu;
  // The menu is switched off directly, without a close animation, and need not have been opened
  // before.
  from->gameObject().SetActive(false);
  list.Show(true, from, nullptr);
  Settle();
  return list;
}

void GameScene::Play(Define::GameMode mode, int chapter, int levelId) {
  DataGameProgress* progress = DataGameProgress::Instance();
  const DataGameModeSave* record = mode == Define::GameMode::rotate
                                       ? progress->GetRotateGameModeData(chapter)
                                       : progress->GetGameModeData(chapter);
  ASSERT_NE(record, nullptr);
  Chosen().gameMode = mode;
  Chosen().mPresentMode = *record;
  Chosen().mPresentLevelId = levelId;
  // A play screen that is already up only starts a new game with the new choice, so a test can go
  // from level to level without closing it.
  if (game->IsShow()) {
    game->StartNewGame();
  } else {
    game->Show(false, nullptr, nullptr);
  }
  Frames(2);
}

const std::vector<UIBlock*>& GameScene::Region(const UIBlockContainer& piece) {
  // Piece ids start at 1, so piece 1 has the region at index 0; an id outside the list throws. The
  // reference points into the play screen's own list.
  return game->blockCombinationInBoardList.at(static_cast<size_t>(piece.id - 1));
}

void GameScene::DragPiece(UIBlockContainer& piece, Vec2 to) {
  // The solver finds a point where the piece can be grabbed; when there is none the test fails and
  // no drag is made. Given SolutionPoint as `to`, the drag takes the piece to its place in the
  // solution.
  auto at = LevelSolver::PressPoint(ctx, piece);
  ASSERT_TRUE(at) << "piece " << piece.id << " cannot be pressed";
  Drag(*at, to);
}

Vec2 GameScene::SolutionPoint(const UIBlockContainer& piece) {
  return LevelSolver::DropPoint(ctx, piece, Region(piece));
}

bool GameScene::Solve(std::string& error, int maxFrames) {
  LevelSolver solver(ctx);
  if (!solver.Begin(error)) return false;
  for (int i = 0; i < maxFrames; ++i) {
    // The solver acts first and the step after it lets the game respond. The default limit of 7200
    // frames is two minutes of game time, and only running out of it sets the message below; other
    // reasons come from the solver.
    LevelSolver::Status s = solver.Tick(error);
    if (s == LevelSolver::Status::Done) return true;
    if (s == LevelSolver::Status::Failed) return false;
    ctx.Step(1.0 / 60.0);
  }
  error = "the solver did not finish";
  return false;
}

// --- runs of the app

Context& GameWorld::Restart(std::optional<DateTime> day) {
  // Each further context is kept until the fixture goes, so a reference returned earlier stays
  // valid; the vector holds pointers, and growing it does not move the contexts.
  runs_.push_back(std::make_unique<Context>());
  Context& run = *runs_.back();
  run.SetClock(MakeFixedClock(day.value_or(openedOn_)));
  // A new counter starts from zero over the same records, so `store` tells only what this run
  // writes.
  auto counting = std::make_unique<CountingStore>(backing);
  store = counting.get();
  run.SetPreferences(std::move(counting));
  return run;
}

Context& GameWorld::NewInstall(const DateTime& day) {
  // Earlier runs hold on to the old records through their own counting stores; only later runs,
  // and Stored and Put, see the empty ones.
  backing = MakeMemoryPreferenceStore();
  return Restart(day);
}

void GameWorld::SetToday(const DateTime& day) {
  // Uses the current context rather than `ctx`, which stays with the first run after a restart.
  Context::Current().clock().Set(day);
}

void GameWorld::StartManagers() {
  // Asking for the instance is what brings a manager up in a fresh context, so the order of these
  // lines is the order of creation.
  ASSERT_NE(DataGameProgress::Instance(), nullptr);
  ASSERT_NE(DataGameUser::Instance(), nullptr);
  ASSERT_NE(DataGameAchievement::Instance(), nullptr);
  ASSERT_NE(DataStatistics::Instance(), nullptr);
}

}  // namespace hexfit::testing
