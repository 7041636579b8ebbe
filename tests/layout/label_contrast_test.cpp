// Every label on a button or a switch reads against the face it sits on: the WCAG AA ratio of
// 4.5:1 between the text's colour and each part of the face behind its letters, on every
// screen and pop-up the layouts build.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/engine/render_geometry.h"
#include "tests/layout/art/colour_metrics.h"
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
