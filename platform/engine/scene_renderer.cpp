#include "platform/engine/scene_renderer.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/engine/colour_byte.h"
#include "platform/engine/graphic.h"
#include "platform/engine/render_geometry.h"
#include "platform/engine/scene_frame.h"
#include "platform/engine/sprite_resample.h"
#include "platform/engine/text_layout.h"
#include "platform/engine/visual_version.h"

namespace hexfit {
namespace {

struct Placement {
  SDL_FRect dst;
  double angle;  // SDL: clockwise degrees
  SDL_RendererFlip flip;
  float pxPerUnitX, pxPerUnitY;
};

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts) {
  uint32_t pixel = 0xFFFFFFFF;
  white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (white_) {
    SDL_UpdateTexture(white_, nullptr, &pixel, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  }
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SceneRenderer::~SceneRenderer() {
  ReleaseTextures();
  if (white_) SDL_DestroyTexture(white_);
}

void SceneRenderer::ReleaseTextures() {
  DropKeptFrame();
  for (auto& [id, t] : textures_) {
    if (t.texture) SDL_DestroyTexture(t.texture);
  }
  textures_.clear();
  for (auto& [id, t] : scaled_) {
    if (t.texture) SDL_DestroyTexture(t.texture);
  }
  scaled_.clear();
  latestScaled_.clear();
  for (auto& [key, t] : stretched_) {
    if (t.texture) SDL_DestroyTexture(t.texture);
  }
  stretched_.clear();
  stretchedBytes_ = 0;
  for (auto& [id, source] : sliceSources_) SDL_FreeSurface(source.surface);
  sliceSources_.clear();
  for (auto& [id, t] : texts_) Release(t);
  texts_.clear();
}

void SceneRenderer::Release(CachedText& text) {
  if (text.texture) SDL_DestroyTexture(text.texture);
  if (text.shadow) SDL_DestroyTexture(text.shadow);
  text.texture = nullptr;
  text.shadow = nullptr;
}

void SceneRenderer::SetViewport(float scale, float offsetX, float offsetY) {
  scale_ = scale;
  offsetX_ = offsetX;
  offsetY_ = offsetY;
}

SDL_FPoint SceneRenderer::ToPixels(const Camera& camera, Vec2 world) const {
  Vec3 screen = camera.WorldToScreenPoint({world.x, world.y, 0});
  return {offsetX_ + screen.x * scale_, offsetY_ + (camera.screenSize.y - screen.y) * scale_};
}

SDL_Texture* SceneRenderer::Upload(const std::vector<uint8_t>& rgba, int width, int height) {
  // ARGB8888 is what the software target and most drivers hold natively; any other format is
  // converted pixel by pixel on every draw in the software renderer.
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     width, height);
  if (!t) return nullptr;
  std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
  bool opaque = true;
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint8_t* p = &rgba[i * 4];
    argb[i] = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    opaque = opaque && p[3] == 255;
  }
  SDL_UpdateTexture(t, nullptr, argb.data(), width * 4);
  // Opaque art (the background) is copied, not blended: a full-screen blend is the dearest
  // thing a software frame draws.
  SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

SDL_Texture* SceneRenderer::TextureFor(const Texture& texture) {
  auto it = textures_.find(texture.id);
  if (it != textures_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  SDL_Texture* t = software_ ? UploadSized(texture, texture.width, texture.height, 0xFFFFFF)
                             : Upload(texture.rgba, texture.width, texture.height);
  textures_[texture.id] = {t, frame_};
  return t;
}

SceneRenderer::Frame SceneRenderer::BeginFrame(Context& context) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const Camera& camera = context.mainCamera();
  // The pixels whose centres the screen covers, as the renderer fills a rect: a pixel on the
  // edge between the screen and a bar then belongs to exactly one of them, and what the bars
  // carry on meets the screen's last column without a gap.
  auto firstPixel = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); };
  const int left = firstPixel(offsetX_), top = firstPixel(offsetY_);
  SDL_Rect screen{left, top, firstPixel(offsetX_ + camera.screenSize.x * scale_) - left,
                  firstPixel(offsetY_ + camera.screenSize.y * scale_) - top};
  const bool letterboxed = screen.x > 0 || screen.y > 0 || screen.w < outW || screen.h < outH;
  Frame frame{context, camera, {screen}, screen, outW, outH, letterboxed};
  return frame;
}

void SceneRenderer::RenderFrame(Context& context) {
  ++frame_;
  drawCalls_ = 0;
  SDL_RenderSetClipRect(renderer_, nullptr);
  Frame frame = BeginFrame(context);
  if (!redrawChanged_ || !RenderKept(frame)) {
    DrawAll(frame);
    lastChanged_.assign(1, SDL_Rect{0, 0, frame.outW, frame.outH});
  }
  ForgetUnused();
}

void SceneRenderer::DrawAll(Frame& frame) {
  if (frame.letterboxed) {
    SDL_SetRenderDrawColor(renderer_, ColourByte(letterboxColor.r), ColourByte(letterboxColor.g),
                           ColourByte(letterboxColor.b), 255);
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawColor(renderer_, ColourByte(clearColor.r), ColourByte(clearColor.g),
                         ColourByte(clearColor.b), 255);
  SDL_RenderFillRect(renderer_, &frame.screen);
  DrawScene(frame);
  lastDrawnPixels_ = int64_t{frame.outW} * frame.outH;
}

void SceneRenderer::DrawScene(Frame& frame) {
  frame.clips.assign(1, frame.screen);
  SetClip(frame, frame.screen);
  for (GameObject* root : {&frame.context.SceneRoot(), &frame.context.PersistentRoot()}) {
    for (size_t i = 0; i < root->childCount(); ++i) DrawObject(root->GetChild(i), frame, 1);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::DrawObject(GameObject& object, Frame& frame, float alpha) {
  if (!object.activeSelf() || object.isDestroyed()) return;
  bool pushedClip = false;
  for (auto& c : object.components()) {
    if (!c->enabled() || c->isDestroyed()) continue;
    uint32_t t = c->traits();
    if (t & kTraitCanvasGroup) alpha *= static_cast<CanvasGroup&>(*c).alpha;
  }
  if (alpha <= 0.001f) return;
  if (frame.noted) {
    frame.noted->push_back({object.serial(), ObjectLookFingerprint(object, alpha)});
    frame.noting = frame.noted->size() - 1;
  }
  for (auto& c : object.components()) {
    if (!c->enabled() || c->isDestroyed()) continue;
    if (c->traits() & kTraitGraphic) {
      if (auto* image = dynamic_cast<Image*>(c.get())) {
        DrawImage(*image, frame, alpha);
      } else if (auto* text = dynamic_cast<Text*>(c.get())) {
        DrawText(*text, frame, alpha);
      }
    } else if ((c->traits() & kTraitMask) && !pushedClip) {
      auto [mn, mx] = object.LocalRect();
      Affine m = object.WorldMatrix();
      SDL_FPoint a = ToPixels(frame.camera, m.Apply(mn));
      SDL_FPoint b = ToPixels(frame.camera, m.Apply(mx));
      SDL_Rect r{static_cast<int>(std::floor(std::min(a.x, b.x))),
                 static_cast<int>(std::floor(std::min(a.y, b.y))),
                 static_cast<int>(std::ceil(std::fabs(b.x - a.x))),
                 static_cast<int>(std::ceil(std::fabs(b.y - a.y)))};
      SDL_Rect clipped;
      if (!SDL_IntersectRect(&r, &frame.clips.back(), &clipped)) clipped = {0, 0, 0, 0};
      frame.clips.push_back(clipped);
      SetClip(frame, clipped);
      pushedClip = true;
    }
  }
  if (frame.noting) {
    // An object that drew nothing has no pixels to compare.
    if (frame.noted->back().bounds.w <= 0) frame.noted->pop_back();
    frame.noting.reset();
  }
  if (!pushedClip || frame.clips.back().w > 0) {
    for (size_t i = 0; i < object.childCount(); ++i) DrawObject(object.GetChild(i), frame, alpha);
  }
  if (pushedClip) {
    frame.clips.pop_back();
    SetClip(frame, frame.clips.back());
  }
}

namespace {

Placement Place(const GameObject& object, Vec2 localMin, Vec2 localMax, const Camera& camera,
                float scale, float offsetX, float offsetY) {
  Affine m = object.WorldMatrix();
  Vec2 centre = m.Apply((localMin + localMax) * 0.5f);
  float k = camera.PixelsPerWorldUnit() * scale;
  float sx = m.ScaleX() * k, sy = m.ScaleY() * k;
  Vec3 screen = camera.WorldToScreenPoint({centre.x, centre.y, 0});
  float cx = offsetX + screen.x * scale, cy = offsetY + (camera.screenSize.y - screen.y) * scale;
  float w = (localMax.x - localMin.x) * sx, h = (localMax.y - localMin.y) * sy;
  Placement p;
  p.dst = {cx - w * 0.5f, cy - h * 0.5f, w, h};
  p.flip = m.Determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  p.angle = -m.RotationDegrees();
  p.pxPerUnitX = sx;
  p.pxPerUnitY = sy;
  return p;
}

}  // namespace

// One draw of an image: where it goes and, made only when a way of drawing needs it, the
// picture as uploaded at its own size with this draw's colour and alpha. The software renderer
// mostly draws sized copies, and a picture only ever drawn sized (the background) is then never
// uploaded whole.
struct SceneRenderer::ImageDraw {
  const Image& image;
  const Sprite* sprite;
  float alpha;
  Placement p;
  int tw, th;  // the picture's own size (1 × 1 for no sprite: the white pixel)
  bool unturned;
  SDL_Texture* native = nullptr;
};

namespace {

// Shrinks the rect [mn, mx] about its centre to the sprite's proportions.
void KeepAspect(const Sprite& sprite, Vec2& mn, Vec2& mx) {
  float want = static_cast<float>(sprite.width) / sprite.height;
  float w = mx.x - mn.x, h = mx.y - mn.y;
  Vec2 c = (mn + mx) * 0.5f;
  if (w / h > want)
    w = h * want;
  else
    h = w / want;
  mn = {c.x - w / 2, c.y - h / 2};
  mx = {c.x + w / 2, c.y + h / 2};
}

// Wholly outside the clip (a page beside the current one, rows scrolled away) nothing would
// show; the test takes the circle round the picture, which holds it however it is turned.
bool OutsideClip(const SDL_FRect& dst, const SDL_Rect& clip) {
  float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
  float radius = 0.5f * std::sqrt(dst.w * dst.w + dst.h * dst.h);
  return cx + radius < clip.x || cx - radius > clip.x + clip.w || cy + radius < clip.y ||
         cy - radius > clip.y + clip.h;
}

// The edges of a nine-slice picture's parts, in the picture and on the target.
struct SliceGrid {
  float sxs[4], sys[4], dxs[4], dys[4];
};

SliceGrid GridOf(const Sprite& sprite, const Placement& p, int tw, int th) {
  // Corners keep their size, edges stretch one way, the middle both.
  float l = sprite.sliceLeft, r = sprite.sliceRight, t = sprite.sliceTop, b = sprite.sliceBottom;
  float dl = l * p.pxPerUnitX, dr = r * p.pxPerUnitX, dt = t * p.pxPerUnitY, db = b * p.pxPerUnitY;
  float shrinkX = (dl + dr) > p.dst.w ? p.dst.w / (dl + dr) : 1;
  float shrinkY = (dt + db) > p.dst.h ? p.dst.h / (dt + db) : 1;
  dl *= shrinkX;
  dr *= shrinkX;
  dt *= shrinkY;
  db *= shrinkY;
  // The edges between the parts fall on whole pixels: a renderer rounds each part's rect on
  // its own, and fractional edges would leave one-pixel seams (or overlaps that show as lines
  // on translucent parts) whenever a panel sits at a fractional place or size, as it does
  // all through a pop-in animation.
  return {{0, l, tw - r, static_cast<float>(tw)},
          {0, t, th - b, static_cast<float>(th)},
          {std::round(p.dst.x), std::round(p.dst.x + dl), std::round(p.dst.x + p.dst.w - dr),
           std::round(p.dst.x + p.dst.w)},
          {std::round(p.dst.y), std::round(p.dst.y + dt), std::round(p.dst.y + p.dst.h - db),
           std::round(p.dst.y + p.dst.h)}};
}

bool Inside(const SDL_Rect& at, const SDL_Rect& clip) {
  return at.x >= clip.x && at.y >= clip.y && at.x + at.w <= clip.x + clip.w &&
         at.y + at.h <= clip.y + clip.h;
}

}  // namespace

void SceneRenderer::DrawImage(const Image& image, Frame& frame, float alpha) {
  auto [mn, mx] = GraphicLocalRect(image);
  if (mx.x <= mn.x || mx.y <= mn.y) return;
  float a = image.color.a * alpha;
  if (a <= 0.001f) return;
  const Sprite* sprite = image.sprite;
  if (sprite && image.preserveAspect && sprite->height > 0) KeepAspect(*sprite, mn, mx);
  Placement p = Place(image.gameObject(), mn, mx, frame.camera, scale_, offsetX_, offsetY_);
  if (OutsideClip(p.dst, frame.clips.back())) return;
  ImageDraw draw{image,
                 sprite,
                 a,
                 p,
                 sprite ? sprite->width : 1,
                 sprite ? sprite->height : 1,
                 std::fabs(p.angle) < 0.01};
  if (CoversScreen(draw, frame)) {
    if (SDL_Texture* t = NativeTexture(draw)) {
      ExtendIntoBars(t, SDL_Rect{0, 0, draw.tw, draw.th}, p.dst, frame);
    }
  }
  const bool filled = image.type == Image::Type::FilledHorizontal;
  if (sprite && (image.type == Image::Type::Sliced || filled) && sprite->sliced() &&
      draw.unturned) {
    DrawSliced(draw, frame);
  } else {
    DrawWhole(draw);
  }
}

SDL_Texture* SceneRenderer::NativeTexture(ImageDraw& draw) {
  if (!draw.native) {
    draw.native = draw.sprite && draw.sprite->texture ? TextureFor(*draw.sprite->texture) : white_;
    if (!draw.native) return nullptr;
    const Color& colour = draw.image.color;
    SDL_SetTextureColorMod(draw.native, ColourByte(colour.r), ColourByte(colour.g),
                           ColourByte(colour.b));
    SDL_SetTextureAlphaMod(draw.native, ColourByte(draw.alpha));
  }
  return draw.native;
}

// A plain image over the whole screen of a letterboxed frame carries on into the bars.
bool SceneRenderer::CoversScreen(const ImageDraw& draw, const Frame& frame) const {
  if (!frame.letterboxed || draw.image.type != Image::Type::Simple || !draw.unturned ||
      draw.p.flip != SDL_FLIP_NONE || frame.clips.size() != 1) {
    return false;
  }
  // Half a pixel of slack: the screen's rect is rounded, the image's place is not.
  const SDL_Rect& s = frame.screen;
  const SDL_FRect& d = draw.p.dst;
  return d.x <= s.x + 0.5f && d.y <= s.y + 0.5f && d.x + d.w >= s.x + s.w - 0.5f &&
         d.y + d.h >= s.y + s.h - 0.5f;
}

void SceneRenderer::DrawSliced(ImageDraw& draw, Frame& frame) {
  if (draw.image.type == Image::Type::FilledHorizontal) {
    // A sliced bar fills by growing from its left end, keeping its rounded ends whole.
    float fill = Clamp01(draw.image.fillAmount);
    if (fill <= 0) return;
    draw.p.dst.w *= fill;
  }
  const SliceGrid g = GridOf(*draw.sprite, draw.p, draw.tw, draw.th);
  for (int yi = 0; yi < 3; ++yi) {
    for (int xi = 0; xi < 3; ++xi) {
      SDL_Rect src{static_cast<int>(g.sxs[xi]), static_cast<int>(g.sys[yi]),
                   static_cast<int>(g.sxs[xi + 1] - g.sxs[xi]),
                   static_cast<int>(g.sys[yi + 1] - g.sys[yi])};
      SDL_FRect dst{g.dxs[xi], g.dys[yi], g.dxs[xi + 1] - g.dxs[xi], g.dys[yi + 1] - g.dys[yi]};
      if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
      if (!DrawSlicePart(draw, src, dst, frame)) return;
    }
  }
}

// False when the picture could not be uploaded: then no part of it can be drawn.
bool SceneRenderer::DrawSlicePart(ImageDraw& draw, const SDL_Rect& src, const SDL_FRect& dst,
                                  const Frame& frame) {
  // The part's pixels, as SDL rounds a copy's place (the edges are whole already).
  const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                    static_cast<int>(dst.h)};
  // Only a part wholly inside the clip: SDL stretches a clipped part's visible piece
  // alone, which samples a little differently from cutting the whole stretch.
  if (software_ && keepCopies_ && (at.w != src.w || at.h != src.h) &&
      Inside(at, frame.clips.back())) {
    if (SDL_Texture* part = StretchedPartFor(*draw.sprite->texture, src, at.w, at.h)) {
      const Color& colour = draw.image.color;
      SDL_SetTextureColorMod(part, ColourByte(colour.r), ColourByte(colour.g),
                             ColourByte(colour.b));
      SDL_SetTextureAlphaMod(part, ColourByte(draw.alpha));
      Copy(part, nullptr, dst);
      return true;
    }
  }
  SDL_Texture* whole = NativeTexture(draw);
  if (!whole) return false;
  Copy(whole, &src, dst);
  return true;
}

// The picture in one copy: filled from the left, sized, or turned and flipped.
void SceneRenderer::DrawWhole(ImageDraw& draw) {
  SDL_Rect src{0, 0, draw.tw, draw.th};
  SDL_FRect dst = draw.p.dst;
  if (draw.image.type == Image::Type::FilledHorizontal) {
    float fill = Clamp01(draw.image.fillAmount);
    if (fill <= 0) return;
    src.w = std::max(1, static_cast<int>(std::lround(draw.tw * fill)));
    dst.w *= fill;
  }
  if (draw.unturned && draw.p.flip == SDL_FLIP_NONE) {
    // The plain copy: the software renderer's turning path is several times slower.
    if (!draw.sprite && DrawPlainRect(draw.image.color, draw.alpha, dst)) return;
    if (DrawSizedCopy(draw, src, dst)) return;
    if (SDL_Texture* whole = NativeTexture(draw)) Copy(whole, &src, dst);
  } else if (SDL_Texture* whole = NativeTexture(draw)) {
    CopyTurned(whole, &src, dst, draw.p.angle, nullptr, draw.p.flip);
  }
}

// Software rendering: the whole sprite resampled and tinted once to its drawn size, as it is
// far quicker to copy than to scale and colour while blending. False when it is not drawn so.
bool SceneRenderer::DrawSizedCopy(const ImageDraw& draw, const SDL_Rect& src,
                                  const SDL_FRect& dst) {
  int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
  const int tw = draw.tw, th = draw.th;
  bool wholeSprite = src.x == 0 && src.y == 0 && draw.sprite && src.w == tw && src.h == th;
  const Color& colour = draw.image.color;
  uint32_t tint = (uint32_t{ColourByte(colour.r)} << 16) | (uint32_t{ColourByte(colour.g)} << 8) |
                  ColourByte(colour.b);
  if (!software_ || !wholeSprite || (w == tw && h == th && tint == 0xFFFFFF) || w <= 0 || h <= 0 ||
      w > 2048 || h > 2048) {
    return false;
  }
  SDL_Texture* scaled = ScaledTextureFor(draw.sprite->texture, w, h, tint);
  if (!scaled) return false;
  SDL_SetTextureColorMod(scaled, 255, 255, 255);
  SDL_SetTextureAlphaMod(scaled, ColourByte(draw.alpha));
  SDL_FRect at{std::round(dst.x), std::round(dst.y), static_cast<float>(w), static_cast<float>(h)};
  Copy(scaled, nullptr, at);
  return true;
}

void SceneRenderer::ExtendIntoBars(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                                   Frame& frame) {
  if (dst.w < 1 || dst.h < 1) return;
  const SDL_Rect& s = frame.screen;
  const int right = s.x + s.w, bottom = s.y + s.h;
  // The bars, none overlapping another or the screen, so a translucent image is laid over
  // each pixel once.
  const SDL_Rect bars[4] = {{0, 0, s.x, frame.outH},
                            {right, 0, frame.outW - right, frame.outH},
                            {s.x, 0, s.w, s.y},
                            {s.x, bottom, s.w, frame.outH - bottom}};
  // Copies of the image's own size, counted from it outwards; every other one is flipped, so
  // each edge between two copies shows the same row or column of pixels on both sides. Copy
  // 0, 0 is the image itself, whose part beyond the screen is drawn here too.
  auto range = [](float start, float size, int out, int& first, int& last) {
    first = -static_cast<int>(std::ceil(start / size));
    last = static_cast<int>(std::ceil((out - (start + size)) / size));
  };
  int i0 = 0, i1 = 0, j0 = 0, j1 = 0;
  range(dst.x, dst.w, frame.outW, i0, i1);
  range(dst.y, dst.h, frame.outH, j0, j1);
  for (const SDL_Rect& bar : bars) {
    if (bar.w <= 0 || bar.h <= 0) continue;
    SetClip(frame, bar);
    for (int j = j0; j <= j1; ++j) {
      for (int i = i0; i <= i1; ++i) {
        SDL_FRect at{dst.x + i * dst.w, dst.y + j * dst.h, dst.w, dst.h};
        if (at.x >= bar.x + bar.w || at.x + at.w <= bar.x || at.y >= bar.y + bar.h ||
            at.y + at.h <= bar.y) {
          continue;
        }
        int flip = (i % 2 ? SDL_FLIP_HORIZONTAL : 0) | (j % 2 ? SDL_FLIP_VERTICAL : 0);
        CopyTurned(texture, &src, at, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
      }
    }
  }
  SetClip(frame, frame.clips.back());
}

namespace {

// Everything that changes a text's rendered pixels.
std::string TextKey(const Text& text, float width, int pixelSize, int wrapWidth) {
  Color opaque = text.color.WithAlpha(1);
  std::string key = text.text;
  for (int part : {pixelSize, text.bold ? 1 : 0, static_cast<int>(text.face), wrapWidth,
                   static_cast<int>(ColourByte(opaque.r)), static_cast<int>(ColourByte(opaque.g)),
                   static_cast<int>(ColourByte(opaque.b)), static_cast<int>(text.alignment),
                   static_cast<int>(text.lineSpacing * 100), text.richText ? 1 : 0,
                   text.bestFit ? static_cast<int>(width) : -1, text.maxLines,
                   text.maxLines > 0 ? static_cast<int>(width) : -1}) {
    key += '\x1f';
    key += std::to_string(part);
  }
  return key;
}

}  // namespace

void SceneRenderer::DrawText(const Text& text, Frame& frame, float alpha) {
  if (text.text.empty()) return;
  float a = text.color.a * alpha;
  if (a <= 0.001f) return;
  auto [mn, mx] = GraphicLocalRect(text);
  Placement p = Place(text.gameObject(), mn, mx, frame.camera, scale_, offsetX_, offsetY_);
  const CachedText* cached = TextTextureFor(text, p.dst.w, p.pxPerUnitY);
  if (!cached) return;
  float w = static_cast<float>(cached->width), h = static_cast<float>(cached->height);
  int col = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
  float x = col == 0 ? p.dst.x : col == 1 ? p.dst.x + (p.dst.w - w) * 0.5f : p.dst.x + p.dst.w - w;
  float y = row == 0 ? p.dst.y : row == 1 ? p.dst.y + (p.dst.h - h) * 0.5f : p.dst.y + p.dst.h - h;
  SDL_FRect dst{x, y, w, h};
  // Turn the text about its rect's centre, as the rect turns.
  SDL_FPoint pivot{p.dst.x + p.dst.w * 0.5f - x, p.dst.y + p.dst.h * 0.5f - y};
  if (text.shadow) {
    const float offset = 2 * p.pxPerUnitY;
    DrawTextShadow(*cached, SDL_FRect{x + offset, y + offset, w, h}, a, p.angle, pivot);
  }
  SDL_SetTextureColorMod(cached->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(cached->texture, ColourByte(a));
  if (std::fabs(p.angle) < 0.01) {
    Copy(cached->texture, nullptr, dst);
  } else {
    CopyTurned(cached->texture, nullptr, dst, p.angle, &pivot, SDL_FLIP_NONE);
  }
}

// The text's texture as last made, or made anew when anything that changes its pixels has
// changed; nullptr when it cannot be made. `width` is its rect's, in pixels.
const SceneRenderer::CachedText* SceneRenderer::TextTextureFor(const Text& text, float width,
                                                               float pxPerUnit) {
  int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * pxPerUnit)));
  int wrapWidth = text.wrap && width > 1 ? static_cast<int>(width) : 0;
  std::string key = TextKey(text, width, pixelSize, wrapWidth);
  CachedText& cached = texts_[text.serial()];
  if (cached.key != key || !cached.texture) {
    // The shadow goes with the text it was made from: a text that changes (a count, a score)
    // would otherwise leave one behind at every change.
    Release(cached);
    cached = {};
    cached.key = std::move(key);
    if (!MakeTextTexture(text, width, pxPerUnit, pixelSize, wrapWidth, cached)) return nullptr;
  }
  cached.lastUsed = frame_;
  return cached.texture ? &cached : nullptr;
}

// Renders the text into `cached`; false when it could not be (no font, surface or texture).
bool SceneRenderer::MakeTextTexture(const Text& text, float width, float pxPerUnit, int pixelSize,
                                    int wrapWidth, CachedText& cached) {
  TextFaces font = fonts_.Faces(pixelSize, text.bold, text.face);
  if (!font.font) return false;
  Color opaque = text.color.WithAlpha(1);
  std::vector<TextRun> runs =
      text.richText ? ParseRichText(text.text, opaque) : std::vector<TextRun>{{text.text, opaque}};
  if (text.bestFit && width > 1) {
    font = BestFitFont(text, width, pxPerUnit, runs, pixelSize, font);
    if (!font.font) return false;
    wrapWidth = 0;
  }
  SDL_Surface* surface =
      RenderTextBlock(font, runs, wrapWidth, text.lineSpacing, HorizontalAlignOf(text.alignment),
                      text.maxLines, text.maxLines > 0 ? static_cast<int>(width) : 0);
  if (!surface) return false;
  cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  cached.width = surface->w;
  cached.height = surface->h;
  if (text.shadow && keepCopies_) cached.shadow = ShadowOf(renderer_, surface, cached.shadowBands);
  SDL_FreeSurface(surface);
  if (!cached.texture) return false;
  SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
  return true;
}

// The font at the largest size down to the text's least at which its one line fits the
// rect's width; no font when a size has none.
TextFaces SceneRenderer::BestFitFont(const Text& text, float width, float pxPerUnit,
                                     const std::vector<TextRun>& runs, int pixelSize,
                                     TextFaces font) {
  std::string plain;
  for (auto& r : runs) plain += r.text;
  int w = 0;
  int minPixels = std::max(1, static_cast<int>(std::lround(text.minSize * pxPerUnit)));
  while (pixelSize > minPixels && (w = MeasureText(font, plain)) > 0 && w > width) {
    pixelSize = std::max(minPixels, static_cast<int>(pixelSize * width / w));
    font = fonts_.Faces(pixelSize, text.bold, text.face);
    if (!font.font) return font;
    if (pixelSize == minPixels) break;
  }
  return font;
}

void SceneRenderer::DrawTextShadow(const CachedText& cached, const SDL_FRect& sh, float alpha,
                                   double angle, const SDL_FPoint& pivot) {
  // The black copy, or the text made black by colour (when the copy could not be made).
  SDL_Texture* shadow = cached.shadow ? cached.shadow : cached.texture;
  const Uint8 rgb = cached.shadow ? 255 : 0;
  SDL_SetTextureColorMod(shadow, rgb, rgb, rgb);
  SDL_SetTextureAlphaMod(shadow, ColourByte(alpha * 0.45f));
  // Unturned, plain copies of the bands that hold something, each where SDL would put that
  // piece of the whole (it places a copy at its rect's whole pixels): the same pixels. The
  // turning path copies the whole text first, even for no turn.
  if (angle == 0 && cached.shadow) {
    const int sx = static_cast<int>(sh.x), sy = static_cast<int>(sh.y);
    for (const SDL_Rect& band : cached.shadowBands) {
      Copy(shadow, &band,
           SDL_FRect{static_cast<float>(sx + band.x), static_cast<float>(sy + band.y),
                     static_cast<float>(band.w), static_cast<float>(band.h)});
    }
  } else if (angle == 0 && keepCopies_) {
    Copy(shadow, nullptr, sh);
  } else {
    CopyTurned(shadow, nullptr, sh, angle, &pivot, SDL_FLIP_NONE);
  }
}

// Every copy the renderer keeps goes once it has not been drawn for a while: a picture shown once
// (a promotion's) or a text that is gone would otherwise hold its memory for the rest of the run.
// What is drawn again is made again.
void SceneRenderer::ForgetUnused() {
  auto forget = [this](auto& cache, int64_t frames, auto release) {
    for (auto it = cache.begin(); it != cache.end();) {
      if (frame_ - it->second.lastUsed > frames) {
        release(it->first, it->second);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  forget(textures_, 600, [](uint64_t, Uploaded& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
  });
  forget(sliceSources_, 600, [](uint64_t, SliceSource& s) { SDL_FreeSurface(s.surface); });
  // Of each picture still alive, the copy drawn last stays, however long it is not drawn: a
  // promotion's picture that shows again minutes later is not resampled in its first frame.
  for (auto it = latestScaled_.begin(); it != latestScaled_.end();) {
    auto copy = scaled_.find(it->second);
    if (copy == scaled_.end() || copy->second.owner.expired()) {
      it = latestScaled_.erase(it);
    } else {
      copy->second.lastUsed = frame_;
      ++it;
    }
  }
  forget(scaled_, 600, [](uint64_t, Scaled& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
  });
  forget(stretched_, 60, [this](const auto& key, Stretched& t) {
    SDL_DestroyTexture(t.texture);
    stretchedBytes_ -= static_cast<size_t>(std::get<5>(key)) * std::get<6>(key) * 4;
  });
  // Texts not drawn for a while give their textures back.
  forget(texts_, 300, [](uint64_t, CachedText& t) { Release(t); });
}

}  // namespace hexfit
