// The clickable UI controls: button, toggle and text input field.
#pragma once

#include <string>

#include "platform/engine/event_system.h"
#include "platform/engine/graphic.h"
#include "platform/engine/signal.h"

namespace hexfit {

// Pressing and clicking are separate: the down and up events only recolour the graphic, and
// onClick fires from OnPointerClick alone, if the button is interactable, active and enabled at
// that moment.
class Button final : public Component,
                     public PointerClickHandler,
                     public PointerDownHandler,
                     public PointerUpHandler {
  HEXFIT_COMPONENT(Button)
 public:
  Button() { SetTraits(kTraitNoUpdate); }
  Signal<> onClick;
  bool interactable = true;
  // The graphic darkened while pressed (the object's own by default).
  Graphic* targetGraphic = nullptr;

  void OnPointerClick(const PointerEvent& e) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void RemapReferences(const ReferenceMap& map) override;
  bool pressed() const { return pressed_; }

 private:
  Graphic* Target();
  // True from an accepted press to its release. OnPointerUp tests this and not interactable, so
  // the colour is restored even if the button was made non-interactable meanwhile.
  bool pressed_ = false;
  // Meaningful only while pressed_ is true; it is saved anew at the next press.
  Color normalColor_;
};

class Toggle final : public Component, public PointerClickHandler {
  HEXFIT_COMPONENT(Toggle)
 public:
  Toggle() { SetTraits(kTraitNoUpdate); }
  Signal<bool> onValueChanged;
  bool interactable = true;
  // Shown while on (a check mark, say).
  GameObject* graphic = nullptr;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  // Sets the state without calling the listeners.
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(const PointerEvent& e) override;
  // Applies the stored state without a click, so a toggle that starts off hides its graphic.
  void OnEnable() override { Refresh(); }
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void Refresh();
  bool isOn_ = false;
};

// Unlike the other two controls it leaves updates on, since keys are polled in Update while it has
// focus.
class InputField final : public Component, public PointerClickHandler {
  HEXFIT_COMPONENT(InputField)
 public:
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;
  Text* textComponent = nullptr;
  Text* placeholder = nullptr;
  int characterLimit = 0;  // 0: no limit
  bool interactable = true;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);
  bool isFocused() const { return focused_; }
  // Focus given by code skips the interactable test that a click goes through.
  void ActivateInputField() { focused_ = true; }
  void DeactivateInputField();

  void OnPointerClick(const PointerEvent& e) override;
  void Update() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void Refresh();
  std::string text_;
  bool focused_ = false;
};

}  // namespace hexfit
