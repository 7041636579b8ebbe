// The runtime context: one game world. It owns the scene objects, the frame clock, input, the
// routines, the resources and every piece of class-wide state, so a test can make a fresh world
// and throw it away. Game code reaches it through Context::Current() or an object's context().
//
// One frame, Step(dt):
//   (1) input poll           (2) UI pointer events and hit-area presses, frontmost target only
//   (3) physics: overlaps     (4) Start of newly active components, then Update
//   (5) routines waiting for seconds, the next frame or a condition
//   (6) LateUpdate            (7) tweens        (8) render (when a renderer is attached)
//   (9) routines waiting for the end of the frame
//   (10) deferred destroys, then a scene switch that is ready to activate
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/routine.h"

namespace hexfit {

class Clock;
class Random;
class AudioDevice;
class PreferenceStore;
class HttpClient;
class AndroidBridge;
class SdkProvider;
class Resources;
class SceneManager;
class EventSystem;
class Physics;
class Scheduler;

// Something that draws the world at step (8).
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  virtual void RenderFrame(Context& context) = 0;
};

class Context {
 public:
  Context();
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // The context made last and still alive.
  static Context& Current();
  static bool HasCurrent();

  // --- objects
  // A new object under `parent`, or at the top of the current scene.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Deep copy of `original` (its subtree and components, references inside remapped) under
  // `parent` (nullptr: the original's parent).
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Deferred to the end of the frame; the object stops updating and loses its routines at once.
  void Destroy(GameObject& object);
  // Moves a top-level object out of the scene so that a scene switch keeps it.
  void DontDestroyOnLoad(GameObject& object);
  GameObject& SceneRoot() { return *sceneRoot_; }
  GameObject& PersistentRoot() { return *persistentRoot_; }
  // Finds an object by path "A/B/C": each name at any depth below the previous one, active
  // matches first. Searches the scene, then the persistent objects.
  GameObject* FindPath(std::string_view path) const;
  // While a build scope is open, Awake and OnEnable wait until it closes, so code that builds
  // an object tree can bind members before any hook runs (as a template instantiation does).
  void BeginBuild();
  void EndBuild();

  // --- frame
  void Step(double deltaTime);
  double time() const { return time_; }
  double deltaTime() const { return deltaTime_; }
  int64_t frameCount() const { return frameCount_; }
  int targetFrameRate = 60;
  void SetRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
  FrameRenderer* renderer() const { return renderer_; }
  // Hooks run at the very start of every frame (the HTTP client hands over results here).
  void AddFrameStartHook(std::function<void()> hook) {
    frameStartHooks_.push_back(std::move(hook));
  }
  // Sends the app's pause (true) or resume (false) to every active component.
  // Tells every active behaviour the app went to the background (true) or came back; a repeat
  // of the state it is in already (a front end and a device both saying so) tells nothing.
  void SendApplicationPause(bool paused);
  bool applicationPaused() const { return applicationPaused_; }

  Input& input() { return input_; }
  Camera& mainCamera() { return camera_; }
  const Camera& mainCamera() const { return camera_; }
  EventSystem& eventSystem() { return *eventSystem_; }
  Physics& physics() { return *physics_; }
  Scheduler& scheduler() { return *scheduler_; }
  Resources& resources() { return *resources_; }
  SceneManager& sceneManager() { return *sceneManager_; }

  // --- services (defaults: system clock, entropy-seeded random, silent audio)
  Clock& clock() { return *clock_; }
  void SetClock(std::unique_ptr<Clock> clock);
  Random& random() { return *random_; }
  void SetRandomSeed(uint64_t seed);
  AudioDevice& audio() { return *audio_; }
  void SetAudio(std::unique_ptr<AudioDevice> audio);
  // The device's preference store (in memory until the app opens the one in the data folder).
  PreferenceStore& preferences() { return *preferences_; }
  void SetPreferences(std::unique_ptr<PreferenceStore> store);
  // Made on first use; its results are handed over at the start of every frame.
  HttpClient& http();
  AndroidBridge& bridge() { return *bridge_; }
  void SetBridge(std::unique_ptr<AndroidBridge> bridge);
  // The ad networks' and the share dialog's SDKs (none on the desktop).
  SdkProvider& sdks() { return *sdks_; }
  void SetSdks(std::unique_ptr<SdkProvider> sdks);
  // How the app is sent to the background where no bridge can move its task: the front end
  // that shows the game installs its own way (the window minimises itself) and removes it when
  // it goes. A fresh context has none; MoveToBack then does nothing and answers false.
  void SetMoveToBack(std::function<void()> moveToBack) { moveToBack_ = std::move(moveToBack); }
  bool MoveToBack();
  // The app's data folder (empty when none could be made: nothing is then kept on disk).
  std::filesystem::path dataFolder;

  // --- class-wide state, one value per type, made on first use
  template <class T>
  T& Global() {
    auto it = globals_.find(std::type_index(typeid(T)));
    if (it == globals_.end()) {
      it =
          globals_.emplace(std::type_index(typeid(T)), std::shared_ptr<void>(std::make_shared<T>()))
              .first;
    }
    return *static_cast<T*>(it->second.get());
  }
  template <class T>
  void ResetGlobal() {
    globals_.erase(std::type_index(typeid(T)));
  }

  // --- internal bookkeeping used by objects, components and the frame phases
  uint64_t NextSerial() { return ++serial_; }
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  void HierarchyChanged() { ++hierarchyVersion_; }
  bool building() const { return buildDepth_ > 0; }
  void QueueActivation(Component& component);
  void ActivateComponent(Component& component);
  void RegisterComponent(Component& component);
  void UnregisterComponent(Component& component);
  Component* LiveComponent(uint64_t serial) const;
  void RegisterObject(GameObject& object) { liveObjects_[object.serial()] = &object; }
  void UnregisterObject(GameObject& object) { liveObjects_.erase(object.serial()); }
  GameObject* LiveObject(uint64_t serial) const {
    auto it = liveObjects_.find(serial);
    return it == liveObjects_.end() ? nullptr : it->second;
  }
  // Active objects' components in hierarchy order (cached until the hierarchy changes).
  const std::vector<Component*>& ActiveComponents();
  // Active objects in draw order (cached the same way): index = draw order.
  const std::vector<GameObject*>& ActiveObjects();
  int DrawOrder(const GameObject& object);
  void ScheduleComponentRemoval(Component& component);
  // Step (10) now: removes what Destroy marked.
  void FlushDestroys() { RunDeferredDestroys(); }

 private:
  void RebuildActiveCache();
  void RunDeferredDestroys();

  static thread_local std::vector<Context*> stack_;
  uint64_t serial_ = 0;
  std::unique_ptr<GameObject> sceneRoot_;
  std::unique_ptr<GameObject> persistentRoot_;
  double time_ = 0;
  double deltaTime_ = 0;
  int64_t frameCount_ = 0;
  FrameRenderer* renderer_ = nullptr;
  std::vector<std::function<void()>> frameStartHooks_;
  Input input_;
  Camera camera_;
  std::unique_ptr<EventSystem> eventSystem_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<SceneManager> sceneManager_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<PreferenceStore> preferences_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<AndroidBridge> bridge_;
  std::unique_ptr<SdkProvider> sdks_;
  std::function<void()> moveToBack_;
  bool applicationPaused_ = false;
  std::unordered_map<std::type_index, std::shared_ptr<void>> globals_;
  int buildDepth_ = 0;
  std::vector<uint64_t> pendingActivation_;
  std::unordered_map<uint64_t, Component*> liveComponents_;
  std::unordered_map<uint64_t, GameObject*> liveObjects_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentRemoval_;
  uint64_t hierarchyVersion_ = 1;
  uint64_t cacheVersion_ = 0;
  std::vector<Component*> activeComponents_;
  std::vector<GameObject*> activeObjects_;
  std::unordered_map<const GameObject*, int> drawOrder_;
};

}  // namespace hexfit
