// The visual version moves with every change the renderer would show, and only with those: an
// idle frame, a write of the value already there or a change to something nobody sees keeps it.
#include "platform/engine/visual_version.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/engine/tween.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

// SetUp builds this scene afresh for each test, but the rows of one test share it, so a row sees
// what the rows above it did.
class VisualVersionTest : public testing::World {
 protected:
  // A small screen: a panel with an image, a text and a hidden child, under a faded group.
  void SetUp() override {
    GameObject& canvas = Canvas();
    panel = &Box(canvas, "Panel", {0, 0}, {400, 300});
    image = &panel->AddComponent<Image>();
    group = &panel->AddComponent<CanvasGroup>();
    label = &Box(*panel, "Label", {0, 100}, {300, 60}).AddComponent<Text>("Level 1");
    hidden = &Box(*panel, "Hidden", {0, -100}, {100, 100});
    hidden->AddComponent<Image>();
    // The image is added before the object is switched off, so there is a graphic here that a row
    // can change unseen or bring into view by SetActive(true) alone.
    hidden->SetActive(false);
    other = &Box(canvas, "Other", {0, 400}, {100, 100});
    other->AddComponent<Image>();
    // The first test reads its starting version with no frame of its own and expects the next 30
    // frames to match it, so the new scene must have settled by here.
    Frames(2);
  }

  // Version after one more frame, read the way a window reads it: once per frame.
  uint64_t AfterFrame() {
    // The frame comes first, so that whatever the components do with a change during that frame is
    // part of what Read sees.
    Frames(1);
    return version.Read(ctx);
  }

  VisualVersion version;
  GameObject* panel = nullptr;
  GameObject* hidden = nullptr;
  GameObject* other = nullptr;
  Image* image = nullptr;
  Text* label = nullptr;
  CanvasGroup* group = nullptr;
};

TEST_F(VisualVersionTest, IdleFramesAndUnseenChangesKeepTheVersion) {
  uint64_t start = version.Read(ctx);
  EXPECT_EQ(version.Read(ctx), start) << "reading twice is not a change";
  for (int i = 0; i < 30; ++i) ASSERT_EQ(AfterFrame(), start) << "idle frame " << i;

  const std::pair<const char*, std::function<void()>> unseen[] = {
      {"same position written again", [&] { panel->SetLocalPosition(panel->localPosition()); }},
      {"same text written again", [&] { label->text = "Level 1"; }},
      {"depth only",
       [&] {
         panel->SetLocalPosition({0, 0, 5});
       }},
      {"a hidden object moves",
       [&] {
         hidden->SetLocalPosition({50, 50, 0});
       }},
      {"a hidden object's colour", [&] { hidden->GetComponent<Image>()->color = Color::Black(); }},
      {"a new object without graphics placed nowhere new",
       [&] { other->AddChild("Empty").SetActive(false); }},
      {"an object renamed", [&] { panel->SetName("Renamed"); }},
      // Layout code that works a place out afresh can land a last bit off; nobody sees that.
      {"a place a last bit off",
       [&] {
         // Near 400 neighbouring floats lie 2^-15 apart, about 0.00003 units, so this is the
         // smallest move a float can hold there. An exact comparison of positions would see it and
         // fail the row.
         other->SetLocalPosition({0, std::nextafter(400.0f, 500.0f), 0});
       }},
      {"a colour a hair off", [&] { image->color.r = std::nextafter(1.0f, 0.0f); }},
      {"a disabled tween is added", [&] { other->AddComponent<TweenScale>(); }},
  };
  for (const auto& [what, change] : unseen) {
    // The row before ended with a frame and a read, so no extra frame is needed to settle. Reading
    // again here keeps a failed row from failing the ones after it.
    uint64_t before = version.Read(ctx);
    change();
    EXPECT_EQ(AfterFrame(), before) << what;
  }
}

TEST_F(VisualVersionTest, EveryChangeTheRendererShowsMovesTheVersion) {
  // Two by two pixels at 4 bytes each make the 16 bytes; the fills differ, 255 against 128, so
  // swapping the texture changes the pixels. Both sprites outlive the loop below, where the image
  // holds a pointer to the first.
  Sprite sprite{"s", Texture::Make(2, 2, std::vector<uint8_t>(16, 255)), 2, 2};
  Sprite other2{"t", Texture::Make(2, 2, std::vector<uint8_t>(16, 128)), 2, 2};
  GameObject* added = nullptr;
  // The order of the rows matters. "new image" fills added before "destroyed" uses it, the image
  // gets its sprite before the texture under it changes and a filled type before fillAmount is cut
  // to 0.5, and "image disabled" stands after the other image rows, since a disabled image would
  // hide their changes.
  const std::pair<const char*, std::function<void()>> shown[] = {
      {"moved",
       [&] {
         panel->SetLocalPosition({10, 0, 0});
       }},
      {"anchored elsewhere",
       [&] {
         panel->SetAnchoredPosition({20, 5});
       }},
      {"scaled", [&] { panel->SetLocalScale(1.1f); }},
      {"turned", [&] { panel->SetLocalRotation(15); }},
      {"resized",
       [&] {
         panel->SetSize({410, 300});
       }},
      {"pivot",
       [&] {
         panel->rect().pivot = {0, 0};
       }},
      {"anchors",
       [&] {
         panel->rect().anchorMax = {0.6f, 0.5f};
       }},
      {"sibling order", [&] { other->SetAsFirstSibling(); }},
      {"shown", [&] { hidden->SetActive(true); }},
      {"moved to another parent", [&] { hidden->SetParent(other); }},
      {"new image",
       [&] {
         added = &Box(*panel, "New", {0, 0}, {10, 10});
         added->AddComponent<Image>();
       }},
      {"destroyed", [&] { ctx.Destroy(*added); }},
      {"a mask added", [&] { panel->AddComponent<Mask>(); }},
      {"hidden", [&] { other->SetActive(false); }},
      {"image colour",
       [&] {
         image->color = Color{1, 0, 0, 1};
       }},
      {"image alpha", [&] { image->color.a = 0.5f; }},
      {"sprite", [&] { image->sprite = &sprite; }},
      {"texture under the same sprite", [&] { sprite.texture = other2.texture; }},
      {"image type", [&] { image->type = Image::Type::FilledHorizontal; }},
      {"fill", [&] { image->fillAmount = 0.5f; }},
      {"aspect", [&] { image->preserveAspect = true; }},
      {"image disabled", [&] { image->SetEnabled(false); }},
      {"text", [&] { label->text = "Level 2"; }},
      {"text colour",
       [&] {
         label->color = Color{0, 1, 0, 1};
       }},
      {"font size", [&] { label->fontSize = 40; }},
      {"bold", [&] { label->bold = true; }},
      {"alignment", [&] { label->alignment = TextAlign::UpperLeft; }},
      {"wrap", [&] { label->wrap = false; }},
      {"rich text", [&] { label->richText = false; }},
      {"line spacing", [&] { label->lineSpacing = 1.5f; }},
      {"shadow", [&] { label->shadow = true; }},
      {"best fit", [&] { label->bestFit = true; }},
      {"group alpha", [&] { group->alpha = 0.4f; }},
      {"camera",
       [&] {
         ctx.mainCamera().position = {1, 0};
       }},
  };
  for (const auto& [what, change] : shown) {
    // The version is read once before the change and twice after it. One that kept counting after
    // a single change would pass the first check and fail the second.
    uint64_t before = AfterFrame();
    change();
    uint64_t after = AfterFrame();
    EXPECT_NE(after, before) << what;
    EXPECT_EQ(AfterFrame(), after) << what << ": then idle again";
  }
}

TEST_F(VisualVersionTest, ARunningTweenChangesEveryFrameAndStopsWithIt) {
  auto& tween = other->AddComponent<TweenPosition>();
  tween.from = {0, 400, 0};
  tween.to = {0, 500, 0};
  // At 60 frames a second 0.25 s is 15 frames. The loop below runs 10 of them, all within the
  // movement, and the 10 after it bring the count to 20, past the end.
  tween.duration = 0.25f;
  uint64_t before = AfterFrame();
  tween.PlayForward();
  for (int i = 0; i < 10; ++i) {
    uint64_t now = AfterFrame();
    EXPECT_NE(now, before) << "frame " << i << " of the tween";
    before = now;
  }
  Frames(10);  // past its end
  uint64_t done = version.Read(ctx);
  EXPECT_EQ(AfterFrame(), done) << "a finished tween leaves the picture alone";
}

TEST_F(VisualVersionTest, AFadedOutGroupHidesItsSubtreeFromThePicture) {
  group->alpha = 0;
  uint64_t faded = AfterFrame();
  label->text = "unseen";
  // Both the text and this position are changes that would move the version if the group were
  // visible.
  panel->GetChild(0).SetLocalPosition({5, 5, 0});
  EXPECT_EQ(AfterFrame(), faded) << "nothing under an invisible group is drawn";
  group->alpha = 1;
  EXPECT_NE(AfterFrame(), faded);
}

}  // namespace
}  // namespace hexfit
