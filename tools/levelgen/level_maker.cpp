#include "tools/levelgen/level_maker.h"

#include <algorithm>
#include <bit>

#include "tools/levelgen/board_shape.h"
#include "tools/levelgen/puzzle_rules.h"

namespace hexfit::levelgen {
namespace {

constexpr uint64_t kRepairCap = 16;
constexpr uint64_t kRepairNodes = 400'000;
constexpr int kRepairSteps = 400;
constexpr int kHopelessAfter = 30;

Axial AxialOf(int place) {
  return ToAxial(PlaceAt(place));
}

std::vector<int> Places(PlaceSet set) {
  std::vector<int> out;
  for (PlaceSet s = set; s; s &= s - 1) out.push_back(std::countr_zero(s));
  return out;
}

// How much a piece's tray rectangle grows; `wide` pieces are pushed to grow sideways, which the
// two-row tray layout of levels with few pieces needs (their widths must add up past 700).
int BoxCost(PlaceSet piece, bool wide) {
  const PieceBox b = MeasurePiece(piece);
  return wide ? 3 * b.height - b.width : b.width + b.height;
}

bool GrowPieces(PlaceSet cells, int n, bool wide, Rng& rng, std::vector<PlaceSet>& pieces) {
  pieces.assign(n, 0);
  std::vector<int> seeds;
  const std::vector<int> all = Places(cells);
  if (static_cast<int>(all.size()) < n) return false;
  seeds.push_back(all[rng.Below(static_cast<int>(all.size()))]);
  while (static_cast<int>(seeds.size()) < n) {
    int bestDist = -1;
    std::vector<int> far;
    for (int p : all) {
      int d = 1 << 20;
      for (int s : seeds) d = std::min(d, HexDistance(AxialOf(p), AxialOf(s)));
      if (d > bestDist) {
        bestDist = d;
        far.clear();
      }
      if (d == bestDist) far.push_back(p);
    }
    if (bestDist <= 0) return false;
    seeds.push_back(far[rng.Below(static_cast<int>(far.size()))]);
  }
  std::vector<double> weight(n);
  PlaceSet open = cells;
  for (int k = 0; k < n; ++k) {
    pieces[k] = Bit(seeds[k]);
    open &= ~pieces[k];
    weight[k] = 0.7 + 0.65 * rng.Unit();
  }
  while (open) {
    int grow = -1;
    double smallest = 1e9;
    for (int k = 0; k < n; ++k) {
      PlaceSet frontier = 0;
      for (PlaceSet s = pieces[k]; s; s &= s - 1) frontier |= Neighbours(std::countr_zero(s));
      if (!(frontier & open)) continue;
      const double size = std::popcount(pieces[k]) / weight[k];
      if (size < smallest) {
        smallest = size;
        grow = k;
      }
    }
    if (grow < 0) return false;
    PlaceSet frontier = 0;
    for (PlaceSet s = pieces[grow]; s; s &= s - 1) frontier |= Neighbours(std::countr_zero(s));
    frontier &= open;
    const int base = BoxCost(pieces[grow], wide);
    int bestCost = 1 << 20;
    std::vector<int> best;
    for (int p : Places(frontier)) {
      const int cost = (BoxCost(pieces[grow] | Bit(p), wide) - base) * 8 -
                       std::popcount(Neighbours(p) & pieces[grow]);
      if (cost < bestCost) {
        bestCost = cost;
        best.clear();
      }
      if (cost == bestCost) best.push_back(p);
    }
    const int chosen = best[rng.Below(static_cast<int>(best.size()))];
    pieces[grow] |= Bit(chosen);
    open &= ~Bit(chosen);
  }
  return true;
}

bool SizesOk(const std::vector<PlaceSet>& pieces) {
  for (PlaceSet p : pieces) {
    const int n = std::popcount(p);
    if (n < kMinPieceCells || n > kMaxPieceCells) return false;
  }
  return true;
}

Cells ToCells(const BoardShape& board, const std::vector<PlaceSet>& pieces,
              const std::vector<int>& order) {
  Cells cells;
  cells.fill(-1);
  for (int i : Places(board.fixedCells)) cells[i] = 0;
  for (size_t k = 0; k < order.size(); ++k) {
    for (int i : Places(pieces[order[k]])) cells[i] = static_cast<int>(k) + 1;
  }
  return cells;
}

uint64_t CountCapped(const std::vector<PlaceSet>& pieces, Motion motion, uint64_t cap) {
  const SolveCount c = ExactCover(pieces, motion).Count(cap, 3'000'000);
  return c.stopped ? cap : c.solutions;
}

// Local re-cuttings: for every two or three neighbouring pieces, the other ways their union can
// be filled with their own shapes (turns allowed). Many second solutions are such local swaps, and
// this count still moves while the global one sits at its cap.
uint64_t LocalAmbiguity(const std::vector<PlaceSet>& pieces) {
  const int n = static_cast<int>(pieces.size());
  std::vector<PlaceSet> around(n, 0);
  for (int k = 0; k < n; ++k) {
    for (PlaceSet s = pieces[k]; s; s &= s - 1) around[k] |= Neighbours(std::countr_zero(s));
  }
  auto touches = [&](int a, int b) { return (around[a] & pieces[b]) != 0; };
  auto others = [](const std::vector<PlaceSet>& group) {
    const SolveCount c = ExactCover(group, Motion::Turn).Count(8);
    return c.solutions - 1;
  };
  uint64_t total = 0;
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) {
      if (!touches(a, b)) continue;
      total += others({pieces[a], pieces[b]});
      for (int c = b + 1; c < n; ++c) {
        if (touches(a, c) || touches(b, c)) total += others({pieces[a], pieces[b], pieces[c]});
      }
    }
  }
  return total;
}

// How far a cutting is from a single solution when pieces may turn: the capped global count
// first, then the local re-cuttings.
struct Ambiguity {
  uint64_t solutions = 0;
  uint64_t local = 0;
  bool operator<=(const Ambiguity& o) const {
    if (solutions != o.solutions) return solutions < o.solutions;
    return local <= o.local;
  }
};

Ambiguity MeasureAmbiguity(const std::vector<PlaceSet>& pieces) {
  const SolveCount c = ExactCover(pieces, Motion::Turn).Count(kRepairCap, kRepairNodes);
  return {c.stopped ? kRepairCap : c.solutions, LocalAmbiguity(pieces)};
}

// The cells where some other solution puts pieces differently from `pieces`.
PlaceSet DisagreeingCells(const std::vector<PlaceSet>& pieces, Motion motion) {
  const auto solutions = ExactCover(pieces, motion).Find(2);
  PlaceSet diff = 0;
  for (const auto& sol : solutions) {
    for (PlaceSet placed : sol) {
      if (std::find(pieces.begin(), pieces.end(), placed) == pieces.end()) diff |= placed;
    }
  }
  return diff;
}

// One repair step: move a cell between two neighbouring pieces where solutions disagree.
bool TryMove(std::vector<PlaceSet>& pieces, PlaceSet diff, Rng& rng) {
  const std::vector<int> spots = Places(diff);
  if (spots.empty()) return false;
  for (int tries = 0; tries < 12; ++tries) {
    const int x = spots[rng.Below(static_cast<int>(spots.size()))];
    int a = -1;
    for (size_t k = 0; k < pieces.size(); ++k) {
      if (pieces[k] & Bit(x)) a = static_cast<int>(k);
    }
    if (a < 0) continue;
    std::vector<int> others;
    for (int y : Places(Neighbours(x) & ~pieces[a])) {
      for (size_t k = 0; k < pieces.size(); ++k) {
        if (pieces[k] & Bit(y)) others.push_back(y);
      }
    }
    if (others.empty()) continue;
    const int y = others[rng.Below(static_cast<int>(others.size()))];
    int b = -1;
    for (size_t k = 0; k < pieces.size(); ++k) {
      if (pieces[k] & Bit(y)) b = static_cast<int>(k);
    }
    // Either x goes to b, or y comes to a.
    int from = a, to = b, cell = x;
    if (rng.Chance(0.5)) from = b, to = a, cell = y;
    const PlaceSet donor = pieces[from] & ~Bit(cell);
    if (std::popcount(donor) < kMinPieceCells || !IsConnected(donor)) continue;
    if (std::popcount(pieces[to]) + 1 > kMaxPieceCells) continue;
    pieces[from] = donor;
    pieces[to] |= Bit(cell);
    return true;
  }
  return false;
}

}  // namespace

SolveCount MeasureLevel(const Cells& cells, int pieces, Motion motion, uint64_t nodeLimit) {
  return ExactCover(PieceSets(cells, pieces), motion).Count(UINT64_MAX, nodeLimit);
}

bool NumberForTray(const std::vector<PlaceSet>& pieces, bool roomToTurn, Rng& rng,
                   std::vector<int>& order) {
  const std::vector<TrayPieceSize> sizes = PieceSizes(pieces);
  order.resize(pieces.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
  std::vector<int> fitting;
  for (int attempt = 0; attempt < 80; ++attempt) {
    if (attempt > 0) rng.Shuffle(order);
    std::vector<TrayPieceSize> ordered;
    for (int k : order) ordered.push_back(sizes[k]);
    const TrayLayout layout = LayOutTray(ordered);
    if (!FindTrayProblem(layout).empty()) continue;
    if (!roomToTurn || TurnedPiecesHaveRoom(layout)) return true;
    if (fitting.empty()) fitting = order;
  }
  if (fitting.empty()) return false;
  order = fitting;
  return true;
}

MadeLevel MakeLevel(int n, Motion motion, Rng& rng) {
  const bool turns = motion == Motion::Turn;
  MadeLevel best;
  uint64_t bestCount = UINT64_MAX;
  // Twelve turning pieces reach a single solution on few boards, so they get more of them.
  const int boards = turns ? (n >= 12 ? 8000 : 800) : 400;
  for (int attempt = 0; attempt < boards; ++attempt) {
    BoardShape board;
    if (!MakeBoard(n, turns, rng, board)) continue;
    std::vector<PlaceSet> pieces;
    const bool wide = n <= 6 || (n <= 8 && rng.Chance(0.5));
    if (!GrowPieces(board.pieceCells, n, wide, rng, pieces) || !SizesOk(pieces)) continue;
    std::vector<int> order;
    if (!NumberForTray(pieces, turns, rng, order)) continue;
    // With turns, a single solution implies one by translation; that is checked at the end.
    if (!turns && CountCapped(pieces, Motion::Translate, 2) != 1) continue;
    uint64_t count = 1;
    if (turns) {
      Ambiguity now = MeasureAmbiguity(pieces);
      for (int step = 0; step < kRepairSteps && now.solutions > 1; ++step) {
        // A cutting still at the cap after a while is rarely saved; a fresh board does better.
        if (step >= kHopelessAfter && now.solutions >= kRepairCap) break;
        std::vector<PlaceSet> trial = pieces;
        if (!TryMove(trial, DisagreeingCells(pieces, Motion::Turn), rng)) continue;
        std::vector<int> trialOrder;
        if (!NumberForTray(trial, true, rng, trialOrder)) continue;
        const Ambiguity next = MeasureAmbiguity(trial);
        if (!(next <= now)) continue;
        pieces = std::move(trial);
        order = std::move(trialOrder);
        now = next;
      }
      count = now.solutions;
      // A single solution with turns implies one without; otherwise check it on its own.
      if (count > 1 && CountCapped(pieces, Motion::Translate, 2) != 1) continue;
    }
    if (count < bestCount) {
      bestCount = count;
      best.ok = true;
      best.pieces = n;
      best.cells = ToCells(board, pieces, order);
    }
    if (count == 1) break;
  }
  if (best.ok) {
    const SolveCount m = MeasureLevel(best.cells, n, motion);
    best.solutions = m.solutions;
    best.difficulty = m.nodes;
  }
  return best;
}

}  // namespace hexfit::levelgen
