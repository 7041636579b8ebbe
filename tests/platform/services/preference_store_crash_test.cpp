#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>

#include "platform/services/log.h"
#include "platform/services/preference_store.h"
#include "platform/services/random.h"
#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

// Saves differ in size so that some fill several pages and the journal reaches its checkpoint
// now and then; every byte depends on the number, so a save torn or mixed up shows.
std::string SaveText(int i) {
  std::string text = "{\"save\":" + std::to_string(i) + ",\"pad\":\"";
  text.append(static_cast<std::size_t>(200 + (i * 7919) % 12000), static_cast<char>('a' + i % 26));
  return text + "\"}";
}

std::optional<int> ParseInt(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return value;
}

struct Report {
  char key;  // 's' for save<i>, 'n' for n, 'w' for a whole win
  int32_t i;
};

// Runs in the child until it is killed: each Write that returns is reported before the next
// one starts, so the parent knows exactly which saves the store has acknowledged.
[[noreturn]] void WriteSavesForever(const std::filesystem::path& file, int reportFd) {
  auto store = OpenPreferenceStore(file);
  int next = ParseInt(store->Read("n")).value_or(0) + 1;
  for (int i = next;; ++i) {
    if (!store->Write("save" + std::to_string(i), SaveText(i))) _exit(2);
    Report saved{'s', i};
    if (write(reportFd, &saved, sizeof saved) != sizeof saved) _exit(3);
    if (!store->Write("n", std::to_string(i))) _exit(4);
    Report counted{'n', i};
    if (write(reportFd, &counted, sizeof counted) != sizeof counted) _exit(5);
  }
}

using Clock = std::chrono::steady_clock;

// Reads reports until `until`, or until the pipe ends when there is no limit.
void Collect(int fd, std::optional<Clock::time_point> until, int* lastSave, int* lastN) {
  for (;;) {
    int timeoutMs = -1;
    if (until) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*until - Clock::now());
      if (left.count() <= 0) return;
      timeoutMs = static_cast<int>(left.count());
    }
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return;
    Report report;
    if (read(fd, &report, sizeof report) != sizeof report) return;  // end of the pipe
    (report.key == 's' ? *lastSave : *lastN) = report.i;
  }
}

// Starts `writer` on `file` in a child, collects its reports for `lifeMs`, kills it with
// SIGKILL and collects what was still in the pipe.
void WriteThenKill(const std::filesystem::path& file,
                   void (*writer)(const std::filesystem::path&, int), int lifeMs, int* lastSave,
                   int* lastN) {
  int fds[2];
  ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    writer(file, fds[1]);
  }
  close(fds[1]);
  Collect(fds[0], Clock::now() + std::chrono::milliseconds(lifeMs), lastSave, lastN);
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  Collect(fds[0], std::nullopt, lastSave, lastN);  // reports already in the pipe
  close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the writer stopped by itself with status " << WEXITSTATUS(status);
}

TEST(PreferenceStoreCrashTest, EveryAcknowledgedSaveSurvivesSigkill) {
  testing::TempFolder temp;
  const auto file = temp / "prefs.sqlite";
  Random random(20261222);
  int acknowledgedSave = 0;
  int acknowledgedN = 0;
  int kills = 0;

  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Sometimes during the child's start, mostly while it is writing.
    const int lifeMs = random.Range(0, 10) == 0 ? random.Range(0, 3) : random.Range(5, 80);
    WriteThenKill(file, &WriteSavesForever, lifeMs, &acknowledgedSave, &acknowledgedN);
    if (HasFatalFailure()) return;
    ++kills;

    LogCapture log;
    auto store = OpenPreferenceStore(file);
    ASSERT_FALSE(log.Contains(LogLevel::Error, "")) << log.Entries().front().text;
    std::optional<int> n = ParseInt(store->Read("n"));
    if (acknowledgedN > 0) {
      ASSERT_TRUE(n.has_value());
    }
    const int stored = n.value_or(0);
    // n may have landed just before the kill without being reported, but it is only written
    // once its save has been reported.
    ASSERT_GE(stored, acknowledgedN);
    ASSERT_LE(stored, acknowledgedSave);
    for (int i = 1; i <= std::max(stored, acknowledgedSave); ++i) {
      ASSERT_EQ(store->Read("save" + std::to_string(i)), SaveText(i)) << "save" << i;
    }
  }
  EXPECT_EQ(kills, 40);
  EXPECT_GT(acknowledgedSave, 40) << "the writer hardly wrote; the test proves little";
}

// The records a won level changes, as one commit: a big mode list, small ones beside it, and the
// number of the win, each text made from the win's number so a record from another win shows.
const char* const kWinKeys[] = {"DataGameModeSave", "DataGameModeProgressSave", "DataGameUserSave",
                                "dataStarName", "DataStatistics"};

std::string WinText(const std::string& key, int win) {
  std::string text = "{\"" + key + "\":" + std::to_string(win) + ",\"pad\":\"";
  std::size_t size =
      key == "DataGameModeSave" ? 51 * 1024 : static_cast<std::size_t>(100 + win % 3000);
  text.append(size, static_cast<char>('a' + (win + static_cast<int>(key.size())) % 26));
  return text + "\"}";
}

PreferenceStore::Entries WinEntries(int win) {
  PreferenceStore::Entries entries;
  for (const char* key : kWinKeys) entries.emplace_back(key, WinText(key, win));
  entries.emplace_back("win", std::to_string(win));
  return entries;
}

[[noreturn]] void WriteWinsForever(const std::filesystem::path& file, int reportFd) {
  auto store = OpenPreferenceStore(file);
  int next = ParseInt(store->Read("win")).value_or(0) + 1;
  for (int i = next;; ++i) {
    if (!store->WriteAll(WinEntries(i))) _exit(2);
    Report won{'w', i};
    if (write(reportFd, &won, sizeof won) != sizeof won) _exit(3);
  }
}

TEST(PreferenceStoreCrashTest, AKillDuringACommitKeepsAllOfItOrNoneOfIt) {
  testing::TempFolder temp;
  const auto file = temp / "prefs.sqlite";
  Random random(20261223);
  int acknowledged = 0;
  int ignored = 0;  // no single saves here
  int torn = 0;

  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    WriteThenKill(file, &WriteWinsForever, random.Range(5, 80), &ignored, &acknowledged);
    if (HasFatalFailure()) return;

    LogCapture log;
    auto store = OpenPreferenceStore(file);
    ASSERT_FALSE(log.Contains(LogLevel::Error, "")) << log.Entries().front().text;
    const int stored = ParseInt(store->Read("win")).value_or(0);
    // The win being written when the kill came may have landed whole before its report.
    ASSERT_GE(stored, acknowledged);
    ASSERT_LE(stored, acknowledged + 1);
    for (const char* key : kWinKeys) {
      std::optional<std::string> text = store->Read(key);
      if (stored == 0) {
        EXPECT_FALSE(text) << key;
      } else if (text != WinText(key, stored)) {
        ++torn;
        ADD_FAILURE() << key << " is not the one of win " << stored;
      }
    }
    // Found whole, it is the next writer's starting point even though it was never reported.
    acknowledged = stored;
  }
  EXPECT_EQ(torn, 0);
  EXPECT_GT(acknowledged, 40) << "the writer hardly wrote; the test proves little";
}

}  // namespace
}  // namespace hexfit
