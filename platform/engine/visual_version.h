// Whether the picture has changed: a fingerprint of everything the scene renderer reads (the
// shown objects in draw order, their transforms and rects, group alphas, every image's and
// text's settings, the camera), and a version number that moves on whenever that fingerprint
// does. A front end that must pay for every frame it presents draws only when the version has
// moved; nothing in the frame loop depends on it.
//
// The fingerprint reads the world instead of counting writes: game code sets colours, texts
// and sprites as plain fields, and a write of the value already there (a routine that keeps
// a label up to date, say) changes nothing on screen, so it must not cost a frame either.
// Whatever SceneRenderer starts to read must be added here too.
#pragma once

#include <cstdint>

namespace hexfit {

class Context;
class GameObject;

uint64_t VisualFingerprint(Context& context);

// One object's share of the picture: its own images' and texts' settings (not its children's,
// nor where it stands) at the alpha its groups give it. A renderer that redraws only what
// changed compares this, with where the object's pixels went, frame by frame.
uint64_t ObjectLookFingerprint(const GameObject& object, float alpha);

class VisualVersion {
 public:
  // Reads the world as it stands; the version moves on when it differs from the last reading
  // (the first reading always counts as a change).
  uint64_t Read(Context& context);
  uint64_t value() const { return version_; }

 private:
  uint64_t fingerprint_ = 0;
  uint64_t version_ = 0;
  bool read_ = false;
};

}  // namespace hexfit
