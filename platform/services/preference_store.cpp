#include "platform/services/preference_store.h"

#include <map>

#include "platform/services/damaged_file.h"
#include "platform/services/files.h"
#include "platform/services/log.h"
#include "platform/services/read_only_preference_store.h"
#include "platform/services/sqlite_preference_store.h"

namespace hexfit {
namespace {

// Last resort when SQLite cannot even make a database in memory (memory is nearly gone): the
// game keeps running on a plain map rather than stopping.
class MapPreferenceStore final : public PreferenceStore {
 public:
  std::optional<std::string> Read(const std::string& key) override {
    // Uses find because operator[] would add an empty value for a missing key, and Exists would
    // then report it.
    auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  bool Write(const std::string& key, const std::string& value) override {
    values_[key] = value;
    return true;
  }
  bool WriteAll(const Entries& entries) override {
    // Entries are applied in order, so {a, 1} followed by {a, 2} leaves 2.
    for (const auto& [key, value] : entries) values_[key] = value;
    return true;
  }
  bool Exists(const std::string& key) override { return values_.contains(key); }
  bool Remove(const std::string& key) override {
    values_.erase(key);
    return true;
  }
  void Flush() override {}

 private:
  std::map<std::string, std::string> values_;
};

// Passes everything on to a store in memory, and says that it only stands in.
class StandInStore final : public PreferenceStore {
 public:
  // Takes ownership. `memory` must not be null, as the methods call through it unchecked.
  explicit StandInStore(std::unique_ptr<PreferenceStore> memory) : memory_(std::move(memory)) {}
  std::optional<std::string> Read(const std::string& key) override { return memory_->Read(key); }
  bool Write(const std::string& key, const std::string& value) override {
    return memory_->Write(key, value);
  }
  bool WriteAll(const Entries& entries) override { return memory_->WriteAll(entries); }
  bool Exists(const std::string& key) override { return memory_->Exists(key); }
  bool Remove(const std::string& key) override { return memory_->Remove(key); }
  void Flush() override {}
  bool StandsIn() const override { return true; }

 private:
  std::unique_ptr<PreferenceStore> memory_;
};

std::unique_ptr<PreferenceStore> InMemoryForThisRun(const std::filesystem::path& file) {
  LogError("Preference store " + file.string() +
           " cannot be used; progress of this run is kept in memory only and will be lost");
  return MakeStandInPreferenceStore();
}

// SQLite opens the store and its journal by name, and a named pipe in place of one of them
// would hold the start up for good; what is there is looked at first, without opening it.
bool OnlyFilesInPlace(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::path part = file;
    part += suffix;
    std::string why = NotARegularFile(part);
    if (!why.empty()) {
      LogError("Preference store " + file.string() + ": " + part.string() + " is not a file (" +
               why + ")");
      return false;
    }
  }
  return true;
}

// The store read from a file that could not be opened for writing, or nothing.
std::unique_ptr<PreferenceStore> ForReadingOnly(const std::filesystem::path& file,
                                                const std::string& whyNotWritable) {
  SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::OpenReadOnly(file.string());
  if (!opened.store) return nullptr;
  std::optional<PreferenceStore::Entries> stored = opened.store->ReadEverything();
  if (!stored) return nullptr;
  opened.store.reset();
  LogError("Preference store " + file.string() + " cannot be written (" + whyNotWritable +
           "); the stored progress is read from it, and saves are tried again until they work");
  const bool sawEverything = opened.reason.empty();
  if (!sawEverything) LogError("Preference store: " + opened.reason);
  return std::make_unique<ReadOnlyPreferenceStore>(file, *stored, sawEverything);
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& file) {
  if (file.has_parent_path() && !CreateFolder(file.parent_path())) return InMemoryForThisRun(file);
  if (!OnlyFilesInPlace(file)) return InMemoryForThisRun(file);

  SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(file.string());
  if (opened.error == SqlitePreferenceStore::OpenError::Damaged) {
    // The WAL may hold the newest saves of the damaged file; it travels with it.
    std::optional<std::filesystem::path> aside = MoveDamagedFileAside(file, {"-wal", "-shm"});
    if (!aside) return InMemoryForThisRun(file);
    LogError("Preference store " + file.string() + " is damaged (" + opened.reason +
             "); kept it as " + aside->string() + " and started a fresh store");
    opened = SqlitePreferenceStore::Open(file.string());
  }
  if (opened.error == SqlitePreferenceStore::OpenError::Unusable) {
    // What the player has stored is shown, never replaced by a blank store's defaults.
    if (std::unique_ptr<PreferenceStore> reader = ForReadingOnly(file, opened.reason)) return reader;
  }
  if (opened.error != SqlitePreferenceStore::OpenError::None) {
    LogError("Preference store " + file.string() + " could not be opened: " + opened.reason);
    return InMemoryForThisRun(file);
  }
  return std::move(opened.store);
}

std::unique_ptr<PreferenceStore> MakeMemoryPreferenceStore() {
  SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(":memory:");
  // Open hands back a store only on success, so a null pointer covers each kind of failure.
  if (!opened.store) {
    LogError("Preference store in memory could not be made: " + opened.reason);
    return std::make_unique<MapPreferenceStore>();
  }
  return std::move(opened.store);
}

std::unique_ptr<PreferenceStore> MakeStandInPreferenceStore() {
  return std::make_unique<StandInStore>(MakeMemoryPreferenceStore());
}

}  // namespace hexfit
