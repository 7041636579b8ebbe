/*
 * Answers reads from an in-memory copy of the stored entries until the file can be written, and
 * from an SqlitePreferenceStore after that. Write, WriteAll and Remove go through Reopen, which
 * makes the switch; Read and Exists never attempt it. The switch is one-way, and store_ is null
 * before it.
 */
#include "platform/services/read_only_preference_store.h"

#include "platform/services/files.h"
#include "platform/services/log.h"
#include "platform/services/sqlite_preference_store.h"

namespace hexfit {

ReadOnlyPreferenceStore::ReadOnlyPreferenceStore(std::filesystem::path file, const Entries& stored,
                                                 bool mayWriteLater)
    : file_(std::move(file)), stored_(stored.begin(), stored.end()), mayWriteLater_(mayWriteLater) {}

// Defined here because the header only forward-declares SqlitePreferenceStore, and unique_ptr
// needs the complete type to delete it.
ReadOnlyPreferenceStore::~ReadOnlyPreferenceStore() = default;

bool ReadOnlyPreferenceStore::Reopen() {
  if (writable_) return true;
  std::string reason = mayWriteLater_ ? NotARegularFile(file_)
                                      : "its newest saves could not be read, so this run keeps off it";
  if (mayWriteLater_ && reason.empty()) {
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(file_.string());
    if (opened.store) {
      store_ = std::move(opened.store);
      writable_ = true;
      // Reads go to store_ from here on, so the copy would only go stale.
      stored_.clear();
      LogWarning("Preference store " + file_.string() +
                 " can be written again; what this run could not save is saved now");
      return true;
    }
    reason = opened.reason;
  }
  // The flag is never reset, so later failures stay silent even when their reason differs.
  if (!toldStillReadOnly_) {
    toldStillReadOnly_ = true;
    LogError("Preference store " + file_.string() + " still cannot be written (" + reason +
             "); saves are kept back and tried again with each later one");
  }
  return false;
}

std::optional<std::string> ReadOnlyPreferenceStore::Read(const std::string& key) {
  if (writable_) return store_->Read(key);
  auto it = stored_.find(key);
  return it == stored_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

bool ReadOnlyPreferenceStore::Exists(const std::string& key) {
  return writable_ ? store_->Exists(key) : stored_.contains(key);
}

bool ReadOnlyPreferenceStore::Write(const std::string& key, const std::string& value) {
  // A refused write leaves stored_ untouched, so Read still returns the old value.
  return Reopen() && store_->Write(key, value);
}

bool ReadOnlyPreferenceStore::WriteAll(const Entries& entries) {
  return Reopen() && store_->WriteAll(entries);
}

bool ReadOnlyPreferenceStore::Remove(const std::string& key) {
  return Reopen() && store_->Remove(key);
}

}  // namespace hexfit
