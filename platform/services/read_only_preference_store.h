// The store of a file that can be read but not written for now (a read-only folder or file, a
// disk full at start): the player's stored progress is read once, whole, when it opens (no
// reading connection stays open: SQLite would share its read-only journal index with the
// writing one opened later), and every write first tries to open the file for writing again. Once that works it is the plain store, so a
// save made after space or permission comes back reaches the disk, with whatever the game still
// had unsaved (the save-data manager sends it along).
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/services/preference_store.h"

namespace hexfit {

class SqlitePreferenceStore;

class ReadOnlyPreferenceStore final : public PreferenceStore {
 public:
  // `stored`: everything the file held. `mayWriteLater` false: never write to the file in this
  // run (what was read lacks saves that only the journal holds, and writing records built from
  // it would put older progress over newer).
  ReadOnlyPreferenceStore(std::filesystem::path file, const Entries& stored, bool mayWriteLater);
  ~ReadOnlyPreferenceStore() override;

  std::optional<std::string> Read(const std::string& key) override;
  bool Write(const std::string& key, const std::string& value) override;
  bool WriteAll(const Entries& entries) override;
  bool Exists(const std::string& key) override;
  bool Remove(const std::string& key) override;
  void Flush() override {}
  bool Writable() const override { return writable_; }

 private:
  // True once the file is open for writing (from now on); false, logged the first time, while
  // it is not.
  bool Reopen();

  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> stored_;
  std::unique_ptr<SqlitePreferenceStore> store_;  // once the file can be written
  bool mayWriteLater_;
  bool writable_ = false;
  bool toldStillReadOnly_ = false;
};

}  // namespace hexfit
