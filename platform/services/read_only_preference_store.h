// The store of a file that can be read but not written for now (a read-only folder or file, a
// disk full at start): the player's stored progress is read from it as ever, and every write
// first tries to open the file for writing again. Once that works it is the plain store, so a
// save made after space or permission comes back reaches the disk, with whatever the game still
// had unsaved (the save-data manager sends it along).
#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/preference_store.h"

namespace hexfit {

class SqlitePreferenceStore;

class ReadOnlyPreferenceStore final : public PreferenceStore {
 public:
  ReadOnlyPreferenceStore(std::filesystem::path file,
                          std::unique_ptr<SqlitePreferenceStore> reader);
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
  std::unique_ptr<SqlitePreferenceStore> store_;
  bool writable_ = false;
  bool toldStillReadOnly_ = false;
};

}  // namespace hexfit
