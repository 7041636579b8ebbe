// The gift icon: a small button that stays hidden until the ad configuration allows the reward
// board, then shows either the more-games gift or a random cross-promotion icon (each tap
// replaces it by another one).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/promotion/promotion_pictures.h"
#include "platform/engine/component.h"

namespace hexfit {

class Button;
class GameObject;
class Image;

// A cross-promotion icon as the gift icon needs it.
struct GiftIconPick {
  std::string appId;
  std::string iconUrl;
  std::string icon;  // the icon's name, which tells the promoted app where the player came from
  int priority = 1;
};

// Where the icon asks whether it may show, and what a tap does. The game's own asks the ad
// manager; tests put in their own.
class GiftIconSource {
 public:
  virtual ~GiftIconSource() = default;
  virtual bool IsShowRewardBoard() = 0;
  virtual void ShowMore() = 0;
  // A random cross-promotion icon (no app excluded, with an ad unit); none while there is none.
  virtual std::optional<GiftIconPick> GetRandomIcon() = 0;
  virtual void ShowSelfAd(const GiftIconPick& icon) = 0;
  // Where the icon's picture is now: an icon may be put up before its picture has come, and
  // its address then becomes the cached file's.
  virtual std::string IconPicture(const GiftIconPick& icon) { return icon.iconUrl; }
};

class UIGiftIcon : public Behaviour {
  HEXFIT_COMPONENT(UIGiftIcon)
 public:
  // Bound by the layout.
  GameObject* uiGiftGo = nullptr;  // the icon's object (a child: hiding it keeps us running)
  Image* uiGift = nullptr;
  Button* uiGiftBtn = nullptr;
  bool showMoreDialog = false;  // layout setting: more-games gift, else a cross-promotion icon
  bool hasShow = false;

  // Null: the ad manager.
  std::shared_ptr<GiftIconSource> source;

  void UpdateGiftIcon();
  // The promotion icon put up last, if any.
  const std::optional<GiftIconPick>& shownIcon() const { return shown_; }

  void Awake() override;
  void LateUpdate() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  GiftIconSource& Source();
  // Puts the icon's picture up once it is decoded, in place of one still on its way.
  void LoadPicture(const std::string& address);
  std::optional<GiftIconPick> shown_;
  RoutineHandle pictureRoutine_;
  PictureLoad pictureLoad_;
};

}  // namespace hexfit
