// The game finds its levels from where the program is: installed, carried beside it, or (from the
// build folder only) in the source tree; anything else finds nothing, so the game can say so.
#include "platform/engine/content_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WriteAll;

void PutLevels(const fs::path& content) {
  fs::create_directories(content / "Level");
  WriteAll(content / "Level" / "1_3_5.txt", "1;1;0\n");
}

class ContentFolderTest : public ::testing::Test {
 protected:
  // A tree with a build folder, a source tree and an installed prefix side by side.
  ContentPlaces Places() const {
    return {"../share/hexfit/content", root / "build", root / "src" / "content"};
  }
  TempFolder temp;
  fs::path root = temp.Path();
};

TEST_F(ContentFolderTest, FindsTheFirstPlaceThatHoldsLevels) {
  struct Case {
    const char* what;
    std::vector<std::string> withLevels;  // content folders made under the root
    std::string program;                  // the program's folder under the root
    std::string expected;                 // found folder under the root; empty: none
  };
  const Case cases[] = {
      {"installed under a prefix",
       {"usr/share/hexfit/content"},
       "usr/bin",
       "usr/share/hexfit/content"},
      {"carried beside the program", {"portable/content"}, "portable", "portable/content"},
      {"installed before beside",
       {"opt/share/hexfit/content", "opt/bin/content"},
       "opt/bin",
       "opt/share/hexfit/content"},
      {"the build folder reads the source tree", {"src/content"}, "build", "src/content"},
      {"so does a folder inside it", {"src/content"}, "build/tests", "src/content"},
      {"a copy of the program outside the build folder does not", {"src/content"}, "copy", ""},
      {"nor one whose folder only starts like the build folder", {"src/content"}, "build-old", ""},
      {"an installed game ignores the source tree", {"src/content"}, "usr/bin", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder fresh;
    fs::path base = fresh.Path();
    ContentPlaces places{"../share/hexfit/content", base / "build", base / "src" / "content"};
    for (const std::string& folder : c.withLevels) PutLevels(base / folder);
    fs::create_directories(base / c.program);
    ContentSearch found = FindContentFolder(base / c.program, places);
    if (c.expected.empty()) {
      EXPECT_FALSE(found.folder);
    } else {
      ASSERT_TRUE(found.folder);
      EXPECT_EQ(fs::weakly_canonical(*found.folder), fs::weakly_canonical(base / c.expected));
    }
  }
}

TEST_F(ContentFolderTest, NamesEveryPlaceItTriedWhenNothingHoldsLevels) {
  fs::create_directories(root / "usr" / "bin");
  ContentSearch found = FindContentFolder(root / "usr" / "bin", Places());
  EXPECT_FALSE(found.folder);
  std::vector<fs::path> expected{root / "usr" / "share" / "hexfit" / "content",
                                 root / "usr" / "bin" / "content"};
  EXPECT_EQ(found.tried, expected);
}

TEST_F(ContentFolderTest, ALevelFolderWithoutLevelFilesIsNoContent) {
  fs::path content = root / "content";
  EXPECT_FALSE(HoldsContent(content)) << "missing";
  fs::create_directories(content);
  WriteAll(content / "Level", "not a folder");
  EXPECT_FALSE(HoldsContent(content)) << "Level is a file";
  fs::remove(content / "Level");
  fs::create_directories(content / "Level" / "1_3_5.txt");
  WriteAll(content / "Level" / "notes.md", "#");
  EXPECT_FALSE(HoldsContent(content)) << "only a folder named like a level and another file";
  WriteAll(content / "Level" / "2_5_6.txt", "1;1;0\n");
  EXPECT_TRUE(HoldsContent(content));
}

TEST_F(ContentFolderTest, AnUnknownProgramFolderFindsNothing) {
  PutLevels(root / "src" / "content");
  ContentSearch found = FindContentFolder(fs::path(), Places());
  EXPECT_FALSE(found.folder);
  EXPECT_TRUE(found.tried.empty());
}

TEST(ContentFolderBuilt, ThisBuildsTestsFindTheSourceTreesLevels) {
  // The tests run from inside the build folder, so the places the build gave the engine lead
  // them to the shipped levels.
  fs::path program = ProgramFolder();
  ASSERT_FALSE(program.empty());
  ContentSearch found = FindContentFolder(program);
  ASSERT_TRUE(found.folder);
  EXPECT_EQ(fs::weakly_canonical(*found.folder), fs::weakly_canonical(HEXFIT_CONTENT_DIR));
}

}  // namespace
}  // namespace hexfit
