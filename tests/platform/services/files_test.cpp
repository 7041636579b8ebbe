/*
 * Exercises the file helpers against a real file system: making folders, reading bytes, replacing
 * files, writing through links and into devices, and telling files from other things. Each test
 * builds its own temporary folder, brings about one situation there, calls the helper and then
 * looks at the disk through separate helpers such as ReadAll and Names. Failures are checked
 * twice, by the returned value and by the error the log capture has seen, so the capture has to
 * exist before the call. Listing the folder afterwards shows whether a write left a temporary file
 * beside its target.
 */
#include "platform/services/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/services/log.h"
#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

using testing::ReadAll;
using testing::TempFolder;

// Directory iteration has no fixed order, so the names are sorted to compare with a literal list.
// Folders, links and dot files are listed too, which is what makes a leftover temporary file show
// up.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FilesTest, CreateFolderMakesParentsAndAcceptsAnExistingFolder) {
  TempFolder temp;
  const auto deep = temp / "a/b/c";
  EXPECT_TRUE(CreateFolder(deep));
  EXPECT_TRUE(std::filesystem::is_directory(deep));
  EXPECT_TRUE(CreateFolder(deep));
}

TEST(FilesTest, CreateFolderFailsWhenAFileIsInTheWay) {
  TempFolder temp;
  testing::WriteAll(temp / "blocker", "x");
  LogCapture log;
  EXPECT_FALSE(CreateFolder(temp / "blocker"));
  EXPECT_FALSE(CreateFolder(temp / "blocker/below"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, (temp / "blocker").string()));
}

TEST(FilesTest, CreateFolderAnswersFalseWhereTheSystemRefusesTheName) {
  TempFolder temp;
  // The link's target is its own name, resolved in the folder it lies in, so following it never
  // ends and the system gives up with an error.
  std::filesystem::create_symlink("loop", temp / "loop");
  // With 256 bytes the name is one past the usual limit of 255 for a single component. It is tried
  // both as the last component and as a parent.
  struct Case {
    std::filesystem::path folder;
    const char* reason;
  } const cases[] = {
      {temp / std::string(256, 'n'), "too long"},
      {temp / std::string(256, 'n') / "below", "too long"},
      {temp / "loop/below", "symbolic links"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(CreateFolder(c.folder)) << c.folder;
    // CreateFolder answers only yes or no; MakeFolder gives the reason as text, so the same path
    // goes through both.
    const std::string why = MakeFolder(c.folder);
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.folder << ": " << why;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not create folder")) << c.folder;
  }
}

TEST(FilesTest, WriteThenReadGivesBackEveryByteValue) {
  TempFolder temp;
  // 512 bytes hold each value twice, since the cast wraps 256 back to 0. Zero bytes and line ends
  // are among them, so text handling or stopping at a zero would show.
  std::vector<uint8_t> bytes(512);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
  ASSERT_TRUE(WriteFileReplacing(temp / "f.bin", bytes));
  EXPECT_EQ(ReadFileBytes(temp / "f.bin"), bytes);
  // An empty file must read as an empty vector, which differs from the nullopt of a failed read.
  ASSERT_TRUE(WriteFileReplacing(temp / "empty", std::string_view()));
  EXPECT_EQ(ReadFileBytes(temp / "empty"), std::vector<uint8_t>());
}

// A shorter content must not leave the tail of the longer one, and a reader that had the old
// file open keeps seeing it whole: the new content arrives as a different file.
TEST(FilesTest, ReplacingSwapsInANewFileAndLeavesNoTemporaryFile) {
  TempFolder temp;
  const auto file = temp / "picture.png";
  ASSERT_TRUE(WriteFileReplacing(file, std::string(10000, 'o')));
  int oldReader = ::open(file.c_str(), O_RDONLY);
  ASSERT_GE(oldReader, 0);

  ASSERT_TRUE(WriteFileReplacing(file, std::string_view("new")));

  EXPECT_EQ(ReadAll(file), std::vector<uint8_t>({'n', 'e', 'w'}));
  // Twice the old size, so the count of 10000 comes from the file's end and not from a full
  // buffer.
  std::vector<char> old(20000);
  ssize_t got = ::pread(oldReader, old.data(), old.size(), 0);
  ::close(oldReader);
  EXPECT_EQ(got, 10000);
  EXPECT_EQ(std::string(old.data(), 10), std::string(10, 'o'));
  EXPECT_EQ(Names(temp.Path()), std::vector<std::string>({"picture.png"}));
}

TEST(FilesTest, TemporaryFilesLeftByAKilledGameOfTheSameProcessNumberArePassedOver) {
  TempFolder temp;
  const auto file = temp / "checked.png";
  // The names this process takes next, as a game killed while writing, whose process number
  // has come round to this one, leaves them.
  const std::string taken = TemporaryNameFor(file).string();
  // The name ends in a dash and a counter: a name ending in "-7" gives a stem ending in "-" and
  // next = 8, as asking for the name has used up 7.
  const std::string stem = taken.substr(0, taken.rfind('-') + 1);
  const unsigned next = static_cast<unsigned>(std::stoul(taken.substr(stem.size()))) + 1;
  const std::string half = "half a picture";
  std::vector<std::filesystem::path> left;
  // Five names in a row are occupied, so a writer that tried just one more name after a clash
  // would still fail.
  for (unsigned n = next; n < next + 5; ++n) {
    left.push_back(stem + std::to_string(n));
    testing::WriteAll(left.back(), half);
  }
  ASSERT_TRUE(WriteFileReplacing(file, std::string_view("new")));
  EXPECT_EQ(ReadAll(file), std::vector<uint8_t>({'n', 'e', 'w'}));
  for (const auto& name : left) {
    EXPECT_EQ(ReadAll(name), std::vector<uint8_t>(half.begin(), half.end()))
        << "not ours to take or remove: " << name;
  }
}

TEST(FilesTest, FailedWritesAreLoggedAndLeaveNothingBehind) {
  TempFolder temp;
  std::filesystem::create_directory(temp / "folder");
  testing::WriteAll(temp / "folder/inside", "keep");
  struct Case {
    std::filesystem::path target;
    const char* why;
  } const cases[] = {
      {temp / "missing/file", "its folder does not exist"},
      {temp / "folder", "a folder is in the way"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(WriteFileReplacing(c.target, std::string_view("data"))) << c.why;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.target.string())) << c.why;
  }
  // The failed write onto the folder must leave neither a temporary file beside it nor a change to
  // what it holds.
  EXPECT_EQ(Names(temp.Path()), std::vector<std::string>({"folder"}));
  EXPECT_EQ(Names(temp / "folder"), std::vector<std::string>({"inside"}));
}

// A picture may be sent anywhere a user names: a plain file is replaced whole, a device or a
// link is written into, and a device that takes no bytes is a failure rather than a success.
TEST(FilesTest, WriteFileOrDeviceWritesWhatIsThereAndReportsEveryFailure) {
  TempFolder temp;
  const std::vector<uint8_t> bytes = {'p', 'n', 'g'};
  // Longer than the three bytes written later, so a tail left by writing over it in place would
  // show.
  testing::WriteAll(temp / "old.png", std::string(100, 'o'));
  testing::WriteAll(temp / "target", "old");
  std::filesystem::create_symlink(temp / "target", temp / "link");
  struct Case {
    std::filesystem::path file;
    bool ok;
  } const cases[] = {
      {temp / "new.png", true}, {temp / "old.png", true}, {temp / "link", true},
      {"/dev/null", true},      {"/dev/full", false},     {temp / "missing/x.png", false},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(WriteFileOrDevice(c.file, bytes), c.ok) << c.file;
    // Compares both ways: a failure must log an error naming the file, and a success must log
    // none.
    EXPECT_EQ(log.Contains(LogLevel::Error, c.file.string()), !c.ok) << c.file;
  }
  EXPECT_EQ(ReadAll(temp / "new.png"), bytes);
  EXPECT_EQ(ReadAll(temp / "old.png"), bytes);
  EXPECT_TRUE(std::filesystem::is_symlink(temp / "link")) << "the link itself stays";
  EXPECT_EQ(ReadAll(temp / "target"), bytes);
  EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"link", "new.png", "old.png", "target"}));
}

TEST(FilesTest, ReadingWhatIsNotAFileGivesNothing) {
  TempFolder temp;
  LogCapture log;
  EXPECT_EQ(ReadFileBytes(temp / "missing"), std::nullopt);
  EXPECT_EQ(ReadFileBytes(temp.Path()), std::nullopt);
  EXPECT_EQ(log.Count("Could not read"), 2);
}

TEST(FilesTest, ExistsOnlyForFiles) {
  TempFolder temp;
  testing::WriteAll(temp / "file", "x");
  std::filesystem::create_directory(temp / "folder");
  // The link counts as a file because it is judged by what it points to.
  std::filesystem::create_symlink(temp / "file", temp / "link");
  EXPECT_TRUE(FileExists(temp / "file"));
  EXPECT_TRUE(FileExists(temp / "link"));
  EXPECT_FALSE(FileExists(temp / "folder"));
  EXPECT_FALSE(FileExists(temp / "missing"));
}

}  // namespace
}  // namespace hexfit
