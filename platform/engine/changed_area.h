// What a frame must redraw of the picture kept from the frame before. The renderer notes, for
// every object that drew something, a fingerprint of how it looked (its graphics' settings and
// every copy it made: where, how big, in what colour, under which clip) and the pixels its
// copies could touch. Between two frames, an object that appeared, went, changed its look or was
// drawn in another order among the others needs its old pixels and its new ones redrawn; all
// else is as it was. The redraw is a handful of rectangles, or the whole frame when they would
// cover most of the screen anyway (a scroll, a drag, a dialog coming in).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace hexfit {

inline uint64_t MixLook(uint64_t look, uint64_t word) {
  look ^= word + 0x9E3779B97F4A7C15ull + (look << 6) + (look >> 2);
  look *= 0x100000001B3ull;
  return look ^ (look >> 29);
}

// One object that drew in a frame.
struct DrawnObject {
  uint64_t serial = 0;
  uint64_t look = 0;
  // Every output pixel its copies may touch, within the clips they were made under.
  SDL_Rect bounds{0, 0, 0, 0};
  // The part of those made by copies whose pixels depend on where a clip cuts them (the
  // software renderer scales the visible piece of a clipped copy on its own): a redrawn
  // rectangle must hold such a copy whole or leave it alone.
  SDL_Rect sensitive{0, 0, 0, 0};
};

class ChangedArea {
 public:
  struct Plan {
    bool whole = true;
    // When not whole: the rectangles to redraw, within the screen; none when nothing changed.
    std::vector<SDL_Rect> rects;
  };
  static constexpr size_t kMaxRects = 4;
  // Past this share of the screen, parts cost as much as the whole.
  static constexpr double kWholeShare = 0.5;

  // `objects` are this frame's, in draw order; they are kept for the next comparison. The
  // first comparison (and the first after Forget) answers the whole frame.
  Plan Compare(std::vector<DrawnObject> objects, const SDL_Rect& screen);
  void Forget() {
    known_ = false;
    last_.clear();
  }

 private:
  std::vector<DrawnObject> last_;
  bool known_ = false;
};

// Both exported for the tests: the union of `rects` as at most `most` rectangles that hold
// them all, and the rectangles grown until each holds whole every sensitive part it meets
// (false when that does not settle).
std::vector<SDL_Rect> MergeRects(std::vector<SDL_Rect> rects, size_t most);
bool HoldSensitiveParts(std::vector<SDL_Rect>& rects, const std::vector<DrawnObject>& objects);

}  // namespace hexfit
