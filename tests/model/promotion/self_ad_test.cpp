// Cross-promotion against a real local server: the configuration fetched once per run, every
// picture downloaded and cached under the MD5 of its address, each icon announced, a warm
// cache that asks for nothing, and the ways a configuration leaves the promotion empty.
#include "model/promotion/self_ad.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "foundation/callback.h"
#include "foundation/messenger.h"
#include "foundation/utils.h"
#include "model/promotion/ad_reward_board.h"
#include "model/promotion/asset_downloader.h"
#include "model/promotion/self_ad_define.h"
#include "platform/engine/context.h"
#include "platform/services/clock.h"
#include "platform/services/data_folder.h"
#include "platform/services/log.h"
#include "tests/support/promotion_server.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::PromotionServer;
using testing::TempFolder;

// Frames of a world until `done` holds, each after a millisecond of real time; false after
// `seconds` of frame time.
bool RunUntil(Context& world, const std::function<bool()>& done, double seconds = 20) {
  // The world is a parameter because several tests step a context of their own instead of the
  // fixture's. Twenty seconds are 1200 steps.
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    world.Step(1.0 / 60);
  }
  return done();
}

// Holds for failure as well as success: it only says that the fetch has ended. A test that needs a
// usable configuration has to check more than this.
bool Fetched(const SelfAd& ad) {
  return ad.state.rfind("fetching", 0) != 0 && ad.state != "not started";
}

// An icon's iconUrl starts as a web address and is replaced by a file path once the picture is
// cached, so "://" marks one still to come. App pictures carry a flag for the same thing.
bool AllCached(const SelfAd& ad) {
  for (const SelfAdIconData& icon : ad.selfAdIconList) {
    if (icon.iconUrl.find("://") != std::string::npos) return false;
  }
  for (const SelfAdUnitData& app : ad.selfAdUnitList) {
    for (const SelfAdUnitAsset& a : app.assetsPortrait) {
      if (!a.isLoaded) return false;
    }
  }
  // Before the configuration is read both lists are empty and the loops find nothing missing;
  // without this check that would pass for finished.
  return !ad.selfAdUnitList.empty();
}

class SelfAdTest : public testing::World {
 protected:
  TempFolder data;
  PromotionServer promo;

  void SetUp() override { Prepare(ctx); }
  // Shared by the fixture's context and the further ones that tests open. It comes before the
  // first SelfAd::Instance() of a context, so folder and server are known before anything is
  // fetched.
  void Prepare(Context& world) {
    world.dataFolder = data.Path();
    SelfAdDefine::SetServer(world, promo.Base());
  }
  // The sum over the pictures of both apps and the icons; the tests compare it before and after a
  // run to see whether any picture was asked for.
  int PictureHits() const {
    int n = 0;
    for (const std::string& file : testing::TwoAppFiles()) n += promo.Hits(file);
    return n;
  }
};

TEST_F(SelfAdTest, FetchesOnceCachesEveryPictureAndAnnouncesEachIcon) {
  testing::ServeTwoApps(promo);
  std::vector<SelfAdIconData> announced;
  // The listener is added before the fetch starts, so no announcement can be missed.
  Messenger::AddListener(SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED,
                         Callback<SelfAdIconData>(
                             [&](const SelfAdIconData& icon) { announced.push_back(icon); }));
  SelfAd& ad = *SelfAd::Instance();
  ad.Init("");
  ad.StartFetchConfig();  // once per run: a second start asks nothing
  ASSERT_TRUE(RunUntil(ctx, [&] { return AllCached(ad); })) << ad.state;
  EXPECT_EQ(promo.Hits(PromotionServer::kConfPath), 1);
  EXPECT_TRUE(ad.inited);
  EXPECT_TRUE(ad.IsShowAd());

  ASSERT_EQ(ad.selfAdIconList.size(), 2u);
  const SelfAdIconData& tied = ad.selfAdIconList[0];
  EXPECT_EQ(tied.icon, "ia.png");
  EXPECT_EQ(tied.priority, 2);
  EXPECT_EQ(tied.id, "com.a");
  EXPECT_EQ(ad.selfAdIconList[1].id, "");
  // Each file is named by the digest of the address it came from, in the data folder's cache.
  const std::filesystem::path cache = CacheFolder(data.Path());
  // The digest is taken from the web address, although iconUrl itself holds the local path by now.
  EXPECT_EQ(tied.iconUrl, (cache / Utils::Md5Sum(promo.Url("/remote_config/icon/ia.png"))).string());
  EXPECT_TRUE(std::filesystem::is_regular_file(tied.iconUrl));
  ASSERT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced[0].icon, "ia.png");
  // The announcement carries the record with the local path already in it, so a listener can open
  // the file at once.
  EXPECT_EQ(announced[0].iconUrl, tied.iconUrl);
  EXPECT_EQ(announced[1].icon, "any.png");

  ASSERT_EQ(ad.selfAdUnitList.size(), 2u);
  const SelfAdUnitData& a = ad.selfAdUnitList[0];
  EXPECT_EQ(a.id, "com.a");
  EXPECT_EQ(a.title, "Game A");
  EXPECT_EQ(a.reward, 5);
  ASSERT_EQ(a.assetsPortrait.size(), 2u);
  EXPECT_EQ(a.assetsPortrait[0].assetName, "a1.png");
  EXPECT_EQ(a.assetsPortrait[0].priority, 3);
  EXPECT_EQ(a.assetsPortrait[0].assetUrl,
            (cache / Utils::Md5Sum(promo.Url("/remote_config/pic/a1.png"))).string());
  // One request for each file, however many frames passed until all were cached.
  for (const std::string& file : testing::TwoAppFiles()) EXPECT_EQ(promo.Hits(file), 1) << file;

  // The board is built from the apps once the configuration is read.
  ASSERT_TRUE(RunUntil(ctx, [] { return AdRewardBoard::Existing() && AdRewardBoard::Existing()->inited; }));
  // Existing() only looks for a board and does not make one, so the wait above shows that the
  // promotion itself built it. There is one reward entry for each of the two apps.
  EXPECT_EQ(AdRewardBoard::Existing()->GetAdRewardList().size(), 2u);
}

TEST_F(SelfAdTest, TheConfigurationIsAskedFreshAndAnOwnAddressTakesItsPlace) {
  testing::ServeTwoApps(promo);
  std::string query;
  promo.server.On("/mine.conf", [&](const httplib::Request& req, httplib::Response& r) {
    query = test::Query(req);
    r.set_content(testing::TwoAppConfig(), "application/json");
  });
  // With a clock that stands still, the time read in the check below is the same as the one put
  // into the request.
  ctx.SetClock(MakeFixedClock(DateTime{2026, 12, 22, 9, 0, 0, 2}));
  SelfAd& ad = *SelfAd::Instance();
  ad.Init(promo.Url("/mine.conf?v=2"));
  ASSERT_TRUE(RunUntil(ctx, [&] { return Fetched(ad); }));
  EXPECT_EQ(promo.Hits(PromotionServer::kConfPath), 0);
  // The address already has a query, so the time is joined to it with "&" and v=2 is kept. The
  // changing value keeps caches on the way from answering with an old configuration.
  EXPECT_EQ(query, "v=2&r=" + std::to_string(Utils::GetUnixTime()));
}

TEST_F(SelfAdTest, AWarmCacheAsksForNoPictureOnTheNextRun) {
  testing::ServeTwoApps(promo);
  SelfAd::Instance()->Init("");
  ASSERT_TRUE(RunUntil(ctx, [&] { return AllCached(*SelfAd::Instance()); }));
  // Taken when the first run has everything, so any later request for a picture would show as a
  // difference.
  const int hits = PictureHits();
  {
    Context again;  // the game opened again on the same data folder
    // The second context starts without a folder or server of its own and needs the same
    // preparation as the first.
    Prepare(again);
    SelfAd& ad = *SelfAd::Instance();
    ad.Init("");
    ASSERT_TRUE(RunUntil(again, [&] { return Fetched(ad); }));
    // Every record is made from the cache, each picture once it is found to still decode.
    EXPECT_TRUE(RunUntil(again, [&] { return AllCached(ad); }));
    EXPECT_TRUE(ad.IsShowAd());
    again.Step(1.0 / 60);
    EXPECT_EQ(promo.Hits(PromotionServer::kConfPath), 2);  // once per run
    EXPECT_EQ(PictureHits(), hits);
    // A run that finds every picture on the disk may never make a downloader, so none at all is as
    // good as an idle one.
    AssetDownloader* downloader = AssetDownloader::Existing();
    EXPECT_TRUE(!downloader || (downloader->taskList.empty() && !downloader->isRunning));
  }
}

// Only "show" written exactly "true" switches the promotion on; with anything else the whole
// file is read and every picture fetched, and still nothing of it is offered.
TEST_F(SelfAdTest, OnlyShowExactlyTrueSwitchesThePromotionOn) {
  struct Case {
    const char* show;  // the member as the file has it; empty: left out
    bool on;
  };
  const Case cases[] = {
      {R"("show": "true",)", true},   {"", false},
      {R"("show": "false",)", false}, {R"("show": "True",)", false},
      {R"("show": "yes",)", false},   {R"("show": " true",)", false},
      {R"("show": true,)", false},    {R"("show": "1",)", false},
  };
  // Everything after the first comma of the usual configuration. This relies on "show" being its
  // first member: the cut removes the opening brace and that member, and each case puts its own in
  // their place.
  const std::string rest = testing::TwoAppConfig().substr(testing::TwoAppConfig().find(',') + 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.show);
    // The distance from the start of the array is the case's index, giving /show0.conf to
    // /show7.conf, so each case is served from its own address.
    const std::string path = "/show" + std::to_string(&c - cases) + ".conf";
    promo.Text(path, std::string("{") + c.show + rest);
    for (const std::string& file : testing::TwoAppFiles()) promo.Picture(file);
    Context run;
    Prepare(run);
    SelfAd& ad = *SelfAd::Instance();
    ad.Init(promo.Url(path));
    ASSERT_TRUE(RunUntil(run, [&] { return Fetched(ad) && AllCached(ad); })) << ad.state;
    // The board is built some frames after the configuration is read. Half a second more makes its
    // absence in the "off" cases mean something.
    for (int i = 0; i < 30; ++i) run.Step(1.0 / 60);
    EXPECT_EQ(ad.inited, c.on);
    EXPECT_EQ(ad.IsShowAd(), c.on);
    EXPECT_EQ(AdRewardBoard::Existing() != nullptr && AdRewardBoard::Existing()->inited, c.on);
  }
}

// The server's address is given its final "/" when it lacks one: the folders go under it, not
// glued to its last part (a request the server does not serve is a 404, promoting nothing).
TEST_F(SelfAdTest, AServerGivenWithoutItsSlashFetchesUnderIt) {
  // Everything is served under /promo only, so a folder joined to the wrong place finds nothing.
  promo.Text(std::string("/promo") + PromotionServer::kConfPath, testing::TwoAppConfig());
  for (const std::string& file : testing::TwoAppFiles()) promo.Picture("/promo" + file);
  struct Case {
    std::string base;
  };
  // Both spellings must end as the same server address, the one with the slash.
  for (const Case& c : {Case{promo.Url("/promo")}, Case{promo.Url("/promo/")}}) {
    SCOPED_TRACE(c.base);
    Context run;
    run.dataFolder = data.Path();
    ASSERT_TRUE(SelfAdDefine::SetServer(run, c.base));
    EXPECT_EQ(SelfAdDefine::Server(), promo.Url("/promo/"));
    SelfAd& ad = *SelfAd::Instance();
    ad.Init("");
    ASSERT_TRUE(RunUntil(run, [&] { return Fetched(ad) && AllCached(ad); })) << ad.state;
    EXPECT_TRUE(ad.IsShowAd());
  }
  // One request from each of the two runs, both at the same place.
  EXPECT_EQ(promo.Hits(std::string("/promo") + PromotionServer::kConfPath), 2);
  // The path that would come out if the folder were added to "/promo" without a slash between
  // them.
  EXPECT_EQ(promo.Hits("/promoremote_config/conf/com.velmar.hexfit.conf"), 0);
}

TEST_F(SelfAdTest, AConfigurationThatCannotBeUsedPromotesNothing) {
  testing::ServeTwoApps(promo);
  test::RefusingPort down;
  promo.Text("/empty.conf", "");
  promo.Text("/gone.conf", "not here", 404);
  // The first 100 bytes of a good configuration, as if the file had been cut short on the server;
  // the answer itself is complete, so the fault is found only in reading it.
  promo.Text("/cut.conf", testing::TwoAppConfig().substr(0, 100));
  promo.Text("/no_icon.conf", R"({"show": "true", "app": []})");
  promo.Text("/no_pictures.conf",
             R"({"show": "true", "icon": ["any.png"], "app": [{"id": "com.a"}]})");
  promo.Text("/bad_priority.conf",
             R"({"show": "true", "icon": ["any.png,many"], "app": []})");
  struct Case {
    std::string conf;
    const char* said;
  };
  // The first two fail in the fetch, the third has nothing to read, and the other four are refused
  // by the reader. The last two show that one missing list or one bad priority is enough to drop
  // the whole file.
  const Case cases[] = {
      {down.Url("/x.conf"), "SelfAd FetchConfig error"},
      {promo.Url("/gone.conf"), "SelfAd FetchConfig error"},
      {promo.Url("/empty.conf"), "the answer was empty"},
      {promo.Url("/cut.conf"), "it is not JSON"},
      {promo.Url("/no_icon.conf"), "no \"icon\""},
      {promo.Url("/no_pictures.conf"), "no \"portrait_pic\""},
      {promo.Url("/bad_priority.conf"), "the priority \"many\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.conf);
    // A new capture for each case, opened before the fetch, so a message of an earlier case cannot
    // satisfy this one.
    LogCapture log;
    Context run;
    Prepare(run);
    SelfAd& ad = *SelfAd::Instance();
    ad.Init(c.conf);
    // Waits only for the end of the fetch, since these runs never reach a state in which pictures
    // are cached.
    ASSERT_TRUE(RunUntil(run, [&] { return Fetched(ad); }));
    // Gives a board or a picture request that should not come the time to show itself.
    for (int i = 0; i < 30; ++i) run.Step(1.0 / 60);
    EXPECT_FALSE(ad.inited);
    EXPECT_FALSE(ad.IsShowAd());
    EXPECT_TRUE(ad.selfAdIconList.empty());
    EXPECT_TRUE(ad.selfAdUnitList.empty());
    EXPECT_FALSE(ad.GetRandomIcon("", true));
    EXPECT_FALSE(ad.GetAvaiableAd("quit", true));
    EXPECT_EQ(AdRewardBoard::Existing(), nullptr) << "the board is not built";
    EXPECT_TRUE(log.Contains(c.said)) << ad.state;
    EXPECT_TRUE(log.Contains("nothing is promoted in this run"));
  }
  // Checked after all seven runs: even the files that name an icon before their fault must not
  // lead to a single picture request.
  EXPECT_EQ(PictureHits(), 0);
}

TEST_F(SelfAdTest, ShowOtherThanTrueCachesThePicturesButShowsNothing) {
  testing::ServeTwoApps(promo, "false");
  SelfAd& ad = *SelfAd::Instance();
  ad.Init("");
  // The pictures are fetched all the same; only the offering of them depends on "show".
  ASSERT_TRUE(RunUntil(ctx, [&] { return AllCached(ad); }));
  EXPECT_FALSE(ad.inited);
  EXPECT_FALSE(ad.IsShowAd());
  for (int i = 0; i < 30; ++i) Frames();
  AdRewardBoard* board = AdRewardBoard::Existing();
  // Either no board was made or it was never filled; both mean that no reward is offered.
  EXPECT_TRUE(!board || !board->inited);
  EXPECT_NE(ad.Summary().find("not shown"), std::string::npos) << ad.Summary();
}

TEST_F(SelfAdTest, WithoutAServerNothingIsAsked) {
  // Takes back the server address that SetUp has given.
  SelfAdDefine::SetServer(ctx, "");
  LogCapture log;
  SelfAd& ad = *SelfAd::Instance();
  ad.Init("");
  Frames(5);
  EXPECT_TRUE(log.Contains("no configuration server is set"));
  EXPECT_EQ(promo.Hits(PromotionServer::kConfPath), 0);
}

// The choices, on records made by hand.
class SelfAdChoiceTest : public testing::World {
 protected:
  // Runs after the base class has been built, so the context that Instance() needs is already
  // there.
  SelfAd& ad = *SelfAd::Instance();
  void SetUp() override {
    ctx.SetRandomSeed(3);
    // Set by hand because nothing is fetched here; the records below take the place of a
    // configuration that was read with its promotion switched on.
    ad.inited = true;
    // All three icons weigh the same, so which of them appear depends only on the rules for ids
    // and loaded pictures. The empty id of "any" ties it to no app.
    ad.selfAdIconList = {{"ia", "/c/ia", 1, "com.a", true},
                         {"any", "/c/any", 1, "", true},
                         {"ib", "/c/ib", 1, "com.b", true}};
    SelfAdUnitData a;
    a.id = "com.a";
    a.priority = 1;
    a.url = "market://details?id=com.a";
    a.assetsPortrait = {{"a1.png", "/c/a1", 1, true}};
    // Copied from the first app and then changed; the link is left as it was. Weight 3 against 1
    // is what the share of draws is checked against.
    SelfAdUnitData b = a;
    b.id = "com.b";
    b.priority = 3;
    b.assetsPortrait = {{"b1.png", "/c/b1", 1, true}};
    ad.selfAdUnitList = {a, b};
  }
  // Draws n times and counts each icon by name. A draw that gives no icon is counted as "(none)",
  // so a comparison of the whole map also catches an empty answer.
  std::map<std::string, int> IconDraws(const std::string& appId, bool needAdUnit, int n = 400) {
    std::map<std::string, int> seen;
    for (int i = 0; i < n; ++i) {
      std::optional<SelfAdIconData> icon = ad.GetRandomIcon(appId, needAdUnit);
      ++seen[icon ? icon->icon : "(none)"];
    }
    return seen;
  }
};

TEST_F(SelfAdChoiceTest, AnIconTiedToAnAppWaitsForItsPictures) {
  ad.selfAdUnitList[1].assetsPortrait[0].isLoaded = false;  // com.b not cached yet
  // With an ad needed, "ib" is out because its app has no cached picture. "ia" and "any" share the
  // 400 draws equally, so neither can realistically be missing.
  std::map<std::string, int> seen = IconDraws("", true);
  EXPECT_EQ(seen.count("ib"), 0u);
  EXPECT_GT(seen["ia"], 0);
  EXPECT_GT(seen["any"], 0);
  // For the board, an app's own icon, whether or not its pictures have come.
  EXPECT_EQ(IconDraws("com.b", false), (std::map<std::string, int>{{"ib", 400}}));
  // An icon for any app is there even with no app to show.
  ad.selfAdUnitList[0].assetsPortrait[0].isLoaded = false;
  seen = IconDraws("", true);
  // Now no app has a cached picture, so "ia" drops out too and the untied icon takes all 400
  // draws.
  EXPECT_EQ(seen, (std::map<std::string, int>{{"any", 400}}));
  EXPECT_FALSE(ad.IsShowAd());
  // The icon can still be drawn, but asking for its ad gives nothing, so a caller has to handle an
  // icon without an ad.
  EXPECT_FALSE(ad.GetAvaiableAd(SelfAdIconData{"any", "/c/any", 1, "", true}, true));
}

TEST_F(SelfAdChoiceTest, AppsAreChosenByWeightAndAnIconShowsItsOwnApp) {
  int second = 0;
  for (int i = 0; i < 4000; ++i) {
    std::optional<SelfAdUnit> unit = ad.GetAvaiableAd("interstitial", false);
    ASSERT_TRUE(unit);
    // The comparison adds 1 for each draw of the second app. Its weight of 3 against 1 should
    // bring it to 3 / (1 + 3) = 0.75 of the draws.
    second += unit->assetName == "b1.png";
  }
  EXPECT_NEAR(second / 4000.0, 0.75, 0.03);
  // The first icon is tied to com.a, so its ad must come from that app, although com.b has three
  // times the weight.
  std::optional<SelfAdUnit> unit = ad.GetAvaiableAd(ad.selfAdIconList[0], true);
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->assetName, "a1.png");
  EXPECT_EQ(unit->texutre, "/c/a1");
  // For an ad opened from an icon, the placement in the link is the icon's name, here "ia".
  EXPECT_EQ(unit->url, SelfAdTrackingLink("market://details?id=com.a", "a1.png", "ia"));
  EXPECT_EQ(ad.GetAvailableInstallAds().size(), 2u);
}

}  // namespace
}  // namespace hexfit
