// The play screen "UIGame" and the two templates its cells and pieces are made from.
//
//   BuildGame                the panel under the canvas: title, the board of 9 × 6 places
//                            ("Block<c>_<r>", each with its two background pieces) and its look
//                            (centred per level, hint rings), the buttons, the tray
//                            `uiBlockContainerBoard` (700 × 300) drawn over them with the
//                            layer of pieces drawn to fit their slots just beneath it, and the
//                            effects over everything (landing rims, the win's celebration)
//   RegisterPlayTemplates    "Prefabs/UIBlock" and "Prefabs/UIBlockContainer"
#pragma once

namespace hexfit {

class GameObject;
class Resources;
class UIGame;
struct Vec2;

// Board places lie on the lattice of a dragged piece: columns 70.2 apart, rows 81.9 apart,
// odd columns 41.4 higher, cells drawn at scale 0.9.
inline constexpr float kBoardCellScale = 0.9f;
inline constexpr float kBoardColumnStep = 70.2f;
inline constexpr float kBoardRowStep = 81.9f;
inline constexpr float kBoardOddColumnRise = 41.4f;

// Registers the templates once per world (later calls change nothing).
void RegisterPlayTemplates(Resources& resources);
UIGame& BuildGame(GameObject& canvas);

}  // namespace hexfit
