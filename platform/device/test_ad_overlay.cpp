/*
 * Draws the simulated device's test ads and reports to the caller how each one ended. Build makes
 * the interstitial and the video once and leaves them hidden; showing one fills in its texts,
 * stores its callbacks and activates it. Banners are made and destroyed one by one under an id. At
 * most one full-screen ad is up at a time, and its active flag is what the close and update paths
 * check first. Update plays the video by frame time.
 */
#include "platform/device/test_ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/engine/resources.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

const Color kLine = Color::FromHex(0xDCE4FF);
const Color kMuted = Color::FromHex(0xB8C4E8);
const Color kGold = Color::FromHex(0xFFD23F);

// Layout units of the 720 × 1280 page, origin at its centre.
constexpr float kBannerHeight = 112;

// Anchors at opposite corners with no size difference make the rectangle as large as its parent.
void Stretch(GameObject& o) {
  RectData& r = o.rect();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {0, 0};
}

// Calls a handler the overlay has let go of first, so it may show the next ad at once.
template <class Fn, class... Args>
void Hand(Fn& slot, Args&&... args) {
  // A moved-from std::function has an unspecified value, so the slot is emptied explicitly.
  // Emptying it after the call would wipe the callback of an ad shown from inside the handler.
  Fn fn = std::move(slot);
  slot = nullptr;
  if (fn) fn(std::forward<Args>(args)...);
}

}  // namespace

TestAdOverlay& TestAdOverlay::Create(Context& context, const TestAdLook& look) {
  context.BeginBuild();
  GameObject& canvas = context.CreateObject("DeviceOverlay");
  const Camera& cam = context.mainCamera();
  canvas.rect().sizeDelta = cam.screenSize;
  // With the default camera there are 100 pixels per world unit, so the scale is 0.01 and the 720
  // by 1280 canvas covers 7.2 by 12.8 world units.
  canvas.SetLocalScale(1.0f / cam.PixelsPerWorldUnit());
  context.DontDestroyOnLoad(canvas);
  TestAdOverlay& overlay = canvas.AddComponent<TestAdOverlay>();
  // Must be set before Build, which takes its sprite names from it.
  overlay.look_ = look;
  context.EndBuild();
  overlay.Build();
  return overlay;
}

GameObject& TestAdOverlay::Rect(GameObject& parent, const std::string& name, Vec2 position,
                                Vec2 size) {
  GameObject& o = parent.AddChild(name);
  o.rect().sizeDelta = size;
  o.SetLocalPosition({position.x, position.y, 0});
  return o;
}

Image& TestAdOverlay::AddImage(GameObject& parent, const std::string& name,
                               const std::string& sprite, Vec2 position, Vec2 size) {
  GameObject& o = Rect(parent, name, position, size);
  Image& image = o.AddComponent<Image>(context().resources().FindSprite(look_.imageSet, sprite));
  // The sprite can be null when the image set lacks the name; the image then keeps its default
  // type.
  if (image.sprite && image.sprite->sliced()) image.type = Image::Type::Sliced;
  return image;
}

Text& TestAdOverlay::AddText(GameObject& parent, const std::string& name, const std::string& text,
                             Vec2 position, Vec2 size, int fontSize, bool bold) {
  GameObject& o = Rect(parent, name, position, size);
  Text& t = o.AddComponent<Text>(text);
  t.fontSize = fontSize;
  t.bold = bold;
  t.color = kLine;
  t.shadow = true;
  // Network names and unit ids are shown literally, even if they contain markup characters.
  t.richText = false;
  return t;
}

// The image is both the button's face and the parent of its label. An empty label adds no text,
// which lets callers put lines of their own on the returned object.
GameObject& TestAdOverlay::AddButton(GameObject& parent, const std::string& name,
                                     const std::string& sprite, Vec2 position, Vec2 size,
                                     const std::string& label, std::function<void()> onClick) {
  Image& face = AddImage(parent, name, sprite, position, size);
  Button& button = face.gameObject().AddComponent<Button>();
  button.targetGraphic = &face;
  if (onClick) button.onClick = std::move(onClick);
  if (!label.empty()) {
    // The font is 42 percent of the height and the text sits 5 percent above the centre: a button
    // 96 high gets size 40 and an offset of 4.8. The width leaves 8 units free on each side.
    Text& t = AddText(face.gameObject(), "Text", label, {0, size.y * 0.05f}, {size.x - 16, size.y},
                      static_cast<int>(size.y * 0.42f), true);
    t.color = Color::White();
    t.bestFit = true;
  }
  return face.gameObject();
}

// Runs once, after look_ is set. The pointers stored here are used without null checks by the
// methods that show, update and close the ads.
void TestAdOverlay::Build() {
  GameObject& root = gameObject();

  // The interstitial: the whole screen, the network's name on a ribbon, its unit id, an ad
  // body that counts as a click, and the close button in the panel's corner.
  interstitial_ = &root.AddChild("TestInterstitial");
  Stretch(*interstitial_);
  Image& dim = AddImage(*interstitial_, "Backdrop", look_.backdrop, {0, 0}, {720, 1280});
  // The backdrop catches taps that miss the buttons, so they do not reach the game below.
  dim.raycastTarget = true;
  Image& panel = AddImage(*interstitial_, "Panel", look_.panel, {0, 0}, {600, 760});
  GameObject& p = panel.gameObject();
  Image& ribbon = AddImage(p, "Ribbon", look_.ribbon, {0, 374}, {520, 104});
  interstitialTitle_ = &AddText(ribbon.gameObject(), "Network", "", {0, 8}, {380, 70}, 40, true);
  interstitialTitle_->color = Color::White();
  interstitialTitle_->bestFit = true;
  AddText(p, "Kind", "Test interstitial", {0, 240}, {520, 60}, 38, true);
  interstitialUnit_ = &AddText(p, "Unit", "", {0, 186}, {540, 44}, 24, false);
  interstitialUnit_->color = kMuted;
  interstitialUnit_->bestFit = true;
  GameObject& body = AddButton(p, "AdBody", look_.card, {0, -60}, {500, 360}, "", [this] {
    if (interstitialClick_) {
      // The handler is copied because it may close the interstitial, which clears
      // interstitialClick_ and would destroy the function while it runs. The slot stays filled, so
      // each tap on the body counts as a click.
      std::function<void()> click = interstitialClick_;
      click();
    }
  });
  Text& bodyLine = AddText(body, "Line", "Your ad here", {0, 30}, {440, 80}, 46, true);
  bodyLine.color = kGold;
  AddText(body, "Hint", "Tap the ad to visit it", {0, -50}, {440, 50}, 26, false).color = kMuted;
  AddButton(p, "CloseAd", look_.closeButton, {250, 330}, {84, 84}, "\xC3\x97",
            [this] { CloseInterstitial(); });
  interstitial_->SetActive(false);

  // The video: a full-screen player with the seconds left, a progress bar, skip and close.
  video_ = &root.AddChild("TestVideo");
  Stretch(*video_);
  Image& screen = AddImage(*video_, "Backdrop", look_.backdrop, {0, 0}, {720, 1280});
  screen.raycastTarget = true;
  Image& frame = AddImage(*video_, "Player", look_.panel, {0, 60}, {640, 520});
  frame.color = Color{0.55f, 0.62f, 0.85f, 1};
  videoTitle_ = &AddText(*video_, "Network", "", {0, 470}, {600, 70}, 46, true);
  videoTitle_->color = Color::White();
  AddText(*video_, "Kind", "Test video", {0, 400}, {600, 50}, 32, false);
  videoUnit_ = &AddText(*video_, "Unit", "", {0, 352}, {600, 40}, 24, false);
  videoUnit_->color = kMuted;
  videoUnit_->bestFit = true;
  countdown_ = &AddText(frame.gameObject(), "Countdown", "", {0, 0}, {400, 260}, 180, true);
  // White on the player's dark frame: the seconds left read from across the room.
  countdown_->color = Color::White();
  countdown_->shadow = true;
  AddImage(*video_, "BarBack", look_.barBack, {0, -260}, {560, 34});
  // The fill is 8 units smaller than its back in both directions, which leaves a rim of 4 all
  // round.
  progress_ = &AddImage(*video_, "BarFill", look_.barFill, {0, -260}, {552, 26});
  progress_->type = Image::Type::FilledHorizontal;
  progress_->fillAmount = 0;
  AddButton(*video_, "SkipVideo", look_.skipButton, {0, -400}, {260, 96}, "Skip",
            [this] { EndVideo(true); });
  AddButton(*video_, "CloseVideo", look_.closeButton, {290, 560}, {84, 84}, "\xC3\x97",
            [this] { EndVideo(false); });
  video_->SetActive(false);
}

int TestAdOverlay::ShowBanner(const std::string& network, const std::string& unit,
                              std::optional<float> topY, std::function<void()> onClick) {
  // The page's origin is its centre, so its top edge is at 640 and its bottom edge at -640. The
  // strip is placed by its middle: a topY of 50 gives 640 - 50 - 56 = 534, and no topY gives -584.
  const float y = topY ? 640 - *topY - kBannerHeight / 2 : -640 + kBannerHeight / 2;
  GameObject& strip = AddButton(gameObject(), "TestBanner", look_.strip, {0, y},
                                {720, kBannerHeight}, "", std::move(onClick));
  Text& label =
      AddText(strip, "Label", "Test ad \xC2\xB7 " + network, {0, 18}, {660, 44}, 32, true);
  label.color = kGold;
  Text& id =
      AddText(strip, "Unit", unit.empty() ? "(no unit id)" : unit, {0, -22}, {660, 34}, 24, false);
  id.color = kMuted;
  id.bestFit = true;
  // Full-screen ads stay above banners.
  strip.SetSiblingIndex(0);
  banners_.push_back({nextBanner_, &strip});
  // Ids count up from 1 and are not handed out again after a removal, so an old id cannot take
  // down a newer banner.
  return nextBanner_++;
}

// An unknown or already removed id is ignored.
void TestAdOverlay::RemoveBanner(int id) {
  for (auto it = banners_.begin(); it != banners_.end(); ++it) {
    if (it->id != id) continue;
    context().Destroy(*it->object);
    banners_.erase(it);
    return;
  }
}

int TestAdOverlay::BannerHeightInPixels() const {
  // A screen 1920 pixels high gives 112 * 1920 / 1280 = 168.
  const Camera& cam = context().mainCamera();
  // The strip is drawn in the units of the 720 x 1280 page, which fills the screen.
  return static_cast<int>(std::lround(kBannerHeight * cam.screenSize.y / 1280.0f));
}

bool TestAdOverlay::FullScreenShowing() const {
  return interstitial_->activeSelf() || video_->activeSelf();
}

bool TestAdOverlay::ShowInterstitial(const std::string& network, const std::string& unit,
                                     std::function<void()> onClick, std::function<void()> onClose) {
  // A refused ad's callbacks are dropped without being called, so the caller has to go by the
  // returned false.
  if (FullScreenShowing()) {
    LogWarning("[device] a full-screen test ad is already showing; " + network +
               "'s interstitial is not shown");
    return false;
  }
  interstitialTitle_->text = network;
  interstitialUnit_->text = unit.empty() ? "(no unit id)" : unit;
  interstitialClick_ = std::move(onClick);
  interstitialClose_ = std::move(onClose);
  interstitial_->SetAsLastSibling();
  interstitial_->SetActive(true);
  return true;
}

void TestAdOverlay::CloseInterstitial() {
  // Ignoring a hidden interstitial means onClose runs at most once for each showing.
  if (!interstitial_->activeSelf()) return;
  // Hidden before the callback runs, so that onClose may show the next full-screen ad without
  // being refused.
  interstitial_->SetActive(false);
  interstitialClick_ = nullptr;
  Hand(interstitialClose_);
}

bool TestAdOverlay::ShowVideo(const std::string& network, const std::string& unit, double seconds,
                              bool skipHalfway, std::function<void(const TestVideoEnd&)> onEnd) {
  if (FullScreenShowing()) {
    LogWarning("[device] a full-screen test ad is already showing; " + network +
               "'s video is not shown");
    return false;
  }
  videoTitle_->text = network;
  videoUnit_->text = unit.empty() ? "(no id)" : unit;
  // The lower limit keeps Update from dividing by zero and gives even an empty video a moment on
  // screen.
  videoLength_ = std::max(0.1, seconds);
  videoPlayed_ = 0;
  videoSkipsHalfway_ = skipHalfway;
  videoEnd_ = std::move(onEnd);
  countdown_->text = std::to_string(static_cast<int>(std::ceil(videoLength_)));
  progress_->fillAmount = 0;
  video_->SetAsLastSibling();
  video_->SetActive(true);
  return true;
}

void TestAdOverlay::Update() {
  if (!video_->activeSelf()) return;
  // Capped at the length, so the bar stops at full and the watched time never exceeds the total.
  videoPlayed_ = std::min(videoLength_, videoPlayed_ + context().deltaTime());
  // Rounded up, so a 15 second video still reads 15 after 0.3 seconds and reaches 0 only at its
  // end.
  countdown_->text =
      std::to_string(static_cast<int>(std::ceil(std::max(0.0, videoLength_ - videoPlayed_))));
  progress_->fillAmount = static_cast<float>(videoPlayed_ / videoLength_);
  // Tested before the end, so a long frame that jumps past both marks still counts as a skip. A 10
  // second video stops at the first frame that reaches 5 seconds.
  if (videoSkipsHalfway_ && videoPlayed_ >= videoLength_ / 2) {
    FinishVideo(false);
  } else if (videoPlayed_ >= videoLength_) {
    FinishVideo(true);
  }
}

void TestAdOverlay::EndVideo(bool /*skipped*/) {
  // A video that has already ended is left alone, so its callback is not called twice.
  if (video_->activeSelf()) FinishVideo(false);
}

void TestAdOverlay::FinishVideo(bool completed) {
  video_->SetActive(false);
  // The result is gathered before the callback runs, because the callback may start another video
  // and reset these fields. Closing a 10 second video after 3 seconds reports 3, 10 and not
  // completed.
  TestVideoEnd end{videoPlayed_, videoLength_, completed};
  Hand(videoEnd_, end);
}

}  // namespace hexfit
