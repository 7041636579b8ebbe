#include "platform/services/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/services/log.h"
#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

// Sets or clears an environment variable for one scope and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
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
    ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnvironment home("HOME", c.home);
    LogCapture log;
    std::optional<std::filesystem::path> folder = ResolveDataFolder(c.argument);
    SCOPED_TRACE(std::string("argument \"") + c.argument + "\" XDG_DATA_HOME " +
                 (c.xdgDataHome ? c.xdgDataHome : "unset") + " HOME " +
                 (c.home ? c.home : "unset"));
    if (c.expected) {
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
  EXPECT_TRUE(EnsureDataFolder(wanted.string()).has_value()) << "second start";
}

TEST(DataFolderTest, EnsureUsesTheEnvironmentWithoutAnArgument) {
  testing::TempFolder temp;
  ScopedEnvironment xdg("XDG_DATA_HOME", temp.Path().c_str());
  std::optional<std::filesystem::path> folder = EnsureDataFolder("");
  ASSERT_TRUE(folder.has_value());
  EXPECT_TRUE(std::filesystem::is_directory(temp / "hexfit/cache"));
}

TEST(DataFolderTest, EnsureFailsCleanlyWhenAFileIsInTheWay) {
  testing::TempFolder temp;
  testing::WriteAll(temp / "data", "not a folder");
  testing::WriteAll(temp / "other", "");
  std::filesystem::create_directory(temp / "other-data");
  testing::WriteAll(temp / "other-data/cache", "not a folder either");
  for (const char* name : {"data", "other-data"}) {
    LogCapture log;
    EXPECT_FALSE(EnsureDataFolder((temp / name).string()).has_value()) << name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, (temp / name).string())) << name;
  }
  EXPECT_EQ(testing::ReadAll(temp / "data").size(), 12u);
}

}  // namespace
}  // namespace hexfit
