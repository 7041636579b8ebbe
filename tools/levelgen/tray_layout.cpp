/*
 * Places piece boxes in the tray and judges the result. LayOutTray picks one row or two from the
 * total width, computes each rectangle's centre in hundredths, and lists the pieces that may be
 * turned. FindTrayProblem then tests the rectangles against the tray and each other.
 * TurnedPiecesHaveRoom enlarges the first candidates to cover their turned shapes and runs the
 * same test again, so candidate order decides which pieces it examines.
 */
#include "tools/levelgen/tray_layout.h"

#include <algorithm>
#include <cmath>

namespace hexfit::levelgen {
namespace {

// The game's integer division (truncation towards zero, as in C++).
int Div(int a, int b) {
  return a / b;
}

// Half the spare height plus 0.55 of the piece's own, downwards. A height of 270 puts the bottom
// edge at 298.5, inside the tray; 280 puts it at 304, outside.
long long OneRowY100(int h) {
  return -100LL * Div(kTrayHeight - h, 2) - 55LL * h;
}

}  // namespace

TrayLayout LayOutTray(const std::vector<PieceBox>& boxes) {
  TrayLayout out;
  const int n = static_cast<int>(boxes.size());
  out.turnCount = n / 2;
  int total = 0;
  for (const PieceBox& b : boxes) total += b.width;
  auto rectFor = [&](int i, long long x100, long long y100) {
    return TrayRect{i, boxes[i].width, boxes[i].height, x100, y100};
  };

  if (total <= kTrayWidth) {
    // A lone piece has no gap, and the test avoids dividing by zero.
    out.gap = n > 1 ? Div(kTrayWidth - total, n - 1) : 0;
    int before = 0;
    for (int k = 0; k < n; ++k) {
      const long long x100 = 100LL * (before + k * out.gap) + 55LL * boxes[k].width;
      out.rects.push_back(rectFor(k, x100, OneRowY100(boxes[k].height)));
      before += boxes[k].width;
    }
    // The first and last pieces are never candidates, so a row of two pieces offers none.
    for (int k = 1; k + 1 < n; ++k) {
      if (boxes[k].width <= 300 && boxes[k].height <= boxes[k].width + out.gap)
        out.turnCandidates.push_back(k);
    }
    return out;
  }

  out.twoRows = true;
  std::vector<bool> used(n, false);
  // Greedy pairing in piece order: each free piece takes the widest free partner that is no wider
  // than itself and fits under it, the lower index winning ties. Widths 210, 290, 250 with heights
  // that fit: the first finds no partner, the second takes the third, and the first ends in
  // `rest`. A piece passed over here can still become the partner of a later, wider one.
  for (int p = 0; p < n; ++p) {
    if (used[p]) continue;
    int best = -1;
    for (int q = 0; q < n; ++q) {
      if (used[q] || q == p) continue;
      if (boxes[p].height + boxes[q].height > kTrayHeight) continue;
      if (boxes[q].width > boxes[p].width) continue;
      if (best < 0 || boxes[p].width - boxes[q].width < boxes[p].width - boxes[best].width)
        best = q;
    }
    if (best < 0) continue;
    used[p] = used[best] = true;
    out.top.push_back(p);
    out.bottom.push_back(best);
  }
  for (int p = 0; p < n; ++p) {
    if (!used[p]) out.rest.push_back(p);
  }
  int t = 0;
  for (int p : out.top) t += boxes[p].width;
  for (int p : out.rest) t += boxes[p].width;
  // Lower pieces are no wider than those above, so only tops and unpaired pieces count as columns,
  // with a gap on both sides of each. In the example above, (700 - 500) / 3 gives 66, and the
  // unpaired piece starts at 2 * 66 + 290 = 422.
  const int slots = static_cast<int>(out.top.size() + out.rest.size()) + 1;
  out.gap = t <= kTrayWidth ? Div(kTrayWidth - t, slots) : 0;
  const int a = out.gap;

  std::vector<TrayRect> tops, bottoms, rests;
  int topBefore = 0;
  for (size_t k = 0; k < out.top.size(); ++k) {
    const PieceBox& tb = boxes[out.top[k]];
    const PieceBox& bb = boxes[out.bottom[k]];
    const int x = a * static_cast<int>(k + 1) + topBefore;
    tops.push_back(rectFor(out.top[k], 100LL * x + 55LL * tb.width, -55LL * tb.height));
    // Heights 80 and 130 leave a spacing of 70. Pairs may add up to 300, so above 280 the spacing
    // stops at 0.
    const int d = std::max(0, 280 - tb.height - bb.height);
    out.lastPairSpacing = d;
    bottoms.push_back(rectFor(out.bottom[k], 100LL * x + 55LL * bb.width,
                              -100LL * (d + tb.height) - 55LL * bb.height));
    topBefore += tb.width;
  }
  int restBefore = 0;
  for (size_t g = 0; g < out.rest.size(); ++g) {
    const PieceBox& rb = boxes[out.rest[g]];
    const int x = a * static_cast<int>(out.top.size() + g + 1) + topBefore + restBefore;
    rests.push_back(rectFor(out.rest[g], 100LL * x + 55LL * rb.width, OneRowY100(rb.height)));
    restBefore += rb.width;
  }
  // Tops, bottoms, then unpaired pieces: a position in `rects` is not a piece number, so look
  // pieces up by TrayRect::piece.
  out.rects = tops;
  out.rects.insert(out.rects.end(), bottoms.begin(), bottoms.end());
  out.rects.insert(out.rects.end(), rests.begin(), rests.end());

  // The last pair's spacing serves for every pair in the tests below.
  const int d = out.lastPairSpacing;
  if (out.rest.size() >= 2) {
    // The last unpaired piece is left out. The others are listed before any paired piece, so they
    // are first in line to be turned.
    for (size_t g = 0; g + 1 < out.rest.size(); ++g) {
      const PieceBox& b = boxes[out.rest[g]];
      if (b.width <= 300 && b.height <= b.width + a) out.turnCandidates.push_back(out.rest[g]);
    }
  }
  if (out.top.size() >= 2) {
    // The first pair is skipped, and the last one too unless unpaired pieces stand to its right.
    // Three pairs give only pair 1 without such pieces, and pairs 1 and 2 with them.
    const int last = static_cast<int>(out.top.size()) - (out.rest.empty() ? 2 : 1);
    for (int k = 1; k <= last; ++k) {
      auto roomy = [&](const PieceBox& b) {
        return b.width <= b.height + d && b.height <= b.width + a;
      };
      // At most one piece of a pair becomes a candidate, the upper one being tried first.
      if (roomy(boxes[out.top[k]])) {
        out.turnCandidates.push_back(out.top[k]);
      } else if (roomy(boxes[out.bottom[k]])) {
        out.turnCandidates.push_back(out.bottom[k]);
      }
    }
  }
  return out;
}

std::string FindTrayProblem(const TrayLayout& layout) {
  const auto& rs = layout.rects;
  for (const TrayRect& r : rs) {
    if (r.Left() < 0 || r.Right() > 100LL * kTrayWidth || r.Top() > 0 ||
        r.Bottom() < -100LL * kTrayHeight) {
      return "piece " + std::to_string(r.piece + 1) + " (" + std::to_string(r.width) + "x" +
             std::to_string(r.height) + ") leaves the tray";
    }
  }
  for (size_t i = 0; i < rs.size(); ++i) {
    for (size_t j = i + 1; j < rs.size(); ++j) {
      // Being apart on one axis is enough; rectangles overlap only when their spans cross on both.
      const bool apartX = rs[i].Right() <= rs[j].Left() || rs[j].Right() <= rs[i].Left();
      const bool apartY = rs[i].Top() <= rs[j].Bottom() || rs[j].Top() <= rs[i].Bottom();
      if (!apartX && !apartY) {
        return "pieces " + std::to_string(rs[i].piece + 1) + " and " +
               std::to_string(rs[j].piece + 1) + " overlap in the tray";
      }
    }
  }
  return {};
}

}  // namespace hexfit::levelgen

namespace hexfit::levelgen {

bool TurnedPiecesHaveRoom(const TrayLayout& layout) {
  std::vector<TrayRect> boxes = layout.rects;
  // There may be fewer candidates than pieces to turn.
  const size_t turned = std::min<size_t>(layout.turnCandidates.size(), layout.turnCount);
  for (size_t t = 0; t < turned; ++t) {
    for (TrayRect& r : boxes) {
      if (r.piece != layout.turnCandidates[t]) continue;
      // The widest box over the turns of 60, 120, 240 and 300 degrees (sin = +-0.866, cos = 0.5).
      const double w = 0.5 * r.width + 0.8660254037844386 * r.height;
      const double h = 0.8660254037844386 * r.width + 0.5 * r.height;
      // Both sizes are computed before either is overwritten, and the centre stays put. A 290 x 80
      // piece gives 215 x 292; the larger of old and new is kept, so its box becomes 290 x 292 and
      // still covers the unturned piece.
      r.width = std::max(r.width, static_cast<int>(std::ceil(w)));
      r.height = std::max(r.height, static_cast<int>(std::ceil(h)));
    }
  }
  TrayLayout widened = layout;
  widened.rects = boxes;
  return FindTrayProblem(widened).empty();
}

}  // namespace hexfit::levelgen
