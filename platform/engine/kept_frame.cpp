// A window's frames, drawn into a picture the renderer keeps so that a frame in which little
// changed redraws only that little: the hint button's pulse on an idle play screen, the login
// gift's tile breathing on the home. Each frame first notes, object by object, how it looks and
// which pixels its copies touch (ChangedArea), without drawing; then it redraws the changed
// rectangles, each cleared and drawn with everything that meets it under a clip, or the whole
// frame when they are large; then the kept picture is copied to the output to be presented.
// A frame that follows a whole one guesses whole again and notes while it draws, so a drag or a
// scroll pays for one walk of the scene, not two.
#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/engine/colour_byte.h"
#include "platform/engine/graphic.h"
#include "platform/engine/scene_frame.h"
#include "platform/engine/scene_renderer.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

uint64_t Bits(float v) {
  return std::bit_cast<uint32_t>(v);
}

// Every pixel a copy to `dst` can touch: SDL rounds a copy's place, and filtering reaches half
// a pixel out; a turned copy stays within the circle its corners sweep round the pivot.
SDL_Rect TouchedPixels(const SDL_FRect& dst, double angle, const SDL_FPoint* pivot) {
  float x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
  if (std::fabs(angle) > 0) {
    const float px = dst.x + (pivot ? pivot->x : dst.w * 0.5f);
    const float py = dst.y + (pivot ? pivot->y : dst.h * 0.5f);
    float radius = 0;
    for (float cx : {dst.x, dst.x + dst.w}) {
      for (float cy : {dst.y, dst.y + dst.h})
        radius = std::max(radius, std::hypot(cx - px, cy - py));
    }
    x0 = px - radius;
    y0 = py - radius;
    x1 = px + radius;
    y1 = py + radius;
  }
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  return {left, top, static_cast<int>(std::ceil(x1)) + 1 - left,
          static_cast<int>(std::ceil(y1)) + 1 - top};
}

bool ScaledCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst) {
  int w = 0, h = 0;
  if (src) {
    w = src->w;
    h = src->h;
  } else {
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  }
  return std::fabs(dst.w - static_cast<float>(w)) > 1e-3f ||
         std::fabs(dst.h - static_cast<float>(h)) > 1e-3f;
}

}  // namespace

void SceneRenderer::RedrawChangedOnly(bool on, bool outputKeepsPixels) {
  redrawChanged_ = on;
  outputKeepsPixels_ = outputKeepsPixels;
  DropKeptFrame();
}

void SceneRenderer::RedrawAllNextFrame() {
  changed_.Forget();
  guessWhole_ = true;
}

void SceneRenderer::DropKeptFrame() {
  if (kept_) SDL_DestroyTexture(kept_);
  kept_ = nullptr;
  keptW_ = keptH_ = 0;
  RedrawAllNextFrame();
}

bool SceneRenderer::KeptFrameFor(int width, int height) {
  if (kept_ && keptW_ == width && keptH_ == height) return true;
  DropKeptFrame();
  kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                            height);
  if (!kept_) {
    // Without it every frame is drawn whole, as a renderer without targets must.
    LogWarning(std::string("renderer: no picture to keep between frames: ") + SDL_GetError());
    redrawChanged_ = false;
    return false;
  }
  // Copied to the output pixel for pixel, replacing what is there.
  SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
  keptW_ = width;
  keptH_ = height;
  return true;
}

bool SceneRenderer::RenderKept(Frame& frame) {
  if (outputKeepsPixels_) {
    // The output is the kept picture; a new size has lost it.
    if (keptW_ != frame.outW || keptH_ != frame.outH) RedrawAllNextFrame();
    keptW_ = frame.outW;
    keptH_ = frame.outH;
  } else if (!KeptFrameFor(frame.outW, frame.outH) || SDL_SetRenderTarget(renderer_, kept_) != 0) {
    return false;
  }
  frameNow_ = &frame;
  std::vector<DrawnObject> noted;
  frame.noted = &noted;
  const SDL_Rect all{0, 0, frame.outW, frame.outH};
  lastChanged_.clear();
  if (guessWhole_) {
    DrawAll(frame);
    frame.noted = nullptr;
    guessWhole_ = changed_.Compare(std::move(noted), frame.screen).whole;
    lastChanged_.push_back(all);
  } else {
    frame.drawing = false;
    DrawScene(frame);
    frame.noted = nullptr;
    frame.drawing = true;
    ChangedArea::Plan plan = changed_.Compare(std::move(noted), frame.screen);
    lastDrawnPixels_ = 0;
    if (plan.whole) {
      DrawAll(frame);
      guessWhole_ = true;
      lastChanged_.push_back(all);
    }
    for (const SDL_Rect& part : plan.rects) {
      DrawPart(frame, part);
      SDL_Rect within;
      if (SDL_IntersectRect(&part, &all, &within)) lastChanged_.push_back(within);
    }
  }
  frameNow_ = nullptr;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!outputKeepsPixels_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
  }
  return true;
}

void SceneRenderer::DrawPart(Frame& frame, const SDL_Rect& part) {
  frame.part = part;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, ColourByte(clearColor.r), ColourByte(clearColor.g),
                         ColourByte(clearColor.b), 255);
  SDL_RenderFillRect(renderer_, &part);
  DrawScene(frame);
  frame.part.reset();
  lastDrawnPixels_ += static_cast<int64_t>(part.w) * part.h;
}

void SceneRenderer::SetClip(Frame& frame, const SDL_Rect& clip) {
  copyClip_ = clip;
  clipEmpty_ = false;
  if (!frame.drawing) return;
  SDL_Rect within = clip;
  if (frame.part && !SDL_IntersectRect(&clip, &*frame.part, &within)) {
    clipEmpty_ = true;
    return;
  }
  SDL_RenderSetClipRect(renderer_, &within);
}

bool SceneRenderer::NoteFill(const SDL_Rect& at, const SDL_Color& colour) {
  Frame* frame = frameNow_;
  if (!frame) return true;
  if (frame->noting) {
    DrawnObject& o = (*frame->noted)[*frame->noting];
    SDL_Rect within;
    if (SDL_IntersectRect(&at, &copyClip_, &within)) o.bounds = Union(o.bounds, within);
    uint64_t look = MixLook(o.look, 0xF111u);
    for (int v : {at.x, at.y, at.w, at.h, copyClip_.x, copyClip_.y, copyClip_.w, copyClip_.h,
                  (colour.r << 24) | (colour.g << 16) | (colour.b << 8) | colour.a}) {
      look = MixLook(look, static_cast<uint32_t>(v));
    }
    o.look = look;
  }
  if (!frame->drawing || clipEmpty_) return false;
  return !frame->part || SDL_HasIntersection(&at, &*frame->part);
}

bool SceneRenderer::Note(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst,
                         const Turn* turn) {
  Frame* frame = frameNow_;
  if (!frame) return true;
  const double angle = turn ? turn->angle : 0;
  const SDL_Rect touched = TouchedPixels(dst, angle, turn ? turn->pivot : nullptr);
  if (frame->noting) {
    DrawnObject& o = (*frame->noted)[*frame->noting];
    SDL_Rect within;
    if (SDL_IntersectRect(&touched, &copyClip_, &within)) {
      o.bounds = Union(o.bounds, within);
      if (software_ && !turn && ScaledCopy(texture, src, dst))
        o.sensitive = Union(o.sensitive, within);
    }
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &blend);
    uint64_t look = MixLook(o.look, reinterpret_cast<uintptr_t>(texture));
    const SDL_Rect from = src ? *src : SDL_Rect{-1, -1, -1, -1};
    for (int v : {from.x, from.y, from.w, from.h, copyClip_.x, copyClip_.y, copyClip_.w,
                  copyClip_.h, static_cast<int>(blend), (r << 24) | (g << 16) | (b << 8) | a}) {
      look = MixLook(look, static_cast<uint32_t>(v));
    }
    for (float v : {dst.x, dst.y, dst.w, dst.h}) look = MixLook(look, Bits(v));
    if (turn) {
      look = MixLook(look, std::bit_cast<uint64_t>(angle));
      look = MixLook(look, static_cast<uint64_t>(turn->flip));
      if (turn->pivot) look = MixLook(look, Bits(turn->pivot->x) << 32 | Bits(turn->pivot->y));
    }
    o.look = look;
  }
  if (!frame->drawing || clipEmpty_) return false;
  return !frame->part || SDL_HasIntersection(&touched, &*frame->part);
}

}  // namespace hexfit
