// The reward board and the more-games list on the whole game, with cross-promotion's apps set
// up by hand: the records and their states, the rows, the store link, the reward paid once and
// for good, apps new to the configuration, and what the store kept.
#include "model/promotion/ad_reward_board.h"

#include <gtest/gtest.h>

#include "foundation/messenger.h"
#include "model/promotion/self_ad.h"
#include "platform/device/simulated_device.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"
#include "screens/promotion/ui_more.h"
#include "screens/promotion/ui_more_list_item.h"
#include "screens/rewards/ui_tip_get_gift.h"
#include "tests/support/promotion_game.h"

namespace hexfit {
namespace {

// Drives the reward board from a hand-made configuration to what the player sees and what is
// stored. An app's record starts at state 1, or at 2 if the app is installed, and collecting takes
// it from 2 to 3, which pays hints and drops its row from the list. The configuration must be in
// SelfAd before InitAds is called, and the records are ready some frames later, once the board
// reports inited. The tests then read the same state from three sides: the records, the rows of
// the open list and the stored text.
SelfAdUnitData App(const std::string& id, int reward) {
  SelfAdUnitData app;
  app.id = id;
  app.title = "Title of " + id;
  app.desc = "About " + id;
  app.url = "market://details?id=" + id;
  app.reward = reward;
  app.priority = 1;
  app.assetsPortrait = {{id + ".png", "http://server/" + id + ".png", 1, false}};
  return app;
}

// Starts the whole game with a chosen configuration and gives short ways to the list, its rows and
// the record states.
class RewardBoard : public testing::PromotionGame {
 protected:
  // The device has `installed`; cross-promotion read these apps, with an icon for the first.
  void StartWith(std::vector<SelfAdUnitData> apps, std::vector<std::string> installed = {}) {
    DeviceProfile p;
    p.params = Params();
    // Installed packages are set before the game starts, because the board decides between state 1
    // and 2 when it builds its records.
    p.packages = std::move(installed);
    StartGame(p, /*server=*/false);
    Promote(std::move(apps));
  }
  // Stands in for cross-promotion's own reading of its configuration. The list must hold at least
  // one app, since the icon is given to the first.
  void Promote(std::vector<SelfAdUnitData> apps) {
    SelfAd& ad = *SelfAd::Instance();
    ad.inited = true;
    // Must come before the next line, which moves the apps away and would leave no first app to
    // take the id from.
    ad.selfAdIconList = {{"first.png", "/cache/first", 1, apps.front().id, true}};
    ad.selfAdUnitList = std::move(apps);
    AdRewardBoard::Instance()->InitAds();
    // The records are built over several frames, so the helper runs the game until they are there.
    // A failed ASSERT here ends this helper but not the test that called it.
    ASSERT_TRUE(RunUntil([] { return AdRewardBoard::Existing()->inited; }));
  }
  UIMore& More() { return *dynamic_cast<UIMore*>(control->uiMore); }
  void OpenList() {
    ASSERT_TRUE(control->ShowMoreGames());
    Settle();
  }
  // Rows count from 0 here and from 1 in the object names, so Row(0) is UIMoreListItem1. A row
  // that does not exist throws instead of reading past the end.
  UIMoreListItem& Row(size_t i) { return *More().moreItemList.at(i); }
  // Gives the records in board order, collected ones included, so it also shows apps that no
  // longer have a row. The board must have its records by then.
  std::vector<std::string> States() const {
    std::vector<std::string> out;
    for (const AdRewardSave& r : *AdRewardBoard::Existing()->adRewardSave) {
      out.push_back(r.appId + "=" + std::to_string(r.state));
    }
    return out;
  }
};

TEST_F(RewardBoard, AFirstRunListsTheAppsInOrderWithTheirButtons) {
  StartWith({App("com.a", 5), App("com.b", 2)}, {"com.a"});
  EXPECT_EQ(States(), (std::vector<std::string>{"com.a=2", "com.b=1"}));
  const AdRewardSave& a = *AdRewardBoard::Existing()->Find("com.a");
  EXPECT_EQ(a.version, "1.0");
  // The configured link already has a query, so the board's two tracking values are joined on with
  // an ampersand.
  EXPECT_EQ(a.url, "market://details?id=com.a&utm_source=com.velmar.hexfit&utm_campaign=more");
  EXPECT_EQ(a.icon, "/cache/first");
  EXPECT_EQ(AdRewardBoard::Existing()->Find("com.b")->icon, "") << "no icon of its own";
  // The stored text is checked as well as the record, since the next run of the app starts from
  // it.
  EXPECT_NE(Stored("AdRewardSave").find(R"("appId":"com.a","state":2,"version":"1.0")"),
            std::string::npos)
      << Stored("AdRewardSave");

  OpenList();
  ASSERT_EQ(More().moreItemList.size(), 2u);
  EXPECT_EQ(TextOf("UIMore/UIMoreListItem1/mTitle"), "Title of com.a");
  EXPECT_EQ(TextOf("UIMore/UIMoreListItem1/mDesc"), "About com.a");
  EXPECT_TRUE(Shown("UIMore/UIMoreListItem1/mBtnCollect"));
  EXPECT_FALSE(Shown("UIMore/UIMoreListItem1/mBtnDownload"));
  EXPECT_EQ(TextOf("UIMore/UIMoreListItem1/mRewardColect"), "+5");
  EXPECT_TRUE(Shown("UIMore/UIMoreListItem2/mBtnDownload"));
  EXPECT_EQ(TextOf("UIMore/UIMoreListItem2/mRewardDownload"), "+2");
  // A record without an icon shows the row's own picture.
  EXPECT_EQ(Row(1).mImg->sprite, Row(1).mSprit);
  // The list stands alone: the home is away while it shows and back when it closes.
  EXPECT_FALSE(Shown("UIHome"));
  Press("UIMore/DoClose");
  EXPECT_FALSE(Shown("UIMore"));
  EXPECT_TRUE(Shown("UIHome"));
}

TEST_F(RewardBoard, CollectingPaysOnceForGoodAndTheRowGoes) {
  StartWith({App("com.a", 5), App("com.b", 2)}, {"com.a"});
  // Set before the list opens, so that the rows show the multiplied reward: 5 times 3 is 15.
  More().rewardRate = 3;
  OpenList();
  EXPECT_EQ(TextOf("UIMore/UIMoreListItem1/mRewardColect"), "+15");
  const int hints = Hints();
  // Both taps use this row before any frame has run. After the Settle below the row has left the
  // list and the reference must not be used.
  UIMoreListItem& a = Row(0);
  a.mBtn->onClick.Invoke();
  a.mBtn->onClick.Invoke();  // a second tap before the row has gone pays nothing more
  EXPECT_EQ(Hints(), hints + 15);
  EXPECT_TRUE(Shown("UITipGetGiftReward"));
  // Counted once although the button was tapped twice, so the second tap does not get as far as
  // the report.
  EXPECT_EQ(Calls("UMGameAgent.onEvent", {"activity", "UmengMoreGetGiftEvent", "com.a"}), 1u);
  EXPECT_EQ(States(), (std::vector<std::string>{"com.a=3", "com.b=1"}));
  EXPECT_NE(Stored("AdRewardSave").find(R"("appId":"com.a","state":3)"), std::string::npos);
  Settle();
  ASSERT_EQ(More().moreItemList.size(), 1u);
  EXPECT_EQ(More().moreItemList[0]->mRewardsave.appId, "com.b");
  Press("UITipGetGiftReward/OKBtn");
  EXPECT_EQ(Hints(), hints + 15) << "the gift dialog only tells what was paid";

  Press("UIMore/DoClose");
  OpenList();
  ASSERT_EQ(More().moreItemList.size(), 1u);
  EXPECT_EQ(TextOf("UIMore/UIMoreListItem1/mTitle"), "Title of com.b");

  // The next run of the app: the reward stays taken and the app off the list.
  Restart();
  // No InitAds is called in this run: the record and its state come from the store alone.
  AdRewardBoard& board = *AdRewardBoard::Instance();
  EXPECT_EQ(board.Find("com.a")->state, AdRewardSave::APP_STATE_REWARED);
  const int before = Hints();
  EXPECT_EQ(board.CollectReward("com.a", 5), std::nullopt) << "paid twice";
  EXPECT_EQ(Hints(), before);
}

// The board pays, not the row or the gift dialog: one commit with the record, what it paid as
// the answer, and never hints taken away.
TEST_F(RewardBoard, CollectingAnswersWhatItPaidInOneCommit) {
  // The three apps cover the three answers: com.a is installed and pays, com.b is installed with a
  // negative reward, and com.c is not installed.
  StartWith({App("com.a", 5), App("com.b", -3), App("com.c", 4)}, {"com.a", "com.b"});
  AdRewardBoard& board = *AdRewardBoard::Instance();
  const int hints = Hints();
  const int commits = store->commits;
  EXPECT_EQ(board.CollectReward("com.a", 5), 5);
  EXPECT_EQ(store->commits, commits + 1);
  EXPECT_EQ(Hints(), hints + 5);
  EXPECT_NE(Stored("DataGameUserSave").find("\"tipGifts\":" + std::to_string(hints + 5)),
            std::string::npos);
  // Zero and no answer mean different things. Here the reward is taken and the record moves to 3,
  // but nothing is paid; no answer means that nothing was due and the record stays as it is.
  EXPECT_EQ(board.CollectReward("com.b", -3), 0);
  EXPECT_EQ(board.CollectReward("com.a", 5), std::nullopt);
  EXPECT_EQ(board.CollectReward("com.c", 4), std::nullopt) << "not installed";
  EXPECT_EQ(Hints(), hints + 5);
  EXPECT_EQ(States(), (std::vector<std::string>{"com.a=3", "com.b=3", "com.c=1"}));
  EXPECT_FALSE(Shown("UITipGetGiftReward")) << "the board shows nothing itself";
}

// The list is opened four times before the single tap. A row that added its click handler again at
// each opening would open the store page more than once.
TEST_F(RewardBoard, PlayNowOpensTheStorePageOnce) {
  StartWith({App("com.a", 5), App("com.b", 2)});
  for (int i = 0; i < 3; ++i) {
    OpenList();
    Press("UIMore/DoClose");
  }
  OpenList();
  Row(1).mBtn->onClick.Invoke();
  EXPECT_EQ(Calls("Activity.startActivity",
                  {SimulatedDevice::kViewAction,
                   "market://details?id=com.b&utm_source=com.velmar.hexfit&utm_campaign=more"}),
            1u);
  EXPECT_EQ(Calls("UMGameAgent.onEvent", {"activity", "UmengMorePlayNowEvent", "com.b"}), 1u);
  // A visit to the store changes no state, because the app is still not installed.
  EXPECT_EQ(States(), (std::vector<std::string>{"com.a=1", "com.b=1"}));
}

TEST_F(RewardBoard, AnAppInstalledWhileTheListIsOpenCanBeCollectedOnReturn) {
  StartWith({App("com.a", 5), App("com.b", 2)});
  OpenList();
  Row(1).mBtn->onClick.Invoke();  // to the store
  // The app arrives while the game is away. Coming back from the pause makes the board look at the
  // installed packages again, and the open list changes its button without being reopened.
  simulated->InstallPackage("com.b");
  ctx.SendApplicationPause(true);
  ctx.SendApplicationPause(false);
  Frames(1);
  EXPECT_TRUE(Shown("UIMore/UIMoreListItem2/mBtnCollect"));
  EXPECT_EQ(States(), (std::vector<std::string>{"com.a=1", "com.b=2"}));
  const int hints = Hints();
  Row(1).mBtn->onClick.Invoke();
  EXPECT_EQ(Hints(), hints + 2);
  // Removing the app again changes nothing: a record never goes back.
  simulated->RemovePackage("com.b");
  // The refresh runs with the package gone, and com.b still keeps state 3, so removing and
  // reinstalling an app cannot earn its reward twice.
  AdRewardBoard::Existing()->RefreshAllState();
  EXPECT_EQ(States(), (std::vector<std::string>{"com.a=1", "com.b=3"}));
}

TEST_F(RewardBoard, AppsNewToTheConfigurationGoFirstAndKnownOnesKeepTheirState) {
  StartWith({App("com.a", 5), App("com.b", 2)}, {"com.a"});
  Restart();
  // A later run: the stored board, and a configuration with a new app C and a new icon for A.
  SelfAd& ad = *SelfAd::Instance();
  ad.inited = true;
  // Title and reward both differ from the stored record (50 against 5), so the checks below show
  // which side wins: the stored values stay and the icon alone is taken over.
  SelfAdUnitData changedA = App("com.a", 50);
  changedA.title = "A renamed";
  ad.selfAdUnitList = {changedA, App("com.b", 2), App("com.c", 7)};
  ad.selfAdIconList = {{"new.png", "/cache/new", 1, "com.a", true}};
  AdRewardBoard& board = *AdRewardBoard::Instance();
  board.InitAds();
  // A third of a second of frames, enough for the board to work through the new configuration.
  for (int i = 0; i < 20; ++i) Context::Current().Step(1.0 / 60);
  ASSERT_TRUE(board.inited);
  // com.c comes last in the configuration but first on the board, and the two known apps follow in
  // their stored order.
  EXPECT_EQ(States(), (std::vector<std::string>{"com.c=1", "com.a=2", "com.b=1"}));
  EXPECT_EQ(board.Find("com.a")->icon, "/cache/new");
  EXPECT_EQ(board.Find("com.a")->title, "Title of com.a") << "as stored";
  EXPECT_EQ(board.Find("com.a")->reward, 5);
}

TEST_F(RewardBoard, TheRowsFollowTheNumberOfRecords) {
  std::vector<SelfAdUnitData> apps;
  // App numbers start at 0 and row names at 1, so row 31 shows app30.
  for (int i = 0; i < 31; ++i) apps.push_back(App("com.app" + std::to_string(i), 1));
  StartWith(apps);
  OpenList();
  EXPECT_EQ(More().moreItemList.size(), 31u);
  EXPECT_EQ(TextOf("UIMore/UIMoreListItem31/mTitle"), "Title of com.app30");
  Press("UIMore/DoClose");
  // All but two collected or gone: two rows.
  for (AdRewardSave& r : *AdRewardBoard::Existing()->adRewardSave) r.state = 3;
  (*AdRewardBoard::Existing()->adRewardSave)[4].state = 1;
  (*AdRewardBoard::Existing()->adRewardSave)[9].state = 2;
  // The states were changed directly in the records, so opening the list again has to drop 29 rows
  // and fill the two that remain in record order.
  OpenList();
  EXPECT_EQ(More().moreItemList.size(), 2u);
  EXPECT_EQ(More().moreItemList[0]->mRewardsave.appId, "com.app4");
  EXPECT_EQ(More().moreItemList[1]->mRewardsave.appId, "com.app9");
}

TEST_F(RewardBoard, AnArrivingIconIsKeptWithItsRecord) {
  StartWith({App("com.a", 5), App("com.b", 2)});
  // The icon is matched to its record by the app id it carries, the fourth value, and not by its
  // file name.
  Messenger::Broadcast(SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED,
                       SelfAdIconData{"b.png", "/cache/b", 1, "com.b", true});
  EXPECT_EQ(AdRewardBoard::Existing()->Find("com.b")->icon, "/cache/b");
  EXPECT_NE(Stored("AdRewardSave").find(R"("icon":"/cache/b")"), std::string::npos);
}

TEST_F(RewardBoard, ARowReadsItsIconOnceHoweverOftenTheListShowsIt) {
  // A real picture file, since this test is about decoding it and a made-up path would give
  // nothing to decode.
  const std::filesystem::path icon = data / "icon_a.png";
  const std::string png = testing::PngBytes(16, 16);
  testing::WriteAll(icon, png);
  StartWith({App("com.a", 5)});
  (*AdRewardBoard::Existing()->adRewardSave)[0].icon = icon.string();
  // Capturing starts before the first opening, so a decode at any of the showings is counted.
  LogCapture log;
  // A sprite made from the file bears the file's name, which tells it apart from the row's own
  // picture.
  auto iconUp = [this] { return Row(0).mImg->sprite && Row(0).mImg->sprite->name == "icon_a.png"; };
  OpenList();
  // Decoded on the picture thread, in real time.
  ASSERT_TRUE(RunUntil(iconUp));
  Press("UIMore/DoClose");
  OpenList();
  ctx.SendApplicationPause(true);
  ctx.SendApplicationPause(false);
  Settle();
  // Two openings and a return from a pause all show the row, and together they may cost one
  // decode.
  EXPECT_EQ(log.Count("Cross-promotion: decoded"), 1);
  EXPECT_TRUE(iconUp());
}

// Has no start helper, because these tests must arrange the store or the missing configuration
// before the board is first made.
class RewardBoardStore : public testing::PromotionGame {};

TEST_F(RewardBoardStore, AnUnreadableStoredBoardIsLoggedKeptAsideAndBuiltAfresh) {
  // Valid JSON with a number where the app id should be a string, so it is the reading of the
  // record that fails. It is stored before the game starts, ahead of the board's loading.
  Put("AdRewardSave", R"([{"appId": 7}])");
  LogCapture log;
  DeviceProfile p;
  p.params = Params();
  StartGame(p, false);
  AdRewardBoard& board = *AdRewardBoard::Instance();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "AdRewardBoard load data exp: "));
  // After a failed load the board has no list at all, which is different from an empty one.
  // InitAds then builds it from the configuration as on a first run.
  EXPECT_FALSE(board.adRewardSave);
  EXPECT_EQ(Stored("AdRewardSave.damaged"), R"([{"appId": 7}])");
  SelfAd& ad = *SelfAd::Instance();
  ad.inited = true;
  ad.selfAdUnitList = {App("com.a", 5)};
  board.InitAds();
  ASSERT_TRUE(RunUntil([&] { return board.inited; }));
  // The new board is stored under the original key, while the unreadable text stays in its damaged
  // copy.
  EXPECT_NE(Stored("AdRewardSave").find(R"([{"appId":"com.a","state":1)"), std::string::npos)
      << Stored("AdRewardSave");
}

TEST_F(RewardBoardStore, WithoutTheConfigurationThereIsNoBoardAndNoGift) {
  DeviceProfile p;
  p.params = Params();
  StartGame(p, false);
  AdRewardBoard& board = *AdRewardBoard::Instance();
  // With nothing read there is nothing to build from, so the board stays unready, answers with an
  // empty list, and the home screen offers no gift button.
  board.InitAds();  // cross-promotion has read nothing
  Settle();
  EXPECT_FALSE(board.inited);
  EXPECT_TRUE(board.GetAdRewardList().empty());
  EXPECT_FALSE(AdSdk::Instance()->IsShowRewardBoard());
  EXPECT_FALSE(Shown("UIHome/UIGiftIconMore/uiGiftGo"));
}

}  // namespace
}  // namespace hexfit
