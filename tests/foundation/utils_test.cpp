/*
 * Checks the `Utils` helpers by what they return and by what they leave on disk, in the log or on
 * an `Image`. The world's `ctx` supplies their random seed, clock and Java bridge, so a test
 * installs its own before it calls the helper that reads it. File tests work inside `temp`.
 * Texture loading runs as a routine on a `Host`, and `Frames` moves it forward. The package test
 * swaps in a small fake of the Java side and changes its list between calls to show which answers
 * are remembered.
 */
#include "foundation/utils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <set>

#include "platform/engine/graphic.h"
#include "platform/services/android_bridge.h"
#include "platform/services/log.h"
#include "platform/services/picture.h"
#include "tests/platform/services/temp_folder.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::TempFolder;
using testing::World;

// Carries no behaviour of its own: it exists so that a routine can be started on an object the
// test chooses, apart from the image the routine fills.
class Host : public Component {
  HEXFIT_COMPONENT(Host)
};

class UtilsTest : public World {
 protected:
  TempFolder temp;
};

TEST_F(UtilsTest, ParsesConfigurationTextsLeniently) {
  // The fallback passed below is 7, so an expected 7 means the text was refused as a whole: "12x"
  // gives 7, not 12. Blanks around a number are accepted, blanks inside it are not, and one step
  // past the 32-bit maximum falls back instead of wrapping.
  const std::pair<const char*, int> ints[] = {
      {"12", 12},
      {"-7", -7},
      {"+5", 5},
      {" 30 ", 30},
      {"12x", 7},
      {"", 7},
      {"x", 7},
      {"1.5", 7},
      {"+", 7},
      {"+-3", 7},
      {"2147483647", 2147483647},
      {"2147483648", 7},
      {"-2147483648", -2147483647 - 1},
      {"0x10", 7},
      {"1 2", 7},
  };
  for (const auto& [text, expected] : ints) {
    EXPECT_EQ(Utils::ParserInt(text, 7), expected) << '"' << text << '"';
  }

  using Parts = std::vector<std::string>;
  // Text with n commas gives n + 1 parts, so "a," ends in an empty part. Nothing is trimmed or
  // dropped, and empty text yields no list at all rather than a list with one empty part.
  const std::pair<const char*, std::optional<Parts>> splits[] = {
      {"", std::nullopt},
      {"a", Parts{"a"}},
      {"a,,b", Parts{"a", "", "b"}},
      {"admob,vungle", Parts{"admob", "vungle"}},
      {",", Parts{"", ""}},
      {"a,", Parts{"a", ""}},
      {" a , b ", Parts{" a ", " b "}},
  };
  for (const auto& [text, expected] : splits) {
    EXPECT_EQ(Utils::SplitStr(text), expected) << '"' << text << '"';
  }
}

TEST_F(UtilsTest, DigestsRandomNumbersAndTimeComeFromTheWorldsServices) {
  EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Utils::Md5Sum("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");

  std::vector<int> draws;
  ctx.SetRandomSeed(11);
  std::set<int> seen;
  // The bound is exclusive: 5 allows 0 to 4. With 2000 draws a fair generator has practically no
  // chance of missing one of the five values, so the size check below is stable.
  for (int i = 0; i < 2000; ++i) {
    int r = Utils::GetRandomInt(5);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 5);
    seen.insert(r);
    // The first 20 draws are kept for the replay after reseeding.
    if (i < 20) draws.push_back(r);
  }
  EXPECT_EQ(seen.size(), 5u) << "every value comes up";
  ctx.SetRandomSeed(11);
  for (int expected : draws) EXPECT_EQ(Utils::GetRandomInt(5), expected) << "same seed, same draws";
  EXPECT_EQ(Utils::GetRandomInt(1), 0);
  // A bound of zero leaves no value to choose from; the expected answer is 0, not a division by
  // zero.
  EXPECT_EQ(Utils::GetRandomInt(0), 0);

  // Signed 32-bit Unix seconds end at 03:14:07 UTC on 19 January 2038, so noon that day needs the
  // 64-bit result.
  ctx.SetClock(MakeFixedClock(DateTime{2038, 1, 19, 12, 0, 0, 2}));
  int64_t start = Utils::GetUnixTime();
  EXPECT_GT(start, int64_t{2147483647}) << "past 2038 without wrapping";
  EXPECT_EQ(start, ctx.clock().UnixSeconds());
  // The +2 below holds if these frames add at least two seconds but less than three, for example
  // 2.5 at 60 frames a second.
  Frames(150);
  EXPECT_EQ(Utils::GetUnixTime(), start + 2) << "whole seconds, the fraction dropped";
}

TEST_F(UtilsTest, CreateFileMakesItsFolderAndReplacesTheFile) {
  LogCapture log;
  const std::string file = (temp / "cache/icons/a1b2.png").string();
  // The second content is shorter on purpose: writing over the old bytes without truncating would
  // leave 9, 2, 3 instead of 9.
  const std::vector<uint8_t> first{1, 2, 3}, second{9};
  EXPECT_FALSE(Utils::isFileExists(file));
  ASSERT_TRUE(Utils::CreateFile(file, first));
  EXPECT_TRUE(log.Contains("CreateFile file path = " + file));
  EXPECT_TRUE(log.Contains("CreateFile folder = " + (temp / "cache/icons").string()));
  ASSERT_TRUE(Utils::CreateFile(file, second));
  EXPECT_EQ(testing::ReadAll(file), second);
  EXPECT_TRUE(Utils::isFileExists(file));
  EXPECT_FALSE(Utils::isFileExists((temp / "cache/icons").string())) << "a folder is no file";

  EXPECT_TRUE(Utils::CreateFolder((temp / "x/y").string()));
  EXPECT_TRUE(Utils::CreateFolder((temp / "x/y").string())) << "already there is fine";
  // A plain file now sits where the next call needs a folder, so the folder cannot be made and the
  // call has to report false.
  testing::WriteAll(temp / "blocker", std::string("file"));
  EXPECT_FALSE(Utils::CreateFile((temp / "blocker/a.png").string(), first)) << "logged, no throw";

  // A bare name has no folder part: it lands in the current folder.
  std::string here = std::filesystem::current_path();
  // The current folder belongs to the whole process. The result is stored and the old folder
  // restored before anything is checked, so later tests don't inherit the change.
  std::filesystem::current_path(temp.Path());
  bool made = Utils::CreateFile("bare.bin", first);
  std::filesystem::current_path(here);
  EXPECT_TRUE(made);
  EXPECT_EQ(testing::ReadAll(temp / "bare.bin"), first);
}

TEST_F(UtilsTest, SetTextureLoadsALocalPictureAFrameLater) {
  // Width and height differ so that swapping them would show, and the single red pixel in a corner
  // would reveal flipped rows or columns.
  Picture picture{3, 2, std::vector<uint8_t>(3 * 2 * 4, 0)};
  picture.rgba[0] = 255;  // top-left red
  picture.rgba[3] = 255;
  ASSERT_TRUE(SavePng(picture, temp / "icon.png"));
  const std::string path = (temp / "icon.png").string();
  // Its address serves as the marker for "not replaced": the checks compare pointers, not
  // contents.
  Sprite original{"original", nullptr, 1, 1};

  struct Case {
    std::string address;
    bool loads;
  };
  // `path` starts with a slash, so the second address has three slashes after the colon and the
  // third has four; both must reach the same file.
  const Case cases[] = {
      {path, true},
      {"file://" + path, true},   // file:///tmp/…
      {"file:///" + path, true},  // a path prefixed as it was
      {(temp / "missing.png").string(), false},
      {temp.Path().string(), false},  // a folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    GameObject& object = ctx.CreateObject("icon");
    Image& image = object.AddComponent<Image>(&original);
    Host& host = object.AddComponent<Host>();
    LogCapture log;
    host.StartRoutine(Utils::SetTexture(&image, c.address));
    EXPECT_EQ(image.sprite, &original) << "not in the frame that asked";
    Frames(2);
    if (c.loads) {
      // These asserts stop the test before a pointer that was not replaced, or a null texture, is
      // read through.
      ASSERT_NE(image.sprite, &original);
      EXPECT_EQ(image.sprite->width, 3);
      EXPECT_EQ(image.sprite->height, 2);
      ASSERT_NE(image.sprite->texture, nullptr);
      EXPECT_EQ(image.sprite->texture->rgba, picture.rgba);
    } else {
      EXPECT_EQ(image.sprite, &original) << "left as it was";
      EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetTexture: could not load"));
    }
    ctx.Destroy(object);
    Frames();
  }

  // The image goes while the load waits, on a routine that is not its own.
  GameObject& host = ctx.CreateObject("host");
  GameObject& doomed = ctx.CreateObject("doomed");
  Image& image = doomed.AddComponent<Image>(&original);
  // The routine runs on `host`, so it outlives `doomed` and resumes with a pointer to an image
  // that has gone.
  host.AddComponent<Host>().StartRoutine(Utils::SetTexture(&image, path));
  ctx.Destroy(doomed);
  // Carries out the destruction now, before the frames in which the load would write to the image.
  ctx.FlushDestroys();
  Frames(3);  // would touch freed memory under the sanitizer if it did not check
}

// Enough of the Java side to list packages: activity → package manager → applications.
class PackageBridge final : public AndroidBridge {
 public:
  // Read anew at each listing, so a test can change it after the bridge has been handed over.
  std::vector<std::string> installed;
  bool IsAvailable() const override { return true; }
  BridgeValue CallStatic(const std::string&, const std::string&, const BridgeArgs&) override {
    return {};
  }
  BridgeValue GetStatic(const std::string&, const std::string&) override { return {}; }
  BridgeObjectHandle NewObject(const std::string&, const BridgeArgs&) override { return nullptr; }
  BridgeObjectHandle CurrentActivity() override { return std::make_shared<Activity>(this); }

 private:
  // Holds its own copy of the name, so an object already listed keeps its answer when `installed`
  // changes.
  struct Info final : BridgeObject {
    explicit Info(std::string n) : name(std::move(n)) {}
    std::string name;
    BridgeValue Call(const std::string&, const BridgeArgs&) override { return {}; }
    BridgeValue Get(const std::string& field) override {
      return field == "packageName" ? BridgeValue(name) : BridgeValue();
    }
  };
  struct Manager final : BridgeObject {
    explicit Manager(PackageBridge* b) : bridge(b) {}
    // Not owned: the bridge must outlive the managers and activities it hands out.
    PackageBridge* bridge;
    BridgeValue Call(const std::string& method, const BridgeArgs&) override {
      if (method != "getInstalledApplications") return {};
      BridgeValue::List list;
      for (const std::string& n : bridge->installed) list.emplace_back(std::make_shared<Info>(n));
      return list;
    }
    BridgeValue Get(const std::string&) override { return {}; }
  };
  struct Activity final : BridgeObject {
    explicit Activity(PackageBridge* b) : bridge(b) {}
    PackageBridge* bridge;
    BridgeValue Call(const std::string& method, const BridgeArgs&) override {
      return method == "getPackageManager"
                 ? BridgeValue(BridgeObjectHandle(std::make_shared<Manager>(bridge)))
                 : BridgeValue();
    }
    BridgeValue Get(const std::string&) override { return {}; }
  };
};

TEST_F(UtilsTest, InstalledPackagesAreWhatTheLastListingSaid) {
  EXPECT_TRUE(Utils::GetAllPackages().empty()) << "the desktop has none";
  EXPECT_FALSE(Utils::IsPackageInstalled("com.velmar.hexfit"));

  auto owned = std::make_unique<PackageBridge>();
  // Ownership moves to `ctx` on the next line; this reference still reaches the same heap object,
  // so the list can be edited later.
  PackageBridge& bridge = *owned;
  ctx.SetBridge(std::move(owned));
  bridge.installed = {"com.velmar.hexfit", "com.velmar.blocks"};
  EXPECT_FALSE(Utils::IsPackageInstalled("com.velmar.blocks")) << "not listed yet";
  EXPECT_EQ(Utils::GetAllPackages(), bridge.installed);
  EXPECT_TRUE(Utils::IsPackageInstalled("com.velmar.blocks"));
  bridge.installed = {"com.velmar.hexfit"};
  EXPECT_TRUE(Utils::IsPackageInstalled("com.velmar.blocks")) << "until listed again";
  // Called for its side effect: listing again replaces the remembered packages that
  // `IsPackageInstalled` consults.
  Utils::GetAllPackages();
  EXPECT_FALSE(Utils::IsPackageInstalled("com.velmar.blocks"));
  EXPECT_EQ(Utils::allInstalledPackages(), bridge.installed);
}

}  // namespace
}  // namespace hexfit
