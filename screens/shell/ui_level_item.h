// One numbered card of a level list: locked, playable or finished, with a gift mark on every
// tenth level not yet finished. The same cards serve every mode; a click on a playable card
// hands its number to the list.
#pragma once

#include <functional>

#include "platform/engine/component.h"

namespace hexfit {

class GameObject;
class Text;
struct DataGameLevelSave;

class UILevelItem : public Behaviour {
  HEXFIT_COMPONENT(UILevelItem)
 public:
  static constexpr const char* kTemplate = "Prefabs/UILevelItem";
  using Callback = std::function<void(int)>;

  // The card's parts; bound by the card template.
  Text* mTextLevelNum = nullptr;
  GameObject* mLevelLock = nullptr;
  GameObject* mLevelNormal = nullptr;
  GameObject* mLevelComplete = nullptr;
  GameObject* mLevelGiftIcon = nullptr;
  GameObject* mLevelLockIcon = nullptr;
  int gameLevelId = 0;  // 1 to 100, fixed at creation
  Callback callback;

  // A new card from the template under `parent`; nullptr (and an error line) without one.
  static UILevelItem* Creat(GameObject& parent, int levelid, Callback cbclick);
  // Levels 10, 20, ... carry a hint for their first win.
  static bool IsGiftLevel(int levelid) { return levelid >= 10 && levelid % 10 == 0; }

  // Refreshes the face from the current mode's record of this level; a card past the mode's
  // last level hides.
  void ShowState();
  // Bound to the card's button "OnClick".
  virtual void OnClick();

  void RemapReferences(const ReferenceMap& map) override;

 protected:
  // This card's level in the current mode, read from the variant in play; nullptr past its end.
  const DataGameLevelSave* CurrentLevel() const;
  static bool IsPlayable(const DataGameLevelSave* level);
  void Bind(GameObject& parent, int levelid, Callback cbclick);
};

}  // namespace hexfit
