// The game world tests run in: a fresh runtime context with its services pinned, the content the
// loading scene leaves in place, and the main scene made by the game's own BuildMainScene, so
// a test meets every panel wired as the player does.
//
//   GameSetup        what a test may choose before the controller's first frame
//   GameScene        one run of the game on a context the caller owns
//     StartServices  the services alone (clock, random, records, sound, device): no scene
//     Start          the services, the content, the main scene, the controller's first frame
//     panels         control, canvas, home, menu, brainMenu, levelList, brainLevelList, game,
//                    option, tipQuit, quitWindow, daily, achievement, tipAchievement, notice,
//                    editor
//     time           Frames, Seconds, Settle
//     objects        Find, Object, TextOf, Shown, Active
//     input          Click, Press, BackKey, BackKeyOneFrame, Tap, Drag, Swipe, Screen
//     records        Stored, Put, Win, LockedRotate, Clicks, Progress, User, Achievements,
//                    Chosen, Hints, Diamonds, SetHints, SetDiamonds
//     screens        ShowHomeAndWait, Gift, OpenMenu, OpenList, Play, Region, DragPiece,
//                    SolutionPoint, Solve
//   GameWorld        the fixture: a context of its own with a GameScene on it, and further
//                    runs of the app over the same records (Restart, NewInstall)
//   AchievementEvents  the titles broadcast as new achievements
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/callback.h"
#include "foundation/messenger.h"
#include "model/levels/define.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "model/progression/play_state.h"
#include "platform/device/simulated_device.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "platform/services/clock.h"
#include "platform/services/preference_store.h"
#include "screens/editor/ui_block_editor.h"
#include "screens/engagement/ui_tip_rate.h"
#include "screens/puzzle/ui_block.h"
#include "screens/puzzle/ui_block_container.h"
#include "screens/puzzle/ui_game.h"
#include "screens/rewards/ui_achievement.h"
#include "screens/rewards/ui_daily.h"
#include "screens/rewards/ui_tip_achievement.h"
#include "screens/rewards/ui_tip_daily_login.h"
#include "screens/rewards/ui_tip_get_gift.h"
#include "screens/rewards/ui_tip_top_new_achievement.h"
#include "screens/shell/ui_brain_level.h"
#include "screens/shell/ui_brain_menu_vertical.h"
#include "screens/shell/ui_control.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_level.h"
#include "screens/shell/ui_menu_vertical.h"
#include "screens/shell/ui_option.h"
#include "screens/shell/ui_quit_window.h"
#include "screens/shell/ui_tip_notices.h"
#include "screens/shell/ui_tip_quit.h"
#include "screens/shell/ui_tip_rotate_item_unlock.h"
#include "screens/shell/ui_tip_rotate_unlock.h"
#include "screens/shell/ui_tip_score.h"
#include "screens/shell/ui_tip_top.h"
#include "tests/support/counting_store.h"
#include "tests/support/fake_device.h"
#include "tests/support/recording_audio.h"

namespace hexfit::testing {

// A local time written as "Y-M-D h:m:s"; a test failure when it does not parse.
DateTime At(std::string_view text);
// Nine in the morning of that day.
DateTime Day(int year, int month, int day);

struct GameSetup {
  // The device's local clock, pinned: it moves only when a test sets it.
  DateTime clock = Day(2026, 12, 22);
  // Fixes every random draw; entropy-seeded when unset.
  std::optional<uint64_t> seed{};
  // A simulated Android side: the ad manager gets a configuration, so a video can be watched
  // and the switch-menu ad request is logged.
  bool device = false;
  // The real simulated Android device with this profile instead (test ads, SDKs, call log).
  std::optional<DeviceProfile> simulatedDevice{};
  // The controller's first frame is left as it is: the home starts to appear (or the play screen
  // on `startLevel`). When false every panel is put away right after that frame, before the
  // home has finished appearing, so its roll-over of the day has not run.
  bool onHome = true;
  // The player has logged in today already: the home finds no new login day.
  bool loginToday = false;
  // Levels won before the first frame, chapter after chapter from the first.
  int stars = 0;
  // Opens the play screen on this level instead of the home, as the developer's shortcut does.
  std::optional<UIControl::StartLevel> startLevel{};
  // Opens the level editor instead of the home, as `--editor` does.
  bool editor = false;
};

class GameScene {
 public:
  // `records` is what this run finds in its preference store; runs given the same records see
  // each other's writes, as starts of the app on one device do.
  explicit GameScene(Context& context,
                     std::shared_ptr<PreferenceStore> records = MakeMemoryPreferenceStore());
  virtual ~GameScene() = default;
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  Context& ctx;
  std::shared_ptr<PreferenceStore> backing;
  // This run's view of the records, counting what it writes.
  CountingStore* store = nullptr;
  RecordingAudio* audio = nullptr;
  std::shared_ptr<FakeDeviceState> device = std::make_shared<FakeDeviceState>();
  // The simulated device, when the setup asked for one.
  std::shared_ptr<SimulatedDevice> simulated;

  // The scene, once started.
  UIControl* control = nullptr;
  GameObject* canvas = nullptr;
  UIHome* home = nullptr;
  UIMenuVertical* menu = nullptr;
  UIBrainMenuVertical* brainMenu = nullptr;
  UILevel* levelList = nullptr;
  UIBrainLevel* brainLevelList = nullptr;
  UIGame* game = nullptr;
  UIOption* option = nullptr;
  UITipQuit* tipQuit = nullptr;
  UIQuitWindow* quitWindow = nullptr;
  UIDaily* daily = nullptr;
  UIAchievement* achievement = nullptr;
  UITipAchievement* tipAchievement = nullptr;
  UITipTopNewAchievement* notice = nullptr;
  UIBlockEditor* editor = nullptr;

  // The services alone, for tests of the managers that need no scene.
  void StartServices(const GameSetup& setup = {});
  // The whole game, once per run.
  void Start(const GameSetup& setup = {});

  // --- time
  void Frames(int n = 1);
  void Seconds(double s);
  // Long enough for any show or close animation and the waits chained to them, but well short
  // of the rotate unlock's wait.
  void Settle() { Frames(60); }

  // --- objects, by path as scripts name them
  GameObject* Find(const std::string& path);
  GameObject& Object(const std::string& path);
  std::string TextOf(const std::string& path);
  bool Shown(const std::string& path);
  static bool Active(const GameObject* o) { return o && o->activeSelf(); }

  // --- input
  // Presses a shown button as a tap would, without the frames a tap takes.
  void Click(const std::string& path);
  // Presses a button, then lets the dialogs settle.
  void Press(const std::string& path);
  void Press(GameObject& button);
  void BackKey();
  void BackKeyOneFrame();
  // Screen point (origin bottom-left) of a point of the layout (origin at the centre).
  static Vec2 Screen(Vec2 ui) { return {ui.x + 360, ui.y + 640}; }
  void Tap(Vec2 screen);
  // Press, move over `frames` frames, rest, release: the way a finger drags.
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  // A finger swiping across the middle of the page.
  void Swipe(float dx);

  // --- records
  // The text under a key as the records hold it; empty when missing.
  std::string Stored(const std::string& key);
  void Put(const std::string& key, const std::string& text);
  // Finishes levels first..last of a mode and opens the one after, as winning them would. The
  // records are set directly: saving the catalogue after every level would only slow tests.
  void Win(Define::GameMode mode, int modeId, int first, int last);
  bool LockedRotate();
  int Clicks() const;
  // The managers of the current run, and the wallet.
  static DataGameProgress& Progress();
  static DataGameUser& User();
  static DataGameAchievement& Achievements();
  // The mode and level chosen for the play screen.
  static PlayState& Chosen();
  static int Hints();
  static int Diamonds();
  static void SetHints(int n);
  static void SetDiamonds(int n);

  // --- screens
  // Shows the home again and runs frames until it has finished appearing.
  void ShowHomeAndWait();
  // The login gift made from its template, if one is showing.
  UITipDailyLogin* Gift();
  // Opens the menu of that variant over the home, the way the home does.
  UIMenuVertical& OpenMenu(Define::GameMode mode);
  // Opens the level list of a mode as choosing its card does.
  UILevel& OpenList(Define::GameMode mode, int modeId);
  // Opens the play screen on a level, as the level list would.
  void Play(Define::GameMode mode, int chapter, int levelId);
  const std::vector<UIBlock*>& Region(const UIBlockContainer& piece);
  void DragPiece(UIBlockContainer& piece, Vec2 to);
  Vec2 SolutionPoint(const UIBlockContainer& piece);
  // Plays the current level to its solution through input, a frame at a time; false, with the
  // reason in `error`, when it cannot.
  bool Solve(std::string& error, int maxFrames = 60 * 120);

 protected:
  // The local time the services were started on.
  DateTime openedOn_{};

 private:
  bool started_ = false;
};

// The world a fixture owns, made before the scene that runs on it.
struct OwnedContext {
  Context ownedContext;
};

class GameWorld : public ::testing::Test, protected OwnedContext, public GameScene {
 protected:
  GameWorld() : GameScene(ownedContext) {}

  // The app opened again on `day` (the first run's day when unset): a fresh context, current
  // from now on, with no managers and no scene, over the same records; `store` then counts that
  // run's writes. The scene helpers stay with the first run.
  Context& Restart(std::optional<DateTime> day = std::nullopt);
  // A new install on `day`: a fresh context over empty records.
  Context& NewInstall(const DateTime& day);
  // The current run's clock moved to `day`.
  static void SetToday(const DateTime& day);
  // The four managers, in the order the application controller first touches them.
  static void StartManagers();

 private:
  std::vector<std::unique_ptr<Context>> runs_;
};

// The titles broadcast as "NEW_ACHIEVEMENT", in order.
struct AchievementEvents {
  std::vector<std::string> titles;
  AchievementEvents() {
    Messenger::AddListener("NEW_ACHIEVEMENT", Callback<std::string>([this](const std::string& t) {
                             titles.push_back(t);
                           }));
  }
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(titles);
    return taken;
  }
};

}  // namespace hexfit::testing
