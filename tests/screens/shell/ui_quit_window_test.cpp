#include "screens/shell/ui_quit_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "model/monetization/ad_sdk.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "tests/support/fake_device.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::FakeDevice;
using testing::FakeDeviceState;

// The screen under the window. The real home answers the back key only with nothing over it;
// this one never does, so the key reaches the window alone.
class HomeStandIn : public UIDialog {
  HEXFIT_COMPONENT(HomeStandIn)
 public:
  void DoClose() override {}
};

// The controller's part for the ad manager: it opens the window this test built.
struct QuitScreens : AdScreens {
  UIQuitWindow* window = nullptr;
  bool ShowQuitWindow() override {
    window->Show(true, nullptr, nullptr);
    return true;
  }
  bool ShowMoreGames() override { return false; }
};

enum class Action { CloseButton, ExitButton, BackKey };
enum class Where { Desktop, Device };

// A canvas with the home showing and the quit window hidden under it, as the main scene has
// them; the ad manager opens the window from there.
class UIQuitWindowTest : public testing::World {
 protected:
  std::shared_ptr<FakeDeviceState> device = std::make_shared<FakeDeviceState>();
  UIQuitWindow* window = nullptr;
  QuitScreens screens;
  HomeStandIn* home = nullptr;
  int minimised = 0;

  void Build(Where where) {
    if (where == Where::Device) ctx.SetBridge(std::make_unique<FakeDevice>(device));
    ctx.BeginBuild();
    GameObject& canvas = Canvas();
    home = &canvas.AddChild("UIHome").AddComponent<HomeStandIn>();
    GameObject& panel = canvas.AddChild("UIQuitWindow");
    window = &panel.AddComponent<UIQuitWindow>();
    window->uiCloseBtn = &panel.AddChild("uiCloseBtn").AddComponent<Button>();
    window->uiExitBtn = &panel.AddChild("uiExitBtn").AddComponent<Button>();
    panel.SetActive(false);
    ctx.EndBuild();
    screens.window = window;
    AdSdk::Instance()->screens = &screens;
    AdSdk::Instance()->Init(canvas);
    Frames(1);
  }

  void Do(Action action) {
    switch (action) {
      case Action::CloseButton:
        window->uiCloseBtn->onClick.Invoke();
        break;
      case Action::ExitButton:
        window->uiExitBtn->onClick.Invoke();
        break;
      case Action::BackKey:
        ctx.input().FeedKey(Key::Back);
        break;
    }
    Frames(60);
  }
  long MovedToBack() const {
    return std::count(device->agentCalls.begin(), device->agentCalls.end(), "moveTaskToBack");
  }
};

struct QuitCase {
  const char* name;
  Where where;
  Action action;
  bool hookSet;
  int minimised;
  long movedToBack;
};

// The bridge moves the task where it exists; minimising as well would background it twice.
const QuitCase kQuitCases[] = {
    {"DesktopExit", Where::Desktop, Action::ExitButton, true, 1, 0},
    {"DesktopExitWithoutWindowFrontEnd", Where::Desktop, Action::ExitButton, false, 0, 0},
    {"DesktopClose", Where::Desktop, Action::CloseButton, true, 0, 0},
    {"DesktopBackKey", Where::Desktop, Action::BackKey, true, 0, 0},
    {"DeviceExit", Where::Device, Action::ExitButton, true, 0, 1},
    {"DeviceClose", Where::Device, Action::CloseButton, true, 0, 0},
};

class UIQuitWindowWays : public UIQuitWindowTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(UIQuitWindowWays, OnlyExitSendsTheAppToTheBackgroundAndEveryWayOutLeavesTheHome) {
  const QuitCase& c = GetParam();
  if (c.hookSet) ctx.SetMoveToBack([this] { ++minimised; });
  Build(c.where);

  AdSdk::Instance()->ShowQuit();
  ASSERT_TRUE(window->IsShow());
  Do(c.action);
  EXPECT_FALSE(window->IsShow());
  EXPECT_TRUE(home->IsShow());
  EXPECT_EQ(minimised, c.minimised);
  EXPECT_EQ(MovedToBack(), c.movedToBack);
}

INSTANTIATE_TEST_SUITE_P(Cases, UIQuitWindowWays, ::testing::ValuesIn(kQuitCases),
                         [](const ::testing::TestParamInfo<QuitCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(UIQuitWindowTest, ButtonsAreWiredOnceHoweverOftenTheWindowOpens) {
  ctx.SetMoveToBack([this] { ++minimised; });
  Build(Where::Desktop);
  for (int i = 0; i < 3; ++i) {
    AdSdk::Instance()->ShowQuit();
    Frames(2);
  }
  EXPECT_EQ(window->uiExitBtn->onClick.listenerCount(), 1u);
  EXPECT_EQ(window->uiCloseBtn->onClick.listenerCount(), 1u);
  Do(Action::ExitButton);
  EXPECT_EQ(minimised, 1);
  // Brought back: the home is there, the window stays closed.
  Frames(30);
  EXPECT_FALSE(window->IsShow());
  EXPECT_TRUE(home->IsShow());
}

TEST_F(UIQuitWindowTest, AWindowWithoutButtonsStillOpensAndCloses) {
  Build(Where::Desktop);
  window->uiCloseBtn = nullptr;
  window->uiExitBtn = nullptr;
  AdSdk::Instance()->ShowQuit();
  EXPECT_TRUE(window->IsShow());
  Do(Action::BackKey);
  EXPECT_FALSE(window->IsShow());
}

}  // namespace
}  // namespace hexfit
