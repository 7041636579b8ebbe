#include "platform/script/script_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

using hexfit::testing::TempFolder;

// Every kind of place a command line can name, with what reading it as a script gives: the
// text, or a refusal that names the file and says why.
TEST(ScriptFileTest, ReadsPlainFilesUpToTheLimitAndRefusesEverythingElse) {
  TempFolder temp;
  testing::WriteAll(temp / "small.script", "wait 1\nquit\n");
  testing::WriteAll(temp / "empty.script", "");
  testing::WriteAll(temp / "limit.script", std::string(kMaxScriptBytes, '#'));
  testing::WriteAll(temp / "over.script", std::string(kMaxScriptBytes + 1, '#'));
  std::filesystem::create_directory(temp / "folder");
  struct Case {
    std::filesystem::path file;
    std::string problem;  // empty: read whole
    std::size_t size = 0;
  } const cases[] = {
      {temp / "small.script", "", 12},
      {temp / "empty.script", "", 0},
      {temp / "limit.script", "", kMaxScriptBytes},
      {temp / "over.script", "larger than 1 MB"},
      {temp / "missing.script", "No such file"},
      {temp / "folder", "is a folder"},
      {"/dev/zero", "not a plain file"},
      {"/dev/null", "not a plain file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string early = ScriptFileProblem(c.file);
    std::string error;
    std::optional<std::string> text = ReadScriptFile(c.file, error);
    if (c.problem.empty()) {
      EXPECT_EQ(early, "");
      ASSERT_TRUE(text.has_value()) << error;
      EXPECT_EQ(text->size(), c.size);
      continue;
    }
    EXPECT_FALSE(text.has_value());
    for (const std::string& message : {early, error}) {
      EXPECT_NE(message.find("cannot read script file '" + c.file.string() + "'"),
                std::string::npos)
          << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
}

// A pipe has no size to look at first, so the limit has to hold for what is read.
TEST(ScriptFileTest, APipeIsReadUpToTheLimit) {
  TempFolder temp;
  const auto pipe = temp / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // The writer outlives the reader that refuses it; its late writes must fail, not kill us.
  std::signal(SIGPIPE, SIG_IGN);
  for (std::size_t size : {std::size_t{20}, kMaxScriptBytes * 2}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(ScriptFileProblem(pipe), "");
    std::thread writer([&] {
      // Stops early once the reader has given up on it.
      testing::WriteAll(pipe, std::string(size, '#'));
    });
    std::string error;
    std::optional<std::string> text = ReadScriptFile(pipe, error);
    writer.join();
    if (size <= kMaxScriptBytes) {
      ASSERT_TRUE(text.has_value()) << error;
      EXPECT_EQ(text->size(), size);
    } else {
      EXPECT_FALSE(text.has_value());
      EXPECT_NE(error.find("larger than 1 MB"), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace hexfit
