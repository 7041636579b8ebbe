#include "platform/services/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/services/log.h"
#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

using testing::TempFolder;

// The same behaviour is owed by the store in memory and by the one in a file.
class PreferenceStoreTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    store_ = GetParam() ? OpenPreferenceStore(temp_ / "prefs.sqlite") : MakeMemoryPreferenceStore();
    ASSERT_NE(store_, nullptr);
  }
  TempFolder temp_;
  std::unique_ptr<PreferenceStore> store_;
};

INSTANTIATE_TEST_SUITE_P(Backends, PreferenceStoreTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "File" : "Memory"; });

TEST_P(PreferenceStoreTest, ReadsWhatWasWrittenAndForgetsWhatWasRemoved) {
  EXPECT_EQ(store_->Read("DataGameUserSave"), std::nullopt);
  EXPECT_FALSE(store_->Exists("DataGameUserSave"));

  ASSERT_TRUE(store_->Write("DataGameUserSave", R"({"tipGifts":3})"));
  EXPECT_EQ(store_->Read("DataGameUserSave"), R"({"tipGifts":3})");
  EXPECT_TRUE(store_->Exists("DataGameUserSave"));

  ASSERT_TRUE(store_->Write("DataGameUserSave", R"({"tipGifts":4})"));
  EXPECT_EQ(store_->Read("DataGameUserSave"), R"({"tipGifts":4})");

  EXPECT_TRUE(store_->Remove("DataGameUserSave"));
  EXPECT_FALSE(store_->Exists("DataGameUserSave"));
  EXPECT_EQ(store_->Read("DataGameUserSave"), std::nullopt);
  EXPECT_TRUE(store_->Remove("never-written"));
  store_->Flush();
}

TEST_P(PreferenceStoreTest, KeepsAnyTextExactlyAndTreatsItAsDataNotSql) {
  const std::string injection = "x'); DROP TABLE prefs; --";
  const std::pair<std::string, std::string> entries[] = {
      {"empty", ""},
      {injection, injection},
      {"quotes", "\"'`\\"},
      {std::string("zero\0key", 8), std::string("a\0b\0", 4)},
      {"utf8 \xe2\x98\x85", "\xe6\x98\x9f \xf0\x9f\x92\x8e"},
      {"big", std::string(1 << 20, 'z')},
  };
  for (const auto& [key, value] : entries) ASSERT_TRUE(store_->Write(key, value)) << key;
  for (const auto& [key, value] : entries) {
    EXPECT_TRUE(store_->Exists(key)) << key;
    EXPECT_EQ(store_->Read(key), value) << key;
  }
  EXPECT_EQ(store_->Read("zero"), std::nullopt) << "keys are not cut at a zero byte";
}

TEST(PreferenceStoreFileTest, KeepsValuesAcrossReopening) {
  TempFolder temp;
  const auto file = temp / "data/prefs.sqlite";  // its folder does not exist yet
  {
    auto store = OpenPreferenceStore(file);
    ASSERT_TRUE(store->Write("lastDT", "\"2026-12-22 09:00:00\""));
    ASSERT_TRUE(store->Write("gone", "1"));
    ASSERT_TRUE(store->Remove("gone"));
  }
  auto store = OpenPreferenceStore(file);
  EXPECT_EQ(store->Read("lastDT"), "\"2026-12-22 09:00:00\"");
  EXPECT_FALSE(store->Exists("gone"));
}

// Another connection sees a write as soon as it returns, so nothing is left in an open
// transaction; and the file has the layout other tools are told to expect.
TEST(PreferenceStoreFileTest, EachWriteIsCommittedInTheDocumentedLayout) {
  TempFolder temp;
  const auto file = temp / "prefs.sqlite";
  auto store = OpenPreferenceStore(file);
  ASSERT_TRUE(store->Write("DataSettingSave", "{\"music\":true}"));

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  auto single = [&](const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    std::string result = "(error)";
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    return result;
  };
  EXPECT_EQ(single("SELECT value FROM prefs WHERE key = 'DataSettingSave'"), "{\"music\":true}");
  EXPECT_EQ(single("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(single("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  sqlite3_close(db);
}

// Runs `body` in a child process and returns its exit status (or 100 + signal).
int InChild(const std::function<int()>& body) {
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// A disk that fills up is simulated with a file size limit, which makes the store's writes fail
// with EFBIG in the middle of a transaction, the way a full disk does.
TEST(PreferenceStoreFileTest, AFailedWriteReturnsFalseLogsAndKeepsTheOldValue) {
  TempFolder temp;
  const auto file = temp / "prefs.sqlite";
  ASSERT_TRUE(OpenPreferenceStore(file)->Write("DataGameUserSave", "old"));

  int status = InChild([&] {
    auto store = OpenPreferenceStore(file);
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{64 * 1024, 64 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    LogCapture log;
    if (store->Write("DataGameUserSave", std::string(1 << 20, 'n'))) return 11;
    if (!log.Contains(LogLevel::Error, "DataGameUserSave")) return 12;
    if (store->Read("DataGameUserSave") != "old") return 13;
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(OpenPreferenceStore(file)->Read("DataGameUserSave"), "old");
}

// When the place cannot hold a store at all the game still runs, on a store in memory, and
// nothing at that place is touched.
TEST(PreferenceStoreFileTest, AnUnusablePlaceGivesAWorkingStoreInMemory) {
  TempFolder temp;
  std::filesystem::create_directory(temp / "folder.sqlite");
  testing::WriteAll(temp / "file", "plain file");
  for (const auto& place : {temp / "folder.sqlite", temp / "file/prefs.sqlite"}) {
    LogCapture log;
    auto store = OpenPreferenceStore(place);
    ASSERT_NE(store, nullptr) << place;
    EXPECT_TRUE(store->Write("k", "v"));
    EXPECT_EQ(store->Read("k"), "v");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept in memory only")) << place;
  }
  EXPECT_TRUE(std::filesystem::is_empty(temp / "folder.sqlite"));
  EXPECT_EQ(testing::ReadAll(temp / "file").size(), 10u);
}

}  // namespace
}  // namespace hexfit
