/*
 * Registers a scene that lays out the UI image set in a labelled grid, with a line of tagged text
 * and a block of sound buttons under it. The layout runs downwards: the number of images placed
 * fixes the height of the text, and the buttons are measured from there. Pressing a button plays
 * its clip through the context's audio.
 */
#include "layout/test_card.h"

#include <algorithm>
#include <string>

#include "layout/image_set.h"
#include "layout/widgets.h"
#include "platform/engine/context.h"
#include "platform/engine/scene_manager.h"

namespace hexfit {
namespace {

void BuildTestCard(GameObject& root) {
  Context& ctx = root.context();
  GameObject& canvas = ui::MakeCanvas(root);
  ui::AddImage(canvas, "Background", "background", {0, 0}, {720, 1280});
  Text& title = ui::AddText(canvas, "Title", "Hexfit test card", {0, 600}, {680, 60}, 40,
                            Color::White(), TextAlign::MiddleCenter, true);
  title.shadow = true;

  // Every image but the full-screen background, in a grid of 6 columns.
  const auto* sprites = ctx.resources().LoadAll(kUiImageSet);
  GameObject& grid = ui::AddRect(canvas, "Images", {0, 0}, {720, 1280});
  int index = 0;
  const float cell = 118;
  if (sprites) {
    for (const Sprite& s : *sprites) {
      if (s.name == "background") continue;
      // Columns run from x = -295 to 295 in steps of 118, and rows go down from 520 by 105.
      int col = index % 6, row = index / 6;
      Vec2 at{-295.0f + col * cell, 520.0f - row * 105};
      // Shrinks to fit 90 × 66 but never enlarges: a 180 × 66 sprite gets 0.5 and shows as 90 ×
      // 33.
      float fit = std::min(1.0f, std::min(90.0f / s.width, 66.0f / s.height));
      Vec2 size{s.width * fit, s.height * fit};
      Image& image = ui::AddImage(grid, s.name, s.name, {at.x, at.y + 10}, size);
      image.type = Image::Type::Simple;  // the art as drawn, not stretched by its slices
      if (s.name == "g_block_border_medium") image.color = {0.024f, 0.046f, 0.11f, 1};
      Text& label = ui::AddText(grid, s.name + "_label", s.name, {at.x, at.y - 36}, {cell - 4, 22},
                                14, ui::kMuted);
      label.bestFit = true;
      label.minSize = 8;
      ++index;
    }
  }

  // Adding 5 before dividing rounds the row count up: 13 images make 3 rows, giving y = 225, which
  // is 85 below the centre of the last row.
  float y = 520.0f - ((index + 5) / 6) * 105.0f + 20;
  ui::AddText(canvas, "Sample",
              "Plain text, <color=#FFD23F>tagged gold</color> and <color=#3FA3FF>blue</color>.",
              {0, y}, {680, 44}, 28);

  // One button per sound; tunes start as music, effects play once.
  y -= 80;
  int b = 0;
  for (const auto& [name, clip] : ctx.resources().sounds()) {
    int col = b % 4, row = b / 4;
    Button& button = ui::AddButton(canvas, "Play_" + name, b < 2 ? "button_blue" : "button_green",
                                   {-255.0f + col * 170, y - row * 84}, {160, 72}, name, 20);
    button.gameObject().GetComponentInChildren<Text>()->bestFit = true;
    // The handler runs long after this loop, so it keeps the clip's address. The clips must stay
    // where they are for as long as the buttons can be pressed.
    const SoundClip* c = &clip;
    button.onClick = [&ctx, c] {
      if (c->loop) {
        ctx.audio().PlayMusic(c, true);
      } else {
        ctx.audio().PlayOneShot(*c, 1);
      }
    };
    ++b;
  }
}

}  // namespace

void RegisterTestCard(Context& context) {
  context.sceneManager().RegisterScene(kTestCardScene, {BuildTestCard});
}

}  // namespace hexfit
