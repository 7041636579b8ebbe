// What the chapter pictures cover: "chapter_pieces_<n>" exists for every n in this range.
#pragma once

namespace hexfit::art {

inline constexpr int kChapterPiecesMin = 3;
inline constexpr int kChapterPiecesMax = 12;

}  // namespace hexfit::art
