// The looks of the result, gift, rate and notice dialogs: a dimmed backdrop, a rounded panel
// with a title, and buttons named after the operations they are bound to. Each Build function
// adds its panel (named after its class) under `canvas`, binds the members and buttons and
// gives it its show animation.
#pragma once

#include <string>

namespace hexfit {

class GameObject;
class UITipScore;
class UITipRotateScore;
class UITipRotateItemUnlock;
class UITipRotateUnLock;
class UITipTop;
class UITipGetGift;
class UITipRate;
class UIDialog;
class UITipVideoAddHints;
class UITipNoSave;

UITipScore& BuildTipScore(GameObject& canvas);
UITipRotateScore& BuildTipRotateScore(GameObject& canvas);
UITipRotateItemUnlock& BuildTipRotateItemUnlock(GameObject& canvas);
UITipRotateUnLock& BuildTipRotateUnLock(GameObject& canvas);
UITipTop& BuildTipTop(GameObject& canvas);
// `name` is the panel's name: one of the four gift copies.
UITipGetGift& BuildTipGetGift(GameObject& canvas, const std::string& name);
UITipRate& BuildTipRate(GameObject& canvas);
UITipVideoAddHints& BuildTipVideoAddHints(GameObject& canvas);
// The plain notices: UITipLock, UITipNoDiamond, UITipVideoOpen, UITipVideoUnavailable, and
// UITipNoSave, which the controller shows when saving fails.
UIDialog& BuildTipLock(GameObject& canvas);
UIDialog& BuildTipNoDiamond(GameObject& canvas);
UIDialog& BuildTipVideoOpen(GameObject& canvas);
UIDialog& BuildTipVideoUnavailable(GameObject& canvas);
UITipNoSave& BuildTipNoSave(GameObject& canvas);

}  // namespace hexfit
