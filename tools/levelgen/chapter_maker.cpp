/*
 * Fills every slot of a chapter with a level and joins the chapters into a catalogue.
 * MakeCatalogue runs the chapters in order and hands each one the keys of the levels made before
 * it. MakeChapter draws a first attempt for all slots in parallel, then replaces failed and
 * repeated levels slot by slot in the calling thread. A draw is seeded by chapter, slot, attempt
 * and sibling number, so the thread count has no part in the result.
 */
#include "tools/levelgen/chapter_maker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "tools/levelgen/level_maker.h"
#include "tools/levelgen/level_symmetry.h"
#include "tools/levelgen/rng.h"

namespace hexfit::levelgen {
namespace {

// The first draw is attempt 0, so at most 39 redraws follow before the chapter fails.
constexpr int kMaxAttempts = 40;

// Unlike std::hash, this gives the same value with every standard library. The chapter's seed
// comes from it, so changing the hash or a chapter's name changes the random streams of its
// levels.
uint64_t NameHash(const std::string& name) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (unsigned char ch : name) h = (h ^ ch) * 0x100000001B3ull;
  return h;
}

// Piece counts spread evenly over the chapter's range; daily sets are shuffled so that the
// difficulty of consecutive days varies.
std::vector<int> SlotPieceCounts(const Chapter& chapter, uint64_t chapterSeed) {
  const int range = chapter.maxPieces - chapter.minPieces + 1;
  std::vector<int> counts;
  // For 3 to 5 pieces over 60 levels the range is 3: slot 19 gets 3 + 57 / 60 = 3, slot 20 gets 3
  // + 60 / 60 = 4, and the last slot, 59, gets 3 + 177 / 60 = 5.
  for (int s = 0; s < chapter.levelCount; ++s)
    counts.push_back(chapter.minPieces + s * range / chapter.levelCount);
  if (chapter.kind == ChapterKind::Daily) {
    Rng rng(MixSeed(chapterSeed, {0xDA117ull}));
    rng.Shuffle(counts);
  }
  return counts;
}

// One slot's level at the given attempt: the sibling rank picks among equally made candidates.
ChapterLevel MakeSlot(const Chapter& chapter, uint64_t chapterSeed, int slot, int pieces,
                      int attempt) {
  std::vector<MadeLevel> candidates;
  for (int j = 0; j < chapter.siblings; ++j) {
    // A generator for each candidate keeps one that uses more random numbers from shifting the
    // next.
    Rng rng(MixSeed(chapterSeed, {static_cast<uint64_t>(slot), static_cast<uint64_t>(attempt),
                                  static_cast<uint64_t>(j)}));
    candidates.push_back(MakeLevel(pieces, chapter.motion(), rng));
  }
  ChapterLevel out;
  std::vector<int> order;
  for (int j = 0; j < chapter.siblings; ++j) {
    if (candidates[j].ok) order.push_back(j);
  }
  // The level goes back with pieces still 0, which tells MakeChapter to draw again.
  if (order.empty()) return out;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return candidates[a].difficulty < candidates[b].difficulty;
  });
  // If candidates failed, the rank is cut to the hardest one left: rank 2 with only two made takes
  // index 1.
  const MadeLevel& chosen =
      candidates[order[std::min<int>(chapter.siblingRank, static_cast<int>(order.size()) - 1)]];
  out.cells = chosen.cells;
  out.pieces = chosen.pieces;
  out.solutions = chosen.solutions;
  out.difficulty = chosen.difficulty;
  out.key = CanonicalLevelKey(chosen.cells);
  return out;
}

}  // namespace

// Returns only when every index is done. Bodies may run at the same time, so each must write to
// data of its own, as MakeChapter does with one slot per index.
void ParallelFor(int count, int threads, const std::function<void(int)>& body) {
  threads = std::max(1, std::min(threads, count));
  if (threads == 1) {
    for (int i = 0; i < count; ++i) body(i);
    return;
  }
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      // The atomic counter gives each index to exactly one thread, and a thread that finishes
      // early simply takes the next.
      for (int i = next++; i < count; i = next++) body(i);
    });
  }
  for (auto& th : pool) th.join();
}

ChapterResult MakeChapter(const Chapter& chapter, uint64_t catalogueSeed,
                          const std::unordered_set<std::string>& taken, int threads) {
  ChapterResult result;
  const uint64_t chapterSeed = MixSeed(catalogueSeed, {NameHash(chapter.name)});
  const std::vector<int> counts = SlotPieceCounts(chapter, chapterSeed);
  std::vector<ChapterLevel> slots(chapter.levelCount);
  ParallelFor(chapter.levelCount, threads,
              [&](int s) { slots[s] = MakeSlot(chapter, chapterSeed, s, counts[s], 0); });

  // Duplicates are settled in slot order, so the outcome does not depend on the threads.
  std::unordered_set<std::string> seen = taken;
  for (int s = 0; s < chapter.levelCount; ++s) {
    int attempt = 0;
    while (slots[s].pieces == 0 || seen.count(slots[s].key)) {
      if (++attempt >= kMaxAttempts) {
        result.error = chapter.name + ": no new level for slot " + std::to_string(s + 1);
        return result;
      }
      slots[s] = MakeSlot(chapter, chapterSeed, s, counts[s], attempt);
    }
    seen.insert(slots[s].key);
  }
  // Sorting has to wait until the duplicates are settled, because redraws pair slots[s] with
  // counts[s]. Daily sets keep their shuffled order.
  if (chapter.kind != ChapterKind::Daily) {
    std::stable_sort(slots.begin(), slots.end(), [](const ChapterLevel& a, const ChapterLevel& b) {
      return a.difficulty < b.difficulty;
    });
  }
  result.levels = std::move(slots);
  result.ok = true;
  return result;
}

std::string ChapterText(const std::vector<ChapterLevel>& levels) {
  std::string text;
  for (const ChapterLevel& l : levels) {
    text += FormatLevelLine(l.cells);
    text += '\n';
  }
  return text;
}

bool MakeCatalogue(uint64_t catalogueSeed, int threads, std::vector<CatalogueFile>& files,
                   std::string& error,
                   const std::function<void(const CatalogueFile&, double)>& progress) {
  files.clear();
  std::unordered_set<std::string> taken;
  for (const Chapter& chapter : AllChapters()) {
    const auto start = std::chrono::steady_clock::now();
    ChapterResult r = MakeChapter(chapter, catalogueSeed, taken, threads);
    if (!r.ok) {
      error = r.error;
      return false;
    }
    // The keys are copied before the next line moves the levels away. There, the braces evaluate
    // left to right, so ChapterText also reads them before the move.
    for (const ChapterLevel& l : r.levels) taken.insert(l.key);
    files.push_back({chapter.name, ChapterText(r.levels), std::move(r.levels)});
    if (progress) {
      progress(files.back(),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }
  return true;
}

}  // namespace hexfit::levelgen
