// A nine-sliced panel drawn through the software renderer at fractional places and sizes, as
// it is all through a pop-in animation: its parts must meet without a gap.
#include <SDL.h>
#include <gtest/gtest.h>

#include "layout/image_set.h"
#include "layout/widgets.h"
#include "platform/engine/context.h"
#include "platform/engine/font_library.h"
#include "platform/engine/graphic.h"
#include "platform/engine/scene_renderer.h"

namespace hexfit {
namespace {

TEST(SlicedRender, PartsOfAPanelMeetWithoutSeamsAtAnyFractionalPlaceOrScale) {
  Context ctx;
  LoadUiImageSet(ctx.resources());
  GameObject& canvas = ui::MakeCanvas(ctx.SceneRoot(), "Canvas");
  Image& panel = ui::AddImage(canvas, "Panel", "panel", {0, 0}, {560, 460});
  ASSERT_EQ(panel.type, Image::Type::Sliced);
  ctx.Step(1.0 / 60);

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  FontLibrary fonts;
  {
    SceneRenderer scene(renderer, fonts);
    // A background no part of the panel has: any pixel of it inside the panel is a seam.
    scene.clearColor = Color{1, 0, 1, 1};
    ctx.SetRenderer(&scene);
    for (float scale : {0.7f, 0.733f, 0.81f, 0.9f, 0.957f, 1.0f}) {
      for (float shift : {0.0f, 0.25f, 0.5f, 0.73f}) {
        SCOPED_TRACE("scale " + std::to_string(scale) + " shift " + std::to_string(shift));
        panel.gameObject().SetLocalScale({scale, scale, 1});
        panel.gameObject().SetLocalPosition({shift, shift, 0});
        ctx.Step(1.0 / 60);
        // The panel's inside, clear of its rounded corners and outline.
        const int halfW = static_cast<int>(560 * scale / 2) - 40;
        const int halfH = static_cast<int>(460 * scale / 2) - 40;
        int seams = 0;
        SDL_LockSurface(surface);
        const auto* pixels = static_cast<const uint32_t*>(surface->pixels);
        const int pitch = surface->pitch / 4;
        for (int y = 640 - halfH; y < 640 + halfH; ++y) {
          for (int x = 360 - halfW; x < 360 + halfW; ++x) {
            if ((pixels[y * pitch + x] & 0xFFFFFF) == 0xFF00FF) ++seams;
          }
        }
        SDL_UnlockSurface(surface);
        EXPECT_EQ(seams, 0);
      }
    }
    ctx.SetRenderer(nullptr);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// The software renderer keeps nine-slice parts stretched once per size, plain rectangles as
// white copies of their size and text shadows as a black copy drawn in bands; a frame drawn so must
// be, pixel for pixel, the frame SDL draws when it stretches and colours every part and shadow
// itself.
TEST(SlicedRender, KeptCopiesDrawExactlyWhatSdlDrawsEveryTime) {
  Context ctx;
  LoadUiImageSet(ctx.resources());
  GameObject& canvas = ui::MakeCanvas(ctx.SceneRoot(), "Canvas");
  ui::AddImage(canvas, "Background", "background", {0, 0}, {720, 1280});
  Image& panel = ui::AddImage(canvas, "Panel", "panel", {0, 200}, {560, 460});
  Image& button = ui::AddImage(canvas, "Button", "button_green", {0, -150}, {460, 110});
  // A list that cuts its rows at its edges, as the scroll views do.
  GameObject& list = ui::AddRect(canvas, "List", {0, -420}, {500, 150});
  list.AddComponent<Mask>();
  Image& row = ui::AddImage(list, "Row", "card", {60, 40}, {480, 200});
  // Plain rectangles of a colour: a backdrop over all, and one the list cuts.
  Image& veil = ui::AddRect(canvas, "Veil", {0, 0}, {720, 1280}).AddComponent<Image>();
  Image& bar = ui::AddRect(list, "Bar", {-200, -60}, {300, 90}).AddComponent<Image>();
  Text& title = ui::AddText(canvas, "Title", "Hexfit 123", {0, 420}, {600, 120}, 90);
  title.bold = true;
  title.shadow = true;
  Text& label = ui::AddText(button.gameObject(), "Label", "Daily Puzzles", {0, 0}, {440, 90}, 44);
  label.shadow = true;
  ctx.Step(1.0 / 60);

  struct Target {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
  } kept, made;
  FontLibrary fonts;
  SceneRenderer keptRenderer(kept.renderer, fonts), madeRenderer(made.renderer, fonts);
  madeRenderer.KeepMadeCopies(false);
  struct Case {
    float scale, shift, alpha, turn;
    uint32_t tint;
  };
  for (const Case& c :
       {Case{1, 0, 1, 0, 0xFFFFFF}, Case{0.83f, 0.4f, 1, 0, 0xFFFFFF},
        Case{0.957f, 0.25f, 0.6f, 0, 0xFFD23F}, Case{1.1f, 0.73f, 0.35f, 0, 0x3FA3FF},
        Case{1, 0, 1, 7.5f, 0xFFFFFF}, Case{0.9f, 0, 0.8f, 0, 0x808080}}) {
    SCOPED_TRACE("scale " + std::to_string(c.scale) + " alpha " + std::to_string(c.alpha) +
                 " turn " + std::to_string(c.turn));
    veil.color = Color::FromHex(0x05091A, 0.3f + 0.5f * c.alpha);
    for (Image* image : {&panel, &button, &row, &bar}) {
      image->gameObject().SetLocalScale({c.scale, c.scale, 1});
      image->color = Color::FromHex(c.tint, c.alpha);
    }
    row.gameObject().SetLocalPosition({60 + c.shift * 40, 40 + c.shift * 30, 0});
    title.color = Color::FromHex(c.tint, c.alpha);
    title.gameObject().SetLocalRotation(c.turn);
    // Twice: the second frame draws from what the first one kept.
    for (int frame = 0; frame < 2; ++frame) {
      keptRenderer.RenderFrame(ctx);
      madeRenderer.RenderFrame(ctx);
      SDL_RenderFlush(kept.renderer);
      SDL_RenderFlush(made.renderer);
      int differing = 0;
      const auto* a = static_cast<const uint32_t*>(kept.surface->pixels);
      const auto* b = static_cast<const uint32_t*>(made.surface->pixels);
      for (int i = 0; i < 720 * 1280; ++i) differing += a[i] != b[i];
      EXPECT_EQ(differing, 0) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace hexfit
