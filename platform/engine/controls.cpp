/*
 * Turns pointer events and typed keys into control state and signals. Down and up events recolour
 * a button around a press, while its click signal comes from a separate click event. Toggle and
 * text changes store the new value, refresh the linked visuals and then call listeners, so a
 * listener sees a control already up to date. A focused text field gathers its edits in Update and
 * sends them through SetText, which applies the limit.
 */
#include "platform/engine/controls.h"

#include "platform/engine/context.h"
#include "platform/engine/game_object.h"

namespace hexfit {

Graphic* Button::Target() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
  return targetGraphic;
}

void Button::OnPointerDown(const PointerEvent&) {
  // A second press before the release would save the darkened colour as the normal one, so it is
  // ignored.
  if (!interactable || pressed_) return;
  pressed_ = true;
  if (Graphic* g = Target()) {
    normalColor_ = g->color;
    g->color = {g->color.r * 0.82f, g->color.g * 0.82f, g->color.b * 0.82f, g->color.a};
  }
}

void Button::OnPointerUp(const PointerEvent&) {
  if (!pressed_) return;
  pressed_ = false;
  // Alpha comes from the current colour, so a fade made during the press survives.
  if (Graphic* g = Target())
    g->color = {normalColor_.r, normalColor_.g, normalColor_.b, g->color.a};
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

void Button::RemapReferences(const ReferenceMap& map) {
  map.Fix(targetGraphic);
}

void Toggle::SetIsOn(bool on) {
  if (isOn_ == on) return;
  isOn_ = on;
  Refresh();
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  Refresh();
}

void Toggle::Refresh() {
  if (graphic) graphic->SetActive(isOn_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (interactable && isActiveAndEnabled()) SetIsOn(!isOn_);
}

void Toggle::RemapReferences(const ReferenceMap& map) {
  map.Fix(graphic);
}

void InputField::SetText(const std::string& text) {
  std::string t = text;
  if (characterLimit > 0) {
    // The limit counts characters, and a cut never splits one.
    int chars = 0;
    for (size_t i = 0; i < t.size(); ++i) {
      // Bytes of the form 10xxxxxx continue a character and are not counted: with a limit of 2,
      // "añb" is cut at byte 3, leaving "añ".
      if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && ++chars > characterLimit) {
        t.resize(i);
        break;
      }
    }
  }
  if (t == text_) return;
  text_ = t;
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared first, so a listener that calls this again meets the early return.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (interactable) focused_ = true;
}

void InputField::Update() {
  if (!focused_) return;
  Input& in = context().input();
  std::string t = text_;
  t += in.typedText();
  if (in.KeyDown(Key::Backspace) && !t.empty()) {
    // Drop one whole UTF-8 character.
    size_t cut = t.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
    t.resize(cut);
  }
  SetText(t);
  // Checked after SetText, so onEndEdit receives this frame's typing too.
  if (in.KeyDown(Key::Enter)) DeactivateInputField();
}

void InputField::Refresh() {
  if (textComponent) textComponent->text = text_;
  if (placeholder) placeholder->gameObject().SetActive(text_.empty());
}

void InputField::RemapReferences(const ReferenceMap& map) {
  map.Fix(textComponent);
  map.Fix(placeholder);
}

}  // namespace hexfit
