// The copies the software renderer makes once instead of having SDL make them on every draw
// (sprites sized and tinted, nine-slice parts stretched, black shadows of texts), and the two
// calls every copy to the target goes through.
#include <algorithm>
#include <cmath>

#include "platform/engine/colour_byte.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_renderer.h"
#include "platform/engine/sprite_resample.h"

namespace hexfit {

// The text's pixels in black, each with its own alpha: what a copy with the colour made black
// draws, without the colour step. `bands` gets the rects that hold every pixel that is not
// wholly transparent, a few rows at a time: a translucent copy takes SDL's slowest blit, which
// spends as long on a transparent pixel (that leaves the target as it is) as on any other.
SDL_Texture* SceneRenderer::ShadowOf(SDL_Renderer* renderer, SDL_Surface* text,
                                     std::vector<SDL_Rect>& bands) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  constexpr int kBandRows = 4;
  bands.clear();
  SDL_Rect band{0, 0, 0, 0};
  int left = argb->w, right = -1;
  for (int y = 0; y < argb->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) +
                                            static_cast<size_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      row[x] &= 0xFF000000u;
      if (row[x]) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    if ((y + 1) % kBandRows == 0 || y + 1 == argb->h) {
      if (right >= left) {
        band = {left, y + 1 - ((y % kBandRows) + 1), right - left + 1, (y % kBandRows) + 1};
        // A band as wide as the one above it joins it.
        if (!bands.empty() && bands.back().x == band.x && bands.back().w == band.w &&
            bands.back().y + bands.back().h == band.y) {
          bands.back().h += band.h;
        } else {
          bands.push_back(band);
        }
      }
      left = argb->w;
      right = -1;
    }
  }
  SDL_Texture* shadow = SDL_CreateTextureFromSurface(renderer, argb);
  SDL_FreeSurface(argb);
  if (shadow) SDL_SetTextureBlendMode(shadow, SDL_BLENDMODE_BLEND);
  return shadow;
}

SDL_Texture* SceneRenderer::UploadSized(const Texture& texture, int width, int height,
                                        uint32_t tint) {
  // Written straight into the texture: the software target's textures are its own surfaces.
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!t) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  const bool opaque =
      SizeAndTintInto(texture, width, height, tint, static_cast<uint32_t*>(pixels), pitch / 4);
  SDL_UnlockTexture(t);
  SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

SDL_Texture* SceneRenderer::ScaledTextureFor(const std::shared_ptr<Texture>& owner, int width,
                                             int height, uint32_t tint) {
  const Texture& texture = *owner;
  uint64_t key = (texture.id << 40) ^ (static_cast<uint64_t>(width) << 28) ^
                 (static_cast<uint64_t>(height) << 16) ^
                 (static_cast<uint64_t>(tint) * 0x9E3779B1u);
  auto it = scaled_.find(key);
  if (it != scaled_.end() && it->second.width == width && it->second.height == height &&
      it->second.tint == tint && it->second.textureId == texture.id) {
    it->second.lastUsed = frame_;
    latestScaled_[texture.id] = key;
    return it->second.texture;
  }
  if (scaled_.size() > 2048) return nullptr;  // something is animating sizes: scale on the fly
  if (it != scaled_.end() && it->second.texture) SDL_DestroyTexture(it->second.texture);
  Scaled entry;
  entry.texture = UploadSized(texture, width, height, tint);
  entry.lastUsed = frame_;
  entry.width = width;
  entry.height = height;
  entry.tint = tint;
  entry.textureId = texture.id;
  entry.owner = owner;
  scaled_[key] = entry;
  latestScaled_[texture.id] = key;
  return entry.texture;
}

SDL_Texture* SceneRenderer::StretchedPartFor(const Texture& texture, const SDL_Rect& src, int width,
                                             int height) {
  const auto key = std::make_tuple(texture.id, src.x, src.y, src.w, src.h, width, height);
  auto it = stretched_.find(key);
  if (it != stretched_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  // A panel that grows or shrinks (a pop-in) asks for new sizes every frame; past this much
  // the parts are stretched as they are drawn, as before.
  const size_t bytes = static_cast<size_t>(width) * height * 4;
  if (stretchedBytes_ + bytes > (16u << 20) || width > 4096 || height > 4096) return nullptr;
  SliceSource& slice = sliceSources_[texture.id];
  slice.lastUsed = frame_;
  SDL_Surface*& source = slice.surface;
  if (!source) {
    source = SDL_CreateRGBSurfaceWithFormat(0, texture.width, texture.height, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
    if (!source) return nullptr;
    const bool opaque = SizeAndTintInto(texture, texture.width, texture.height, 0xFFFFFF,
                                        static_cast<uint32_t*>(source->pixels), source->pitch / 4);
    // The blend the whole picture is drawn with, as Upload gives it.
    SDL_SetSurfaceBlendMode(source, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  // The stretch SDL's software renderer makes of a part on every draw that scales it (bilinear,
  // into a surface of the drawn size), made once; drawn unscaled with the draw's colour, alpha
  // and blend, it gives the same pixels.
  SDL_Surface* part =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* made = nullptr;
  if (part) {
    SDL_Rect from = src;
    if (SDL_SoftStretchLinear(source, &from, part, nullptr) == 0) {
      made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width,
                               height);
    }
    if (made) {
      SDL_UpdateTexture(made, nullptr, part->pixels, part->pitch);
      SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
      SDL_GetSurfaceBlendMode(source, &blend);
      SDL_SetTextureBlendMode(made, blend);
    }
    SDL_FreeSurface(part);
  }
  if (!made) return nullptr;
  stretched_[key] = {made, frame_};
  stretchedBytes_ += bytes;
  return made;
}

bool SceneRenderer::DrawPlainRect(const Color& colour, float alpha, const SDL_FRect& dst) {
  if (!software_ || !keepCopies_) return false;
  // The pixels SDL's software renderer gives a copy to `dst`: its place and size cut to whole
  // pixels, each on its own. A blended fill of the colour there is, to the bit, the white
  // pixel stretched and drawn with the colour and alpha, without the stretch.
  const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                    static_cast<int>(dst.h)};
  if (at.w <= 0 || at.h <= 0) return false;
  const SDL_Color c{ColourByte(colour.r), ColourByte(colour.g), ColourByte(colour.b),
                    ColourByte(alpha)};
  if (!NoteFill(at, c)) return true;
  if (record_) {
    Blit fill;
    fill.texture = nullptr;
    fill.r = c.r;
    fill.g = c.g;
    fill.b = c.b;
    fill.a = c.a;
    fill.dst = dst;
    record_->push_back(fill);
  }
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderFillRect(renderer_, &at);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  ++drawCalls_;
  return true;
}

namespace {

SceneRenderer::Blit Recorded(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst) {
  SceneRenderer::Blit b;
  b.texture = texture;
  SDL_GetTextureColorMod(texture, &b.r, &b.g, &b.b);
  SDL_GetTextureAlphaMod(texture, &b.a);
  SDL_GetTextureBlendMode(texture, &b.blend);
  if (src) b.src = *src;
  b.dst = dst;
  return b;
}

}  // namespace

void SceneRenderer::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst) {
  if (!Note(texture, src, dst, nullptr)) return;
  if (record_) record_->push_back(Recorded(texture, src, dst));
  SDL_RenderCopyF(renderer_, texture, src, &dst);
  ++drawCalls_;
}

void SceneRenderer::CopyTurned(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst,
                               double angle, const SDL_FPoint* pivot, SDL_RendererFlip flip) {
  const Turn turn{angle, pivot, flip};
  if (!Note(texture, src, dst, &turn)) return;
  if (record_) {
    Blit b = Recorded(texture, src, dst);
    b.angle = angle;
    if (pivot) {
      b.pivot = *pivot;
      b.hasPivot = true;
    }
    b.flip = flip;
    record_->push_back(b);
  }
  SDL_RenderCopyExF(renderer_, texture, src, &dst, angle, pivot, flip);
  ++drawCalls_;
}

}  // namespace hexfit
