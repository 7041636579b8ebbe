/*
 * Tests points against circles and rectangles and reports overlapping pairs to the components on
 * both objects. Physics::Step collects the active areas, drops distant pairs by bounding circle,
 * confirms the rest with Overlaps and then calls the handlers. The pairs found are kept as serials
 * until the next step, where those that are missing from the new list become exits. Handlers may
 * change the scene, so components are looked up by serial before they are called.
 */
#include "platform/engine/hit_area.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handler_guard.h"

namespace hexfit {

Vec2 HitArea::WorldCenter() const {
  return gameObject().WorldMatrix().Apply(offset);
}

float CircleHitArea::WorldRadius() const {
  Vec2 s = gameObject().lossyScale();
  // A circle stays a circle under uneven scale and takes the larger axis: radius 0.5 at scale (2,
  // -3) gives 1.5. The absolute values keep mirrored objects from getting a negative radius.
  return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleHitArea::Contains(Vec2 world) const {
  // A point exactly on the rim is outside, while a rectangle counts its border as inside.
  return (world - WorldCenter()).Length() < WorldRadius();
}

bool RectHitArea::Contains(Vec2 world) const {
  // Bringing the point into local units lets one upright box test serve rotated and scaled
  // rectangles.
  Vec2 local = gameObject().WorldMatrix().Inverse().Apply(world) - offset;
  // Without the size checks a rectangle of zero size would still contain its own centre.
  return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f && size.x > 0 &&
         size.y > 0;
}

void RectHitArea::WorldCorners(Vec2 out[4]) const {
  Affine m = gameObject().WorldMatrix();
  Vec2 h = size * 0.5f;
  out[0] = m.Apply(offset + Vec2{-h.x, -h.y});
  out[1] = m.Apply(offset + Vec2{h.x, -h.y});
  out[2] = m.Apply(offset + Vec2{h.x, h.y});
  out[3] = m.Apply(offset + Vec2{-h.x, h.y});
}

namespace {

bool CircleRect(const CircleHitArea& c, const RectHitArea& r) {
  // The circle's centre in the rect's frame; closest point on the box decides.
  Affine m = r.gameObject().WorldMatrix();
  Vec2 local = m.Inverse().Apply(c.WorldCenter()) - r.offset;
  Vec2 h = r.size * 0.5f;
  // With half size (1, 1), a centre at (3, 0.5) clamps to (1, 0.5).
  Vec2 nearest{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y)};
  // The comparison is made in world units because WorldRadius is already scaled.
  Vec2 worldNearest = m.Apply(nearest + r.offset);
  // A centre inside the box is its own nearest point; the second test makes that count even for a
  // circle of radius 0.
  return (worldNearest - c.WorldCenter()).Length() < c.WorldRadius() ||
         (std::fabs(local.x) <= h.x && std::fabs(local.y) <= h.y);
}

// Looks for a gap along the normals of a's edges only, so the caller has to run it both ways round
// before it can conclude that two rectangles overlap.
bool Separated(const Vec2 a[4], const Vec2 b[4]) {
  for (int i = 0; i < 4; ++i) {
    Vec2 edge = a[(i + 1) % 4] - a[i];
    // The axis is not normalised: both projections stretch by the same factor, so their order is
    // unaffected.
    Vec2 axis{-edge.y, edge.x};
    float amin = 1e30f, amax = -1e30f, bmin = 1e30f, bmax = -1e30f;
    for (int k = 0; k < 4; ++k) {
      float pa = a[k].x * axis.x + a[k].y * axis.y;
      float pb = b[k].x * axis.x + b[k].y * axis.y;
      amin = std::min(amin, pa);
      amax = std::max(amax, pa);
      bmin = std::min(bmin, pb);
      bmax = std::max(bmax, pb);
    }
    // Ranges that only touch, such as 0..1 and 1..2, count as apart. A side of length zero gives a
    // zero axis on which everything projects to 0, so a rectangle with such a side overlaps no
    // other rectangle.
    if (amax <= bmin || bmax <= amin) return true;
  }
  return false;
}

}  // namespace

bool Overlaps(const HitArea& a, const HitArea& b) {
  auto* ca = dynamic_cast<const CircleHitArea*>(&a);
  auto* cb = dynamic_cast<const CircleHitArea*>(&b);
  if (ca && cb) {
    return (ca->WorldCenter() - cb->WorldCenter()).Length() < ca->WorldRadius() + cb->WorldRadius();
  }
  auto* ra = dynamic_cast<const RectHitArea*>(&a);
  auto* rb = dynamic_cast<const RectHitArea*>(&b);
  if (ca && rb) return CircleRect(*ca, *rb);
  if (ra && cb) return CircleRect(*cb, *ra);
  if (ra && rb) {
    Vec2 pa[4], pb[4];
    ra->WorldCorners(pa);
    rb->WorldCorners(pb);
    return !Separated(pa, pb) && !Separated(pb, pa);
  }
  return false;
}

void Physics::Step() {
  std::vector<HitArea*> areas;
  for (Component* c : context_.ActiveComponents()) {
    if ((c->traits() & kTraitHitArea) && c->isActiveAndEnabled()) {
      // The cast relies on the trait, which HitArea's constructor sets.
      areas.push_back(static_cast<HitArea*>(c));
    }
  }
  // Cheap reject first: a bounding circle per area.
  struct Bound {
    Vec2 centre;
    float radius;
  };
  std::vector<Bound> bounds;
  bounds.reserve(areas.size());
  for (HitArea* h : areas) {
    if (auto* c = dynamic_cast<CircleHitArea*>(h)) {
      bounds.push_back({c->WorldCenter(), c->WorldRadius()});
    } else {
      // Whatever is not a circle is taken for a rectangle here, so a new shape needs its own
      // branch both here and in Overlaps.
      auto* r = static_cast<RectHitArea*>(h);
      Vec2 corners[4];
      r->WorldCorners(corners);
      Vec2 centre = (corners[0] + corners[2]) * 0.5f;
      bounds.push_back({centre, (corners[0] - centre).Length()});
    }
  }
  std::vector<Pair> current;
  std::vector<std::pair<HitArea*, HitArea*>> touching;
  for (size_t i = 0; i < areas.size(); ++i) {
    // Starting at i + 1 visits each pair once and puts the area that comes earlier in the list
    // first.
    for (size_t j = i + 1; j < areas.size(); ++j) {
      // Several areas on one object form a compound shape and do not report each other.
      if (&areas[i]->gameObject() == &areas[j]->gameObject()) continue;
      float reach = bounds[i].radius + bounds[j].radius;
      if ((bounds[i].centre - bounds[j].centre).Length() >= reach) continue;
      if (!Overlaps(*areas[i], *areas[j])) continue;
      current.push_back({areas[i]->serial(), areas[j]->serial()});
      touching.emplace_back(areas[i], areas[j]);
    }
  }
  // Tells every active component on the object of `to`, not just the area itself, about the other
  // area. If either serial no longer resolves, nothing is sent.
  auto notify = [&](uint64_t to, uint64_t otherSerial, bool stay) {
    Component* self = context_.LiveComponent(to);
    Component* other = context_.LiveComponent(otherSerial);
    if (!self || !other || self->isDestroyed()) return;
    GameObject& object = self->gameObject();
    std::vector<uint64_t> serials;
    // Serials are copied first because a handler may add or remove components, which would upset a
    // loop over the live list.
    for (auto& c : object.components()) serials.push_back(c->serial());
    for (uint64_t s : serials) {
      Component* c = context_.LiveComponent(s);
      if (!c || !c->isActiveAndEnabled()) continue;
      auto& area = static_cast<HitArea&>(*other);
      if (stay) {
        GuardHandler("OnOverlapStay", [&] { c->OnOverlapStay(area); });
      } else {
        GuardHandler("OnOverlapExit", [&] { c->OnOverlapExit(area); });
      }
    }
  };
  // Ended pairs first, so a cell that slides from one neighbour to the next ends the step
  // holding the new one.
  for (const Pair& p : previous_) {
    // An area that was disabled is also absent from the current list, so its pairs end here as
    // well.
    if (std::find(current.begin(), current.end(), p) != current.end()) continue;
    notify(p.a, p.b, false);
    notify(p.b, p.a, false);
  }
  for (const Pair& p : current) {
    notify(p.a, p.b, true);
    notify(p.b, p.a, true);
  }
  // Stored last, so a handler that asks for OverlapCount during the step still gets the previous
  // step's number.
  previous_ = std::move(current);
}

}  // namespace hexfit
