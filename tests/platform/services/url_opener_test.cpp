/*
 * Runs a small recording script in place of the system's opener and compares the arguments it
 * received with the address that was given. Where the process id is at hand the test waits for
 * that process; where it is not, it polls for the record file. Other tests cover the addresses
 * that are refused before the program starts, the handler that can take an address first, and a
 * program that cannot be found. The program and the handler are shared by the whole process, so
 * each test puts back what it changed.
 */
#include "platform/services/url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "platform/services/log.h"
#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

using testing::TempFolder;

// Stands in for xdg-open: writes how many arguments it got and each one, zero-terminated, then
// renames the result into place so a reader never sees half of it.
class RecordingOpener {
 public:
  RecordingOpener() {
    const auto script = temp_ / "opener.sh";
    testing::WriteAll(
        script,
        "#!/bin/sh\n"
        "out='" +
            Output().string() +
            "'\n"
            "{ printf '%s\\0' \"$#\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } "
            "> \"$out.part\"\n"
            "mv \"$out.part\" \"$out\"\n");
    // A file written through a stream has no execute permission, and the script is started as a
    // program.
    chmod(script.c_str(), 0755);
    previous_ = UrlOpenerProgram();
    SetUrlOpenerProgram(script.string());
  }
  // The body runs before temp_ is destroyed, so the setting stops naming the script before its
  // folder is removed.
  ~RecordingOpener() { SetUrlOpenerProgram(previous_); }

  std::filesystem::path Output() const { return temp_ / "argv"; }
  // Exists only if a shell ran the touch command hidden in one of the addresses.
  std::filesystem::path Marker() const { return temp_ / "injected"; }

  // The recorded arguments, count first.
  std::vector<std::string> Arguments() const {
    // Splits at the zero bytes: "1\0abc\0" gives {"1", "abc"}. A missing record gives an empty
    // list, so a comparison fails instead of blocking.
    std::vector<uint8_t> bytes = testing::ReadAll(Output());
    std::vector<std::string> parts;
    std::string part;
    for (uint8_t b : bytes) {
      if (b == 0) {
        parts.push_back(part);
        part.clear();
      } else {
        part.push_back(static_cast<char>(b));
      }
    }
    return parts;
  }

 private:
  TempFolder temp_;
  std::string previous_;
};

TEST(UrlOpenerTest, HostileAddressArrivesAsOneArgumentAndRunsNothing) {
  RecordingOpener opener;
  const std::string marker = opener.Marker().string();
  const std::string urls[] = {
      "https://example.com/a b?x=1;touch " + marker + ";",
      "http://example.com/$(touch " + marker + ")",
      "market://details?id=`touch " + marker + "`",
      "https://example.com/'\"; touch " + marker + " #\"'",
      "https://example.com/|touch " + marker + "&&touch " + marker + ">" + marker,
      "  spaces before and after  ",
      "https://example.com/\nline two\ttab",
  };
  for (const std::string& url : urls) {
    // Without this, the record of the previous address would still be there if the opener wrote
    // nothing this time.
    std::filesystem::remove(opener.Output());
    std::optional<pid_t> pid = StartUrlOpener(url);
    ASSERT_TRUE(pid.has_value()) << url;
    int status = 0;
    // Once the script has exited with 0 its final mv has succeeded, so the record can be read
    // without polling.
    ASSERT_EQ(waitpid(*pid, &status, 0), *pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << url;
    EXPECT_EQ(opener.Arguments(), std::vector<std::string>({"1", url}));
    EXPECT_FALSE(std::filesystem::exists(opener.Marker())) << url;
  }
}

TEST(UrlOpenerTest, OpenUrlReturnsAtOnceAndTheOpenerRuns) {
  RecordingOpener opener;
  ASSERT_TRUE(OpenUrl("https://example.com/x?y=1&z=2"));
  // The opener runs on its own; give it generous time to show up (not a speed check).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // OpenUrl gives no process id to wait for. The script renames a finished file into place, so as
  // soon as the record exists it is complete.
  while (!std::filesystem::exists(opener.Output()) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(opener.Arguments(), std::vector<std::string>({"1", "https://example.com/x?y=1&z=2"}));
}

TEST(UrlOpenerTest, RefusesWhatCannotBeAnAddressArgument) {
  RecordingOpener opener;
  // A leading dash would be read as an option by the program. The length 30 keeps the zero byte
  // and what follows it (20 + 1 + 9 characters); as a program argument the text would end at the
  // zero.
  const std::string refused[] = {"", "--help", "-x https://example.com",
                                 std::string("https://example.com/\0--version", 30)};
  for (const std::string& url : refused) {
    LogCapture log;
    EXPECT_FALSE(OpenUrl(url)) << url;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not opening")) << url;
  }
  EXPECT_FALSE(std::filesystem::exists(opener.Output()));
}

TEST(UrlOpenerTest, AnAddressFromOutsideOpensOnlyAsAStoreOrWebPage) {
  RecordingOpener opener;
  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme matches in either case but must be followed by "://" and start at the very first
  // character, so "market:details" and an address with a leading space are both refused.
  const Case cases[] = {
      {"https://play.example.com/store/apps/details?id=a", true},
      {"http://example.com/", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"market://details?id=com.velmar.stackdrop&referrer=x", true},
      {"Market://details?id=a", true},
      {"market:details?id=a", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"steam://run/1", false},
      {"mailto:someone@example.com", false},
      {"/usr/bin/xterm", false},
      {"details?id=a", false},
      {" https://example.com/", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsOutsideAddressAllowed(c.url), c.opens);
    // Allowed addresses are only put to the check and not opened, so the record file must still be
    // missing at the end.
    if (c.opens) continue;
    LogCapture log;
    EXPECT_FALSE(OpenOutsideUrl(c.url));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "only http://, https:// and market://"));
  }
  EXPECT_FALSE(std::filesystem::exists(opener.Output())) << "nothing refused reached the opener";
}

TEST(UrlOpenerTest, AHandlerTakesTheAddressesUntilItsOwnerClearsIt) {
  RecordingOpener opener;
  std::vector<std::string> taken;
  const uint64_t mine = SetUrlHandler([&](const std::string& url) {
    taken.push_back(url);
    return true;
  });
  EXPECT_TRUE(OpenOutsideUrl("market://details?id=a"));
  // The scheme check comes before the handler, so this address never reaches taken.
  EXPECT_FALSE(OpenOutsideUrl("file:///etc/passwd"));
  EXPECT_EQ(taken, std::vector<std::string>{"market://details?id=a"});
  // Another owner's handler is not cleared by this one.
  const uint64_t theirs = SetUrlHandler([](const std::string&) { return true; });
  // By now theirs has replaced mine, so clearing with the older id must change nothing.
  ClearUrlHandler(mine);
  EXPECT_TRUE(OpenUrl("https://example.com/kept"));
  ClearUrlHandler(theirs);
  // A handler that declines leaves the address to the program.
  const uint64_t declining = SetUrlHandler([](const std::string&) { return false; });
  EXPECT_TRUE(OpenUrl("https://example.com/program"));
  ClearUrlHandler(declining);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(opener.Output()) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(opener.Arguments(), std::vector<std::string>({"1", "https://example.com/program"}));
}

TEST(UrlOpenerTest, AMissingOpenerIsReportedNotFatal) {
  const std::string previous = UrlOpenerProgram();
  SetUrlOpenerProgram("hexfit-no-such-opener");
  LogCapture log;
  EXPECT_FALSE(OpenUrl("https://example.com/"));
  // The log has to name the program that could not be started. The checks here are EXPECT, which
  // carry on after a failure, so the previous program is put back either way.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "hexfit-no-such-opener"));
  SetUrlOpenerProgram(previous);
}

}  // namespace
}  // namespace hexfit
