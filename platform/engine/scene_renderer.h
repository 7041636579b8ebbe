// Draws the world through SDL's renderer API in hierarchy order: parents beneath children,
// earlier siblings beneath later ones. The same code serves the window and the software
// renderer of headless screenshots.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/engine/changed_area.h"
#include "platform/engine/context.h"
#include "platform/engine/font_library.h"

namespace hexfit {

class Image;
class Text;
struct TextRun;

class SceneRenderer final : public FrameRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
  ~SceneRenderer() override;
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Output pixels per screen unit and where the 720 × 1280 screen starts (letterboxing).
  // When the output is wider or taller than the screen, an image that covers the whole screen
  // (the background, a pop-up's dimmed backdrop) carries on into the bars, mirrored at the
  // screen's edges so its pixels meet without a seam; everything else stays on the screen.
  void SetViewport(float scale, float offsetX, float offsetY);
  Color clearColor = Color::FromHex(0x0B1533);
  // The bars beneath whatever full-screen images carry on into them.
  Color letterboxColor = Color::FromHex(0x05091A);

  void RenderFrame(Context& context) override;
  int drawCalls() const { return drawCalls_; }
  // A window's frames (off by default): drawn into a picture the renderer keeps, of which a
  // frame redraws only the rectangles where something changed while they are small (an idle
  // screen's pulse), the whole otherwise (a scroll, a drag, a dialog coming in); the kept
  // picture is then copied to the output. Either way the pixels are a whole redraw's. An
  // output that keeps its pixels from frame to frame itself (a window's own surface) is drawn
  // into straight away, and is the kept picture.
  void RedrawChangedOnly(bool on, bool outputKeepsPixels = false);
  // The output rectangles the last frame changed, for presenting only those (one covering the
  // output for a whole frame, none when nothing changed). Only while redrawing changes only.
  const std::vector<SDL_Rect>& lastChanged() const { return lastChanged_; }
  // The next frame is drawn whole, whatever changed (the kept picture may have been lost).
  void RedrawAllNextFrame();
  // The output pixels the last frame drew anew: all of them for a whole frame, 0 for one in
  // which nothing changed.
  int64_t lastDrawnPixels() const { return lastDrawnPixels_; }
  // Gives back every texture made so far (uploads, sized copies, parts, texts); the next frame
  // makes what it needs again, the same. For a front end that draws only now and then.
  void ReleaseTextures();

  // One copy to the target as a frame made it, with the texture's colour, alpha and blend at
  // that moment, for benchmarks that hold a frame against the same copies made by a bare loop.
  // `src` is empty when the call had none; `texture` is nullptr for a blended fill of the colour
  // (a plain rectangle in the software renderer).
  struct Blit {
    SDL_Texture* texture = nullptr;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Rect src{0, 0, 0, 0};
    SDL_FRect dst{0, 0, 0, 0};
    double angle = 0;
    SDL_FPoint pivot{0, 0};
    bool hasPivot = false;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
  };
  // Every copy of the frames drawn from now on is appended to `into` (nullptr: none).
  void RecordBlits(std::vector<Blit>* into) { record_ = into; }
  // Software rendering keeps nine-slice parts stretched and text shadows in black once made
  // (on by default); off, every draw has SDL stretch and colour them, the pixels the kept ones
  // must match.
  void KeepMadeCopies(bool keep) { keepCopies_ = keep; }

 private:
  struct Frame;
  struct ImageDraw;
  Frame BeginFrame(Context& context);
  // The whole frame: cleared, then every object.
  void DrawAll(Frame& frame);
  void DrawScene(Frame& frame);
  // The kept picture (kept_frame.cpp): false when there is none, and the frame is drawn whole
  // to the output instead.
  bool RenderKept(Frame& frame);
  bool KeptFrameFor(int width, int height);
  void DropKeptFrame();
  void DrawPart(Frame& frame, const SDL_Rect& part);
  // The clip the layout puts in force (the screen, a mask's, a bar's), within the part being
  // redrawn.
  void SetClip(Frame& frame, const SDL_Rect& clip);
  struct Turn {
    double angle;
    const SDL_FPoint* pivot;
    SDL_RendererFlip flip;
  };
  // Notes a copy for the object being noted; false when it is not to be made (only noted, or
  // outside the part being redrawn).
  bool Note(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, const Turn* turn);
  bool NoteFill(const SDL_Rect& at, const SDL_Color& colour);
  void DrawObject(GameObject& object, Frame& frame, float alpha);
  // An image: placed, carried into the bars when it covers the screen, then drawn as nine
  // slices or as one copy.
  void DrawImage(const Image& image, Frame& frame, float alpha);
  SDL_Texture* NativeTexture(ImageDraw& draw);
  bool CoversScreen(const ImageDraw& draw, const Frame& frame) const;
  void DrawSliced(ImageDraw& draw, Frame& frame);
  bool DrawSlicePart(ImageDraw& draw, const SDL_Rect& src, const SDL_FRect& dst,
                     const Frame& frame);
  void DrawWhole(ImageDraw& draw);
  bool DrawSizedCopy(const ImageDraw& draw, const SDL_Rect& src, const SDL_FRect& dst);
  // Software rendering: a rectangle of the image's colour (no sprite: a backdrop, a veil) as
  // one blended fill, the very pixels SDL's stretch of the white pixel gives, without
  // stretching into a new picture on every draw. False when not drawn so.
  bool DrawPlainRect(const Color& colour, float alpha, const SDL_FRect& dst);

  // Draws `texture` (colour and alpha already set) as mirrored copies of `dst` beside it, over
  // the bars only.
  void ExtendIntoBars(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                      Frame& frame);
  // A text: its texture made or kept, placed by its alignment, its shadow, then itself.
  void DrawText(const Text& text, Frame& frame, float alpha);
  struct CachedText;
  const CachedText* TextTextureFor(const Text& text, float width, float pxPerUnit);
  bool MakeTextTexture(const Text& text, float width, float pxPerUnit, int pixelSize, int wrapWidth,
                       CachedText& cached);
  TextFaces BestFitFont(const Text& text, float width, float pxPerUnit,
                        const std::vector<TextRun>& runs, int pixelSize, TextFaces font);
  void DrawTextShadow(const CachedText& cached, const SDL_FRect& sh, float alpha, double angle,
                      const SDL_FPoint& pivot);
  // The text's pixels in black, each with its own alpha: what a copy with the colour made black
  // draws, without the colour step; `bands` gets the rects that hold what is not transparent.
  static SDL_Texture* ShadowOf(SDL_Renderer* renderer, SDL_Surface* text,
                               std::vector<SDL_Rect>& bands);
  // Every copy goes through these two: a plain one, or one turned or flipped.
  void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst);
  void CopyTurned(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, double angle,
                  const SDL_FPoint* pivot, SDL_RendererFlip flip);
  // Software rendering only: the part `src` of a nine-slice picture stretched once to
  // `width` × `height` as SDL would stretch it on every draw; nullptr when none can be kept.
  SDL_Texture* StretchedPartFor(const struct Texture& texture, const SDL_Rect& src, int width,
                                int height);
  SDL_Texture* TextureFor(const struct Texture& texture);
  // Software rendering only: the texture resampled once to the size it is drawn at, since
  // scaling while blending is by far the slowest path of SDL's software blitter.
  SDL_Texture* ScaledTextureFor(const std::shared_ptr<struct Texture>& texture, int width,
                                int height, uint32_t tint);
  SDL_Texture* Upload(const std::vector<uint8_t>& rgba, int width, int height);
  // Software rendering only: the picture sized and tinted, written into a new texture.
  SDL_Texture* UploadSized(const struct Texture& texture, int width, int height, uint32_t tint);
  // Output pixel position of a world point.
  SDL_FPoint ToPixels(const Camera& camera, Vec2 world) const;

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  SDL_Texture* white_ = nullptr;
  // Every cache below is keyed by what it was made from and gives its copies back once they
  // have not been drawn for a while (ForgetUnused).
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
  };
  std::unordered_map<uint64_t, Uploaded> textures_;
  bool software_ = false;
  // Software rendering only: sprites resampled to their drawn size with their tint baked in.
  struct Scaled {
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
    int width = 0, height = 0;
    uint32_t tint = 0xFFFFFF;
    uint64_t textureId = 0;
    std::weak_ptr<struct Texture> owner;
  };
  std::unordered_map<uint64_t, Scaled> scaled_;  // key: a hash of texture, size and tint
  // Of each texture, the copy drawn last: kept while the texture lives, however long it is not
  // drawn (a promotion's picture that shows again minutes later is not resampled again).
  std::unordered_map<uint64_t, uint64_t> latestScaled_;
  // Software rendering only: nine-slice parts at the sizes they are drawn, and the pictures
  // they are cut from as the software target holds them.
  struct Stretched {
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
  };
  std::map<std::tuple<uint64_t, int, int, int, int, int, int>, Stretched> stretched_;
  struct SliceSource {
    SDL_Surface* surface = nullptr;
    int64_t lastUsed = 0;
  };
  std::unordered_map<uint64_t, SliceSource> sliceSources_;
  size_t stretchedBytes_ = 0;
  struct CachedText {
    std::string key;
    SDL_Texture* texture = nullptr;
    // The same text in black with its own alpha, for its shadow: a colour-modulated copy of
    // the text would take SDL's slowest blit on every draw.
    SDL_Texture* shadow = nullptr;
    std::vector<SDL_Rect> shadowBands;  // the parts of the shadow that are not transparent
    int width = 0, height = 0;
    int64_t lastUsed = 0;
  };
  std::unordered_map<uint64_t, CachedText> texts_;
  // Destroys a text's texture and its shadow.
  static void Release(CachedText& text);
  void ForgetUnused();
  int drawCalls_ = 0;
  int64_t frame_ = 0;
  std::vector<Blit>* record_ = nullptr;
  bool keepCopies_ = true;
  // Redrawing only what changed.
  bool redrawChanged_ = false;
  bool outputKeepsPixels_ = false;
  std::vector<SDL_Rect> lastChanged_;
  SDL_Texture* kept_ = nullptr;
  int keptW_ = 0, keptH_ = 0;
  ChangedArea changed_;
  bool guessWhole_ = true;
  Frame* frameNow_ = nullptr;
  SDL_Rect copyClip_{0, 0, 0, 0};
  bool clipEmpty_ = false;
  int64_t lastDrawnPixels_ = 0;
};

}  // namespace hexfit
