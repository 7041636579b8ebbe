// Keeps a count badge wide enough for its number: round for one or two digits, a stadium that
// grows to the side for three or more, so "250" stays inside it.
#pragma once

#include <cstddef>
#include <string>

#include "platform/engine/component.h"

namespace hexfit {

class Text;

class BadgeFit : public Behaviour {
  HEXFIT_COMPONENT(BadgeFit)
 public:
  Text* text = nullptr;  // bound by the layout
  float height = 44;     // the badge is this wide for up to two characters
  float perCharacter = 14;

  // The badge's width for a count of `characters` characters.
  float WidthFor(size_t characters) const;
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void Fit();
  std::string fitted_;
};

}  // namespace hexfit
