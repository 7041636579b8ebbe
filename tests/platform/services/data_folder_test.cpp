#include "platform/services/data_folder.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/services/log.h"
#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

// Sets or clears an environment variable for one scope and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    // Has to be copied before the variable changes, since setenv and unsetenv may invalidate what
    // getenv returned.
    if (old) old_ = old;
    hadOld_ = old != nullptr;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (hadOld_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::string old_;
  bool hadOld_ = false;
};

TEST(DataFolderTest, ResolvesInTheDocumentedOrder) {
  // A relative argument is resolved against the working directory, so the expected path has to be
  // built at run time.
  const std::string cwd = std::filesystem::current_path().string();
  struct Case {
    const char* argument;
    const char* xdgDataHome;
    const char* home;
    std::optional<std::string> expected;
  } const cases[] = {
      {"/srv/hexfit-data", "/xdg", "/home/p", "/srv/hexfit-data"},
      {"/srv/hexfit-data/", nullptr, nullptr, "/srv/hexfit-data"},
      {"relative/dir", "/xdg", "/home/p", cwd + "/relative/dir"},
      {"", "/xdg", "/home/p", "/xdg/hexfit"},
      {"", "/xdg/", "/home/p", "/xdg/hexfit"},
      {"", nullptr, "/home/p", "/home/p/.local/share/hexfit"},
      {"", "", "/home/p", "/home/p/.local/share/hexfit"},
      // A relative XDG_DATA_HOME is not to be used.
      {"", "xdg", "/home/p", "/home/p/.local/share/hexfit"},
      {"", nullptr, nullptr, std::nullopt},
      {"", nullptr, "", std::nullopt},
  };
  for (const Case& c : cases) {
    // Both variables must be in place before ResolveDataFolder runs. A null pointer in the row
    // removes the variable, which keeps the machine's own settings out of the result.
    ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnvironment home("HOME", c.home);
    LogCapture log;
    std::optional<std::filesystem::path> folder = ResolveDataFolder(c.argument);
    SCOPED_TRACE(std::string("argument \"") + c.argument + "\" XDG_DATA_HOME " +
                 (c.xdgDataHome ? c.xdgDataHome : "unset") + " HOME " +
                 (c.home ? c.home : "unset"));
    if (c.expected) {
      // ASSERT, as the next line dereferences the optional.
      ASSERT_TRUE(folder.has_value());
      EXPECT_EQ(folder->string(), *c.expected);
    } else {
      EXPECT_FALSE(folder.has_value());
      EXPECT_TRUE(log.Contains(LogLevel::Error, "Data folder"));
    }
  }
}

TEST(DataFolderTest, EnsureCreatesTheFolderWithItsCache) {
  testing::TempFolder temp;
  const auto wanted = temp / "deep/data";
  std::optional<std::filesystem::path> folder = EnsureDataFolder(wanted.string());
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(*folder, wanted);
  EXPECT_TRUE(std::filesystem::is_directory(CacheFolder(*folder)));
  EXPECT_EQ(CacheFolder(*folder), wanted / "cache");
  // Finding the folder and its cache already there counts as success.
  EXPECT_TRUE(EnsureDataFolder(wanted.string()).has_value()) << "second start";
}

TEST(DataFolderTest, EnsureUsesTheEnvironmentWithoutAnArgument) {
  testing::TempFolder temp;
  ScopedEnvironment xdg("XDG_DATA_HOME", temp.Path().c_str());
  // The empty argument hands the choice to XDG_DATA_HOME, below which the folder is named hexfit.
  std::optional<std::filesystem::path> folder = EnsureDataFolder("");
  ASSERT_TRUE(folder.has_value());
  EXPECT_TRUE(std::filesystem::is_directory(temp / "hexfit/cache"));
}

TEST(DataFolderTest, EnsureFailsCleanlyWhenAFileIsInTheWay) {
  testing::TempFolder temp;
  testing::WriteAll(temp / "data", "not a folder");
  LogCapture log;
  EXPECT_FALSE(EnsureDataFolder((temp / "data").string()).has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Error, (temp / "data").string()));
  EXPECT_EQ(testing::ReadAll(temp / "data").size(), 12u);
}

// A plain file named "cache" costs the cache alone: the folder, and the store in it, are used
// as ever, and what would be cached is made in memory, said in one warning.
TEST(DataFolderTest, AFileInPlaceOfTheCacheCostsOnlyTheCache) {
  testing::TempFolder temp;
  std::filesystem::create_directory(temp / "data");
  testing::WriteAll(temp / "data/cache", "not a folder");
  LogCapture log;
  std::optional<std::filesystem::path> folder = EnsureDataFolder((temp / "data").string());
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(*folder, temp / "data");
  EXPECT_EQ(UsableCacheFolder(*folder), std::filesystem::path());
  EXPECT_EQ(log.Count("Cache folder"), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, (temp / "data/cache").string()));
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
  EXPECT_EQ(testing::ReadAll(temp / "data/cache").size(), 12u);
  std::filesystem::remove(temp / "data/cache");
  ASSERT_TRUE(EnsureDataFolder((temp / "data").string()).has_value());
  EXPECT_EQ(UsableCacheFolder(*folder), temp / "data/cache");
}

// Places no folder can be made in, each reached through the argument or the environment. None
// may end the program: the game runs on a store in memory and says so once.
TEST(DataFolderTest, EnsureFailsCleanlyWhereNoFolderCanBeMade) {
  testing::TempFolder temp;
  const std::string tooLong(300, 'x');  // a name component has at most 255 bytes
  // The target is relative to the link's own folder, so the link points to itself and following it
  // fails.
  std::filesystem::create_symlink("loop", temp / "loop");
  testing::WriteAll(temp / "file", "");
  struct Case {
    const char* why;
    std::string argument, xdgDataHome, home;
  } const cases[] = {
      {"argument with a name too long", (temp / tooLong).string(), "", ""},
      {"argument below a name too long", (temp / tooLong / "data").string(), "", ""},
      {"argument through a loop of links", (temp / "loop/data").string(), "", ""},
      {"argument through a file", (temp / "file/data").string(), "", ""},
      {"XDG_DATA_HOME with a name too long", "", (temp / tooLong).string(), ""},
      {"XDG_DATA_HOME through a loop of links", "", (temp / "loop").string(), ""},
      {"HOME with a name too long", "", "", (temp / tooLong).string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome.c_str());
    ScopedEnvironment home("HOME", c.home.c_str());
    LogCapture log;
    EXPECT_FALSE(EnsureDataFolder(c.argument).has_value());
    // Exactly one entry, so a failure is not reported again by each step it passes through. ASSERT
    // also guards the index below.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains("is not usable (")) << log.Entries()[0].text;
    EXPECT_TRUE(log.Contains("kept in memory only")) << log.Entries()[0].text;
  }
}

// Runs `check` as a user without rights to root's folders (nobody) when the tests run as root,
// else as the user itself; its answer, or false when it ended the process.
bool RunUnprivileged(const std::function<bool()>& check) {
  // An ordinary user is already bound by folder permissions, so no second process is needed.
  if (::geteuid() != 0) return check();
  // Giving up root cannot be undone within a process, so a child does it and the parent keeps its
  // rights. The child leaves through _exit, which runs no destructors or exit handlers on its
  // copies of the parent's objects; its exit status carries the answer.
  pid_t child = ::fork();
  if (child == 0) {
    const uid_t nobody = 65534;
    // The order matters: groups first, then the group id, and the user id last, because without
    // root the process may no longer change its groups. Setting the real, effective and saved ids
    // leaves no way back. If a step fails, the check is not run and the answer is false.
    bool dropped = ::setgroups(0, nullptr) == 0 && ::setresgid(nobody, nobody, nobody) == 0 &&
                   ::setresuid(nobody, nobody, nobody) == 0;
    ::_exit(dropped && check() ? 0 : 1);
  }
  int status = 0;
  // Without a child, or without its status, there is no answer, and that counts as a failed check.
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  // A child killed by a signal has no exit status, so WIFEXITED is asked first; a crash inside the
  // check thus gives false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(DataFolderTest, EnsureFailsCleanlyInAFolderTheUserCannotEnter) {
  testing::TempFolder temp;
  const auto locked = temp / "locked";
  std::filesystem::create_directory(locked);
  // Root's own folder is closed to nobody; a user's needs its rights taken away.
  ::chmod(locked.c_str(), ::geteuid() == 0 ? 0700 : 0);
  // The check returns a bool instead of using EXPECT, since a failure recorded in the child would
  // be lost with it. The log is captured inside for the same reason: its entries exist only in the
  // process that ran the check.
  EXPECT_TRUE(RunUnprivileged([&] {
    LogCapture log;
    return !EnsureDataFolder((locked / "data").string()).has_value() &&
           log.Contains(LogLevel::Error, "Permission denied") &&
           log.Contains(LogLevel::Error, "kept in memory only");
  }));
  ::chmod(locked.c_str(), 0700);
}

}  // namespace
}  // namespace hexfit
