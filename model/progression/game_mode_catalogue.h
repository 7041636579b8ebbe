// The 25 game modes as the game ships them. Both variants have the same modes, names,
// descriptions and level counts; they differ in which modes start locked and in the unlock text.
#pragma once

#include <array>
#include <map>

namespace hexfit {

struct GameModeEntry {
  int id;
  const char* name;
  const char* desc;
  int levelNum;
  bool normalLocked;  // locked when the normal catalogue is first built
  bool rotateLocked;  // locked when the rotate catalogue is first built
  const char* normalUnlockText;
  // The star total at which a win opens this normal mode; 0 for modes 1 to 12, which are
  // opened at every start.
  int unlockStars;
};

inline constexpr int kGameModeCount = 25;
// Normal modes 1 to 12 are opened at every start, whatever an older version stored.
inline constexpr int kAlwaysOpenModeCount = 12;
// Every rotate mode shows this while it is locked; modes 2 to 25 are bought with diamonds.
inline constexpr const char* kRotateUnlockText = "Click To Unlock";

const std::array<GameModeEntry, kGameModeCount>& GameModeCatalogue();

// The star total at which the whole rotate variant opens ("Brain Mode"). Its first mode is open
// from creation; the others are bought with diamonds.
inline constexpr int kRotateUnlockStars = 30;
// The rotate variant's entry in StarUnlockTable: the notice names the variant, not a mode.
inline constexpr int kRotateUnlockModeId = 1;

// Star total -> the mode a win reaching exactly that total opens: the normal modes by their
// unlock stars, and the rotate variant at kRotateUnlockStars (keyed to kRotateUnlockModeId).
const std::map<int, int>& StarUnlockTable();

}  // namespace hexfit
