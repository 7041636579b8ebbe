/*
 * Builds a game world, owns its objects and services, and drives it one frame at a time.
 * Components are tracked by serial number, so a phase that calls into game code can look each one
 * up again and skip what has gone since. Changes to the tree bump a version number, and the flat
 * lists of active objects and components are rebuilt from the two roots when next asked for.
 * Activation can be held back by a build scope, and removal is queued until the frame's other
 * phases have run, so handlers can create and destroy freely while lists are being walked.
 */
#include "platform/engine/context.h"

#include <algorithm>

#include "platform/engine/event_system.h"
#include "platform/engine/handler_guard.h"
#include "platform/engine/hit_area.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/tween.h"
#include "platform/services/android_bridge.h"
#include "platform/services/audio.h"
#include "platform/services/clock.h"
#include "platform/services/http_client.h"
#include "platform/services/log.h"
#include "platform/services/preference_store.h"
#include "platform/services/random.h"
#include "platform/services/sdk_provider.h"

namespace hexfit {

// One stack per thread: a context made on one thread is not current on another.
thread_local std::vector<Context*> Context::stack_;

Context::Context()
    : eventSystem_(std::make_unique<EventSystem>(*this)),
      physics_(std::make_unique<Physics>(*this)),
      scheduler_(std::make_unique<Scheduler>(*this)),
      resources_(std::make_unique<Resources>()),
      sceneManager_(std::make_unique<SceneManager>(*this)),
      clock_(MakeSystemClock()),
      random_(std::make_unique<Random>(Random::FromEntropy())),
      audio_(std::make_unique<SilentAudio>()),
      preferences_(MakeMemoryPreferenceStore()),
      bridge_(std::make_unique<DesktopBridge>()),
      sdks_(std::make_unique<SdkProvider>()) {
  // Made in the body rather than the initialiser list, when the maps and counters declared after
  // the roots already exist for the objects to use.
  sceneRoot_ = std::make_unique<GameObject>(*this, "<scene>");
  persistentRoot_ = std::make_unique<GameObject>(*this, "<persistent>");
  // Pushed last, so until construction ends Current() still answers the previous context, if there
  // is one.
  stack_.push_back(this);
}

Context::~Context() {
  // Objects go before the services their components may still use in OnDestroy-free teardown.
  sceneRoot_.reset();
  persistentRoot_.reset();
  scheduler_.reset();
  // Class-wide values go while the clock, audio, preferences and the other services are still
  // alive.
  globals_.clear();
  http_.reset();
  // Erased by value, not popped, so contexts may be destroyed in any order.
  std::erase(stack_, this);
}

// Needs HasCurrent() to be true on this thread; there is no check for an empty stack.
Context& Context::Current() {
  return *stack_.back();
}
bool Context::HasCurrent() {
  return !stack_.empty();
}

void Context::SetClock(std::unique_ptr<Clock> clock) {
  // A null argument keeps the present clock, so clock() has an object to refer to. A replacement
  // destroys the old one, so references taken earlier must not be kept across this call. The
  // setters below work the same way.
  if (clock) clock_ = std::move(clock);
}

void Context::SetRandomSeed(uint64_t seed) {
  random_->Seed(seed);
}

void Context::SetPreferences(std::unique_ptr<PreferenceStore> store) {
  if (store) preferences_ = std::move(store);
}

void Context::SetBridge(std::unique_ptr<AndroidBridge> bridge) {
  if (bridge) bridge_ = std::move(bridge);
}

void Context::SetSdks(std::unique_ptr<SdkProvider> sdks) {
  if (sdks) sdks_ = std::move(sdks);
}

bool Context::MoveToBack() {
  if (!moveToBack_) return false;
  // A copy, so a hook that replaces or removes itself does not run on a destroyed function.
  std::function<void()> hook = moveToBack_;
  hook();
  return true;
}

HttpClient& Context::http() {
  if (!http_) {
    http_ = std::make_unique<HttpClient>();
    // Added once, together with the client. When the client is first asked for after the hooks of
    // a frame have run, its first Pump comes in the next frame.
    AddFrameStartHook([this] { http_->Pump(); });
  }
  return *http_;
}

void Context::SetAudio(std::unique_ptr<AudioDevice> audio) {
  if (audio) audio_ = std::move(audio);
}

// --- objects

GameObject& Context::CreateObject(std::string name, GameObject* parent) {
  GameObject& p = parent ? *parent : *sceneRoot_;
  return p.AddChild(std::move(name));
}

namespace {

// Copies objects and their own settings but no components. Each pair enters the map, from which
// the components' references are later translated.
void CopyTree(const GameObject& from, GameObject& to, ReferenceMap& map) {
  map.Add(&from, &to);
  to.SetActive(from.activeSelf());
  to.SetLocalPosition(from.localPosition());
  to.SetLocalScale(from.localScale());
  to.SetLocalRotation(from.localRotation());
  if (from.rectData()) to.rect() = *from.rectData();
  for (size_t i = 0; i < from.childCount(); ++i) {
    const GameObject& child = from.GetChild(i);
    // The component pass in Instantiate must skip the same children, or its pairing of originals
    // and copies would slip.
    if (child.isDestroyed()) continue;
    CopyTree(child, to.AddChild(child.name()), map);
  }
}

}  // namespace

GameObject& Context::Instantiate(const GameObject& original, GameObject* parent) {
  GameObject& target = parent ? *parent : (original.parent() ? *original.parent() : *sceneRoot_);
  // Holds Awake and OnEnable back until the references are remapped; otherwise a hook could run
  // while its component still points into the original.
  BeginBuild();
  GameObject& copy = target.AddChild(original.name());
  ReferenceMap map;
  CopyTree(original, copy, map);
  // Components after the whole tree exists, so references to any object in it can be mapped.
  std::vector<Component*> copies;
  std::function<void(const GameObject&, GameObject&)> cloneComponents = [&](const GameObject& from,
                                                                            GameObject& to) {
    for (auto& c : from.components()) {
      if (c->destroyed_) continue;
      auto clone = c->CloneComponent();
      Component* raw = clone.get();
      to.AttachComponent(std::move(clone));
      map.Add(c.get(), raw);
      copies.push_back(raw);
    }
    // Counts only the children that were copied. With children A, B (destroyed) and C, C is child
    // 2 of the original but child 1 of the copy.
    size_t j = 0;
    for (size_t i = 0; i < from.childCount(); ++i) {
      const GameObject& child = from.GetChild(i);
      if (child.isDestroyed()) continue;
      cloneComponents(child, to.GetChild(j++));
    }
  };
  cloneComponents(original, copy);
  // Runs after all clones are made, since a component may refer to one that is cloned later.
  for (Component* c : copies) c->RemapReferences(map);
  EndBuild();
  return copy;
}

void Context::Destroy(GameObject& object) {
  // A second Destroy of the same object is ignored, so it is queued once; the two roots cannot be
  // destroyed this way.
  if (object.destroyed_ || &object == sceneRoot_.get() || &object == persistentRoot_.get()) return;
  bool wasActive = object.activeInHierarchy();
  if (wasActive) {
    // OnDisable now, so the object leaves play at once; OnDestroy comes with the removal.
    object.PropagateActivation(false);
  }
  object.MarkDestroyed();
  pendingDestroy_.push_back(&object);
  // Makes the cached lists stale, so phases later in this frame no longer see the object.
  HierarchyChanged();
}

// Moves the whole top-level branch: called on C in scene/A/B/C, it moves A with everything below
// it.
void Context::DontDestroyOnLoad(GameObject& object) {
  GameObject* top = &object;
  while (top->parent() && top->parent() != sceneRoot_.get() &&
         top->parent() != persistentRoot_.get()) {
    top = top->parent();
  }
  if (top->parent() == persistentRoot_.get()) return;
  top->SetParent(persistentRoot_.get());
}

namespace {

std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Empty parts are dropped, so "/A//B/" gives A and B. The step past each slash takes start
  // beyond the end after the last part, which ends the loop.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.emplace_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

// All descendants named `name`, depth first; active ones first.
void Collect(GameObject& from, const std::string& name, std::vector<GameObject*>& out) {
  for (size_t i = 0; i < from.childCount(); ++i) {
    GameObject& c = from.GetChild(i);
    if (c.isDestroyed()) continue;
    if (c.name() == name) out.push_back(&c);
    Collect(c, name, out);
  }
}

GameObject* FindFrom(GameObject& root, const std::vector<std::string>& parts, size_t index) {
  if (index == parts.size()) return &root;
  std::vector<GameObject*> matches;
  Collect(root, parts[index], matches);
  // Stable, so depth-first order is kept within the active matches and within the inactive ones.
  std::stable_partition(matches.begin(), matches.end(),
                        [](GameObject* o) { return o->activeInHierarchy(); });
  // Backtracks: for "A/B" with two objects named A, if the first has no B below it the second is
  // tried.
  for (GameObject* m : matches) {
    if (GameObject* found = FindFrom(*m, parts, index + 1)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject* Context::FindPath(std::string_view path) const {
  std::vector<std::string> parts = SplitPath(path);
  if (parts.empty()) return nullptr;
  // Try active matches across both roots before inactive ones.
  GameObject* found = nullptr;
  GameObject* fallback = nullptr;
  for (GameObject* root : {sceneRoot_.get(), persistentRoot_.get()}) {
    GameObject* f = FindFrom(*root, parts, 0);
    if (!f) continue;
    if (f->activeInHierarchy()) {
      found = f;
      break;
    }
    // An inactive match in the scene is only remembered, so an active one among the persistent
    // objects still wins.
    if (!fallback) fallback = f;
  }
  return found ? found : fallback;
}

void Context::BeginBuild() {
  ++buildDepth_;
}

void Context::EndBuild() {
  // An EndBuild without a matching BeginBuild does nothing; of nested scopes, only the outermost
  // one releases the queue.
  if (buildDepth_ == 0) return;
  if (--buildDepth_ > 0) return;
  // Taken out of the member first, so a hook that opens its own build scope queues into a fresh
  // list and not the one being walked.
  std::vector<uint64_t> pending = std::move(pendingActivation_);
  pendingActivation_.clear();
  for (uint64_t serial : pending) {
    // An earlier hook in this loop may have removed the component; its serial then finds nothing.
    Component* c = LiveComponent(serial);
    if (c && c->gameObject_->activeInHierarchy()) ActivateComponent(*c);
  }
}

void Context::QueueActivation(Component& component) {
  pendingActivation_.push_back(component.serial_);
}

void Context::ActivateComponent(Component& c) {
  if (c.destroyed_ || !c.gameObject_->activeInHierarchy()) return;
  if (!c.awoken_) {
    // Set before the call, so an activation triggered from inside Awake does not run Awake again.
    c.awoken_ = true;
    c.Awake();
    // Awake may have hidden or destroyed its own object, and OnEnable must then not follow.
    if (c.destroyed_ || !c.gameObject_->activeInHierarchy()) return;
  }
  // A disabled component on an active object still gets Awake, but no OnEnable here.
  if (c.enabled_ && !c.onEnableCalled_) {
    c.onEnableCalled_ = true;
    c.OnEnable();
  }
}

void Context::RegisterComponent(Component& component) {
  liveComponents_[component.serial_] = &component;
}

void Context::UnregisterComponent(Component& component) {
  // The scheduler is null once the destructor has reset it.
  if (scheduler_) scheduler_->StopAllOf(component);
  liveComponents_.erase(component.serial_);
  component.lifetime_.End();
}

Component* Context::LiveComponent(uint64_t serial) const {
  auto it = liveComponents_.find(serial);
  return it == liveComponents_.end() ? nullptr : it->second;
}

void Context::ScheduleComponentRemoval(Component& component) {
  pendingComponentRemoval_.push_back(&component);
}

// --- caches

void Context::RebuildActiveCache() {
  activeComponents_.clear();
  activeObjects_.clear();
  drawOrder_.clear();
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    // A hidden or destroyed object takes its whole subtree out of the lists.
    if (!o.activeSelf_ || o.destroyed_) return;
    // The index is taken before the push and before the children, so a parent is numbered below
    // its children, and scene objects below persistent ones.
    drawOrder_[&o] = static_cast<int>(activeObjects_.size());
    activeObjects_.push_back(&o);
    for (auto& c : o.components_) {
      if (!c->destroyed_) activeComponents_.push_back(c.get());
    }
    for (auto& child : o.children_) visit(*child);
  };
  for (auto& child : sceneRoot_->children_) visit(*child);
  for (auto& child : persistentRoot_->children_) visit(*child);
  cacheVersion_ = hierarchyVersion_;
}

const std::vector<Component*>& Context::ActiveComponents() {
  if (cacheVersion_ != hierarchyVersion_) RebuildActiveCache();
  return activeComponents_;
}

const std::vector<GameObject*>& Context::ActiveObjects() {
  if (cacheVersion_ != hierarchyVersion_) RebuildActiveCache();
  return activeObjects_;
}

int Context::DrawOrder(const GameObject& object) {
  if (cacheVersion_ != hierarchyVersion_) RebuildActiveCache();
  auto it = drawOrder_.find(&object);
  // An object outside the active lists answers -1.
  return it == drawOrder_.end() ? -1 : it->second;
}

// --- frame

namespace {

// The list may be rebuilt while we call into it (a handler shows a panel): walk a copy of the
// pointers and ask each component whether it is still in play before calling it.
template <class Fn>
void ForEachActive(Context& ctx, uint32_t skipTraits, const char* where, Fn fn) {
  // Serials are kept instead of pointers, because a pointer could outlive its component.
  // Components added during the pass are not visited until a later one.
  std::vector<uint64_t> serials;
  const auto& list = ctx.ActiveComponents();
  serials.reserve(list.size());
  for (Component* c : list) {
    if (!(c->traits() & skipTraits)) serials.push_back(c->serial());
  }
  for (uint64_t s : serials) {
    Component* c = ctx.LiveComponent(s);
    if (c && c->isActiveAndEnabled()) GuardHandler(where, [&] { fn(*c); });
  }
}

}  // namespace

void Context::Step(double dt) {
  // Time moves on before anything runs, so hooks and handlers see the new frame's values.
  ++frameCount_;
  deltaTime_ = dt;
  time_ += dt;
  clock_->Advance(dt);
  // By index: a hook may add another (the first HTTP request made inside one).
  for (size_t i = 0; i < frameStartHooks_.size(); ++i) {
    GuardHandler("frame start hook", [&] { frameStartHooks_[i](); });
  }

  input_.Poll();            // (1)
  eventSystem_->Process();  // (2)
  physics_->Step();         // (3)
  scheduler_->ResumeFixedStep();
  ForEachActive(*this, kTraitNoUpdate, "Start", [](Component& c) {  // (4)
    if (!c.started_) {
      // Marked before the call, so a Start that fails is not tried again each frame.
      c.started_ = true;
      c.Start();
    }
  });
  ForEachActive(*this, kTraitNoUpdate, "Update", [](Component& c) {
    // A component enabled by another's Update can be reached in this same pass; without the check
    // it would update before its Start.
    if (c.started_) c.Update();
  });
  scheduler_->ResumeUpdatePhase();                                       // (5)
  ForEachActive(*this, kTraitNoUpdate, "LateUpdate", [](Component& c) {  // (6)
    if (c.started_) c.LateUpdate();
  });
  ForEachActive(*this, 0, "tween", [dt](Component& c) {  // (7)
    // The cast is unchecked: only classes derived from Tween may set kTraitTween.
    if (c.traits() & kTraitTween) static_cast<Tween&>(c).Advance(dt);
  });
  if (renderer_) renderer_->RenderFrame(*this);  // (8)
  scheduler_->ResumeEndOfFrame();                // (9)
  RunDeferredDestroys();                         // (10)
  sceneManager_->Tick();
  log::Flush();  // the frame's information lines, in one write
}

void Context::RunDeferredDestroys() {
  // A destroy handler may destroy more; keep going until nothing is left.
  while (!pendingDestroy_.empty() || !pendingComponentRemoval_.empty()) {
    std::vector<Component*> removals = std::move(pendingComponentRemoval_);
    pendingComponentRemoval_.clear();
    for (Component* c : removals) {
      GameObject* owner = c->gameObject_;
      // OnDisable is called only to balance an OnEnable that ran.
      if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        GuardHandler("OnDisable", [c] { c->OnDisable(); });
      }
      if (c->awoken_) GuardHandler("OnDestroy", [c] { c->OnDestroy(); });
      // Must come before the erase below, which frees the component.
      UnregisterComponent(*c);
      std::erase_if(owner->components_,
                    [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    std::vector<GameObject*> objects = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (GameObject* o : objects) {
      // An object whose ancestor is also going is removed with it.
      bool ancestorPending = false;
      for (GameObject* p = o->parent_; p; p = p->parent_) {
        if (std::find(objects.begin(), objects.end(), p) != objects.end()) ancestorPending = true;
      }
      // With B under A, Destroy(B) then Destroy(A) queues both; B is skipped here and goes with
      // A's subtree.
      if (ancestorPending) continue;
      o->Walk([](GameObject& g) {
        for (auto& c : g.components_) {
          // A component that never awoke gets no OnDestroy, and one already marked is not called
          // again.
          if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            GuardHandler("OnDestroy", [&c] { c->OnDestroy(); });
          }
        }
        return true;
      });
      // The subtree is freed at the end of this iteration, after all its OnDestroy handlers have
      // run.
      std::unique_ptr<GameObject> owned = o->DetachFromParent();
    }
    // The cached lists may hold pointers just freed, so they must be rebuilt before their next
    // use.
    HierarchyChanged();
  }
}

void Context::SendApplicationPause(bool paused) {
  if (paused == applicationPaused_) return;
  applicationPaused_ = paused;
  // Input is reset before the handlers hear of the pause; resuming leaves it alone.
  if (paused) input_.Reset();
  ForEachActive(*this, 0, "OnApplicationPause",
                [paused](Component& c) { c.OnApplicationPause(paused); });
}

}  // namespace hexfit
