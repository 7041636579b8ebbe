// The preference store on SQLite: one table prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL), WAL
// journal with synchronous=FULL, so each Write (and each WriteAll, however many keys it holds) is
// one transaction that is on disk once it returns, and a crash at any moment loses nothing that
// was acknowledged and leaves no transaction half-written.
#pragma once

#include <memory>
#include <string>

#include "platform/services/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hexfit {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  enum class OpenError { None, Damaged, Unusable };
  struct OpenResult {
    std::unique_ptr<SqlitePreferenceStore> store;  // null unless error is None
    OpenError error = OpenError::None;
    std::string reason;  // SQLite's words for what went wrong
  };

  // Opens or creates the store at `file` (":memory:" for one in memory) after checking that the
  // file is an intact database. Leaves a damaged file exactly as it found it; handling it is
  // the caller's choice. A file that can only be read (a read-only file or folder, a full disk
  // that leaves no room for the journal) is Unusable here. Logs nothing.
  static OpenResult Open(const std::string& file);
  // Opens an existing store at `file` for reading only, changing nothing on disk: for a file
  // that Open cannot open for writing, so the player still sees what was stored. Every write
  // fails (logged). The newest saves still in the journal are read when the journal's index
  // can be had; in a folder that gives no room for one, only what the main file holds is read
  // (`reason` then says so, with a result of None).
  static OpenResult OpenReadOnly(const std::string& file);

  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  std::optional<std::string> Read(const std::string& key) override;
  bool Write(const std::string& key, const std::string& value) override;
  bool WriteAll(const Entries& entries) override;
  bool Exists(const std::string& key) override;
  bool Remove(const std::string& key) override;
  void Flush() override {}
  // Opened by OpenReadOnly: every write fails.
  bool ReadOnly() const { return readOnly_; }
  // Every key with its text; nothing (logged) when the table cannot be read.
  std::optional<Entries> ReadEverything();

 private:
  SqlitePreferenceStore(sqlite3* db, std::string file);
  static OpenResult Finish(sqlite3* db, const std::string& file);
  bool PrepareStatements(std::string* reason);
  void LogFailure(const char* what, const std::string& key) const;
  bool WriteOne(const std::string& key, const std::string& value);
  bool Step(sqlite3_stmt* stmt);
  // Ends a transaction that failed part-way, unless SQLite has already ended it.
  void RollBack();

  sqlite3* db_;
  std::string file_;
  sqlite3_stmt* read_ = nullptr;
  sqlite3_stmt* write_ = nullptr;
  sqlite3_stmt* exists_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  bool readOnly_ = false;
};

}  // namespace hexfit
