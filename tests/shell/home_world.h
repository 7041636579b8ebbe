// A main scene with the controller, the home, the options, the quit window, the leave-level
// question and the notices the home opens, built by the game's own layout code; the login gift
// is a plain stand-in template with a short show animation, so the home's wait for it can be
// watched. The clock is pinned, sounds are recorded, and a scene may be given a simulated
// device (the ad manager then has a configuration) and a preference store on disk, so that a
// test can start the game several times in a row (HomeScene on a Context of its own).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/dialog_layouts.h"
#include "layout/game_layout.h"
#include "layout/home_layout.h"
#include "layout/image_set.h"
#include "layout/sound_library.h"
#include "layout/widgets.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "platform/engine/resources.h"
#include "platform/engine/tween.h"
#include "platform/services/audio.h"
#include "platform/services/clock.h"
#include "platform/services/preference_store.h"
#include "progression/data_game_progress.h"
#include "progression/data_game_user.h"
#include "puzzle/data_level_csv.h"
#include "puzzle/ui_game.h"
#include "rewards/ui_tip_daily_login.h"
#include "shell/ui_control.h"
#include "shell/ui_home.h"
#include "shell/ui_option.h"
#include "shell/ui_quit_window.h"
#include "shell/ui_tip_notices.h"
#include "shell/ui_tip_quit.h"
#include "shell/ui_tip_rotate_unlock.h"
#include "tests/monetization/fake_device.h"

namespace hexfit::testing {

// Remembers every request to the sound device in order.
class RecordingAudio final : public AudioDevice {
 public:
  std::vector<std::string> requests;
  const SoundClip* music = nullptr;
  void PlayMusic(const SoundClip* clip, bool /*loop*/) override {
    requests.push_back(std::string("music ") + (clip ? clip->name : "none"));
    music = clip;
  }
  void StopMusic() override {
    requests.push_back("stop");
    music = nullptr;
  }
  bool IsMusicPlaying() const override { return music != nullptr; }
  void PlayOneShot(const SoundClip& clip, float /*volume*/) override {
    requests.push_back("effect " + clip.name);
  }
  int Count(const std::string& request) const {
    return static_cast<int>(std::count(requests.begin(), requests.end(), request));
  }
};

struct HomeSetup {
  std::string clock = "2026-12-22 09:00:00";
  // A simulated Android side: the ad manager gets a configuration, so a video can be watched
  // and the switch-menu ad request is logged.
  bool device = false;
  // Finished levels of mode 1 before the home first shows.
  int stars = 0;
  // The day of the last login before the home first shows; the fresh record's when unset.
  std::optional<int> loginDay{};
  // A preference store kept in this file (one in memory when empty).
  std::filesystem::path storeFile{};
  // The play screen too, with the first chapters read.
  bool playScreen = false;
};

class HomeScene {
 public:
  explicit HomeScene(Context& context) : ctx(context) {}
  HomeScene(const HomeScene&) = delete;
  HomeScene& operator=(const HomeScene&) = delete;

  Context& ctx;
  UIControl* control = nullptr;
  GameObject* canvas = nullptr;
  UIHome* home = nullptr;
  UIOption* option = nullptr;
  UIQuitWindow* quitWindow = nullptr;
  UITipQuit* tipQuit = nullptr;
  RecordingAudio* audio = nullptr;
  std::shared_ptr<FakeDeviceState> device = std::make_shared<FakeDeviceState>();

  static constexpr const char* kGiftTemplate = "Prefabs/UITipDailyGift";
  static constexpr float kGiftShowSeconds = 0.3f;

  // Builds the scene and runs the controller's first frame: the home starts to appear.
  void Start(const HomeSetup& setup = {}) {
    std::optional<DateTime> now = ParseDateTime(setup.clock);
    ASSERT_TRUE(now) << setup.clock;
    ctx.SetClock(MakeFixedClock(*now));
    if (!setup.storeFile.empty()) ctx.SetPreferences(OpenPreferenceStore(setup.storeFile));
    if (setup.device) ctx.SetBridge(std::make_unique<FakeDevice>(device));
    auto recorder = std::make_unique<RecordingAudio>();
    audio = recorder.get();
    ctx.SetAudio(std::move(recorder));
    LoadUiImageSet(ctx.resources());
    LoadSounds(ctx.resources());
    RegisterGiftStandIn(ctx.resources());

    ctx.BeginBuild();
    canvas = &ui::MakeCanvas(ctx.SceneRoot(), "Canvas");
    control = &canvas->AddComponent<UIControl>();
    control->canvas = canvas;
    control->uiLogin = &BuildLogin(*canvas);
    control->uihome = home = &BuildHome(*canvas);
    control->uioption = option = &BuildOption(*canvas);
    control->uitipquit = tipQuit = &BuildTipQuit(*canvas);
    control->uiTipRotateUnLock = &BuildTipRotateUnLock(*canvas);
    control->uiTipGetGiftAds = &BuildTipGetGift(*canvas, "UITipGetGiftAds");
    control->uiQuitWindow = quitWindow = &BuildQuitWindow(*canvas);
    control->uiTipLock = &BuildTipLock(*canvas);
    control->uiTipVideoUnavailable = &BuildTipVideoUnavailable(*canvas);
    control->uiTipVideoOpen = &BuildTipVideoOpen(*canvas);
    if (setup.playScreen) {
      DataLevelCsv* levels = DataLevelCsv::Instance();
      levels->InitPartOne();
      control->uigame = &BuildGame(*canvas);
    }
    ctx.EndBuild();

    DataGameProgress* progress = DataGameProgress::Instance();
    // Chapter after chapter, as a player would win them.
    for (int mode = 1, left = setup.stars; left > 0; ++mode) {
      const DataGameModeSave* data = progress->GetGameModeData(mode);
      ASSERT_NE(data, nullptr) << "not that many stars to win";
      int levels = std::min(left, static_cast<int>(data->levels.size()));
      for (int level = 1; level <= levels; ++level) progress->SetGameModeLevelFinish(mode, level);
      left -= levels;
    }
    if (setup.loginDay) {
      DataGameUser* user = DataGameUser::Instance();
      user->dataGameUserSave.loginTime = *setup.loginDay;
      user->Save();
    }
    Frames(1);
    ASSERT_EQ(gUIControl(), control);
  }

  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) ctx.Step(1.0 / 60.0);
  }
  // Long enough for any show or close animation and the waits chained to them, but well short
  // of the rotate unlock's wait.
  void Settle() { Frames(60); }

  GameObject* Find(const std::string& path) { return ctx.FindPath(path); }
  bool Shown(const std::string& path) {
    GameObject* o = ctx.FindPath(path);
    return o && o->activeInHierarchy();
  }
  void Press(const std::string& path) {
    GameObject* o = ctx.FindPath(path);
    ASSERT_TRUE(o && o->activeInHierarchy()) << path << " is not there to press";
    Button* b = o->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << path;
    b->onClick.Invoke();
  }
  void BackKey() {
    ctx.input().FeedKey(Key::Back);
    Frames(1);
  }
  // The login gift made from the template, if one is showing.
  UITipDailyLogin* Gift() {
    for (UITipDailyLogin* g : canvas->GetComponentsInChildren<UITipDailyLogin>()) {
      if (g->IsShow()) return g;
    }
    return nullptr;
  }
  // Shows the home again and runs frames until it has finished appearing.
  void ShowHomeAndWait() {
    appeared_ = false;
    home->Show(true, nullptr, [this] { appeared_ = true; });
    for (int i = 0; i < 120 && !appeared_; ++i) Frames(1);
    ASSERT_TRUE(appeared_) << "the home never finished appearing";
  }
  std::string Stored(const std::string& key) {
    return ctx.preferences().Read(key).value_or("<none>");
  }
  int Clicks() const { return audio->Count("effect click"); }
  bool LockedRotate() { return DataGameProgress::Instance()->GetDataGameModeLock().rotateLock; }

 private:
  bool appeared_ = false;

  static void RegisterGiftStandIn(Resources& resources) {
    if (resources.HasTemplate(kGiftTemplate)) return;
    resources.RegisterTemplate(kGiftTemplate, [](GameObject& parent) -> GameObject& {
      GameObject& root = ui::AddStretched(parent, "UITipDailyLogin");
      auto& gift = root.AddComponent<UITipDailyLogin>();
      root.AddComponent<CanvasGroup>();
      gift.mOkBtn = &ui::AddButton(root, "OKBtn", "button_green", {0, 0}, {200, 90}, "OK");
      auto& fade = root.AddComponent<TweenAlpha>();
      fade.duration = kGiftShowSeconds;
      gift.aniDialog = std::vector<Tween*>{&fade};
      return root;
    });
  }
};

// The world a test runs in, holding one scene.
struct OwnedContext {
  Context world;
};

class HomeWorld : public ::testing::Test, protected OwnedContext, public HomeScene {
 protected:
  HomeWorld() : HomeScene(OwnedContext::world) {}
};

}  // namespace hexfit::testing
