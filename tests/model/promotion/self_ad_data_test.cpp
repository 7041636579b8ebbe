// The records of cross-promotion: the tracking link of a shown picture, its percent-encoding,
// and the choice of a cached picture.
#include "model/promotion/self_ad_data.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/world.h"

namespace hexfit {
namespace {

TEST(SelfAdData, PercentEncodingKeepsOnlyTheUnreservedMarks) {
  struct Case {
    std::string text, encoded;
  };
  // The text with a zero byte is built with its length of 3, since the literal alone would end
  // after "a". It has to come out as a%00b, so the encoder may not stop at a zero.
  const Case cases[] = {
      {"azAZ09-_.~!'()*", "azAZ09-_.~!'()*"},
      {"=&,", "%3D%26%2C"},
      {" /?#%+:;@", "%20%2F%3F%23%25%2B%3A%3B%40"},
      {"\xC3\xA9", "%C3%A9"},  // é: each byte of its UTF-8 form
      {std::string("a\0b", 3), "a%00b"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
}

TEST(SelfAdData, TheLinkTellsThePromotedAppThePictureAndThePlacement) {
  // Decoded, the referrer ends in &utm_campaign=p1.jpg,quit. Its own "=", "&" and "," are written
  // %3D, %26 and %2C, so the whole stays one parameter of the outer link.
  EXPECT_EQ(SelfAdTrackingLink("market://details?id=x", "p1.jpg", "quit"),
            "market://details?id=x&referrer=utm_source%3Dcom.velmar.hexfit%26utm_campaign%3D"
            "p1.jpg%2Cquit");
}

class SelfAdUnitDataTest : public testing::World {};

TEST_F(SelfAdUnitDataTest, OnlyCachedPicturesAreChosenByTheirWeights) {
  // A fixed seed makes the draws the same in each run, so the share checked below cannot fail by
  // chance now and then.
  ctx.SetRandomSeed(11);
  SelfAdUnitData app;
  app.url = "https://example.com/app?id=a";
  EXPECT_FALSE(app.IsLoaded());
  EXPECT_FALSE(app.GetAdAsset("interstitial"));
  // The fields are name, address or path, weight and whether it is cached. The uncached picture
  // has by far the largest weight, so it would dominate the draws if it were counted at all; the
  // cached one of weight 0 must never come up either.
  app.assetsPortrait = {{"never.png", "http://server/never.png", 50, false},
                        {"one.png", "/cache/1", 1, true},
                        {"three.png", "/cache/3", 3, true},
                        {"none.png", "/cache/0", 0, true}};
  ASSERT_TRUE(app.IsLoaded());
  std::map<std::string, int> chosen;
  for (int i = 0; i < 4000; ++i) {
    std::optional<SelfAdUnit> unit = app.GetAdAsset("interstitial");
    ASSERT_TRUE(unit);
    ++chosen[unit->assetName];
    if (i == 0) {
      EXPECT_EQ(unit->texutre, unit->assetName == "one.png" ? "/cache/1" : "/cache/3");
      EXPECT_EQ(unit->url, SelfAdTrackingLink(app.url, unit->assetName, "interstitial"));
    }
  }
  EXPECT_EQ(chosen.count("never.png"), 0u);
  EXPECT_EQ(chosen.count("none.png"), 0u);
  // Weights 1 and 3 remain, so three.png should take 3 / (1 + 3) = 0.75 of the draws. Over 4000
  // draws the usual spread is about 0.007, well inside the 0.03 allowed.
  EXPECT_NEAR(chosen["three.png"] / 4000.0, 0.75, 0.03);
}

TEST(SelfAdData, AnIconSaysWhatItIs) {
  SelfAdIconData icon{"a.png", "http://s/a.png", 2, "com.a", true};
  EXPECT_EQ(icon.ToString(),
            "SelfAdIconData id: com.a, iconUrl: http://s/a.png, isLoaded: True, priority: 2");
}

}  // namespace
}  // namespace hexfit
