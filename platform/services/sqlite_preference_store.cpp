#include "platform/services/sqlite_preference_store.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/services/log.h"

namespace hexfit {
namespace {

// Another process (a second copy of the game) may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 5000;

bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite takes a one-byte file for an empty database and would write over it, so a file with
// content but without the database header is recognised here before SQLite sees it.
bool HasForeignContent(const std::string& file) {
  static const char kHeader[16] = "SQLite format 3";  // with its terminating zero, as on disk
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;  // missing (a new store) or unreadable (SQLite will say why)
  char head[sizeof kHeader] = {};
  in.read(head, sizeof head);
  std::streamsize got = in.gcount();
  return got > 0 && (got < static_cast<std::streamsize>(sizeof head) ||
                     std::memcmp(head, kHeader, sizeof head) != 0);
}

// Resets a cached statement however the operation using it ends, so it holds no read lock and no
// pointer to the caller's strings afterwards.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~StatementUse() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

  bool BindText(int index, const std::string& text) {
    return sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8) == SQLITE_OK;
  }

 private:
  sqlite3_stmt* stmt_;
};

struct StepResult {
  int rc = SQLITE_OK;
  std::string firstRow;  // first column of the first row, if any
};

StepResult RunAll(sqlite3* db, const char* sql) {
  StepResult result;
  sqlite3_stmt* stmt = nullptr;
  result.rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (result.rc != SQLITE_OK) return result;
  bool first = true;
  while ((result.rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (first && sqlite3_column_type(stmt, 0) != SQLITE_NULL) {
      result.firstRow = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    first = false;
  }
  if (result.rc == SQLITE_DONE) result.rc = SQLITE_OK;
  sqlite3_finalize(stmt);
  return result;
}

// A file name as a URI path: SQLite reads "?" and "#" there as the start of the query, and "%"
// as an escape.
std::string UriPath(const std::string& file) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char ch : file) {
    if (std::isalnum(ch) || std::strchr("/-._~", ch)) {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    }
  }
  return out;
}

bool HasJournalContent(const std::string& file) {
  std::error_code ec;
  return std::filesystem::file_size(file + "-wal", ec) > 0 && !ec;
}

}  // namespace

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::OpenReadOnly(const std::string& file) {
  if (HasForeignContent(file)) return {nullptr, OpenError::Damaged, "file is not a database"};
  std::string note;
  // First as a reader among writers, which sees the journal's newest saves; it needs the
  // journal's index beside the file, which a read-only folder may not let it make. Then as a
  // file nobody changes, which reads the main file alone (only the lock file keeps a second
  // copy of the game from writing to it meanwhile).
  // Without a journal the main file is all there is, and reading it as unchanging makes no
  // journal files (a reader would make them with the file's own read-only permissions, and
  // they would stop writes once the file is writable again).
  const bool journal = HasJournalContent(file);
  for (const char* query : {"?mode=ro", "?immutable=1"}) {
    if (!journal && query[1] == 'm') continue;
    sqlite3* db = nullptr;
    const std::string uri = "file:" + UriPath(file) + query;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db, 1);
      sqlite3_busy_timeout(db, kBusyTimeoutMs);
      StepResult check = RunAll(db, "PRAGMA quick_check");
      rc = check.rc;
      if (rc == SQLITE_OK && check.firstRow != "ok") {
        sqlite3_close_v2(db);
        return {nullptr, OpenError::Damaged, "integrity check: " + check.firstRow};
      }
    }
    if (rc == SQLITE_OK) {
      OpenResult opened = Finish(db, file);
      if (opened.store) opened.store->readOnly_ = true;
      if (opened.store && query[1] == 'i' && journal) {
        opened.reason = "the newest saves in " + file + "-wal cannot be read from this folder";
      }
      return opened;
    }
    if (IsDamage(rc)) {
      std::string why = db ? sqlite3_errmsg(db) : "damaged";
      sqlite3_close_v2(db);
      return {nullptr, OpenError::Damaged, why};
    }
    note = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
  }
  return {nullptr, OpenError::Unusable, note};
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::string& file) {
  const bool inMemory = file == ":memory:";
  if (!inMemory && HasForeignContent(file)) {
    return {nullptr, OpenError::Damaged, "file is not a database"};
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code, const std::string& reason) {
    OpenResult result{nullptr, IsDamage(code) ? OpenError::Damaged : OpenError::Unusable, reason};
    sqlite3_close_v2(db);
    return result;
  };
  if (rc != SQLITE_OK) return fail(rc, db ? sqlite3_errmsg(db) : "out of memory");
  // SQLite opens a file it may not write for reading only, without a word: every save would
  // then fail however often it was tried again. Such a file is for OpenReadOnly.
  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  // Closing a connection normally checkpoints the WAL into the main file. If the check below
  // finds the file damaged, that would change it before it is moved aside, so keep it from
  // happening until the file has passed.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // quick_check reads every page but skips the index cross-checks: about 0.4 ms on a store of a
  // few hundred kilobytes, the game's size, and 3 ms at 3.6 MB (bench/platform/services/prefs_bench.cpp).
  StepResult check = RunAll(db, "PRAGMA quick_check");
  if (check.rc != SQLITE_OK) return fail(check.rc, sqlite3_errmsg(db));
  if (check.firstRow != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + check.firstRow);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

#ifdef __EMSCRIPTEN__
  // In a browser the file lives in memory and reaches the browser's storage as whole files,
  // copied after every commit: a write-ahead log would be copied whole each time (it grows to
  // megabytes between checkpoints), while a rollback journal is gone again when the commit
  // returns, leaving only the small store file to copy. Nothing can stop between the journal's
  // writes: a commit runs within one call, and the copy is taken between frames.
  const char* journalPragma = "PRAGMA journal_mode=DELETE";
  const char* journalMode = "delete";
  const char* journalName = "rollback";
#else
  const char* journalPragma = "PRAGMA journal_mode=WAL";
  const char* journalMode = "wal";
  const char* journalName = "WAL";
#endif
  StepResult journal = RunAll(db, journalPragma);
  if (journal.rc != SQLITE_OK) return fail(journal.rc, sqlite3_errmsg(db));
  if (!inMemory && journal.firstRow != journalMode) {
    return fail(SQLITE_ERROR, std::string("cannot use a ") + journalName +
                                  " journal (journal mode stays " + journal.firstRow + ")");
  }
  // The last two find out at once whether the journal can be written: a journal left read-only
  // beside a writable file would otherwise fail every save of the run.
  for (const char* sql : {"PRAGMA synchronous=FULL",
                          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT "
                          "NULL)",
                          "BEGIN IMMEDIATE", "ROLLBACK"}) {
    StepResult step = RunAll(db, sql);
    if (step.rc != SQLITE_OK) return fail(step.rc, sqlite3_errmsg(db));
  }

  return Finish(db, file);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Finish(sqlite3* db,
                                                                const std::string& file) {
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(db, file));
  std::string reason;
  if (!store->PrepareStatements(&reason)) return {nullptr, OpenError::Unusable, reason};
  return {std::move(store), OpenError::None, ""};
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, std::string file)
    : db_(db), file_(std::move(file)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  for (sqlite3_stmt* stmt : {read_, write_, exists_, remove_, begin_, commit_, rollback_}) {
    sqlite3_finalize(stmt);
  }
  sqlite3_close_v2(db_);
}

bool SqlitePreferenceStore::PrepareStatements(std::string* reason) {
  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } const statements[] = {
      {&read_, "SELECT value FROM prefs WHERE key = ?1"},
      {&write_,
       "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
       "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
      {&exists_, "SELECT 1 FROM prefs WHERE key = ?1"},
      {&remove_, "DELETE FROM prefs WHERE key = ?1"},
      // Immediate: the write lock is taken (or waited for) before the first row changes, so a
      // second copy of the game cannot make the commit fail half-way.
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const auto& s : statements) {
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) !=
        SQLITE_OK) {
      *reason = sqlite3_errmsg(db_);
      return false;
    }
  }
  return true;
}

void SqlitePreferenceStore::LogFailure(const char* what, const std::string& key) const {
  LogError(std::string("Preference store ") + file_ + ": could not " + what + " key \"" + key +
           "\": " + sqlite3_errmsg(db_));
}

std::optional<std::string> SqlitePreferenceStore::Read(const std::string& key) {
  StatementUse use(read_);
  if (!use.BindText(1, key)) {
    LogFailure("read", key);
    return std::nullopt;
  }
  int rc = sqlite3_step(read_);
  if (rc == SQLITE_ROW) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(read_, 0));
    int size = sqlite3_column_bytes(read_, 0);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
  }
  if (rc != SQLITE_DONE) LogFailure("read", key);
  return std::nullopt;
}

bool SqlitePreferenceStore::WriteOne(const std::string& key, const std::string& value) {
  StatementUse use(write_);
  return use.BindText(1, key) && use.BindText(2, value) && sqlite3_step(write_) == SQLITE_DONE;
}

bool SqlitePreferenceStore::Step(sqlite3_stmt* stmt) {
  StatementUse use(stmt);
  return sqlite3_step(stmt) == SQLITE_DONE;
}

void SqlitePreferenceStore::RollBack() {
  // Some failures (a full disk, an I/O error) make SQLite roll back by itself.
  if (!sqlite3_get_autocommit(db_)) Step(rollback_);
}

bool SqlitePreferenceStore::Write(const std::string& key, const std::string& value) {
  if (!WriteOne(key, value)) {
    LogFailure("write", key);
    return false;
  }
  return true;
}

bool SqlitePreferenceStore::WriteAll(const Entries& entries) {
  if (entries.empty()) return true;
  if (entries.size() == 1) return Write(entries.front().first, entries.front().second);
  if (!Step(begin_)) {
    LogFailure("start writing", entries.front().first);
    return false;
  }
  for (const auto& [key, value] : entries) {
    if (!WriteOne(key, value)) {
      LogFailure("write", key);
      RollBack();
      return false;
    }
  }
  if (!Step(commit_)) {
    LogFailure("commit", entries.back().first);
    RollBack();
    return false;
  }
  return true;
}

std::optional<PreferenceStore::Entries> SqlitePreferenceStore::ReadEverything() {
  sqlite3_stmt* stmt = nullptr;
  Entries entries;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
  while (stmt && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* key = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
    const auto* value = static_cast<const char*>(sqlite3_column_blob(stmt, 1));
    entries.emplace_back(
        key ? std::string(key, static_cast<size_t>(sqlite3_column_bytes(stmt, 0))) : "",
        value ? std::string(value, static_cast<size_t>(sqlite3_column_bytes(stmt, 1))) : "");
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    LogFailure("read", "(every key)");
    return std::nullopt;
  }
  return entries;
}

bool SqlitePreferenceStore::Exists(const std::string& key) {
  StatementUse use(exists_);
  if (!use.BindText(1, key)) {
    LogFailure("look up", key);
    return false;
  }
  int rc = sqlite3_step(exists_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure("look up", key);
  return rc == SQLITE_ROW;
}

bool SqlitePreferenceStore::Remove(const std::string& key) {
  StatementUse use(remove_);
  if (!use.BindText(1, key) || sqlite3_step(remove_) != SQLITE_DONE) {
    LogFailure("remove", key);
    return false;
  }
  return true;
}

}  // namespace hexfit
