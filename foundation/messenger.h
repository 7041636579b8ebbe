// Named events between parts of the game that must not know each other. Every handler of one
// event name has the same signature; Broadcast calls them at once, in the order they were added.
//
//   Callback<int> onGifts(this, &UIControl::ShowGetGiftAds);
//   Messenger::AddListener("GET_GIFTS", onGifts);
//   Messenger::Broadcast("GET_GIFTS", 2);               // a text literal counts as a string
//   Messenger::RemoveListener("GET_GIFTS", onGifts);
//
// Events in use: "GET_GIFTS" (int: hints granted), "NEW_ACHIEVEMENT" (string: the title),
// "AD_ICON_DOWNLOAD_COMPLETED" (SelfAdIconData).
//
// A handler of another signature than the event's is a programming error: AddListener,
// RemoveListener and Broadcast throw ListenerException or BroadcastException. The event names and
// their argument types are fixed in code, so a game that passed its tests never meets them; the
// frame loop does not catch them (routines end with an error line).
//
// The table is part of the runtime context. On first use a persistent object "MessengerHelper" is
// made; OnSceneLoaded() clears every event not marked permanent, and so does the helper when it
// is disabled (at shutdown).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/callback.h"
#include "platform/engine/component.h"

namespace hexfit {

class Context;

class MessengerHelper : public Behaviour {
  HEXFIT_COMPONENT(MessengerHelper)
 public:
  void Awake() override;
  void OnDisable() override;
};

class Messenger {
 public:
  class ListenerException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };
  class BroadcastException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  template <class... Args>
  static void AddListener(const std::string& eventType, const Callback<Args...>& handler);
  template <class... Args>
  static void RemoveListener(const std::string& eventType, const Callback<Args...>& handler);
  // The argument types are the decayed types of `args`, a text literal being a std::string;
  // they must be the event's.
  template <class... Args>
  static void Broadcast(const std::string& eventType, Args&&... args);

  static void MarkAsPermanent(const std::string& eventType);
  // Removes every event whose name was not marked permanent.
  static void Cleanup();
  static void PrintEventTable();
  // To be called once a new scene has been loaded.
  static void OnSceneLoaded();

  // Whether the table has an entry for the name, and how many handlers it holds.
  static bool HasEvent(const std::string& eventType);
  static size_t ListenerCount(const std::string& eventType);

 private:
  struct Chain {
    virtual ~Chain() = default;
    virtual size_t Count() const = 0;
    virtual std::string TypeName() const = 0;
  };
  template <class... Args>
  struct ChainOf final : Chain {
    std::vector<Callback<Args...>> handlers;
    size_t Count() const override { return handlers.size(); }
    std::string TypeName() const override { return Callback<Args...>::TypeName(); }
  };
  struct Entry {
    std::string name;
    std::unique_ptr<Chain> chain;  // never null
  };
  struct State;

  static State& CurrentState();
  static Entry* Find(const std::string& eventType);
  static Entry& FindOrAdd(const std::string& eventType);
  static void Erase(const std::string& eventType);
  [[noreturn]] static void ThrowAddMismatch(const std::string& eventType, const Chain& chain,
                                            const std::string& handlerType);
  [[noreturn]] static void ThrowRemoveEmpty(const std::string& eventType);
  [[noreturn]] static void ThrowRemoveMismatch(const std::string& eventType, const Chain& chain,
                                               const std::string& handlerType);
  [[noreturn]] static void ThrowBroadcastMismatch(const std::string& eventType);

  template <class... Args>
  static void BroadcastTyped(const std::string& eventType, const Args&... args);

  // A text literal travels as a std::string; everything else as its decayed type.
  template <class A>
  static decltype(auto) AsEventArgument(A&& argument) {
    using Plain = std::decay_t<A>;
    if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, char*>) {
      return std::string(argument);
    } else {
      return std::forward<A>(argument);
    }
  }
  template <class A>
  using EventArgument = std::remove_cvref_t<decltype(AsEventArgument(std::declval<A>()))>;
};

template <class... Args>
void Messenger::AddListener(const std::string& eventType, const Callback<Args...>& handler) {
  Entry& entry = FindOrAdd(eventType);
  auto* chain = dynamic_cast<ChainOf<Args...>*>(entry.chain.get());
  if (!chain) {
    if (entry.chain->Count() > 0) {
      ThrowAddMismatch(eventType, *entry.chain, Callback<Args...>::TypeName());
    }
    // An empty chain has no signature yet: it takes the first handler's.
    auto fresh = std::make_unique<ChainOf<Args...>>();
    chain = fresh.get();
    entry.chain = std::move(fresh);
  }
  // An empty callback adds nothing, but leaves the entry, as adding a null handler does.
  if (handler) chain->handlers.push_back(handler);
}

template <class... Args>
void Messenger::RemoveListener(const std::string& eventType, const Callback<Args...>& handler) {
  Entry* entry = Find(eventType);
  if (!entry) return;
  if (entry->chain->Count() == 0) ThrowRemoveEmpty(eventType);
  auto* chain = dynamic_cast<ChainOf<Args...>*>(entry->chain.get());
  if (!chain) ThrowRemoveMismatch(eventType, *entry->chain, Callback<Args...>::TypeName());
  auto& handlers = chain->handlers;
  for (size_t i = handlers.size(); i-- > 0;) {
    if (handlers[i] == handler) {
      handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  if (handlers.empty()) Erase(eventType);
}

template <class... Args>
void Messenger::Broadcast(const std::string& eventType, Args&&... args) {
  BroadcastTyped<EventArgument<Args>...>(eventType, AsEventArgument(std::forward<Args>(args))...);
}

template <class... Args>
void Messenger::BroadcastTyped(const std::string& eventType, const Args&... args) {
  Entry* entry = Find(eventType);
  if (!entry) return;
  auto* chain = dynamic_cast<ChainOf<Args...>*>(entry->chain.get());
  if (!chain || chain->handlers.empty()) ThrowBroadcastMismatch(eventType);
  // Handlers may add or remove handlers (or clear the table); the ones registered when the
  // broadcast began are the ones called.
  std::vector<Callback<Args...>> handlers = chain->handlers;
  for (const auto& handler : handlers) handler(args...);
}

}  // namespace hexfit
