// The online parameters: read from the bridge once per change and parsed once into the ad
// configuration, counted on the simulated device's call log from the start to the first banner.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/device_world.h"
#include "tests/support/local_http_server.h"

namespace hexfit {
namespace {

using testing::DeviceWorld;
using testing::ProfileWith;

class OnlineParamReads : public DeviceWorld {
 protected:
  test::LocalHttpServer server;

  // How often each parameter was asked of the online configuration agent so far.
  std::map<std::string, int> Reads() const {
    std::map<std::string, int> reads;
    for (const JavaCall& call : device->calls().calls()) {
      if (call.name == "OnlineConfigAgent.getConfigParams" && call.args.size() == 2) {
        ++reads[call.args[1]];
      }
    }
    return reads;
  }
  static int Total(const std::map<std::string, int>& reads) {
    int total = 0;
    for (const auto& [key, n] : reads) total += n;
    return total;
  }
};

TEST_F(OnlineParamReads, EachKeyIsReadOnceBetweenTheStartAndTheFirstBanner) {
  server.On("/check", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("0", "text/plain");
  });
  StartAds(ProfileWith({{"ad_provider", "admob=1;fb=1"},
                        {"ad_opts", "banner_on=1;full_on=1"},
                        {"full_opts_extra", "times=3"},
                        {"banner_opts", "admob_b=70;fb_b=30"},
                        {"full_opts", "admob_f=10"},
                        {"admob_ids", "admob_b=B;admob_f=F"},
                        {"fb_ids", "fb_b=FB;fb_f=FF"},
                        {"ad_build", "keyword=puzzle"},
                        {"ip_filter", "exe=1;check=" + server.Url("/check")}}));
  // Both networks started (0.1 s apart) and a banner showing.
  ASSERT_TRUE(RunUntil([&] { return sdk->currentBanner != nullptr && sdk->adList.size() == 2; }));
  const std::map<std::string, int> reads = Reads();
  std::string seen;
  for (const auto& [key, n] : reads) seen += key + " x" + std::to_string(n) + "\n";
  RecordProperty("parameter_reads", Total(reads));
  std::printf("parameter reads up to the first banner: %d\n%s", Total(reads), seen.c_str());
  for (const auto& [key, n] : reads) EXPECT_EQ(n, 1) << key << "\n" << seen;
}

}  // namespace
}  // namespace hexfit
