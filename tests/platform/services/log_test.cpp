/*
 * Writes log lines and reads them back from the three places they go to: LogCapture objects in
 * memory, a log file, and stderr. The open file and the stderr level belong to the whole process,
 * so a test that changes them closes the file or puts the level back before it ends. Information
 * lines may wait in a buffer, so the file is read only after a warning, an error, or a close has
 * pushed them out.
 */
#include "platform/services/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

// The line ends are dropped, so a line's size on disk is one byte more than its length here. A
// file that cannot be opened gives an empty list.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Points stderr at a file while it lives.
class StderrToFile {
 public:
  explicit StderrToFile(const std::filesystem::path& file) : file_(file) {
    // Anything still buffered belongs to the old stderr and must go there before the descriptor
    // changes.
    std::fflush(stderr);
    saved_ = dup(2);
    FILE* f = std::fopen(file.c_str(), "w");
    // Descriptor 2 now refers to the file by itself, so closing the stream below does not end the
    // redirection.
    dup2(fileno(f), 2);
    std::fclose(f);
  }
  ~StderrToFile() { Restore(); }
  std::string Text() {
    // Restoring first flushes the last output into the file. It also ends the redirection, so
    // later messages are not captured.
    Restore();
    std::vector<uint8_t> bytes = testing::ReadAll(file_);
    return std::string(bytes.begin(), bytes.end());
  }

 private:
  void Restore() {
    // A negative value marks stderr as already restored, so the destructor does nothing after Text
    // has been called.
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    saved_ = -1;
  }
  std::filesystem::path file_;
  int saved_ = -1;
};

TEST(LogTest, CaptureSeesEveryLevelOfItsOwnLifetime) {
  LogInfo("before any capture");
  LogCapture outer;
  LogInfo("one");
  {
    // Captures nest without stealing: "two" and "three" reach both, giving 2 entries here and 4 in
    // the outer one.
    LogCapture inner;
    LogWarning("two");
    LogError("three");
    EXPECT_EQ(inner.Entries().size(), 2u);
    EXPECT_FALSE(inner.Contains("one"));
  }
  LogWrite(LogLevel::Info, "four");
  const std::vector<LogEntry> entries = outer.Entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].level, LogLevel::Info);
  EXPECT_EQ(entries[1].level, LogLevel::Warning);
  EXPECT_EQ(entries[2].level, LogLevel::Error);
  EXPECT_EQ(entries[2].text, "three");
  EXPECT_FALSE(outer.Contains("before"));
  EXPECT_TRUE(outer.Contains(LogLevel::Error, "thr"));
  EXPECT_FALSE(outer.Contains(LogLevel::Info, "three"));
  outer.Clear();
  EXPECT_TRUE(outer.Entries().empty());
}

TEST(LogTest, OneLineEscapesControlCharactersOnly) {
  struct Case {
    // The row with a zero byte passes its length, 3 + 1 + 4 = 8, because a plain literal would end
    // at the zero.
    std::string text, expected;
  } const cases[] = {
      {"plain words / and: 'quotes'", "plain words / and: 'quotes'"},
      {"two\nlines", "two\\nlines"},
      {"tab\there\r", "tab\\there\\r"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"\x1b[31mred\x7f", "\\x1b[31mred\\x7f"},
      {"caf\xc3\xa9 \\n", "caf\xc3\xa9 \\n"},  // UTF-8 and a written backslash stay
  };
  for (const Case& c : cases) EXPECT_EQ(OneLine(c.text), c.expected);
}

TEST(LogTest, CaptureTakesLinesFromManyThreads) {
  LogCapture log;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 250; ++i) LogInfo("from a thread");
    });
  }
  // All threads must have finished before counting: 4 threads with 250 lines each make 1000.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(log.Count("from a thread"), 1000);
}

TEST(LogTest, FileGetsEveryLevelWithTimeAndLevel) {
  testing::TempFolder temp;
  log::OpenFile(temp / "hexfit.log");
  LogInfo("an information");
  LogWarning("a warning");
  LogError("an error");
  log::CloseFile();
  LogInfo("after closing");
  const std::vector<std::string> lines = Lines(temp / "hexfit.log");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].ends_with(" [info] an information")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(" [warning] a warning")) << lines[1];
  EXPECT_TRUE(lines[2].ends_with(" [error] an error")) << lines[2];
  // The time differs on each run, so only the length is compared: 19 characters of date and time
  // plus 22 for the rest, 41 in all.
  EXPECT_EQ(lines[0].size(), std::string("2026-12-22 09:00:00 [info] an information").size());
}

// Information lines are written a frame at a time; a warning or an error is on the disk as soon
// as it is said, with every line before it, so a crash right after one loses none of them.
TEST(LogTest, WarningsReachTheFileAtOnceWithTheLinesBeforeThem) {
  testing::TempFolder temp;
  const auto file = temp / "hexfit.log";
  log::OpenFile(file);
  LogInfo("first");
  LogWarning("second");
  // The file is still open for logging here, so these lines are on disk without the help of a
  // close.
  std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].ends_with("[info] first"));
  EXPECT_TRUE(lines[1].ends_with("[warning] second"));
  LogInfo("third");
  // Puts "third" on disk early; the error that follows must not write it a second time.
  log::Flush();
  LogError("fourth");
  lines = Lines(file);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[2].ends_with("[info] third"));
  EXPECT_TRUE(lines[3].ends_with("[error] fourth"));
  log::CloseFile();
}

TEST(LogTest, FileStaysSmallByRotating) {
  testing::TempFolder temp;
  const auto file = temp / "hexfit.log";
  // A line here takes up to 96 bytes, so one file holds about 20 of them, and the 500 lines,
  // nearly 48000 bytes, force many rotations.
  const std::size_t limit = 2000;
  log::OpenFile(file, limit);
  const std::string padding(60, '.');
  for (int i = 0; i < 500; ++i) LogInfo("line " + std::to_string(i) + padding);
  log::CloseFile();

  const std::size_t lineLength = Lines(file).front().size() + 1;
  // One line of slack, for a line that crosses the limit.
  EXPECT_LE(std::filesystem::file_size(file), limit + lineLength);
  EXPECT_LE(std::filesystem::file_size(temp / "hexfit.log.1"), limit + lineLength);
  EXPECT_FALSE(std::filesystem::exists(temp / "hexfit.log.2"));
  // The newest lines are kept: the current file ends with the last line, and the older file
  // holds the lines just before the current file's first.
  const auto current = Lines(file);
  const auto older = Lines(temp / "hexfit.log.1");
  // The dot is the first character of the padding and marks the end of the number.
  EXPECT_NE(current.back().find("line 499."), std::string::npos);
  ASSERT_FALSE(older.empty());
  // Cuts off the time stamp and the word, five characters with its space, so that stoi starts at
  // the line number and stops at the first dot.
  const int firstCurrent = std::stoi(current.front().substr(current.front().find("line ") + 5));
  const int lastOlder = std::stoi(older.back().substr(older.back().find("line ") + 5));
  EXPECT_EQ(lastOlder + 1, firstCurrent);
}

TEST(LogTest, OpeningAFullFileRotatesItAtOnce) {
  testing::TempFolder temp;
  const auto file = temp / "hexfit.log";
  testing::WriteAll(file, std::string(5000, 'x') + "\n");
  log::OpenFile(file, 1000);
  LogInfo("fresh");
  log::CloseFile();
  EXPECT_EQ(Lines(file).size(), 1u);
  // The old content is moved away whole: 5000 characters and a line end.
  EXPECT_EQ(std::filesystem::file_size(temp / "hexfit.log.1"), 5001u);
}

TEST(LogTest, StderrGetsWarningsAndUpUnlessToldOtherwise) {
  testing::TempFolder temp;
  {
    StderrToFile err(temp / "stderr");
    LogInfo("quiet info");
    LogWarning("loud warning");
    LogError("loud error");
    EXPECT_EQ(err.Text(), "[warning] loud warning\n[error] loud error\n");
  }
  {
    StderrToFile err(temp / "stderr2");
    log::SetStderrLevel(LogLevel::Error);
    LogWarning("now quiet");
    LogError("still loud");
    log::SetStderrLevel(LogLevel::Info);
    LogInfo("now loud info");
    // Back to the level the first block relied on, so that later tests in this process find it
    // unchanged.
    log::SetStderrLevel(LogLevel::Warning);
    EXPECT_EQ(err.Text(), "[error] still loud\n[info] now loud info\n");
  }
}

}  // namespace
}  // namespace hexfit
