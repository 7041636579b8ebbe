// Every label on a button or a switch reads against the face it sits on: the WCAG AA ratio of
// 4.5:1 between the text's colour and each part of the face behind its letters, on every
// screen and pop-up the layouts build. And every text and symbol on every screen, as it is
// drawn: each is measured against what the frame shows behind it (the frame drawn once more
// without it), WCAG AA for text (4.5:1, 3:1 for large text) and 3:1 for symbols, on every stop
// of the tour's walk, the test ads and the mediation debugger.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "layout/ad_debugger_layout.h"
#include "layout/image_set.h"
#include "platform/device/test_ad_overlay.h"
#include "platform/engine/controls.h"
#include "platform/engine/font_library.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/engine/render_geometry.h"
#include "platform/engine/scene_renderer.h"
#include "screens/monetization/ui_ad_debugger.h"
#include "tests/layout/art/colour_metrics.h"
#include "tests/layout/screen_walk.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

constexpr double kLabelContrast = 4.5;

using testing::ContrastRatio;
using testing::Rgb;

std::string PathOf(const GameObject& o) {
  std::string path = o.name();
  for (const GameObject* p = o.parent(); p && p->parent(); p = p->parent()) {
    path = p->name() + "/" + path;
  }
  return path;
}

// Where a point of the picture's rect falls in its sprite: the corners of a nine-slice keep
// their size, its middle stretches, as the renderer draws it.
float SpriteCoordinate(float at, float size, int spriteSize, int low, int high) {
  if (low + high == 0 || size <= 0) return at * static_cast<float>(spriteSize) / size;
  float shrink = std::min(1.0f, size / static_cast<float>(low + high));
  float lo = static_cast<float>(low) * shrink, hi = static_cast<float>(high) * shrink;
  if (at < lo) return at / shrink;
  if (at > size - hi) return static_cast<float>(spriteSize) - (size - at) / shrink;
  float middle = size - lo - hi;
  float spriteMiddle = static_cast<float>(spriteSize - low - high);
  return static_cast<float>(low) + (at - lo) * (middle > 0 ? spriteMiddle / middle : 0);
}

struct Sample {
  bool onFace = false;
  Rgb colour;
};

// The colour the picture shows at `world`, tint included; off its face where it is mostly clear.
Sample FaceAt(const Image& image, Vec2 world) {
  Vec2 local = image.gameObject().WorldMatrix().Inverse().Apply(world);
  auto [mn, mx] = GraphicLocalRect(image);
  float w = mx.x - mn.x, h = mx.y - mn.y;
  float rx = local.x - mn.x, ry = mx.y - local.y;  // from the top left
  if (rx < 0 || ry < 0 || rx > w || ry > h) return {};
  const Sprite* sprite = image.sprite;
  if (!sprite || !sprite->texture) {
    return {image.color.a >= 0.5f, {image.color.r, image.color.g, image.color.b}};
  }
  bool sliced = image.type != Image::Type::Simple && sprite->sliced();
  float sx = sliced ? SpriteCoordinate(rx, w, sprite->width, sprite->sliceLeft, sprite->sliceRight)
                    : rx * static_cast<float>(sprite->width) / w;
  float sy = sliced ? SpriteCoordinate(ry, h, sprite->height, sprite->sliceTop, sprite->sliceBottom)
                    : ry * static_cast<float>(sprite->height) / h;
  int px = std::clamp(static_cast<int>(sx), 0, sprite->width - 1);
  int py = std::clamp(static_cast<int>(sy), 0, sprite->height - 1);
  const Texture& t = *sprite->texture;
  const uint8_t* p = &t.rgba[(static_cast<size_t>(py) * t.width + px) * 4];
  if (p[3] < 128 || image.color.a < 0.5f) return {};
  return {
      true,
      {p[0] / 255.0 * image.color.r, p[1] / 255.0 * image.color.g, p[2] / 255.0 * image.color.b}};
}

// The picture a label sits on: the nearest one above it, up to the button itself.
const Image* FaceBehind(const Text& text, const GameObject& button) {
  for (const GameObject* o = text.gameObject().parent(); o; o = o->parent()) {
    if (const Image* image = o->GetComponent<Image>(); image && image->color.a >= 0.5f) {
      return image;
    }
    if (o == &button) break;
  }
  return nullptr;
}

struct Finding {
  std::string label;
  double ratio;
};

// The lowest ratio between the label's colours and the face behind the body of its letters:
// a grid over the middle of the text, as tall as its lower-case letters and capitals.
std::optional<Finding> Measure(const Text& text, const GameObject& button) {
  std::string plain = text.PlainText();
  if (plain.find_first_not_of(" \n\t") == std::string::npos) return std::nullopt;
  const Image* face = FaceBehind(text, button);
  if (!face) return std::nullopt;
  auto [mn, mx] = GraphicLocalRect(text);
  Vec2 centre = (mn + mx) * 0.5f;
  float font = static_cast<float>(text.fontSize);
  size_t longest = 0, line = 0;
  for (char c : plain) {
    line = c == '\n' ? 0 : line + 1;
    longest = std::max(longest, line);
  }
  float halfWidth = std::min((mx.x - mn.x) * 0.5f, font * 0.3f * static_cast<float>(longest));
  const Affine toWorld = text.gameObject().WorldMatrix();
  std::vector<Rgb> behind;
  for (float fx : {-0.8f, -0.4f, 0.0f, 0.4f, 0.8f}) {
    for (float fy : {-0.35f, -0.17f, 0.0f, 0.17f, 0.35f}) {
      Sample s = FaceAt(*face, toWorld.Apply({centre.x + fx * halfWidth, centre.y + fy * font}));
      if (s.onFace) behind.push_back(s.colour);
    }
  }
  // A label beside its button rather than on it is read against whatever lies there.
  if (behind.size() < 10) return std::nullopt;
  double worst = 21;
  for (const TextRun& run : text.Runs()) {
    if (run.text.find_first_not_of(" \n\t") == std::string::npos) continue;
    Rgb ink{run.color.r, run.color.g, run.color.b};
    for (const Rgb& b : behind) worst = std::min(worst, ContrastRatio(ink, b));
  }
  return Finding{PathOf(text.gameObject()) + " \"" + plain + "\" on " +
                     (face->sprite ? face->sprite->name : std::string("a plain face")),
                 worst};
}

class LabelContrastTest : public testing::GameWorld {
 protected:
  // Looks at every button and switch the scene holds now, shown or not.
  void Collect() {
    for (Button* b : canvas->GetComponentsInChildren<Button>(true)) Add(b->gameObject());
    for (Toggle* t : canvas->GetComponentsInChildren<Toggle>(true)) Add(t->gameObject());
  }
  void Add(GameObject& button) {
    for (Text* text : button.GetComponentsInChildren<Text>(true)) {
      if (auto f = Measure(*text, button)) findings[text->serial()] = *f;
    }
  }
  std::map<uint64_t, Finding> findings;
};

TEST_F(LabelContrastTest, EveryLabelReadsOnItsButton) {
  Start();
  Settle();
  Collect();  // the home, the login gift, every pop-up the scene is built with
  Press("UITipDailyLogin/OKBtn");
  Settle();
  OpenMenu(Define::GameMode::normal);
  Settle();
  Collect();
  OpenList(Define::GameMode::normal, 1);
  Settle();
  Collect();
  control->ShowAchievement(true, nullptr, nullptr);
  Settle();
  Collect();
  control->ShowDaily(true, nullptr, nullptr);
  Settle();
  Collect();
  Play(Define::GameMode::normal, 1, 1);
  Settle();
  Collect();

  ASSERT_GT(findings.size(), 30u) << "the walk found the buttons' labels";
  double least = 21;
  std::string weakest;
  for (const auto& [serial, f] : findings) {
    EXPECT_GE(f.ratio, kLabelContrast) << f.label;
    if (f.ratio < least) {
      least = f.ratio;
      weakest = f.label;
    }
  }
  RecordProperty("least_contrast", std::to_string(least) + " " + weakest);
}

}  // namespace
}  // namespace hexfit

namespace hexfit {
namespace {

using testing::ContrastRatio;
using testing::Rgb;

constexpr double kTextContrast = 4.5;
constexpr double kLargeTextContrast = 3.0;
constexpr double kSymbolContrast = 3.0;

// The pictures that carry meaning a player must see, as against faces, plates and decoration.
const std::set<std::string>& Symbols() {
  static const std::set<std::string> names{
      "star",         "star_empty", "diamond",     "hint",  "lock",    "gift",     "trophy",
      "trophy_empty", "gear",       "share",       "back",  "close",   "check",    "sound",
      "music",        "video",      "restart",     "info",  "alert",   "video_on", "video_off",
      "play_mark",    "page_dot",   "page_dot_on", "cross", "calendar"};
  return names;
}

// The software frame the tests draw, read back as colours.
class Frame {
 public:
  Frame() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    scene_ = std::make_unique<SceneRenderer>(renderer_, fonts_);
  }
  ~Frame() {
    scene_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  std::vector<uint32_t> Draw(Context& ctx) {
    scene_->RenderFrame(ctx);
    SDL_LockSurface(surface_);
    const auto* p = static_cast<const uint32_t*>(surface_->pixels);
    std::vector<uint32_t> out(720 * 1280);
    for (int y = 0; y < 1280; ++y) {
      for (int x = 0; x < 720; ++x) out[y * 720 + x] = p[y * (surface_->pitch / 4) + x];
    }
    SDL_UnlockSurface(surface_);
    return out;
  }
  bool fonts() const { return fonts_.available(); }

 private:
  FontLibrary fonts_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
};

Rgb Colour(uint32_t argb) {
  return {((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0};
}

struct PixelBox {
  int x0, y0, x1, y1;
  bool Overlaps(const PixelBox& o) const {
    return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
};

// One text or symbol on the screen, and what it must reach.
struct Seen {
  Graphic* graphic;
  std::string what;
  double least;
  PixelBox box;
};

PixelBox BoxOf(const Graphic& g) {
  auto [mn, mx] = GraphicLocalRect(g);
  Affine m = g.gameObject().WorldMatrix();
  float xs[4], ys[4];
  Vec2 corners[4] = {mn, {mx.x, mn.y}, mx, {mn.x, mx.y}};
  for (int i = 0; i < 4; ++i) {
    Vec2 w = m.Apply(corners[i]);
    xs[i] = w.x * 100 + 360;
    ys[i] = 640 - w.y * 100;
  }
  // A text's shadow and a glyph's soft edge reach a little past its rect.
  auto lo = [](float* v) { return static_cast<int>(std::floor(*std::min_element(v, v + 4))) - 4; };
  auto hi = [](float* v) { return static_cast<int>(std::ceil(*std::max_element(v, v + 4))) + 4; };
  return {std::max(0, lo(xs)), std::max(0, lo(ys)), std::min(720, hi(xs)), std::min(1280, hi(ys))};
}

// The ratio between an item and what lies behind it, over the pixels where it shows most
// (the body of its letters, the face of its symbol); nothing when it shows nowhere (hidden
// under a pop-up, scrolled out of its list, clear).
std::optional<double> Ratio(const std::vector<uint32_t>& with, const std::vector<uint32_t>& without,
                            const PixelBox& b) {
  std::vector<std::pair<double, double>> changed;  // difference, ratio
  double most = 0;
  for (int y = b.y0; y < b.y1; ++y) {
    for (int x = b.x0; x < b.x1; ++x) {
      const size_t i = static_cast<size_t>(y) * 720 + x;
      if (with[i] == without[i]) continue;
      Rgb a = Colour(with[i]), c = Colour(without[i]);
      double d = std::max({std::fabs(a.r - c.r), std::fabs(a.g - c.g), std::fabs(a.b - c.b)});
      most = std::max(most, d);
      changed.emplace_back(d, ContrastRatio(a, c));
    }
  }
  if (most < 0.05) return std::nullopt;
  std::vector<double> core;
  for (auto [d, r] : changed) {
    if (d >= most * 0.6) core.push_back(r);
  }
  if (core.size() < 6) return std::nullopt;
  std::nth_element(core.begin(), core.begin() + core.size() / 2, core.end());
  return core[core.size() / 2];
}

class ScreenContrastTest : public testing::GameWorld {
 protected:
  // Everything a player can see at this stop: texts and symbols in front of the last
  // full-screen backdrop (what lies under a pop-up's dimming is not for reading now).
  std::vector<Seen> Visible() {
    std::vector<GameObject*> order;
    for (GameObject* root : {&ctx.SceneRoot(), &ctx.PersistentRoot()}) {
      root->Walk([&](GameObject& o) {
        if (!o.activeInHierarchy()) return false;
        order.push_back(&o);
        return true;
      });
    }
    size_t front = 0;
    for (size_t i = 0; i < order.size(); ++i) {
      const Image* dim = order[i]->name() == "Backdrop" ? order[i]->GetComponent<Image>() : nullptr;
      if (dim && dim->color.a * GroupAlpha(*order[i]) >= 0.3f) front = i;
    }
    std::vector<Seen> seen;
    for (size_t i = front; i < order.size(); ++i) {
      GameObject& o = *order[i];
      if (GroupAlpha(o) < 0.5f) continue;
      if (Text* t = o.GetComponent<Text>(); t && t->color.a >= 0.5f) {
        std::string plain = t->PlainText();
        if (plain.find_first_not_of(" \n\t") == std::string::npos) continue;
        const bool large = t->fontSize >= 32 || (t->bold && t->fontSize >= 24);
        seen.push_back({t, PathOf(o) + " \"" + plain + "\"",
                        large ? kLargeTextContrast : kTextContrast, BoxOf(*t)});
      } else if (Image* im = o.GetComponent<Image>();
                 im && im->sprite && im->color.a >= 0.5f && Symbols().count(im->sprite->name)) {
        seen.push_back(
            {im, PathOf(o) + " [" + im->sprite->name + "]", kSymbolContrast, BoxOf(*im)});
      }
    }
    return seen;
  }

  // Draws the frame, then again without each batch of items that do not overlap, and
  // measures every item against its own background.
  void Look(const std::string& stop) {
    std::vector<Seen> seen = Visible();
    const std::vector<uint32_t> with = frame.Draw(ctx);
    std::vector<bool> done(seen.size(), false);
    for (size_t first = 0; first < seen.size(); ++first) {
      if (done[first]) continue;
      std::vector<size_t> batch;
      for (size_t i = first; i < seen.size(); ++i) {
        if (done[i]) continue;
        bool clear = true;
        for (size_t j : batch) clear = clear && !seen[i].box.Overlaps(seen[j].box);
        if (clear) batch.push_back(i);
      }
      std::vector<float> alphas;
      for (size_t i : batch) {
        alphas.push_back(seen[i].graphic->color.a);
        seen[i].graphic->color.a = 0;
      }
      const std::vector<uint32_t> without = frame.Draw(ctx);
      for (size_t k = 0; k < batch.size(); ++k) {
        Seen& s = seen[batch[k]];
        s.graphic->color.a = alphas[k];
        done[batch[k]] = true;
        if (std::optional<double> r = Ratio(with, without, s.box)) {
          ++measured;
          const std::string where = stop + ": " + s.what;
          EXPECT_GE(*r, s.least) << where << " reads at " << *r << ":1";
          if (*r < least) {
            least = *r;
            weakest = where;
          }
        }
      }
    }
  }

  Frame frame;
  size_t measured = 0;
  double least = 21;
  std::string weakest;
};

TEST_F(ScreenContrastTest, EveryTextAndSymbolOnEveryScreenReadsAgainstWhatIsBehindIt) {
  if (!frame.fonts()) GTEST_SKIP() << "no TrueType face on this system";
  testing::ScreenWalk(*this, [this](const std::string& stop) { Look(stop); }).Run();

  // The test ads and the mediation debugger, above every panel.
  TestAdLook look;
  look.imageSet = kUiImageSet;
  TestAdOverlay& ads = TestAdOverlay::Create(ctx, look);
  ads.ShowBanner("AdMob", "ca-app-pub-0000/test-banner");
  Frames(2);
  Look("test banner");
  ads.ShowInterstitial("AdMob", "ca-app-pub-0000/test-interstitial", nullptr, nullptr);
  Frames(2);
  Look("test interstitial");
  ads.CloseInterstitial();
  ads.ShowVideo("Vungle", "tour-vungle-app", 5, false, nullptr);
  Seconds(1);
  Look("test video");
  ads.EndVideo(false);
  BuildAdDebugger(ctx).Open();
  Frames(2);
  Look("mediation debugger");

  ASSERT_GT(measured, 300u) << "the walk measured the texts and symbols of every screen";
  RecordProperty("least_contrast", std::to_string(least) + " " + weakest);
}

}  // namespace
}  // namespace hexfit
