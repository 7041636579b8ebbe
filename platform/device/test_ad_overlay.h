// The test ads of the simulated device, as the networks' own test modes show them: a banner
// strip labelled with its network and unit, an interstitial that covers the screen until its
// close button is tapped, and a video that counts down and can be skipped or closed. They live
// on a canvas of their own among the persistent objects, so they are drawn above every panel of
// the game and take the input while they are shown. Each tells the SDK driver that showed it
// what happened; the driver tells its adapter, as an SDK would.
//
// Scripts find them by name: TestBanner, TestInterstitial (AdBody, CloseAd), TestVideo
// (Countdown, SkipVideo, CloseVideo).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hexfit {

class GameObject;
class Image;
class Text;

// The sprites of the game's image set the test ads are drawn with, by name.
struct TestAdLook {
  std::string imageSet = "UI";
  std::string backdrop = "background";
  std::string panel = "panel";
  std::string strip = "panel_dark";
  std::string card = "card";
  std::string ribbon = "ribbon";
  std::string closeButton = "button_grey";
  std::string skipButton = "button_orange";
  std::string barBack = "progress_bar_bg";
  std::string barFill = "progress_bar_fill";
};

struct TestVideoEnd {
  double watchedSeconds = 0;
  double totalSeconds = 0;
  bool completed = false;
};

class TestAdOverlay : public Behaviour {
  HEXFIT_COMPONENT(TestAdOverlay)
 public:
  // Builds the overlay's canvas as a persistent object of `context`.
  static TestAdOverlay& Create(Context& context, const TestAdLook& look);

  // A strip at the bottom of the screen, or `topY` units below its top; the id removes it.
  int ShowBanner(const std::string& network, const std::string& unit,
                 std::optional<float> topY = std::nullopt, std::function<void()> onClick = nullptr);
  void RemoveBanner(int id);
  // A banner strip's height in the screen's pixels.
  int BannerHeightInPixels() const;

  bool FullScreenShowing() const;
  // False (nothing shown) while another full-screen ad is up.
  bool ShowInterstitial(const std::string& network, const std::string& unit,
                        std::function<void()> onClick, std::function<void()> onClose);
  // Plays `seconds` long; with `skipHalfway` the viewer skips it at half its length.
  bool ShowVideo(const std::string& network, const std::string& unit, double seconds,
                 bool skipHalfway, std::function<void(const TestVideoEnd&)> onEnd);

  // Ends a shown interstitial or video as its close button would.
  void CloseInterstitial();
  void EndVideo(bool skipped);

  void Update() override;

 private:
  struct Banner {
    int id = 0;
    GameObject* object = nullptr;
  };
  void Build();
  GameObject& Rect(GameObject& parent, const std::string& name, Vec2 position, Vec2 size);
  Image& AddImage(GameObject& parent, const std::string& name, const std::string& sprite,
                  Vec2 position, Vec2 size);
  Text& AddText(GameObject& parent, const std::string& name, const std::string& text, Vec2 position,
                Vec2 size, int fontSize, bool bold);
  GameObject& AddButton(GameObject& parent, const std::string& name, const std::string& sprite,
                        Vec2 position, Vec2 size, const std::string& label,
                        std::function<void()> onClick);
  void FinishVideo(bool completed);

  TestAdLook look_;
  std::vector<Banner> banners_;
  int nextBanner_ = 1;
  GameObject* interstitial_ = nullptr;
  Text* interstitialTitle_ = nullptr;
  Text* interstitialUnit_ = nullptr;
  std::function<void()> interstitialClick_;
  std::function<void()> interstitialClose_;
  GameObject* video_ = nullptr;
  Text* videoTitle_ = nullptr;
  Text* videoUnit_ = nullptr;
  Text* countdown_ = nullptr;
  Image* progress_ = nullptr;
  double videoLength_ = 0;
  double videoPlayed_ = 0;
  bool videoSkipsHalfway_ = false;
  std::function<void(const TestVideoEnd&)> videoEnd_;
};

}  // namespace hexfit
