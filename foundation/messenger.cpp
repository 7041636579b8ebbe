/*
 * Holds the part of the messenger that does not depend on argument types: the event table of the
 * current context and the errors thrown on a mismatch. The header's templates add, remove and call
 * handlers through the entries found here. CurrentState makes the helper object on first use, and
 * OnSceneLoaded checks whether that has happened before it clears anything. A new entry starts
 * with an empty chain and leaves the table when its last handler is removed or Cleanup drops it.
 */
#include "foundation/messenger.h"

#include <algorithm>

#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/services/log.h"

namespace hexfit {

struct Messenger::State {
  // In the order the events were first added, which is how PrintEventTable lists them.
  std::vector<Entry> eventTable;
  std::vector<std::string> permanentMessages;
  MessengerHelper* messengerHelper = nullptr;
  bool setUp = false;
};

Messenger::State& Messenger::CurrentState() {
  Context& ctx = Context::Current();
  State& state = ctx.Global<State>();
  if (!state.setUp) {
    // Set before the object is made, so that a call coming back here during its creation does not
    // make a second helper.
    state.setUp = true;
    GameObject& object = ctx.CreateObject("MessengerHelper");
    // Persistent at once, even when made while a scene is being built (its Awake waits then).
    ctx.DontDestroyOnLoad(object);
    state.messengerHelper = &object.AddComponent<MessengerHelper>();
  }
  return state;
}

// The pointer goes into the table's vector: adding or erasing an entry can leave it dangling, so
// it must not be kept across either.
Messenger::Entry* Messenger::Find(const std::string& eventType) {
  for (Entry& entry : CurrentState().eventTable) {
    if (entry.name == eventType) return &entry;
  }
  return nullptr;
}

Messenger::Entry& Messenger::FindOrAdd(const std::string& eventType) {
  if (Entry* entry = Find(eventType)) return *entry;
  auto& table = CurrentState().eventTable;
  // The chain without arguments is a placeholder that keeps the pointer non-null; AddListener
  // swaps it for one of the first handler's type.
  table.push_back(Entry{eventType, std::make_unique<ChainOf<>>()});
  return table.back();
}

void Messenger::Erase(const std::string& eventType) {
  std::erase_if(CurrentState().eventTable,
                [&](const Entry& entry) { return entry.name == eventType; });
}

bool Messenger::HasEvent(const std::string& eventType) {
  return Find(eventType) != nullptr;
}

// Answers 0 both for an unknown name and for an entry left by an empty callback; HasEvent tells
// the two apart.
size_t Messenger::ListenerCount(const std::string& eventType) {
  Entry* entry = Find(eventType);
  return entry ? entry->chain->Count() : 0;
}

void Messenger::MarkAsPermanent(const std::string& eventType) {
  // The name needs no entry yet, and a repeated one does no harm, since Cleanup only looks for its
  // presence.
  CurrentState().permanentMessages.push_back(eventType);
}

void Messenger::Cleanup() {
  State& state = CurrentState();
  std::erase_if(state.eventTable, [&](const Entry& entry) {
    return std::find(state.permanentMessages.begin(), state.permanentMessages.end(), entry.name) ==
           state.permanentMessages.end();
  });
}

void Messenger::OnSceneLoaded() {
  // Reads the state directly, because CurrentState would make the helper just to clear an empty
  // table.
  if (Context::Current().Global<State>().setUp) Cleanup();
}

void Messenger::PrintEventTable() {
  LogInfo("\t\t\t=== MESSENGER PrintEventTable ===");
  for (const Entry& entry : CurrentState().eventTable) {
    LogInfo("\t\t\t" + entry.name + "\t\t" + entry.chain->TypeName());
  }
  LogInfo("\n");
}

void Messenger::ThrowAddMismatch(const std::string& eventType, const Chain& chain,
                                 const std::string& handlerType) {
  throw ListenerException("Attempting to add listener with inconsistent signature for event type " +
                          eventType + ". Current listeners have type " + chain.TypeName() +
                          " and listener being added has type " + handlerType);
}

void Messenger::ThrowRemoveEmpty(const std::string& eventType) {
  throw ListenerException("Attempting to remove listener with for event type \"" + eventType +
                          "\" but current listener is null.");
}

void Messenger::ThrowRemoveMismatch(const std::string& eventType, const Chain& chain,
                                    const std::string& handlerType) {
  throw ListenerException(
      "Attempting to remove listener with inconsistent signature for event type " + eventType +
      ". Current listeners have type " + chain.TypeName() +
      " and listener being removed has type " + handlerType);
}

void Messenger::ThrowBroadcastMismatch(const std::string& eventType) {
  throw BroadcastException("Broadcasting message \"" + eventType +
                           "\" but listeners have a different signature than the broadcaster.");
}

void MessengerHelper::Awake() {
  context().DontDestroyOnLoad(gameObject());
}

void MessengerHelper::OnDisable() {
  // Only at shutdown: the helper is persistent and never hidden. Its own world's table.
  Context& ctx = context();
  // Cleanup works on the current context, so without this check a helper of another context would
  // clear the wrong table.
  if (&Context::Current() == &ctx) Messenger::Cleanup();
}

}  // namespace hexfit
