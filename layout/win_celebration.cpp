/*
 * Plays a short effect of light and sparks each time the game's win flag turns true. LateUpdate
 * watches the flag: Begin collects the cells and launches the sparks, Sweep and Fly move them on
 * in the following frames, and Finish hides everything once the time is up or the flag drops.
 * Glints and sparks borrow their images from two pools that only grow, so a later win reuses them.
 * Positions are worked out in the layer's own units through ToLayer.
 */
#include "layout/win_celebration.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "layout/art/paint.h"
#include "layout/art/palette.h"
#include "layout/widgets.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "screens/puzzle/ui_block.h"
#include "screens/puzzle/ui_block_board_control.h"
#include "screens/puzzle/ui_block_container.h"
#include "screens/puzzle/ui_game.h"

namespace hexfit {
namespace {

// The band runs from the upper left to the lower right, slanted like light on glass.
const Vec2 kSweepAxis{0.93f, -0.37f};
constexpr float kBandHalfWidth = 80;
constexpr float kGravity = -1400;  // units per second squared

// Projects a point onto the sweep axis. The axis is almost of length 1, so the result is a
// distance in layer units: (100, 0) gives 93 and (0, 100) gives -37, which lights higher cells
// earlier.
float Along(Vec2 p) {
  return p.x * kSweepAxis.x + p.y * kSweepAxis.y;
}

}  // namespace

Vec2 WinCelebration::ToLayer(Vec3 world) const {
  // The layer is neither turned nor moved against the screen, only scaled with the canvas.
  Vec3 origin = layer->position();
  Vec2 scale = layer->lossyScale();
  return {(world.x - origin.x) / scale.x, (world.y - origin.y) / scale.y};
}

Image& WinCelebration::Pooled(std::vector<Image*>& pool, size_t index, const char* sprite,
                              const char* name) {
  // Callers pass the number of entries already in use as the index, so no two entries of one run
  // share an image.
  while (pool.size() <= index) {
    Image& image = ui::AddImage(*layer, name + std::to_string(pool.size()), sprite, {0, 0},
                                sprite == std::string("sparkle") ? Vec2{48, 48} : cellSize);
    image.raycastTarget = false;
    image.gameObject().SetActive(false);
    pool.push_back(&image);
  }
  return *pool[index];
}

void WinCelebration::LateUpdate() {
  if (!game || !layer) return;
  bool won = game->mWin;
  if (!won) {
    wasWon_ = false;
    if (playing_) Finish();
    return;
  }
  // Only the change to won starts a run. wasWon_ stays true after Finish, so a board that remains
  // won does not start again.
  if (!wasWon_) {
    wasWon_ = true;
    Begin();
    return;
  }
  if (!playing_) return;
  elapsed_ += static_cast<float>(context().deltaTime());
  Sweep();
  Fly(static_cast<float>(context().deltaTime()));
  if (elapsed_ >= std::max(kShineSeconds, kLongestSpark)) Finish();
}

void WinCelebration::Begin() {
  playing_ = true;
  elapsed_ = 0;
  glints_.clear();
  sparks_.clear();
  // The sweep crosses the picture as it stands at the moment it is complete: each cell is lit
  // when the light reaches the place it held, wherever its fall has taken it by then.
  float lo = 0, hi = 0;
  // Lets the first cell set both ends of the range; otherwise the initial 0 would count as a
  // position and stretch the sweep.
  bool any = false;
  for (UIBlockContainer* piece : game->blockContainerList) {
    for (UIBlock* cell : piece->uiBlocksList) {
      Image& image = Pooled(glintPool_, glints_.size(), "g_cell_flash", "Glint");
      float a = Along(ToLayer(cell->gameObject().position()));
      glints_.push_back({&image, Live<UIBlock>(cell), a});
      lo = any ? std::min(lo, a) : a;
      hi = any ? std::max(hi, a) : a;
      any = true;
    }
  }
  std::vector<const UIBlock*> places;
  for (const auto& region : game->blockCombinationInBoardList) {
    for (const UIBlock* cell : region) {
      if (cell->gameObject().activeInHierarchy()) places.push_back(cell);
    }
  }
  // The light crosses the whole board too, its fixed cells and the places left behind by the
  // falling picture, so the sweep reads as one across the full board.
  if (UIBlockBoardControl* board = game->mBlockBoardControl) {
    for (const auto& column : board->blockColumnList) {
      for (UIBlock* place : column) {
        if (!place->gameObject().activeInHierarchy()) continue;
        Image& image = Pooled(glintPool_, glints_.size(), "g_cell_flash", "Glint");
        float a = Along(ToLayer(place->gameObject().position()));
        glints_.push_back({&image, Live<UIBlock>(place), a});
        lo = any ? std::min(lo, a) : a;
        hi = any ? std::max(hi, a) : a;
        any = true;
      }
    }
  }
  // The margin of 120 units starts and ends the band beyond the outermost cells: at 1.5
  // half-widths the glow is 0.8 * exp(-4.5), about 0.009, just under the 0.01 at which Sweep shows
  // a glint.
  sweepFrom_ = lo - kBandHalfWidth * 1.5f;
  sweepTo_ = hi + kBandHalfWidth * 1.5f;
  // Without a place to start from there are no sparks to draw; the glints still run from the next
  // LateUpdate.
  if (places.empty()) return;
  for (int k = 0; k < kSparks; ++k) {
    const UIBlock* from =
        places[static_cast<size_t>(random_.Range(0, static_cast<int>(places.size())))];
    Image& image = Pooled(sparkPool_, sparks_.size(), "sparkle", "Spark");
    Spark s;
    s.image = &image;
    // In radians, roughly 20 to 160 degrees, so every spark starts upwards.
    float angle = random_.Range(0.35f, 2.8f);
    float speed = random_.Range(260.0f, 640.0f);
    s.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    s.spin = random_.Range(-400.0f, 400.0f);
    s.life = random_.Range(0.7f, kLongestSpark);
    s.size = random_.Range(0.9f, 1.6f);
    GameObject& o = image.gameObject();
    Vec2 p = ToLayer(from->gameObject().position());
    o.SetLocalPosition({p.x + random_.Range(-20.0f, 20.0f), p.y + random_.Range(-18.0f, 18.0f), 0});
    o.SetLocalScale(0.2f);
    o.SetLocalRotation(random_.Range(0.0f, 90.0f));
    // Starts transparent; Fly later changes only the alpha, so this tint lasts for the spark's
    // whole life.
    image.color = art::Mix(art::PieceColourOf(from->id), Color::White(), 0.3f).WithAlpha(0);
    o.SetActive(true);
    sparks_.push_back(s);
  }
  Sweep();
}

void WinCelebration::Sweep() {
  // Stays at 1 after 0.65 seconds, which keeps the glints hidden while the longer-lived sparks
  // finish.
  float t = std::clamp(elapsed_ / kShineSeconds, 0.0f, 1.0f);
  float centre = sweepFrom_ + (sweepTo_ - sweepFrom_) * t;
  Vec2 layerScale = layer->lossyScale();
  for (Glint& g : glints_) {
    GameObject& o = g.image->gameObject();
    UIBlock* cell = g.cell.get();
    if (!cell || !cell->gameObject().activeInHierarchy() || t >= 1.0f) {
      if (o.activeSelf()) o.SetActive(false);
      continue;
    }
    const GameObject& c = cell->gameObject();
    Vec2 p = ToLayer(c.position());
    o.SetLocalPosition({p.x, p.y, 0});
    Vec2 s = c.lossyScale();
    // The cell's world scale is divided by the layer's, because the layer's scale is applied again
    // to its children.
    o.SetLocalScale({s.x / layerScale.x, s.y / layerScale.y, 1});
    o.SetLocalRotation(c.rotation());
    // The glint's position follows the falling cell, but its brightness depends on the stored
    // starting place. A cell 40 units from the centre has d = 0.5 and an alpha of about 0.49.
    float d = (g.along - centre) / kBandHalfWidth;
    float a = 0.8f * std::exp(-d * d * 2.0f);
    g.image->color = Color{1, 1, 1, a};
    bool show = a > 0.01f;
    if (o.activeSelf() != show) o.SetActive(show);
  }
}

void WinCelebration::Fly(float dt) {
  for (Spark& s : sparks_) {
    GameObject& o = s.image->gameObject();
    s.age += dt;
    // Leaving here keeps age below life further down, so the fade never gives a negative alpha.
    if (s.age >= s.life) {
      if (o.activeSelf()) o.SetActive(false);
      continue;
    }
    s.velocity.y += kGravity * dt;
    Vec3 p = o.localPosition();
    o.SetLocalPosition({p.x + s.velocity.x * dt, p.y + s.velocity.y * dt, 0});
    o.SetLocalRotation(o.localRotation() + s.spin * dt);
    float life = s.age / s.life;
    // Pops out at once, twinkles a little, then fades.
    float grow = std::min(1.0f, s.age / 0.08f);
    float twinkle = 1.0f + 0.18f * std::sin(s.age * 40.0f);
    o.SetLocalScale(s.size * grow * twinkle);
    // Fades slowly at first: halfway through its life a spark still has an alpha of 0.75.
    s.image->color.a = 1.0f - life * life;
  }
}

void WinCelebration::Finish() {
  playing_ = false;
  for (Image* image : glintPool_) image->gameObject().SetActive(false);
  for (Image* image : sparkPool_) image->gameObject().SetActive(false);
  glints_.clear();
  sparks_.clear();
}

void WinCelebration::RemapReferences(const ReferenceMap& map) {
  map.Fix(game);
  map.Fix(layer);
  // The pools and the running entries hold separate copies of the same pointers, so both need
  // fixing.
  for (Image*& image : glintPool_) map.Fix(image);
  for (Image*& image : sparkPool_) map.Fix(image);
  for (Glint& g : glints_) map.Fix(g.image);
  for (Spark& s : sparks_) map.Fix(s.image);
}

}  // namespace hexfit
