// Whether something held across frames is still there.
//
// A routine that waits, a callback that an SDK or the HTTP worker hands back later, a list of
// dialogs put aside: each holds a Live<T> of what it will touch when it resumes, and asks it
// first. The owner carries a Lifetime; when that ends (a component leaving the scene, any other
// object being destroyed), every Live of it answers nullptr and every guarded handler of it
// does nothing. Nothing is ever looked up by hand, and a stale handle is harmless.
//
//   Live<UIHome> home(this);
//   control->ShowDailyLogin(true, nullptr, [home] { if (home) home->mCanClick = true; });
//
//   sdk->onAdLoaded = lifetime.Guard([this] { BannerLoadSucceeded(); });
#pragma once

#include <memory>
#include <utility>

namespace hexfit {

class Lifetime {
 public:
  Lifetime() = default;
  // A copy is another object, with a life of its own.
  Lifetime(const Lifetime& /*other*/) {}
  Lifetime& operator=(const Lifetime& /*other*/) { return *this; }

  // Ends it before the owner goes (a component leaves the scene before it is freed).
  void End() { token_.reset(); }
  bool ended() const { return !token_; }
  std::weak_ptr<const void> Watch() const { return token_; }

  // `fn` as a handler that does nothing once this lifetime has ended.
  template <class Fn>
  auto Guard(Fn fn) const {
    return [alive = Watch(), fn = std::move(fn)](const auto&... args) {
      if (!alive.expired()) fn(args...);
    };
  }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

// A pointer that knows when what it points to has gone. T is anything with a `lifetime()`
// (every component has one).
template <class T>
class Live {
 public:
  Live() = default;
  explicit Live(T* object) : object_(object) {
    if (object) alive_ = object->lifetime().Watch();
  }

  T* get() const { return alive_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Still there, and that very object.
  bool Is(const T* object) const { return object && get() == object; }
  void reset() { *this = Live(); }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> alive_;
};

}  // namespace hexfit
