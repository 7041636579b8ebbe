/*
 * Feeds literal JSON to ParseDeviceProfile and checks the optional profile and the error text that
 * come back. A mistake takes one of two paths: an unknown name is left alone and noted in the
 * profile's warnings, while a value of the wrong type or range refuses the profile with a line of
 * error. Settings left out take defaults, read through Network(), which answers even for a network
 * the JSON does not mention. ReadDeviceProfile is checked with a path that does not exist.
 */
#include "platform/device/device_profile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/services/log.h"

namespace hexfit {
namespace {

TEST(DeviceProfile, ReadsTheFixedKeys) {
  std::string error;
  std::optional<DeviceProfile> p = ParseDeviceProfile(R"({
    "params": {"ad_provider": "admob=1;vg=1", "ip_filter": "exe=1;check=http://127.0.0.1:1/c"},
    "params_delay": 2.5,
    "packages": ["com.a", "com.b"],
    "networks": {
      "admob": {"banner": "fill", "interstitial": "fail:No fill here", "latency": 0.5},
      "vg": {"video": "skip", "video_seconds": 3},
      "sld": {"video": "complete"}
    },
    "share": "cancel",
    "promo_server": "http://127.0.0.1:9/promo/"
  })",
                                                      error);
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->params.at("ad_provider"), "admob=1;vg=1");
  EXPECT_DOUBLE_EQ(p->paramsDelay, 2.5);
  EXPECT_EQ(p->packages, (std::vector<std::string>{"com.a", "com.b"}));
  const NetworkProfile& admob = p->Network("admob");
  EXPECT_EQ(admob.banner.kind, AdOutcome::Kind::Fill);
  EXPECT_EQ(admob.interstitial.kind, AdOutcome::Kind::Fail);
  // The value splits after "fail:": the front sets the kind, the rest is kept as the message.
  EXPECT_EQ(admob.interstitial.message, "No fill here");
  EXPECT_DOUBLE_EQ(admob.latency, 0.5);
  EXPECT_EQ(p->Network("vg").video.kind, AdOutcome::Kind::Skip);
  EXPECT_DOUBLE_EQ(p->Network("vg").videoSeconds, 3);
  EXPECT_EQ(p->Network("sld").video.kind, AdOutcome::Kind::Complete);
  EXPECT_EQ(p->share, DeviceProfile::Share::Cancel);
  EXPECT_EQ(p->promoServer, "http://127.0.0.1:9/promo/");
  // What the profile leaves out fills at once, with five-second videos.
  const NetworkProfile& fb = p->Network("fb");
  EXPECT_TRUE(fb.banner.Loads() && fb.interstitial.Loads() && fb.video.Loads());
  EXPECT_DOUBLE_EQ(fb.latency, 0);
  EXPECT_DOUBLE_EQ(fb.videoSeconds, 5);
}

TEST(DeviceProfile, DefaultsAndUnknownKeys) {
  std::string error;
  // Three stray names at three depths: a setting inside a known network, a network, and a
  // top-level key. The misspelt amdob asks for a failing banner, which must not reach admob.
  std::optional<DeviceProfile> p = ParseDeviceProfile(
      R"({"future": 1, "networks": {"admob": {"colour": "red"}, "amdob": {"banner": "fail"}}})",
      error);
  ASSERT_TRUE(p) << error;
  EXPECT_TRUE(p->params.empty());
  EXPECT_DOUBLE_EQ(p->paramsDelay, 0);
  EXPECT_FALSE(p->share) << "without a share result a share never completes";
  // Each thing left alone is one line, said when the device starts.
  EXPECT_EQ(p->warnings.size(), 3u);
  for (const char* said :
       {"networks.admob.colour is not a setting", "networks.amdob is not a network the device has",
        "\"future\" is not a key the device knows"}) {
    EXPECT_EQ(std::count_if(p->warnings.begin(), p->warnings.end(),
                            [said](const std::string& w) { return w.find(said) != w.npos; }),
              1)
        << said;
  }
  EXPECT_EQ(p->Network("admob").banner.kind, AdOutcome::Kind::Fill);
  EXPECT_EQ(p->Network("admob").banner.message, "");
  // A bare fail brings no text of its own and gets the message "No fill". This first parse guards
  // the -> below, which is undefined on an empty optional.
  ASSERT_TRUE(ParseDeviceProfile(R"({"networks": {"vg": {"video": "fail"}}})", error));
  EXPECT_EQ(ParseDeviceProfile(R"({"networks": {"vg": {"video": "fail"}}})", error)
                ->Network("vg")
                .video.message,
            "No fill");
}

TEST(DeviceProfile, RefusesWhatIsNotAProfileWithOneLineSayingWhy) {
  struct Case {
    std::string json;
    std::string why;
  };
  // The limits differ by setting: complete is refused for a banner though a video takes it, 0 is
  // refused for video_seconds though latency defaults to 0, and 1e9 is a number yet not an
  // accepted latency.
  const Case cases[] = {
      {"", "not JSON"},
      {"[1]", "must be a JSON object"},
      {R"({"params": {"a": 1}})", "params.a must be a text"},
      {R"({"params": []})", "params must be an object"},
      {R"({"params_delay": -1})", "params_delay must be a number of seconds"},
      {R"({"params_delay": "2"})", "params_delay must be a number of seconds"},
      {R"({"packages": ["a", 2]})", "packages must be a list"},
      {R"({"networks": {"admob": {"banner": "complete"}}})",
       "networks.admob.banner is \"complete\""},
      {R"({"networks": {"admob": {"video": "sometimes"}}})", "complete or skip"},
      {R"({"networks": {"vg": {"video_seconds": 0}}})",
       "networks.vg.video_seconds must be more than 0"},
      {R"({"networks": {"vg": {"latency": 1e9}}})", "networks.vg.latency must be a number"},
      {R"({"share": "maybe"})", "share takes success, cancel or error"},
      {R"({"promo_server": 8080})", "promo_server must be a text"},
      {R"({"params": {"a\nb": 1}})", "params.a\\nb must be a text"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseDeviceProfile(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.json << " -> " << error;
    // JSON decoding turns the \n in the last case's key into a real line break. The error has to
    // show it escaped, as a backslash and an n, to stay on one line.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(DeviceProfile, AMissingFileIsNamed) {
  std::string error;
  EXPECT_FALSE(ReadDeviceProfile("/nonexistent/profile.json", error));
  EXPECT_NE(error.find("/nonexistent/profile.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace hexfit
