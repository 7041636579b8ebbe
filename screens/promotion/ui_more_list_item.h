// One row of the more-games list: a promoted app's picture, title and description, and one
// button with two faces — play now (not installed: opens the store page) or collect (installed:
// pays the reward). Rows are made from the template "Prefabs/UIMoreListItem".
#pragma once

#include <string>

#include "model/promotion/ad_reward_save.h"
#include "model/promotion/promotion_pictures.h"
#include "platform/engine/component.h"

namespace hexfit {

class Button;
class GameObject;
class Image;
class Text;
struct Sprite;

class UIMoreListItem : public Behaviour {
  HEXFIT_COMPONENT(UIMoreListItem)
 public:
  static constexpr const char* kTemplate = "Prefabs/UIMoreListItem";
  static constexpr int APP_STATE_NOT_INTALL = AdRewardSave::APP_STATE_NOT_INTALL;
  static constexpr int APP_STATE_INSTALLED = AdRewardSave::APP_STATE_INSTALLED;
  static constexpr int APP_STATE_REWARED = AdRewardSave::APP_STATE_REWARED;

  // Bound by the layout.
  const Sprite* mSprit = nullptr;  // the picture of a record without an icon
  Button* mBtn = nullptr;          // its one tap action is OnClick
  Image* mImg = nullptr;
  Text* mTitle = nullptr;
  Text* mDesc = nullptr;
  Text* mRewardDownload = nullptr;
  Text* mRewardColect = nullptr;
  GameObject* mBtnDownload = nullptr;
  GameObject* mBtnCollect = nullptr;

  int mRate = 1;
  AdRewardSave mRewardsave;  // what the row shows; the board holds the record itself

  // A new row from the template under `parent` at its origin, scale 1; nullptr (and an error
  // line) when the template is missing.
  static UIMoreListItem* Create(GameObject& parent);

  void ShowState(const AdRewardSave& rewardsave);
  // Shows the board's record of the row's app again (its state may have moved on).
  void RefreshState();
  void SetRate(int rate) { mRate = rate; }
  int GetPriority() const { return mRewardsave.reward; }
  // What a tap pays: the reward times the rate, held within an int.
  int RewardAmount() const;

  // The row's tap: the store page while not installed, else the reward.
  void OnClick();

  void RemapReferences(const ReferenceMap& map) override;

 private:
  RoutineHandle pictureRoutine_;
  PictureLoad pictureLoad_;
};

}  // namespace hexfit
