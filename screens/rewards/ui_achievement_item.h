// One row of the achievements screen: title, description and count of one achievement, and one
// of three faces — in progress, complete with a claim button, or claimed. Rows are made once
// from the template "Prefabs/UIAchievementItem" and refilled each time the screen is shown.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace hexfit {

class GameObject;
class Text;
struct DataGameAchievementSave;

class UIAchievementItem : public Behaviour {
  HEXFIT_COMPONENT(UIAchievementItem)
 public:
  static constexpr const char* kTemplate = "Prefabs/UIAchievementItem";

  // Bound by the layout.
  Text* mTitle = nullptr;
  Text* mDesc = nullptr;
  Text* mProgress = nullptr;
  GameObject* mContent = nullptr;   // shown while in progress
  GameObject* mComplete = nullptr;  // shown while complete and unclaimed; holds the claim button
  GameObject* mFinish = nullptr;    // shown once claimed
  // The live record shown; none until the first ShowState.
  DataGameAchievementSave* gameAchievement = nullptr;

  // A new row from the template under `parent` at its origin, scale 1; nullptr (and an error
  // line) when the template is missing.
  static UIAchievementItem* Creat(GameObject& parent);

  void ShowState(DataGameAchievementSave& achievement);
  void OnClick();     // the claim button, named "OnClick"
  void OnTipClick();  // the info button, named "OnTipClick"

  void RemapReferences(const ReferenceMap& map) override;

  // The info dialog's text for a reward of `rewardAmount` hints.
  static std::string TipText(int rewardAmount);

 private:
  // The shown record if the achievements manager still holds it, else nullptr.
  DataGameAchievementSave* LiveRecord() const;
};

}  // namespace hexfit
