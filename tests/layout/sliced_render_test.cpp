// A nine-sliced panel drawn through the software renderer at fractional places and sizes, as
// it is all through a pop-in animation: its parts must meet without a gap.
#include <SDL.h>
#include <gtest/gtest.h>

#include "layout/image_set.h"
#include "layout/widgets.h"
#include "platform/engine/context.h"
#include "platform/engine/font_library.h"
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

}  // namespace
}  // namespace hexfit
