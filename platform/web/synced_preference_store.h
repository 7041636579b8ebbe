// The preference store in a browser: the same SQLite store, in the data folder that lives on
// the browser's persistent storage. SQLite's commit reaches the page's file system at once; the
// browser's storage gets it when the page syncs that file system, which this asks for after
// every commit. The sync runs as soon as the frame ends (a few milliseconds), and the commits
// of one frame share one, so a reload right after a win keeps the win.
#pragma once

#include <memory>

#include "platform/services/preference_store.h"

namespace hexfit::web {

class SyncedPreferenceStore final : public PreferenceStore {
 public:
  explicit SyncedPreferenceStore(std::unique_ptr<PreferenceStore> store)
      : store_(std::move(store)) {}

  std::optional<std::string> Read(const std::string& key) override { return store_->Read(key); }
  bool Write(const std::string& key, const std::string& value) override;
  bool WriteAll(const Entries& entries) override;
  bool Exists(const std::string& key) override { return store_->Exists(key); }
  bool Remove(const std::string& key) override;
  void Flush() override;
  bool StandsIn() const override { return store_->StandsIn(); }

 private:
  bool Synced(bool committed);

  std::unique_ptr<PreferenceStore> store_;
};

}  // namespace hexfit::web
