// Lays the shown children of its object out in one row centred on the object, a fixed step
// apart, and does so again whenever a child is shown or hidden: page dots of a list with fewer
// pages, or a row of buttons of which some are hidden, stay centred.
#pragma once

#include <cstdint>

#include "platform/engine/component.h"

namespace hexfit {

class CenteredRow : public Behaviour {
  HEXFIT_COMPONENT(CenteredRow)
 public:
  float step = 40;  // from the middle of one child to the next

  void OnEnable() override { Arrange(); }
  void LateUpdate() override;

 private:
  uint64_t ShownChildren() const;  // one bit per child, the first 64
  void Arrange();
  uint64_t arranged_ = ~uint64_t{0};
};

}  // namespace hexfit
