// Keeps a screen's controls clear of a banner at the bottom of the screen. While the ad manager
// shows one, the object is moved up just far enough for its lowest edge to lie `margin` above
// the banner's top (a scrolled list's window instead has its bottom edge raised, its top kept,
// so that its last row can still be scrolled into view); when the banner goes, the object comes
// back to where the layout put it. Screens without a banner are exactly as laid out.
//
//   auto& clear = footer.AddComponent<BannerClearance>();
//   clear.restBottom = -620;   // the lowest edge at rest, in page units from the page's middle
//   clear.moved.AddListener([](float dy, Vec3 world) { ... });   // what else must follow
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/signal.h"

namespace hexfit {

class BannerClearance : public Behaviour {
  HEXFIT_COMPONENT(BannerClearance)
 public:
  enum class Mode {
    lift,   // the whole object moves up
    raise,  // the object's bottom edge moves up, its top stays
  };
  Mode mode = Mode::lift;
  // The object's lowest edge where the layout put it, in units of the 720 x 1280 page from its
  // middle (y up). What the lift keeps clear; a group lifted together shares one.
  float restBottom = -640;
  float margin = 8;
  // Fires after each change with the page units the object moved up by (negative: back down)
  // and how far that moved it in the world.
  Signal<float, Vec3> moved;

  // How far it stands lifted (or its bottom edge raised) now.
  float lift() const { return lift_; }
  // The page units the banner at the bottom of the screen takes now (0: none).
  static float BannerHeight();

  void LateUpdate() override;

 private:
  void Apply(float lift);
  bool captured_ = false;
  Vec3 restPosition_;
  Vec2 restSize_;
  float lift_ = 0;
};

}  // namespace hexfit
