// The looks of a chapter card that follow its state, which the card itself only tells by the
// face it shows and the count it writes: a locked card goes slate (its title still reads, its
// count and description make room for what opens it), and a chapter begun but not finished is
// framed in its accent with a mark on its corner, so the player sees where they are.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hexfit {

class GameObject;
class Image;
class Text;

class ModeCardLook : public Behaviour {
  HEXFIT_COMPONENT(ModeCardLook)
 public:
  GameObject* lock = nullptr;  // the card's locked face
  Text* count = nullptr;       // "12/60": whether the chapter is begun
  Image* base = nullptr;       // the card's body
  Image* tab = nullptr;        // the title's band, in the chapter's accent
  Text* title = nullptr;
  GameObject* unlocked = nullptr;  // what only an open card shows (count, description)
  Image* picture = nullptr;
  GameObject* inProgress = nullptr;
  Color accent = Color::White();  // the tab's colour while open
  Text* countText = nullptr;      // quieter on a locked card, gone where a price stands
  bool brain = false;

  // Begun and not finished: "0/60" and "60/60" are not.
  static bool InProgress(const std::string& count);

  void OnEnable() override { Refresh(); }
  void LateUpdate() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void Refresh();
  bool locked_ = false;
  std::string shown_;
  bool refreshed_ = false;
};

}  // namespace hexfit
