#include "platform/web/synced_preference_store.h"

#include "platform/web/web_page.h"

namespace hexfit::web {

bool SyncedPreferenceStore::Synced(bool committed) {
  // A failed write changed nothing worth a sync; a stand-in keeps nothing anyway.
  if (committed && !store_->StandsIn()) RequestStorageSync();
  return committed;
}

bool SyncedPreferenceStore::Write(const std::string& key, const std::string& value) {
  return Synced(store_->Write(key, value));
}

bool SyncedPreferenceStore::WriteAll(const Entries& entries) {
  return Synced(store_->WriteAll(entries));
}

bool SyncedPreferenceStore::Remove(const std::string& key) {
  return Synced(store_->Remove(key));
}

void SyncedPreferenceStore::Flush() {
  store_->Flush();
  Synced(true);
}

}  // namespace hexfit::web
