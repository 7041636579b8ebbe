// The looks of the two mode menus and the two level lists, and the four card templates they
// are filled with. Each Build function registers the card templates it needs, adds its panel
// (named after its class) under `canvas`, binds the members and buttons, lays out the paged
// scroller and gives the panel its show animation.
//
//   BuildMenu / BuildBrainMenu     "UIMenuVertical" / "UIBrainMenuVertical": 2 pages of cards
//   BuildLevel / BuildBrainLevel   "UILevel" / "UIBrainLevel": 5 pages of 20 numbered cards
//   RegisterMenuTemplates          "Prefabs/UIMenuItemVertical", "Prefabs/UIBrainMenuItemVertical",
//                                  "Prefabs/UILevelItem", "Prefabs/UIBrainLevelItem"
#pragma once

namespace hexfit {

class GameObject;
class Resources;
class UIMenuVertical;
class UIBrainMenuVertical;
class UILevel;
class UIBrainLevel;

// Registers the card templates once per world (later calls change nothing).
void RegisterMenuTemplates(Resources& resources);

UIMenuVertical& BuildMenu(GameObject& canvas);
UIBrainMenuVertical& BuildBrainMenu(GameObject& canvas);
UILevel& BuildLevel(GameObject& canvas);
UIBrainLevel& BuildBrainLevel(GameObject& canvas);

}  // namespace hexfit
