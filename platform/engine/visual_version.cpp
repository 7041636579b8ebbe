#include "platform/engine/visual_version.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string_view>

#include "platform/engine/context.h"
#include "platform/engine/graphic.h"

namespace hexfit {
namespace {

// Each step is a bijection of the running value, so two readings that differ in a single word
// can never end equal; the shift spreads the multiply's high bits down.
class Fingerprint {
 public:
  void Add(uint64_t word) {
    value_ ^= word;
    value_ *= 0x100000001B3ull;
    value_ ^= value_ >> 29;
  }
  // To 15 bits of mantissa (rounded): a part in 30,000 of the value, far below a pixel at any
  // scale the game uses. Layout code that works a place out afresh every frame can land a
  // last bit off the frame before (a scroll page at 477 and at 477.00003, turn about), and
  // that must not count as a change nobody could see.
  void Add(float v) {
    uint32_t bits = std::bit_cast<uint32_t>(v);
    Add(static_cast<uint64_t>((bits + 0x80u) & ~0xFFu));
  }
  void Add(int v) { Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  void Add(bool v) { Add(uint64_t{v ? 1u : 2u}); }
  void Add(Vec2 v) {
    Add(v.x);
    Add(v.y);
  }
  // Colours reach the renderer as bytes.
  void Add(const Color& c) {
    Add(static_cast<uint64_t>(Byte(c.r)) | static_cast<uint64_t>(Byte(c.g)) << 8 |
        static_cast<uint64_t>(Byte(c.b)) << 16 | static_cast<uint64_t>(Byte(c.a)) << 24);
  }
  void Add(std::string_view text) {
    Add(static_cast<uint64_t>(text.size()));
    Add(static_cast<uint64_t>(std::hash<std::string_view>{}(text)));
  }
  uint64_t value() const { return value_; }

 private:
  static uint32_t Byte(float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  }
  uint64_t value_ = 0xCBF29CE484222325ull;
};

// Markers that keep the shape of the tree in the fingerprint (a child moved up a level reads
// differently from one left where it was).
constexpr uint64_t kChildrenEnd = 0x9E3779B97F4A7C15ull;

void AddImage(Fingerprint& f, const Image& image) {
  f.Add(image.color);
  f.Add(static_cast<int>(image.type));
  f.Add(image.fillAmount);
  f.Add(image.preserveAspect);
  const Sprite* s = image.sprite;
  f.Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(s)));
  if (!s) return;
  // A picture that arrives later swaps the texture under the same sprite.
  f.Add(s->texture ? s->texture->id : 0);
  f.Add(s->width);
  f.Add(s->height);
  f.Add(s->sliceLeft);
  f.Add(s->sliceTop);
  f.Add(s->sliceRight);
  f.Add(s->sliceBottom);
}

void AddText(Fingerprint& f, const Text& text) {
  f.Add(text.color);
  f.Add(std::string_view(text.text));
  f.Add(text.fontSize);
  f.Add(text.bold);
  f.Add(static_cast<int>(text.alignment));
  f.Add(text.richText);
  f.Add(text.wrap);
  f.Add(text.lineSpacing);
  f.Add(text.shadow);
  f.Add(text.bestFit);
  f.Add(text.minSize);
}

// The same walk as SceneRenderer::DrawObject: what it skips adds nothing.
void AddObject(Fingerprint& f, const GameObject& object) {
  if (!object.activeSelf() || object.isDestroyed()) return;
  f.Add(object.serial());
  float alpha = 1;
  for (const auto& c : object.components()) {
    if (!c->enabled() || c->isDestroyed()) continue;
    if (c->traits() & kTraitCanvasGroup) alpha *= static_cast<const CanvasGroup&>(*c).alpha;
  }
  f.Add(alpha);
  // The renderer leaves out a subtree faded away by its groups: so does its picture.
  if (alpha <= 0.001f) return;
  f.Add(object.localPosition().xy());
  f.Add(object.localScale().xy());
  f.Add(object.localRotation());
  if (const RectData* r = object.rectData()) {
    f.Add(r->anchorMin);
    f.Add(r->anchorMax);
    f.Add(r->pivot);
    f.Add(r->sizeDelta);
  } else {
    f.Add(false);
  }
  for (const auto& c : object.components()) {
    if (!c->enabled() || c->isDestroyed()) continue;
    uint32_t traits = c->traits();
    if (!(traits & (kTraitGraphic | kTraitMask))) continue;
    f.Add(c->serial());
    if (const auto* image = dynamic_cast<const Image*>(c.get())) {
      AddImage(f, *image);
    } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
      AddText(f, *text);
    }
  }
  for (size_t i = 0; i < object.childCount(); ++i) AddObject(f, object.GetChild(i));
  f.Add(kChildrenEnd);
}

}  // namespace

uint64_t ObjectLookFingerprint(const GameObject& object, float alpha) {
  Fingerprint f;
  f.Add(object.serial());
  f.Add(alpha);
  for (const auto& c : object.components()) {
    if (!c->enabled() || c->isDestroyed() || !(c->traits() & kTraitGraphic)) continue;
    f.Add(c->serial());
    if (const auto* image = dynamic_cast<const Image*>(c.get())) {
      AddImage(f, *image);
    } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
      AddText(f, *text);
    }
  }
  return f.value();
}

uint64_t VisualFingerprint(Context& context) {
  Fingerprint f;
  const Camera& camera = context.mainCamera();
  f.Add(camera.position);
  f.Add(camera.orthographicSize);
  f.Add(camera.screenSize);
  for (GameObject* root : {&context.SceneRoot(), &context.PersistentRoot()}) {
    for (size_t i = 0; i < root->childCount(); ++i) AddObject(f, root->GetChild(i));
    f.Add(kChildrenEnd);
  }
  return f.value();
}

uint64_t VisualVersion::Read(Context& context) {
  uint64_t now = VisualFingerprint(context);
  if (!read_ || now != fingerprint_) {
    read_ = true;
    fingerprint_ = now;
    ++version_;
  }
  return version_;
}

}  // namespace hexfit
