// A game world for the progress managers: a fixed local clock, a preference store that remembers
// which keys were written and how often, and restarts that keep the store, as reopening the app
// does.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/callback.h"
#include "foundation/messenger.h"
#include "progression/data_game_achievement.h"
#include "progression/data_game_progress.h"
#include "progression/data_game_user.h"
#include "progression/data_statistics.h"
#include "platform/engine/context.h"
#include "platform/services/clock.h"
#include "platform/services/preference_store.h"
#include "tests/support/world.h"

namespace hexfit::testing {

// Every write goes to the shared backing store and is counted per key.
class CountingStore : public PreferenceStore {
 public:
  explicit CountingStore(std::shared_ptr<PreferenceStore> backing) : backing_(std::move(backing)) {}
  std::optional<std::string> Read(const std::string& key) override { return backing_->Read(key); }
  bool Write(const std::string& key, const std::string& value) override {
    ++writes[key];
    return backing_->Write(key, value);
  }
  bool Exists(const std::string& key) override { return backing_->Exists(key); }
  bool Remove(const std::string& key) override { return backing_->Remove(key); }
  void Flush() override {}

  int Writes(const std::string& key) const {
    auto it = writes.find(key);
    return it == writes.end() ? 0 : it->second;
  }
  std::set<std::string> Keys() const {
    std::set<std::string> keys;
    for (const auto& [key, n] : writes) keys.insert(key);
    return keys;
  }
  std::map<std::string, int> writes;

 private:
  std::shared_ptr<PreferenceStore> backing_;
};

class ProgressionWorld : public World {
 protected:
  // 17 March: an ordinary day in the middle of a month.
  static constexpr DateTime kDay{2026, 3, 17, 9, 0, 0, 2};

  // The four managers, in the order the application controller first touches them.
  void StartAll() {
    ASSERT_NE(DataGameProgress::Instance(), nullptr);
    ASSERT_NE(DataGameUser::Instance(), nullptr);
    ASSERT_NE(DataGameAchievement::Instance(), nullptr);
    ASSERT_NE(DataStatistics::Instance(), nullptr);
  }

  std::shared_ptr<PreferenceStore> backing = MakeMemoryPreferenceStore();
  CountingStore* store = nullptr;

  ProgressionWorld() { Attach(ctx, kDay); }

  void Attach(Context& world, const DateTime& day) {
    world.SetClock(MakeFixedClock(day));
    auto counting = std::make_unique<CountingStore>(backing);
    store = counting.get();
    world.SetPreferences(std::move(counting));
  }

  // The text under a key as the store holds it; empty when missing.
  std::string Stored(const std::string& key) { return backing->Read(key).value_or(""); }
  void Put(const std::string& key, const std::string& text) { backing->Write(key, text); }

  // The app opened again on `day`: a fresh world with no managers, over the same store.
  Context& Restart(const DateTime& day = kDay) {
    restarted_.push_back(std::make_unique<Context>());
    Attach(*restarted_.back(), day);
    return *restarted_.back();
  }

  // A new install on `day`: a fresh world over an empty store.
  Context& NewInstall(const DateTime& day) {
    backing = MakeMemoryPreferenceStore();
    return Restart(day);
  }

  void SetToday(const DateTime& day) { Context::Current().clock().Set(day); }

 private:
  std::vector<std::unique_ptr<Context>> restarted_;
};

// The titles broadcast as "NEW_ACHIEVEMENT", in order.
struct AchievementEvents {
  std::vector<std::string> titles;
  AchievementEvents() {
    Messenger::AddListener("NEW_ACHIEVEMENT", Callback<std::string>([this](const std::string& t) {
                             titles.push_back(t);
                           }));
  }
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(titles);
    return taken;
  }
};

inline DateTime Day(int year, int month, int day) {
  return DateTime{year, month, day, 9, 0, 0, 0};
}

}  // namespace hexfit::testing
