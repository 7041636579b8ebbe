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
  // the caller's choice. Logs nothing.
  static OpenResult Open(const std::string& file);

  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  std::optional<std::string> Read(const std::string& key) override;
  bool Write(const std::string& key, const std::string& value) override;
  bool WriteAll(const Entries& entries) override;
  bool Exists(const std::string& key) override;
  bool Remove(const std::string& key) override;
  void Flush() override {}

 private:
  SqlitePreferenceStore(sqlite3* db, std::string file);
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
};

}  // namespace hexfit
