// The device's preference store: text values under text keys, kept in the data folder. The game
// reaches it only through its save-data manager, which writes every record right after a change.
//
//   PreferenceStore            the interface the game uses
//   OpenPreferenceStore        the store in a file (SQLite), damaged files kept aside
//   MakeMemoryPreferenceStore  the same store in memory, for tests
//   MakeStandInPreferenceStore a store in memory for a run whose own store cannot be used
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hexfit {

// Used from the main thread only. No operation throws; failures are logged.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  // Nothing when the key is missing (or could not be read; that is logged as an error).
  virtual std::optional<std::string> Read(const std::string& key) = 0;
  // On permanent storage when it returns true. False (logged) when it could not be stored, e.g.
  // on a full or read-only disk; the earlier value is then still there.
  virtual bool Write(const std::string& key, const std::string& value) = 0;
  // Key and text pairs written as one: all of them are on permanent storage when it returns
  // true, and none of them when it returns false (logged) or the process dies before it
  // returns. A key that comes twice ends with its last text.
  using Entries = std::vector<std::pair<std::string, std::string>>;
  virtual bool WriteAll(const Entries& entries) = 0;
  virtual bool Exists(const std::string& key) = 0;
  // True when the key is gone afterwards, also when it was never there.
  virtual bool Remove(const std::string& key) = 0;
  // Every Write is already durable when it returns; this exists because callers are written
  // against stores that need it.
  virtual void Flush() = 0;
  // True for a store that only stands in, for this run, for one that could not be used: what
  // it is given works as usual until the game ends, and is gone then.
  virtual bool StandsIn() const { return false; }
  // False while the store's file can be read but not written (see OpenPreferenceStore): what
  // is stored is there to read, and every write is refused until the file can be written.
  virtual bool Writable() const { return true; }
};

// Opens the store kept in `file` (usually "<data folder>/prefs.sqlite"), creating it and its
// folder when missing. A file that is not a readable store is never overwritten: it is moved
// aside next to itself with a time stamp in its name, an error names both paths, and a fresh
// store starts in its place. A store that can be read but not written (a read-only folder or
// file, a disk full at start) is opened for reading (ReadOnlyPreferenceStore): the player sees
// what was stored, and each write tries again to open it for writing. When the file cannot be
// used at all (no permission to read it, I/O errors, something other than a file in its place)
// the error is logged and a stand-in lives in memory for this run (MakeStandInPreferenceStore),
// so the game still plays. Never returns null.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& file);

std::unique_ptr<PreferenceStore> MakeMemoryPreferenceStore();
// The memory store, saying that it StandsIn: for a run without a usable place for its store.
std::unique_ptr<PreferenceStore> MakeStandInPreferenceStore();

}  // namespace hexfit
