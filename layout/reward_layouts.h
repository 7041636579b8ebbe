// The looks of the achievements screen and its notices, the daily puzzles screen, the daily
// login gift and the gift icon. Each Build function adds its panel (named after its class)
// under `canvas`, binds the members and buttons and gives it its show animation.
//
//   RegisterRewardTemplates   "Prefabs/UITipDailyGift" (the login gift, a UITipDailyLogin) and
//                             "Prefabs/UIAchievementItem" (one row of the achievements screen)
//   BuildAchievement          registers the templates first, then makes its 94 rows
//   AddGiftIcon               a gift icon placed on a screen
#pragma once

#include "platform/engine/math.h"

namespace hexfit {

class GameObject;
class Resources;
class UIAchievement;
class UIDaily;
class UIGiftIcon;
class UITipAchievement;
class UITipTopNewAchievement;

// Registers the templates once per world (later calls change nothing).
void RegisterRewardTemplates(Resources& resources);

UIAchievement& BuildAchievement(GameObject& canvas);
UITipTopNewAchievement& BuildTipTopNewAchievement(GameObject& canvas);
UITipAchievement& BuildTipAchievement(GameObject& canvas);
UIDaily& BuildDaily(GameObject& canvas);
// A gift icon at `pos` (UI units from the parent's centre); hidden until it may show.
UIGiftIcon& AddGiftIcon(GameObject& parent, Vec2 pos, bool showMoreDialog);

}  // namespace hexfit
