/*
 * Drives a share from the Share call to its reward, with the Android side and the share SDK
 * replaced by fakes that record what reaches them. The fixture sets the day, installs the bridge,
 * starts the ad manager and listens for GET_GIFTS. A test then plugs in a dialog, calls Share and
 * answers the kept request itself, so the state between asking and answering can be checked too.
 * Analytics events, gifts, log lines and CanShare are what the tests compare. The desktop tests
 * reuse the fixture with the browser dialog, whose opener only notes the address.
 */
#include "model/engagement/fb_sdk.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/app_identity.h"
#include "foundation/messenger.h"
#include "model/monetization/ad_sdk.h"
#include "model/progression/data_game_user.h"
#include "platform/services/android_bridge.h"
#include "platform/services/clock.h"
#include "platform/services/log.h"
#include "platform/services/url_opener.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

// An Android side whose analytics agent keeps the events it is sent ("key:value") and whose
// online configuration answers from a table.
struct DeviceLog {
  // Looked up at each query, so a test may change or erase an entry while the game is running.
  std::map<std::string, std::string> params;
  std::vector<std::string> events;
};

class ConfigAgent final : public BridgeObject {
 public:
  explicit ConfigAgent(std::shared_ptr<DeviceLog> log) : log_(std::move(log)) {}
  BridgeValue Call(const std::string& method, const BridgeArgs& args) override {
    // The key is the second argument; any other method or argument count gets an empty value.
    if (method != "getConfigParams" || args.size() != 2) return {};
    auto it = log_->params.find(args[1].AsString().value_or(""));
    // A key that is not in the table gives an empty string, not an empty value.
    return it == log_->params.end() ? BridgeValue(std::string()) : BridgeValue(it->second);
  }
  BridgeValue Get(const std::string&) override { return {}; }

 private:
  std::shared_ptr<DeviceLog> log_;
};

class AnalyticsDevice final : public AndroidBridge {
 public:
  explicit AnalyticsDevice(std::shared_ptr<DeviceLog> log) : log_(std::move(log)) {}
  bool IsAvailable() const override { return true; }
  // The class name is ignored: getInstance on any class hands out an agent. An event is kept as
  // its second and third arguments joined by a colon; one sent with another number of arguments
  // leaves no trace in the list.
  BridgeValue CallStatic(const std::string&, const std::string& method,
                         const BridgeArgs& args) override {
    if (method == "getInstance") return BridgeValue(BridgeObjectHandle(Agent()));
    if (method == "onEvent" && args.size() == 3) {
      log_->events.push_back(args[1].AsString().value_or("?") + ":" +
                             args[2].AsString().value_or("?"));
    }
    return {};
  }
  BridgeValue GetStatic(const std::string&, const std::string&) override { return {}; }
  BridgeObjectHandle NewObject(const std::string&, const BridgeArgs&) override { return nullptr; }
  BridgeObjectHandle CurrentActivity() override { return Agent(); }

 private:
  // Each call makes a new agent, but all of them share one log, so it does not matter which of
  // them is asked.
  BridgeObjectHandle Agent() { return std::make_shared<ConfigAgent>(log_); }
  std::shared_ptr<DeviceLog> log_;
};

// A share SDK that keeps its requests open until the test answers them.
class FakeShareDialog final : public ShareDialog {
 public:
  struct Request {
    std::string url, title, description;
    std::optional<std::string> picture;
    // Kept after it has been called, so that a test can deliver a result late or twice.
    Completion completion;
  };
  int inits = 0;
  std::vector<Request> requests;

  void Init() override { ++inits; }
  void ShareLink(const std::string& contentUrl, const std::string& title,
                 const std::string& description, const std::optional<std::string>& pictureUrl,
                 Completion completion) override {
    requests.push_back({contentUrl, title, description, pictureUrl, std::move(completion)});
  }
  // The request stays in the list, so indices never shift and the same one can be answered again.
  // An index that was never requested throws.
  void Answer(size_t i, const ShareResult& result) { requests.at(i).completion(result); }
};

class FBSdkTest : public testing::World {
 protected:
  std::shared_ptr<DeviceLog> device = std::make_shared<DeviceLog>();
  std::shared_ptr<FakeShareDialog> dialog = std::make_shared<FakeShareDialog>();
  std::vector<int> gifts;
  Callback<int> onGifts{[this](int n) { gifts.push_back(n); }};

  void SetUp() override {
    // Sharing closes the offers for a calendar day, so the tests need a known date to start from.
    ctx.SetClock(MakeFixedClock({2026, 12, 22, 9, 0, 0, 2}));
    // No "=" inside the link: the configuration reader splits its items there.
    device->params["fb_share"] = "url=https://example.test/hexfit/share?a&b";
    ctx.SetBridge(std::make_unique<AnalyticsDevice>(device));
    AdSdk::Instance()->Init(ctx.CreateObject("Canvas"));
    Messenger::AddListener("GET_GIFTS", onGifts);
    // Drops whatever was sent while the manager started, so the tests can compare the whole list
    // with what sharing alone sends.
    device->events.clear();
  }
  bool CanShare() { return DataGameUser::Instance()->CanShare(); }
};

using Events = std::vector<std::string>;

// GCC 12 at -O3 reports the texts of this table as maybe used uninitialized while it destroys
// the table: every member is initialised above, and the report names no read of any of them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
TEST_F(FBSdkTest, EachOutcomeReportsAndPaysAsItShould) {
  struct Case {
    const char* name;
    ShareResult result;
    // The full list once the answer is in, including the Enter event sent when the share began.
    Events events;
    std::vector<int> gifts;
    std::vector<std::string> lines;
    bool canShareAfter;
  };
  // Success last: it closes the offers for the day, and the other two must leave them open.
  const Case cases[] = {
      {"error",
       {"network down", true},  // an error wins over the cancelled flag
       {"FaceBookShare:Enter"},
       {},
       {"FB.ShareLink result.Error: network down", "ShareOnError msg = ShareLink error!"},
       true},
      {"cancelled",
       {"", true},
       {"FaceBookShare:Enter", "FaceBookShare:Cancel"},
       {},
       {"FB.ShareLink result.Cancelled: True", "ShareOnCancel msg = ShareLink cancelled!"},
       true},
      {"success",
       {"", false},
       {"FaceBookShare:Enter", "FaceBookShare:Success"},
       {2},
       {"FB.ShareLink success!", "ShareOnSuccess msg = ShareLink success!"},
       false},
  };
  // One dialog serves all rows, so its requests pile up: the rows use index 0, 1 and 2.
  FBSdk::UseShareDialog(dialog);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fails here if the row before closed the offers when it should have left them open.
    ASSERT_TRUE(CanShare());
    device->events.clear();
    gifts.clear();
    size_t request = dialog->requests.size();
    LogCapture log;
    FBSdk::Instance()->Share();
    ASSERT_EQ(dialog->requests.size(), request + 1);
    // Before any answer only the entry is reported and nothing is paid; the outcome's event and
    // the gift must wait for the result.
    EXPECT_EQ(device->events, Events{"FaceBookShare:Enter"});
    EXPECT_TRUE(gifts.empty());
    dialog->Answer(request, c.result);
    EXPECT_EQ(device->events, c.events);
    EXPECT_EQ(gifts, c.gifts);
    for (const std::string& line : c.lines) EXPECT_TRUE(log.Contains(line)) << line;
    // The flag must be set just for the row that pays.
    EXPECT_EQ(FBSdk::Instance()->shareSuccess, c.gifts.size() == 1);
    EXPECT_EQ(CanShare(), c.canShareAfter);
  }
}
#pragma GCC diagnostic pop

TEST_F(FBSdkTest, SharesTheConfiguredLinkWithNothingElse) {
  FBSdk::UseShareDialog(dialog);
  FBSdk::Instance()->Share();
  ASSERT_EQ(dialog->requests.size(), 1u);
  const FakeShareDialog::Request& r = dialog->requests[0];
  EXPECT_EQ(r.url, "https://example.test/hexfit/share?a&b");
  EXPECT_EQ(r.title, "");
  EXPECT_EQ(r.description, "");
  EXPECT_FALSE(r.picture.has_value());

  device->params.erase("fb_share");
  // The link is read again for this share: with the parameter gone, the same manager falls back to
  // the app's own link.
  FBSdk::Instance()->Share();
  EXPECT_EQ(dialog->requests.at(1).url, kAppShareUrl);
}

TEST_F(FBSdkTest, TheSdkIsInitialisedOnceWhenTheFirstShareMakesTheManager) {
  FBSdk::UseShareDialog(dialog);
  Frames(3);
  // Neither plugging in the dialog nor passing frames initialises it; that waits for the manager,
  // which the first Instance call makes.
  EXPECT_EQ(dialog->inits, 0);
  FBSdk::Instance()->Share();
  FBSdk::Instance()->Share();
  EXPECT_EQ(dialog->inits, 1);
  EXPECT_EQ(dialog->requests.size(), 2u);
}

TEST_F(FBSdkTest, AManagerPlacedWithTheSdkDisabledSharesWithoutInitialising) {
  FBSdk::UseShareDialog(dialog);
  ctx.BeginBuild();
  // Share must pick up this manager. If Instance made another one, the dialog would be initialised
  // and the count below would be 1.
  ctx.CreateObject("Share").AddComponent<FBSdk>().enableSdk = false;
  ctx.EndBuild();
  FBSdk::Instance()->Share();
  EXPECT_EQ(dialog->inits, 0);
  EXPECT_EQ(dialog->requests.size(), 1u);
}

TEST_F(FBSdkTest, TheShareDayHidesOffersUntilTheDayChangesButEveryShareStillPays) {
  FBSdk::UseShareDialog(dialog);
  FBSdk::Instance()->Share();
  // An empty result has no error and is not cancelled, so it counts as a success.
  dialog->Answer(0, {});
  EXPECT_FALSE(CanShare());
  // A share started from an offer that was still showing pays again.
  FBSdk::Instance()->Share();
  dialog->Answer(1, {});
  EXPECT_EQ(gifts, (std::vector<int>{2, 2}));
  EXPECT_FALSE(CanShare());

  // The day counts, not a span of 24 hours: shared at 9:00, the offers are still closed one second
  // before midnight and open again one second after it, about 15 hours later.
  ctx.clock().Set({2026, 12, 22, 23, 59, 59, 2});
  EXPECT_FALSE(CanShare());
  ctx.clock().Set({2026, 12, 23, 0, 0, 1, 3});
  EXPECT_TRUE(CanShare());
}

TEST_F(FBSdkTest, StrayAnswersPayNothing) {
  FBSdk::UseShareDialog(dialog);
  FBSdk::Instance()->Share();
  dialog->Answer(0, {});
  {
    LogCapture log;
    // Calls the same completion a second time; the gift list must stay at the single 2 from the
    // first.
    dialog->Answer(0, {});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "second result"));
  }
  EXPECT_EQ(gifts, std::vector<int>{2});

  // An answer that arrives after the manager is gone (the app shutting down).
  FBSdk::Instance()->Share();
  // The dialog still holds the completion of request 1, so it outlives the manager and must cope
  // with finding it gone.
  ctx.Destroy(FBSdk::Instance()->gameObject());
  Frames(1);
  LogCapture log;
  dialog->Answer(1, {});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "after the share manager was gone"));
  EXPECT_EQ(gifts, std::vector<int>{2});
}

// The desktop's share: the share page in the browser, and no answer ever.
class DesktopShareTest : public FBSdkTest {
 protected:
  std::vector<std::string> opened;
  // Read when the opener is called, so a test can change it before or after making the dialog.
  bool openerWorks = true;
  std::shared_ptr<DesktopShareDialog> Desktop() {
    return std::make_shared<DesktopShareDialog>([this](std::string_view url) {
      opened.emplace_back(url);
      return openerWorks;
    });
  }
};

TEST_F(DesktopShareTest, OpensTheSharePageAndNeverPays) {
  FBSdk::UseShareDialog(Desktop());
  FBSdk::Instance()->Share();
  // Leaves plenty of frames for a late result to show up before checking that nothing was paid.
  Frames(600);
  // The link's own question mark and ampersand become %3F and %26, so the whole link stays one
  // value of u.
  EXPECT_EQ(opened,
            std::vector<std::string>{"https://www.facebook.com/sharer/sharer.php?u="
                                     "https%3A%2F%2Fexample.test%2Fhexfit%2Fshare%3Fa%26b"});
  EXPECT_EQ(device->events, Events{"FaceBookShare:Enter"});
  EXPECT_TRUE(gifts.empty());
  EXPECT_FALSE(FBSdk::Instance()->shareSuccess);
  EXPECT_TRUE(CanShare());
}

TEST_F(DesktopShareTest, TheLinkCannotReachOutOfItsQueryValue) {
  struct Case {
    std::string in, out;
  };
  // Letters, digits and - . _ ~ pass unchanged, and every other byte becomes its own %XX. An
  // unescaped & would start a second u parameter and a # would cut the query short. A space
  // becomes %20, not a plus, and the two bytes of an accented e become %C3%A9.
  for (const Case& c :
       {Case{"a-b.c_d~e", "a-b.c_d~e"}, Case{"x&u=evil#frag", "x%26u%3Devil%23frag"},
        Case{"two words+%", "two%20words%2B%25"}, Case{"\xC3\xA9\n", "%C3%A9%0A"}, Case{"", ""}}) {
    EXPECT_EQ(DesktopShareDialog::EncodeQueryValue(c.in), c.out) << c.in;
  }
}

TEST_F(DesktopShareTest, AnOpenerThatFailsIsLoggedAndPaysNothing) {
  openerWorks = false;
  FBSdk::UseShareDialog(Desktop());
  LogCapture log;
  FBSdk::Instance()->Share();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "share page could not be opened"));
  // The entry is reported even though no page opened.
  EXPECT_EQ(device->events, Events{"FaceBookShare:Enter"});
  EXPECT_TRUE(gifts.empty());
}

TEST_F(DesktopShareTest, WithoutAPluggedSdkTheDesktopShareIsUsed) {
  // The opener program is not part of the context, so it is put back by hand for the tests that
  // follow. The command "true" exits successfully without opening anything, which keeps a real
  // browser out of the test.
  std::string previous = UrlOpenerProgram();
  SetUrlOpenerProgram("true");
  LogCapture log;
  FBSdk::Instance()->Share();
  Frames(10);
  SetUrlOpenerProgram(previous);
  EXPECT_TRUE(log.Contains("no share SDK on this device"));
  EXPECT_EQ(device->events, Events{"FaceBookShare:Enter"});
  EXPECT_TRUE(gifts.empty());
}

}  // namespace
}  // namespace hexfit
