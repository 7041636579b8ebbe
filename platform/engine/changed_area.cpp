/*
 * Finds the parts of the screen that differ from the frame before, so that only they need drawing
 * again. Compare matches the drawn objects by serial against the list kept from its last call and
 * collects the bounds of whatever changed. These are merged into a few rectangles and widened
 * around sensitive parts; if that does not settle or covers too much, the plan asks for the whole
 * screen. Each call replaces the kept list, so calls must follow the order of the frames.
 */
#include "platform/engine/changed_area.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace hexfit {
namespace {

bool Empty(const SDL_Rect& r) {
  return r.w <= 0 || r.h <= 0;
}

int64_t Area(const SDL_Rect& r) {
  // Widened to 64 bits before multiplying, so large sides do not overflow an int.
  return Empty(r) ? 0 : int64_t{r.w} * r.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  // An empty rectangle adds nothing; otherwise one at 0, 0 would pull the result to the origin.
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Merges every two rectangles that overlap or touch, until none do.
void MergeTouching(std::vector<SDL_Rect>& rects) {
  // The search starts over after each merge, because the grown rectangle may now touch one already
  // passed and the erase invalidates the references. Each merge shortens the list, so the loop
  // ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const SDL_Rect& a = rects[i];
        const SDL_Rect& b = rects[j];
        // Equal edges count: a rectangle from 0 to 10 merges with one that starts at 10.
        if (a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h) {
          rects[i] = Union(a, b);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
  }
}

}  // namespace

std::vector<SDL_Rect> MergeRects(std::vector<SDL_Rect> rects, size_t most) {
  rects.erase(std::remove_if(rects.begin(), rects.end(), Empty), rects.end());
  // Many small changes (a list scrolling) are one area in all but name.
  if (rects.size() > 64) {
    SDL_Rect all{0, 0, 0, 0};
    for (const SDL_Rect& r : rects) all = Union(all, r);
    return {all};
  }
  MergeTouching(rects);
  // A limit of 0 is treated as 1, since a change must leave at least one rectangle.
  while (rects.size() > std::max<size_t>(most, 1)) {
    size_t bestI = 0, bestJ = 1;
    int64_t bestGrowth = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        // The growth is the area drawn needlessly if the pair is joined. Two 10 by 10 squares with
        // a gap of 10 between them in a row cost 300 - 200 = 100.
        const int64_t growth = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
        if (growth < bestGrowth) {
          bestGrowth = growth;
          bestI = i;
          bestJ = j;
        }
      }
    }
    rects[bestI] = Union(rects[bestI], rects[bestJ]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    MergeTouching(rects);
  }
  return rects;
}

// Widens each rectangle that cuts into a sensitive part until it holds that part entirely. True
// means a full round found nothing left to widen; false means the rounds ran out and the
// rectangles may still cut one.
bool HoldSensitiveParts(std::vector<SDL_Rect>& rects, const std::vector<DrawnObject>& objects) {
  // Each round can only grow the rectangles, so a few rounds settle all a frame holds.
  for (int round = 0; round < 8; ++round) {
    bool grew = false;
    for (const DrawnObject& o : objects) {
      if (Empty(o.sensitive)) continue;
      for (SDL_Rect& r : rects) {
        if (SDL_HasIntersection(&r, &o.sensitive) && !Holds(r, o.sensitive)) {
          r = Union(r, o.sensitive);
          grew = true;
        }
      }
    }
    if (!grew) return true;
    // Merging can make a rectangle reach further sensitive parts, which is why another round
    // follows.
    rects = MergeRects(std::move(rects), ChangedArea::kMaxRects);
  }
  return false;
}

ChangedArea::Plan ChangedArea::Compare(std::vector<DrawnObject> objects, const SDL_Rect& screen) {
  Plan plan;
  // The first call has nothing to compare with, so it only stores the list.
  if (!known_) {
    known_ = true;
    last_ = std::move(objects);
    return plan;
  }
  std::unordered_map<uint64_t, size_t> before;
  before.reserve(last_.size());
  for (size_t i = 0; i < last_.size(); ++i) before.emplace(last_[i].serial, i);
  std::vector<bool> stays(last_.size(), false);
  std::vector<SDL_Rect> changed;
  // An object met after one that came later than it the frame before has changed places with
  // it: wherever the two overlap, the order of their pixels changed.
  size_t latest = 0;
  bool anyBefore = false;
  for (const DrawnObject& o : objects) {
    auto it = before.find(o.serial);
    if (it == before.end()) {
      changed.push_back(o.bounds);
      continue;
    }
    const size_t i = it->second;
    const DrawnObject& was = last_[i];
    stays[i] = true;
    // If A, B, C become C, A, B, then C sets latest to 2 and both A and B count as reordered. C
    // itself is not marked, but its overlaps with them lie within their bounds.
    const bool reordered = anyBefore && i < latest;
    if (!anyBefore || i > latest) latest = i;
    anyBefore = true;
    if (reordered || was.look != o.look || !SDL_RectEquals(&was.bounds, &o.bounds)) {
      // The old place must be drawn again to uncover what lay behind, the new one to show the
      // object.
      changed.push_back(was.bounds);
      changed.push_back(o.bounds);
    }
  }
  for (size_t i = 0; i < last_.size(); ++i) {
    // An object that is gone leaves its last place to be redrawn.
    if (!stays[i]) changed.push_back(last_[i].bounds);
  }
  plan.rects = MergeRects(std::move(changed), kMaxRects);
  plan.whole = !HoldSensitiveParts(plan.rects, objects);
  int64_t area = 0;
  for (const SDL_Rect& r : plan.rects) {
    area += Area(r);
    // Whatever reaches into the bars is drawn with the whole: parts stay on the screen.
    if (!Holds(screen, r)) plan.whole = true;
  }
  // The merged rectangles do not overlap, so the sum counts no pixel twice.
  if (static_cast<double>(area) > kWholeShare * static_cast<double>(Area(screen)))
    plan.whole = true;
  if (plan.whole) plan.rects.clear();
  // Replaced last, because the steps above still read both lists.
  last_ = std::move(objects);
  return plan;
}

}  // namespace hexfit
