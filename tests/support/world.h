// A fresh game world per test, with helpers to run frames and make simple UI.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/context.h"
#include "platform/engine/graphic.h"

namespace hexfit::testing {

class World : public ::testing::Test {
 protected:
  Context ctx;

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) ctx.Step(1.0 / 60.0);
  }
  // A canvas as the game's layout makes it: 720 × 1280 UI units, 100 per world unit.
  GameObject& Canvas() {
    GameObject& c = ctx.CreateObject("Canvas");
    c.rect().sizeDelta = {720, 1280};
    c.SetLocalScale(0.01f);
    return c;
  }
  // A rect object at `pos` (UI units from the parent's centre) of `size`.
  GameObject& Box(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject& o = parent.AddChild(name);
    o.rect().sizeDelta = size;
    o.SetLocalPosition({pos.x, pos.y, 0});
    return o;
  }
  // Screen point (origin bottom-left) of a UI point on a canvas made by Canvas().
  static Vec2 Screen(Vec2 ui) { return {ui.x + 360, ui.y + 640}; }
  void Tap(Vec2 screen) {
    ctx.input().FeedMouseDown(screen);
    ctx.input().FeedMouseUp(screen);
    Frames(2);
  }
};

// Records hook calls into a shared log, so tests can check orders.
class Probe : public Component {
  HEXFIT_COMPONENT(Probe)
 public:
  Probe() = default;
  Probe(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void OnDisable() override { Say("OnDisable"); }
  void Start() override { Say("Start"); }
  void Update() override { Say("Update"); }
  void LateUpdate() override { Say("LateUpdate"); }
  void OnDestroy() override { Say("OnDestroy"); }
  void OnPress() override { Say("Press"); }
  void Say(const std::string& what) {
    if (log_) log_->push_back(tag_ + "." + what);
  }

 private:
  std::vector<std::string>* log_ = nullptr;
  std::string tag_;
};

}  // namespace hexfit::testing
