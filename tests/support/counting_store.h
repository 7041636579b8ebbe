// A preference store that passes everything on to a store it shares with other runs of the app
// and counts the writes of this run per key and the commits they took, so a test can tell what a
// start or a win wrote.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/services/preference_store.h"

namespace hexfit::testing {

class CountingStore : public PreferenceStore {
 public:
  explicit CountingStore(std::shared_ptr<PreferenceStore> backing) : backing_(std::move(backing)) {}
  std::optional<std::string> Read(const std::string& key) override { return backing_->Read(key); }
  bool Write(const std::string& key, const std::string& value) override {
    ++writes[key];
    ++commits;
    return backing_->Write(key, value);
  }
  bool WriteAll(const Entries& entries) override {
    for (const auto& [key, value] : entries) ++writes[key];
    ++commits;
    return backing_->WriteAll(entries);
  }
  bool Exists(const std::string& key) override { return backing_->Exists(key); }
  bool Remove(const std::string& key) override { return backing_->Remove(key); }
  void Flush() override {}
  bool StandsIn() const override { return backing_->StandsIn(); }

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
  // Durable transactions: a Write is one, and so is a WriteAll of any number of keys.
  int commits = 0;

 private:
  std::shared_ptr<PreferenceStore> backing_;
};

}  // namespace hexfit::testing
