// A bar that shows the count a text reads ("3/8"), for texts the screens write themselves: the
// fill grows from the bar's left end with a whole round cap from the first step on, so one of
// sixty already shows, and it is full when the count is complete. A count with a target below
// `minTarget` (a thing done once, "0/1") shows no bar, only its text.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/component.h"

namespace hexfit {

class GameObject;
class Text;

class CountBar : public Behaviour {
  HEXFIT_COMPONENT(CountBar)
 public:
  Text* source = nullptr;
  GameObject* bar = nullptr;   // shown exactly while there is a count worth a bar
  GameObject* fill = nullptr;  // its left end where the bar starts; sized here
  float fullWidth = 100;       // the fill's width at a complete count
  float capWidth = 20;         // its width at the smallest count above nothing
  int minTarget = 1;

  // The done share of a count "a/b" (0 to 1) and its target b; nothing for a text that is no
  // count or whose target is not positive.
  struct Count {
    float share;
    int target;
  };
  static std::optional<Count> Read(const std::string& text);
  // The fill's width for a share: nothing at 0, at least the cap above it.
  float FillWidth(float share) const;

  void OnEnable() override { Refresh(); }
  void LateUpdate() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void Refresh();
  std::string shown_;
  bool refreshed_ = false;
};

}  // namespace hexfit
