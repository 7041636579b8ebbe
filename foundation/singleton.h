// One manager per class, reached from anywhere through T::Instance().
//
//   class DataSetting : public Singleton<DataSetting> {
//     HEXFIT_COMPONENT(DataSetting)
//    public:
//     void Awake() override;  // the manager's creation hook: load its records here
//   };
//   DataSetting* setting = DataSetting::Instance();  // nullptr once the app is shutting down
//
// The manager is a component on a persistent object "(singleton) DataSetting", made on first use
// unless one is already in the scene. A class that overrides OnDestroy must call
// Singleton<T>::OnDestroy() too, or Instance would hand out a dead manager.
//
// Class-wide state (the instance, its lock, the quitting flag) lives in the runtime context, so a
// fresh Context starts with no managers at all.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/type_name.h"
#include "platform/engine/component.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/live.h"

namespace hexfit {

template <class T>
struct SingletonState {
  T* _instance = nullptr;
  // Tells a manager freed without its OnDestroy (one found inactive in the scene and never
  // awoken) before the pointer is used.
  Live<T> live;
  std::recursive_mutex _lock;
  bool applicationIsQuitting = false;
};

namespace singleton_log {
void AlreadyDestroyed(const std::string& className);
void MoreThanOne();
void Created(const std::string& className, const std::string& objectName);
void UsingExisting(const std::string& objectName);
void NoContext(const std::string& className);
}  // namespace singleton_log

template <class T>
class Singleton : public Behaviour {
 public:
  // The manager if it is alive now; never makes one and says nothing (for letting go of it).
  static T* Existing() {
    if (!Context::HasCurrent()) return nullptr;
    Context& ctx = Context::Current();
    SingletonState<T>& state = State(ctx);
    if (state.applicationIsQuitting) return nullptr;
    return IsLive(state) ? state._instance : nullptr;
  }
  static T* Instance() {
    if (!Context::HasCurrent()) {
      singleton_log::NoContext(ClassName());
      return nullptr;
    }
    Context& ctx = Context::Current();
    SingletonState<T>& state = State(ctx);
    if (state.applicationIsQuitting) {
      singleton_log::AlreadyDestroyed(ClassName());
      return nullptr;
    }
    std::lock_guard<std::recursive_mutex> hold(state._lock);
    if (IsLive(state)) return state._instance;
    if (state._instance) {
      // Its object is on its way out (destroyed this frame, removed at the end of it). Its
      // OnDestroy is about to say "quitting"; making a second manager now would leave one that
      // nobody can reach and that still writes its records.
      state.applicationIsQuitting = true;
      state._instance = nullptr;
      singleton_log::AlreadyDestroyed(ClassName());
      return nullptr;
    }

    std::vector<T*> found = FindLive(ctx);
    if (!found.empty()) {
      Adopt(state, found.front());
      if (found.size() > 1) {
        singleton_log::MoreThanOne();
      } else {
        singleton_log::UsingExisting(found.front()->gameObject().name());
      }
      return state._instance;
    }

    // Named, persistent and registered before its creation hook runs, so an Awake that asks
    // for Instance() again (the lock is re-entrant) gets this very manager.
    ctx.BeginBuild();
    GameObject& object = ctx.CreateObject("(singleton) " + ClassName());
    T& manager = object.template AddComponent<T>();
    Adopt(state, &manager);
    ctx.DontDestroyOnLoad(object);
    ctx.EndBuild();
    // Inside an outer build scope (a scene being built) Awake would wait for that scope to close;
    // callers expect a manager whose records are loaded.
    ctx.ActivateComponent(manager);
    singleton_log::Created(ClassName(), object.name());
    return state._instance;
  }

  // T's class name as the object names and log lines show it.
  static std::string ClassName() { return ShortTypeName(typeid(T)); }

  void OnDestroy() override {
    SingletonState<T>& state = State(context());
    state.applicationIsQuitting = true;
    if (state._instance == static_cast<T*>(this)) state._instance = nullptr;
  }

 protected:
  Singleton() = default;
  Singleton(const Singleton&) = default;

 private:
  static SingletonState<T>& State(Context& ctx) { return ctx.Global<SingletonState<T>>(); }

  static void Adopt(SingletonState<T>& state, T* manager) {
    state._instance = manager;
    state.live = Live<T>(manager);
  }

  static bool IsLive(const SingletonState<T>& state) {
    if (!state.live.Is(state._instance)) return false;
    return !state._instance->isDestroyed() && !state._instance->gameObject().isDestroyed();
  }

  // Every live manager of class T in the scene and among the persistent objects, hidden ones
  // included, in hierarchy order.
  static std::vector<T*> FindLive(Context& ctx) {
    std::vector<T*> live;
    for (GameObject* root : {&ctx.SceneRoot(), &ctx.PersistentRoot()}) {
      for (T* t : root->template GetComponentsInChildren<T>(true)) {
        if (!t->gameObject().isDestroyed()) live.push_back(t);
      }
    }
    return live;
  }
};

}  // namespace hexfit
