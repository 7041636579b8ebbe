// One card of the normal mode menu: the mode's name, description and progress, and one of three
// faces (playable, all levels finished, locked). A click on a playable card hands its mode to
// the menu; a locked normal mode only opens through stars, so its card just clicks.
#pragma once

#include <functional>

#include "model/progression/data_game_mode_save.h"
#include "platform/engine/component.h"

namespace hexfit {

class GameObject;
class Text;

class UIMenuItemVertical : public Behaviour {
  HEXFIT_COMPONENT(UIMenuItemVertical)
 public:
  static constexpr const char* kTemplate = "Prefabs/UIMenuItemVertical";
  using Callback = std::function<void(const DataGameModeSave&)>;

  // The card's parts; bound by the card template.
  Text* mTitleTxt = nullptr;
  Text* mProgressTxt = nullptr;
  Text* mContentDescTxt = nullptr;
  Text* mLockDescTxt = nullptr;
  GameObject* mNormal = nullptr;
  GameObject* mComplete = nullptr;
  GameObject* mLock = nullptr;
  // The mode the card stands for. Only its id is kept: the record itself lives in the progress
  // store and is looked up when needed, so a mode opened since the last refresh is seen as open.
  int gameModeId = 0;
  Callback callback;

  // A new card from the template under `parent`; nullptr (and an error line) without one.
  static UIMenuItemVertical* Creat(GameObject& parent, const DataGameModeSave& modedata,
                                   Callback cbclick);

  // The live record of the card's mode, or nullptr when the store has no such mode.
  virtual const DataGameModeSave* gameMode() const;
  // Refreshes texts and face from the progress store.
  void ShowState();
  // Bound to the card's button "OnClick".
  virtual void OnClick();

  void RemapReferences(const ReferenceMap& map) override;

 protected:
  // The unlock line under a locked card.
  virtual const std::string& LockDesc(const DataGameModeSave& data) const;
  // Binds a freshly made card to its mode and click.
  void Bind(GameObject& parent, const DataGameModeSave& modedata, Callback cbclick);
};

}  // namespace hexfit
