// Components: what gives a scene object its behaviour. The runtime calls the lifecycle hooks in
// the frame order of context.h; a component only overrides the hooks it needs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/live.h"

namespace hexfit {

class GameObject;
class Context;
class HitArea;
class ReferenceMap;
struct RoutineState;
class Routine;

// What the frame loop needs to know about a component without asking it every frame.
enum ComponentTraits : uint32_t {
  kTraitNone = 0,
  kTraitGraphic = 1u << 0,
  kTraitHitArea = 1u << 1,
  kTraitTween = 1u << 2,
  kTraitMask = 1u << 3,
  kTraitCanvasGroup = 1u << 4,
  // Engine parts that have no Update/LateUpdate of their own set this, so the frame loop
  // skips them; game behaviours keep it clear.
  kTraitNoUpdate = 1u << 5,
};

// A routine started on a behaviour can be stopped by this handle; a stale handle is harmless.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Component {
 public:
  Component() = default;
  // A copy starts unattached and un-awoken: only its settings travel.
  Component(const Component& other) : enabled_(other.enabled_), traits_(other.traits_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *gameObject_; }
  Context& context() const;
  uint64_t serial() const { return serial_; }
  // Ends when the component leaves the scene: what holds a Live of it across frames sees that.
  const Lifetime& lifetime() const { return lifetime_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const;
  uint32_t traits() const { return traits_; }
  bool isDestroyed() const { return destroyed_; }

  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  virtual const char* TypeName() const = 0;
  // Called on a copy after the whole subtree is copied: pointers into the original subtree are
  // swapped for their copies.
  virtual void RemapReferences(const ReferenceMap& /*map*/) {}

  // Routines (C++20 coroutines) run on the component's object and end, without resuming, when
  // the object is hidden or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnOverlapStay(HitArea& /*other*/) {}
  virtual void OnOverlapExit(HitArea& /*other*/) {}
  // The player pressed this object's hit area.
  virtual void OnPress() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 protected:
  void SetTraits(uint32_t traits) { traits_ = traits; }

 private:
  friend class GameObject;
  friend class Context;
  GameObject* gameObject_ = nullptr;
  uint64_t serial_ = 0;
  bool enabled_ = true;
  uint32_t traits_ = kTraitNone;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;
  bool destroyed_ = false;
  Lifetime lifetime_;
};

// Behaviour is the name game code derives from; it is a component like any other.
using Behaviour = Component;

// Declares the copy and type-name operations of a component class.
#define HEXFIT_COMPONENT(Type)                                           \
 public:                                                                 \
  std::unique_ptr<::hexfit::Component> CloneComponent() const override { \
    return std::make_unique<Type>(*this);                                \
  }                                                                      \
  const char* TypeName() const override {                                \
    return #Type;                                                        \
  }                                                                      \
  static const char* StaticTypeName() {                                  \
    return #Type;                                                        \
  }

}  // namespace hexfit
