// The picture downloader against a real local server: one request at a time in the order asked,
// files named by the MD5 of their address, and nothing kept from an answer that is not a whole
// picture.
#include "model/promotion/asset_downloader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "foundation/utils.h"
#include "platform/services/data_folder.h"
#include "platform/services/http_client.h"
#include "platform/services/log.h"
#include "tests/support/promotion_server.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::PromotionServer;
using testing::TempFolder;

// Each test gets its own temporary data folder, local server and downloader. The tests read the
// downloader's own state (isRunning, taskList, storing()) beside what the server counted and what
// lies on the disk.
class AssetDownloaderTest : public testing::World {
 protected:
  TempFolder data;
  PromotionServer promo;
  AssetDownloader* downloader = nullptr;

  // The data folder is set before the downloader is asked for: a run without one keeps no
  // pictures, as the last test of this file checks.
  void SetUp() override {
    ctx.dataFolder = data.Path();
    downloader = AssetDownloader::Instance();
  }
  // The limit counts frames, not real time: 20 seconds are 1200 rounds. The sleep in each round
  // gives the server and the client real time to work between frames. A condition that already
  // holds returns before any frame is run.
  bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames();
    }
    // Looks once more, so that a condition met by the very last frame still counts.
    return done();
  }
  // A picture can have left the queue and still be on its way to the disk, so storing() has to be
  // zero as well before the cache folder can be judged.
  bool Idle() const {
    return !downloader->isRunning && downloader->taskList.empty() && downloader->storing() == 0;
  }
  // Every file of the cache folder, temporary ones included.
  std::vector<std::string> CacheFiles() const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code passed in, a cache folder that does not exist gives an empty list
    // instead of an exception.
    for (const auto& e : std::filesystem::directory_iterator(CacheFolder(data.Path()), error)) {
      names.push_back(e.path().filename().string());
    }
    return names;
  }
};

TEST_F(AssetDownloaderTest, OneRequestAtATimeInTheOrderAsked) {
  // Atomic because the server's handler reads it on another thread while the test sets it here.
  std::atomic<bool> release{false};
  const std::string png = testing::PngBytes(8, 8);
  promo.Held("/one.png", png, [&] { return release.load(); });
  promo.Text("/two.png", png);
  promo.Text("/three.png", png);
  std::vector<std::string> done;
  for (const char* name : {"/one.png", "/two.png", "/three.png"}) {
    // The name is captured by value, since the loop variable changes before the callback runs. The
    // callback also checks that the file is already in place at the moment it is told of the path.
    downloader->StartDownload(promo.Url(name), [&done, name](const std::string& path) {
      done.push_back(name);
      EXPECT_TRUE(std::filesystem::is_regular_file(path));
    });
  }
  // Waits until the first request has really arrived. Without this, the zero hits checked for the
  // second picture could only mean that nothing had been sent yet.
  ASSERT_TRUE(promo.server.WaitForHits("/one.png", 1, std::chrono::seconds(10)));
  // About 60 milliseconds and 30 rounds of frames in which a second request would show itself if
  // the downloader sent one beside the held one.
  for (int i = 0; i < 30; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Frames();
  }
  EXPECT_EQ(promo.Hits("/two.png"), 0) << "the second waits for the first";
  // Three were asked for and two wait: the request under way is no longer in the list.
  EXPECT_EQ(downloader->taskList.size(), 2u);
  release = true;
  ASSERT_TRUE(RunUntil([&] { return done.size() == 3; }));
  EXPECT_EQ(done, (std::vector<std::string>{"/one.png", "/two.png", "/three.png"}));
  for (const char* name : {"/one.png", "/two.png", "/three.png"}) {
    const std::string url = promo.Url(name);
    EXPECT_EQ(downloader->GetCachedAssetFilePath(url),
              (CacheFolder(data.Path()) / Utils::Md5Sum(url)).string());
    EXPECT_EQ(testing::ReadAll(downloader->GetCachedAssetFilePath(url)),
              std::vector<uint8_t>(png.begin(), png.end()))
        << "kept exactly as it came";
  }
}

// Seven bad addresses are asked first and one good one last. Since requests go out in order, the
// good callback shows that the queue moved past every failure.
TEST_F(AssetDownloaderTest, AnswersThatAreNotAWholePictureKeepNothingAndCallNoOne) {
  test::RefusingPort down;
  const std::string png = testing::PngBytes(16, 16);
  promo.Text("/missing.png", "no such picture", 404);
  promo.Text("/text.png", "<html>a page, not a picture</html>");
  promo.Text("/empty.png", "");
  promo.CutOff("/cut.png", png);
  // A picture's start, then more than the client takes.
  promo.Text("/large.png", png + std::string(8000, 'x'));
  // A PNG whose header claims more pixels than the game decodes.
  std::string huge = png;
  // In a PNG the width follows 8 bytes of signature, 4 of chunk length and 4 of chunk type, so it
  // is bytes 16 to 19, highest byte first: 00 01 00 00 is 0x10000, or 65536.
  huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x00, huge[19] = 0x00;  // 65536 wide
  promo.Text("/huge.png", huge);
  promo.Text("/good.png", png);
  // The settings are read, changed in one field and put back, so the others keep their values. The
  // limit of 4000 bytes stops /large.png, which has more than 8000, and has to be in force before
  // the first download starts.
  HttpSettings settings = ctx.http().Settings();
  settings.maxBodyBytes = 4000;
  ctx.http().SetSettings(settings);

  struct Case {
    std::string url;
    const char* said;
  };
  // The 404, the page, the empty body and the huge picture are judged by what was answered. The
  // cut, the oversized and the refused one fail in the transfer itself, so they are logged with
  // the downloader's error state.
  const Case cases[] = {
      {promo.Url("/missing.png"), "Status Code: 404"},
      {promo.Url("/text.png"), "not a PNG or JPEG picture"},
      {promo.Url("/empty.png"), "not a PNG or JPEG picture"},
      {promo.Url("/cut.png"), "AssetDownloader state: Error (Transferred a partial file"},
      {promo.Url("/large.png"), "AssetDownloader state: Error"},
      {promo.Url("/huge.png"), "larger than the game takes"},
      {down.Url("/any.png"), "AssetDownloader state: Error"},
  };
  LogCapture log;
  int called = 0;
  for (const Case& c : cases) downloader->StartDownload(c.url, [&](const std::string&) { ++called; });
  bool goodCalled = false;
  downloader->StartDownload(promo.Url("/good.png"), [&](const std::string&) { goodCalled = true; });
  // The good callback alone is not enough: the folder is listed below, so nothing may be waiting
  // or still being written by then.
  ASSERT_TRUE(RunUntil([&] { return goodCalled && Idle(); }));
  EXPECT_EQ(called, 0);
  for (const Case& c : cases) {
    EXPECT_FALSE(downloader->IsAssetCached(c.url)) << c.url;
    EXPECT_TRUE(log.Contains(c.said)) << c.said;
  }
  // Only the good picture is in the cache, and no temporary file is left beside it.
  EXPECT_EQ(CacheFiles(), std::vector<std::string>{Utils::Md5Sum(promo.Url("/good.png"))});
}

TEST_F(AssetDownloaderTest, AFileOfAnEarlierRunServesWithoutARequest) {
  promo.Text("/a.png", testing::PngBytes(4, 4));
  promo.Text("/b.png", testing::PngBytes(4, 4, 10));
  int called = 0;
  downloader->StartDownload(promo.Url("/a.png"), [&](const std::string&) { ++called; });
  downloader->StartDownload(promo.Url("/b.png"), [&](const std::string&) { ++called; });
  ASSERT_TRUE(RunUntil([&] { return called == 2; }));
  // Addresses one character apart are two files.
  EXPECT_NE(downloader->GetCachedAssetFilePath(promo.Url("/a.png")),
            downloader->GetCachedAssetFilePath(promo.Url("/b.png")));
  {
    // A second context on the same folder stands for the next start of the game. Its downloader
    // has asked for nothing, so what it knows of /a.png can only come from the disk.
    Context again;
    again.dataFolder = data.Path();
    AssetDownloader* next = AssetDownloader::Instance();
    EXPECT_EQ(next->GetCachedAssetFilePath(promo.Url("/a.png")),
              (CacheFolder(data.Path()) / Utils::Md5Sum(promo.Url("/a.png"))).string());
    // An address never downloaded gives an empty path, not the path its file would have.
    EXPECT_EQ(next->GetCachedAssetFilePath(promo.Url("/c.png")), "");
    EXPECT_FALSE(next->isRunning);
  }
  EXPECT_EQ(promo.Hits("/a.png"), 1);
}

TEST_F(AssetDownloaderTest, TemporaryFilesOfAnUnfinishedWriteAreNeverTakenAndAreCleared) {
  const std::filesystem::path cache = CacheFolder(data.Path());
  // Nothing has been downloaded in this test, so the folder is made by hand before files are put
  // into it.
  std::filesystem::create_directories(cache);
  const std::string url = promo.Url("/half.png");
  const std::string digest = Utils::Md5Sum(url);
  // The leftover's name starts with the right digest and goes on with a suffix, so a lookup that
  // matched only the start of a name would take it for the picture.
  testing::WriteAll(cache / (digest + ".tmp-123-0"), std::string("half a picture"));
  testing::WriteAll(cache / "notes.txt", std::string("someone else's"));
  // The fixture's downloader was made in SetUp, before these files existed, so it takes a new one
  // to show the clearing at a start.
  Context again;  // a game started after one that was killed while writing
  again.dataFolder = data.Path();
  AssetDownloader* next = AssetDownloader::Instance();
  EXPECT_FALSE(next->IsAssetCached(url));
  EXPECT_FALSE(std::filesystem::exists(cache / (digest + ".tmp-123-0")));
  EXPECT_TRUE(std::filesystem::exists(cache / "notes.txt")) << "only its own files are cleared";
}

TEST_F(AssetDownloaderTest, WithNowhereToKeepPicturesNoneIsAskedForAndOneLineSaysSo) {
  struct Case {
    const char* what;
    bool dataFolder;
    const char* said;
  };
  const Case cases[] = {
      {"without a data folder", false, "there is no data folder"},
      {"with a plain file named cache", true, "is not usable"},
  };
  promo.Text("/a.png", testing::PngBytes(4, 4));
  promo.Text("/b.png", testing::PngBytes(4, 4, 10));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    Context run;
    if (c.dataFolder) {
      run.dataFolder = folder.Path();
      // A plain file at the very path of the cache folder keeps the folder from being created
      // there.
      testing::WriteAll(CacheFolder(folder.Path()), std::string("not a folder"));
    }
    AssetDownloader* d = AssetDownloader::Instance();
    LogCapture log;
    bool called = false;
    // Both pictures are asked for twice, four requests in all, and the count below still expects a
    // single line.
    for (int round = 0; round < 2; ++round) {
      for (const char* name : {"/a.png", "/b.png"}) {
        d->StartDownload(promo.Url(name), [&](const std::string&) { called = true; });
      }
    }
    // This run has a context of its own, so it is stepped directly. Half a second of frames leaves
    // room for a late callback or request to appear.
    for (int i = 0; i < 30; ++i) run.Step(1.0 / 60.0);
    EXPECT_FALSE(called);
    EXPECT_EQ(d->Pending(), 0u);
    EXPECT_EQ(log.Count("AssetDownloader"), 1) << "one line for the run, not one a picture";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.said));
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    EXPECT_EQ(d->GetCachedAssetFilePath(promo.Url("/a.png")), "");
    if (c.dataFolder) {
      const std::string left = "not a folder";
      // The file standing in the way belongs to someone else, so it must be neither replaced nor
      // emptied.
      EXPECT_EQ(testing::ReadAll(CacheFolder(folder.Path())),
                std::vector<uint8_t>(left.begin(), left.end()));
    }
  }
  EXPECT_EQ(promo.Hits("/a.png") + promo.Hits("/b.png"), 0) << "nothing fetched to throw away";
}

}  // namespace
}  // namespace hexfit
