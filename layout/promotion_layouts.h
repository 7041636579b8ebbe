// The looks of cross-promotion's screens: the more-games list and its row, the promotion window
// and the promotional quit dialog.
//
//   RegisterPromotionTemplates   "Prefabs/UIAdsWindow" (the promotion window, made when first
//                                needed) and "Prefabs/UIMoreListItem" (a row of the list)
//   BuildMore                    the more-games list (registers the templates first)
//   BuildSelfAdQuitDialog        the promotional quit dialog
#pragma once

namespace hexfit {

class GameObject;
class Resources;
class SelfAdQuitDialog;
class UIMore;

// Once per world; later calls change nothing.
void RegisterPromotionTemplates(Resources& resources);

UIMore& BuildMore(GameObject& canvas);
SelfAdQuitDialog& BuildSelfAdQuitDialog(GameObject& canvas);

}  // namespace hexfit
