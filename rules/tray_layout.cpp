#include "rules/tray_layout.h"

#include <algorithm>
#include <cmath>

#include "rules/piece_box.h"

namespace hexfit::rules {
namespace {

// How far a piece of the single row (or of the unpaired rest) lies below the tray's top edge:
// centred in the tray's height, in whole units as the game divides.
int OneRowDrop(int height) {
  return (kTrayHeight - height) / 2;
}

int SumWidths(const std::vector<TrayPieceSize>& pieces, const std::vector<int>& which,
              size_t count) {
  int sum = 0;
  for (size_t k = 0; k < count && k < which.size(); ++k) sum += pieces[which[k]].width;
  return sum;
}

// Random distinct pieces until `count` are drawn, skipping those in `exclude`. Never asks for
// more than there are, so the loop ends.
std::vector<int> DrawDistinct(int pieceCount, int count, const std::vector<int>& exclude,
                              const DrawInt& drawInt) {
  std::vector<int> drawn;
  const int available = pieceCount - static_cast<int>(exclude.size());
  count = std::min(count, std::max(0, available));
  while (static_cast<int>(drawn.size()) < count) {
    const int k = drawInt(0, pieceCount - 1);
    if (std::find(exclude.begin(), exclude.end(), k) != exclude.end()) continue;
    if (std::find(drawn.begin(), drawn.end(), k) != drawn.end()) continue;
    drawn.push_back(k);
  }
  return drawn;
}

// A rectangle around a piece's centre, in hundredths; a turned piece's box is wider than the
// piece itself but keeps its centre.
struct TrayBox {
  int piece = 0;
  int width = 0;
  int height = 0;
  long long x100 = 0;
  long long y100 = 0;
  long long Left() const { return x100 - 50LL * width; }
  long long Right() const { return x100 + 50LL * width; }
  long long Top() const { return y100 + 50LL * height; }
  long long Bottom() const { return y100 - 50LL * height; }
};

TrayBox BoxOf(const TrayRect& r, int width, int height) {
  return {r.piece, width, height, r.X100(), r.Y100()};
}

// `numbers[i]` names piece i in the messages; piece i + 1 when there are none.
std::string FindProblem(const std::vector<TrayBox>& boxes, const std::vector<int>& numbers = {}) {
  auto name = [&](int piece) {
    return std::to_string(piece < static_cast<int>(numbers.size()) ? numbers[piece] : piece + 1);
  };
  for (const TrayBox& r : boxes) {
    if (r.Left() < 0 || r.Right() > 100LL * kTrayWidth || r.Top() > 0 ||
        r.Bottom() < -100LL * kTrayHeight) {
      return "piece " + name(r.piece) + " (" + std::to_string(r.width) + "x" +
             std::to_string(r.height) + ") leaves the tray";
    }
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const TrayBox& p = boxes[i];
      const TrayBox& q = boxes[j];
      const bool apartX = p.Right() <= q.Left() || q.Right() <= p.Left();
      const bool apartY = p.Top() <= q.Bottom() || q.Top() <= p.Bottom();
      if (!apartX && !apartY) {
        return "pieces " + name(p.piece) + " and " + name(q.piece) + " overlap in the tray";
      }
    }
  }
  return {};
}

}  // namespace

std::vector<TrayPieceSize> PieceSizes(const std::vector<PlaceSet>& pieces) {
  std::vector<TrayPieceSize> sizes;
  for (PlaceSet p : pieces) {
    const PieceBox b = MeasurePiece(p);
    sizes.push_back({b.width, b.height});
  }
  return sizes;
}

namespace {

TrayRect RectFor(const std::vector<TrayPieceSize>& pieces, int i, int originX, int originDrop) {
  return TrayRect{i, pieces[i].width, pieces[i].height, originX, originDrop};
}

// The pieces side by side, evenly spaced; the inner ones with room may be turned.
void LayOutOneRow(const std::vector<TrayPieceSize>& pieces, int total, TrayLayout& out) {
  const int n = static_cast<int>(pieces.size());
  out.gap = n > 1 ? (kTrayWidth - total) / (n - 1) : 0;
  int before = 0;
  for (int k = 0; k < n; ++k) {
    out.rects.push_back(RectFor(pieces, k, before + k * out.gap, OneRowDrop(pieces[k].height)));
    before += pieces[k].width;
  }
  for (int k = 1; k + 1 < n; ++k) {
    if (pieces[k].width <= 300 && pieces[k].height <= pieces[k].width + out.gap)
      out.turnCandidates.push_back(k);
  }
}

// Each piece in turn takes, from the pieces still free, the narrower one closest to its own
// width that fits under it (the first on ties); those left unpaired are the rest.
void PairPieces(const std::vector<TrayPieceSize>& pieces, TrayLayout& out) {
  const int n = static_cast<int>(pieces.size());
  std::vector<bool> used(n, false);
  for (int p = 0; p < n; ++p) {
    if (used[p]) continue;
    int best = -1;
    for (int q = 0; q < n; ++q) {
      if (used[q] || q == p) continue;
      if (pieces[p].height + pieces[q].height > kTrayHeight) continue;
      if (pieces[q].width > pieces[p].width) continue;
      if (best < 0 || pieces[p].width - pieces[q].width < pieces[p].width - pieces[best].width)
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
}

// The pairs, each upper piece above its lower one, then the rest in a row; the rects in the
// game's order: every upper piece, every lower one, the rest.
void PlacePairsAndRest(const std::vector<TrayPieceSize>& pieces, TrayLayout& out) {
  const int topWidth = SumWidths(pieces, out.top, out.top.size());
  const int t = topWidth + SumWidths(pieces, out.rest, out.rest.size());
  const int slots = static_cast<int>(out.top.size() + out.rest.size()) + 1;
  out.gap = t <= kTrayWidth ? (kTrayWidth - t) / slots : 0;
  const int a = out.gap;
  std::vector<TrayRect> tops, bottoms, rests;
  for (size_t k = 0; k < out.top.size(); ++k) {
    const TrayPieceSize& up = pieces[out.top[k]];
    const TrayPieceSize& low = pieces[out.bottom[k]];
    const int x = a * static_cast<int>(k + 1) + SumWidths(pieces, out.top, k);
    tops.push_back(RectFor(pieces, out.top[k], x, 0));
    const int d = std::max(0, 280 - up.height - low.height);
    out.lastPairSpacing = d;
    bottoms.push_back(RectFor(pieces, out.bottom[k], x, d + up.height));
  }
  for (size_t g = 0; g < out.rest.size(); ++g) {
    const int x =
        a * static_cast<int>(out.top.size() + g + 1) + topWidth + SumWidths(pieces, out.rest, g);
    rests.push_back(RectFor(pieces, out.rest[g], x, OneRowDrop(pieces[out.rest[g]].height)));
  }
  out.rects = tops;
  out.rects.insert(out.rects.end(), bottoms.begin(), bottoms.end());
  out.rects.insert(out.rects.end(), rests.begin(), rests.end());
}

// The pieces of two rows with room to be turned: of the rest all but the last, of the pairs
// the inner ones (the upper piece, else the lower).
void FindTwoRowTurnCandidates(const std::vector<TrayPieceSize>& pieces, TrayLayout& out) {
  const int a = out.gap;
  // The top pieces are tested against the last pair's spacing, whichever pair they are in.
  const int d = out.lastPairSpacing;
  if (out.rest.size() >= 2) {
    for (size_t g = 0; g + 1 < out.rest.size(); ++g) {
      const TrayPieceSize& s = pieces[out.rest[g]];
      if (s.width <= 300 && s.height <= s.width + a) out.turnCandidates.push_back(out.rest[g]);
    }
  }
  if (out.top.size() >= 2) {
    const int last = static_cast<int>(out.top.size()) - (out.rest.empty() ? 2 : 1);
    auto roomy = [&](const TrayPieceSize& s) {
      return s.width <= s.height + d && s.height <= s.width + a;
    };
    for (int k = 1; k <= last; ++k) {
      if (roomy(pieces[out.top[k]])) {
        out.turnCandidates.push_back(out.top[k]);
      } else if (roomy(pieces[out.bottom[k]])) {
        out.turnCandidates.push_back(out.bottom[k]);
      }
    }
  }
}

}  // namespace

TrayLayout LayOutTray(const std::vector<TrayPieceSize>& pieces) {
  TrayLayout out;
  out.turnCount = static_cast<int>(pieces.size()) / 2;
  int total = 0;
  for (const TrayPieceSize& p : pieces) total += p.width;
  if (total <= kTrayWidth) {
    LayOutOneRow(pieces, total, out);
    return out;
  }
  out.twoRows = true;
  PairPieces(pieces, out);
  PlacePairsAndRest(pieces, out);
  FindTwoRowTurnCandidates(pieces, out);
  return out;
}

std::vector<int> ScrambleTurns(const TrayLayout& layout, const DrawInt& drawInt) {
  const int n = static_cast<int>(layout.rects.size());
  std::vector<int> turns(n, 0);
  const int half = layout.turnCount;
  const std::vector<int>& candidates = layout.turnCandidates;
  const int count = static_cast<int>(candidates.size());
  // Two rows leave room for the sixth step too, which turns a piece all the way round.
  const int turnMax = layout.twoRows ? 6 : 5;
  auto randomTurn = [&] { return 60 * drawInt(1, turnMax); };
  if (count == 0) {
    for (int k : DrawDistinct(n, half, {}, drawInt)) turns[k] = 180;
  } else if (count >= half) {
    for (int k = 0; k < half; ++k) turns[candidates[k]] = randomTurn();
  } else {
    const std::vector<int> drawn = DrawDistinct(n, half - count, candidates, drawInt);
    for (int k : candidates) turns[k] = randomTurn();
    for (int k : drawn) turns[k] = 180;
  }
  return turns;
}

std::string FindTrayProblem(const TrayLayout& layout, const std::vector<int>& pieceNumbers) {
  std::vector<TrayBox> boxes;
  for (const TrayRect& r : layout.rects) boxes.push_back(BoxOf(r, r.width, r.height));
  return FindProblem(boxes, pieceNumbers);
}

bool TurnedPiecesHaveRoom(const TrayLayout& layout) {
  std::vector<TrayBox> boxes;
  for (const TrayRect& r : layout.rects) boxes.push_back(BoxOf(r, r.width, r.height));
  const size_t turned = std::min<size_t>(layout.turnCandidates.size(), layout.turnCount);
  for (size_t t = 0; t < turned; ++t) {
    for (size_t i = 0; i < layout.rects.size(); ++i) {
      const TrayRect& r = layout.rects[i];
      if (r.piece != layout.turnCandidates[t]) continue;
      // The widest box over the turns of 60, 120, 240 and 300 degrees (sin = +-0.866, cos = 0.5).
      const double w = 0.5 * r.width + 0.8660254037844386 * r.height;
      const double h = 0.8660254037844386 * r.width + 0.5 * r.height;
      boxes[i] = BoxOf(r, std::max(r.width, static_cast<int>(std::ceil(w))),
                       std::max(r.height, static_cast<int>(std::ceil(h))));
    }
  }
  return FindProblem(boxes).empty();
}

}  // namespace hexfit::rules
