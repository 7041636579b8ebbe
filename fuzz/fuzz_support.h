// What the fuzz targets share: a check that stops the run naming the promise an input broke
// (libFuzzer keeps that input as a crash file), and a preference store that remembers what was
// written to it, over the game's real store in memory.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/preference_store.h"

namespace hexfit::fuzz {

// The targets run with their stderr closed (the game logs every refused input there), so the
// reason goes to stdout.
inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::printf("broken: %s\n", promise);
  std::fflush(stdout);
  std::abort();
}

// Every write is recorded in order; `Put` sets a value without counting as a write, for the
// text an input starts from.
class RecordingStore final : public PreferenceStore {
 public:
  RecordingStore() : backing_(MakeMemoryPreferenceStore()) {}

  std::optional<std::string> Read(const std::string& key) override { return backing_->Read(key); }
  bool Write(const std::string& key, const std::string& value) override {
    writes.emplace_back(key, value);
    return backing_->Write(key, value);
  }
  bool WriteAll(const Entries& entries) override {
    writes.insert(writes.end(), entries.begin(), entries.end());
    return backing_->WriteAll(entries);
  }
  bool Exists(const std::string& key) override { return backing_->Exists(key); }
  bool Remove(const std::string& key) override { return backing_->Remove(key); }
  void Flush() override { backing_->Flush(); }

  void Put(const std::string& key, const std::string& value) { backing_->Write(key, value); }
  bool WroteTo(const std::string& key) const {
    for (const auto& [k, v] : writes)
      if (k == key) return true;
    return false;
  }
  // Whether `text` was written under some key other than `key` and is still there.
  bool KeptElsewhere(const std::string& key, const std::string& text) {
    for (const auto& [k, v] : writes)
      if (k != key && v == text && backing_->Read(k) == text) return true;
    return false;
  }

  std::vector<std::pair<std::string, std::string>> writes;

 private:
  std::unique_ptr<PreferenceStore> backing_;
};

}  // namespace hexfit::fuzz
