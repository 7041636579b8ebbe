// A store that can be read but not written when the game starts: a read-only data folder or
// file, or a disk with no room left. The player must see what was stored, nothing on disk may
// change while it cannot be written, and once it can be, the next write gets through.
//
// Tests run as root in CI, and root writes wherever it likes; so each case runs in a child
// process that is denied what a player's system would deny: it drops to an unprivileged user
// (permissions), or may make no file larger than it already is (a full disk, through the limit
// on file sizes, which binds root too).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/services/log.h"
#include "platform/services/preference_store.h"
#include "tests/platform/services/child_process.h"
#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

using testing::ReadAll;
using testing::TempFolder;

struct Case {
  const char* name;
  unsigned folderMode, fileMode;
  bool killedBefore;    // the last run was killed: its newest save is still in the journal
  bool unprivileged;    // permissions deny the writes
  long long sizeLimit;  // else the disk is full: no file may grow
};

const Case kCases[] = {
    {"a read-only folder", 0555, 0644, false, true, -1},
    {"a read-only file in a folder that may be written", 0755, 0444, false, true, -1},
    {"a read-only folder after a kill, the newest save in the journal", 0555, 0444, true, true,
     -1},
    {"a full disk", 0755, 0644, false, false, 0},
};

// The folder with a store holding the player's progress; after a "kill" the newest value of
// "hints" is only in the journal beside the file.
std::filesystem::path StoredFolder(const TempFolder& temp, const Case& c) {
  std::filesystem::permissions(temp.Path(), std::filesystem::perms(0755));
  const std::filesystem::path data = temp / "data";
  {
    auto store = OpenPreferenceStore(data / "prefs.sqlite");
    store->Write("hints", "37");
    store->Write("stars", "3");
  }
  if (c.killedBefore) {
    testing::ChildResult killed = testing::RunInChild(
        [&] {
          auto store = OpenPreferenceStore(data / "prefs.sqlite");
          store->Write("hints", "38");
          ::_exit(0);  // as a kill would: the connection is never closed
          return std::string();
        },
        false);
    EXPECT_TRUE(std::filesystem::file_size(data / "prefs.sqlite-wal") > 0);
  }
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    testing::HandToUnprivileged(entry.path());
    std::filesystem::permissions(entry.path(), std::filesystem::perms(c.fileMode));
  }
  testing::HandToUnprivileged(data);
  std::filesystem::permissions(data, std::filesystem::perms(c.folderMode));
  return data;
}

std::string Check(bool held, const std::string& what) {
  return held ? "" : what + "; ";
}

// What the child checks: the stored progress is read, nothing can be or is written, and once the
// folder may be written again the store writes.
std::string ReadThenWriteOnceAllowed(const std::filesystem::path& data, const Case& c) {
  const std::filesystem::path file = data / "prefs.sqlite";
  const auto before = ReadAll(file);
  LogCapture log;
  std::unique_ptr<PreferenceStore> store = OpenPreferenceStore(file);
  const std::string newest = c.killedBefore ? "38" : "37";
  std::string report;
  report += Check(store->Read("hints") == newest, "the stored hints are not read");
  report += Check(store->Read("stars") == "3", "the stored stars are not read");
  report += Check(!store->StandsIn(), "a blank store stands in");
  report += Check(!store->Writable(), "the store says it can be written");
  report += Check(!store->Write("stars", "4"), "a write was reported stored");
  report += Check(!store->WriteAll({{"stars", "4"}, {"hints", "0"}}), "a commit was reported");
  report += Check(!store->Remove("hints"), "a removal was reported done");
  report += Check(store->Read("stars") == "3", "a refused write changed what is read");
  report += Check(ReadAll(file) == before, "the file changed");
  report += Check(log.Contains(LogLevel::Error, "cannot be written"), "nothing said so");
  if (c.sizeLimit >= 0) {
    testing::RaiseFileSizeLimit();
  } else {
    // As a player would give them back: the folder and everything in it.
    std::filesystem::permissions(data, std::filesystem::perms(0755));
    for (const auto& entry : std::filesystem::directory_iterator(data))
      std::filesystem::permissions(entry.path(), std::filesystem::perms(0644));
  }
  report += Check(store->Write("stars", "4"), "a write once allowed again failed");
  report += Check(store->Writable(), "the store still says it cannot be written");
  report += Check(store->Read("hints") == newest, "the reopened store lost the hints");
  return report;
}

TEST(PreferenceStoreReadOnlyTest, StoredProgressIsReadAndKeptUntilItCanBeWritten) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    const std::filesystem::path data = StoredFolder(temp, c);
    testing::ChildResult child = testing::RunInChild(
        [&] { return ReadThenWriteOnceAllowed(data, c); }, c.unprivileged, c.sizeLimit);
    EXPECT_EQ(child.report, "");
    std::filesystem::permissions(data, std::filesystem::perms(0755));
    auto store = OpenPreferenceStore(data / "prefs.sqlite");
    EXPECT_EQ(store->Read("stars"), "4");
    EXPECT_EQ(store->Read("hints"), c.killedBefore ? "38" : "37");
  }
}

}  // namespace
}  // namespace hexfit
