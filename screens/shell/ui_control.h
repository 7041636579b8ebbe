// The application controller: holds every panel of the main scene, the current mode and level
// that the screens hand on to the play screen, the input kind and the shared pulsing alpha of
// hint cells; one show operation per panel; wires the event bus to the gift and achievement
// notices and passes the app's pause and resume to the ad manager. Reached as gUIControl().
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/monetization/ad_screens.h"
#include "platform/engine/component.h"
#include "model/progression/data_game_mode_save.h"  // DataGameModeSave, DataGameLevelSave
#include "model/levels/define.h"
#include "uikit/ui_dialog.h"

namespace hexfit {

class GameSaveData;
class UIAchievement;
class UIBlockEditor;
class UIBrainLevel;
class UIBrainMenuVertical;
class UIDaily;
class UIGame;
class UIHome;
class UILevel;
class UILogin;
class UIMenuVertical;
class UIOption;
class UIQuitWindow;
class UITipAchievement;
class UITipQuit;
class UITipTopNewAchievement;
class UITipScore;
class UITipRotateScore;
class UITipRate;
class UITipTop;
class UITipGetGift;
class UITipNoSave;
class UITipRotateItemUnlock;
class UITipRotateUnLock;

class UIControl;
// The one controller, set when it starts; nullptr before that.
UIControl* gUIControl();

class UIControl : public Behaviour, public AdScreens {
  HEXFIT_COMPONENT(UIControl)
 public:
  using Callback = std::function<void()>;

  GameObject* canvas = nullptr;
  // The panels, in the controller's order. The main scene binds every one (and logs any it
  // leaves out) but the promotion window, which is made from its template when first needed;
  // every operation below still tolerates nullptr, so a fault in the layout costs a panel, not
  // the game.
  UILogin* uiLogin = nullptr;
  UIHome* uihome = nullptr;
  UIMenuVertical* uimenu = nullptr;
  UIBrainMenuVertical* uiBrainMenu = nullptr;
  UILevel* uilevel = nullptr;
  UIBrainLevel* uiBrainLevel = nullptr;
  UIGame* uigame = nullptr;
  UIOption* uioption = nullptr;
  UITipQuit* uitipquit = nullptr;
  UITipScore* uitipscore = nullptr;
  UITipRotateScore* uiTipRotateScore = nullptr;
  UITipRate* uiTipRate = nullptr;
  UITipTop* uiTipTop = nullptr;
  UITipTopNewAchievement* uiTipTopNewAchievement = nullptr;
  UIDaily* uiDaily = nullptr;
  UIQuitWindow* uiQuitWindow = nullptr;
  UIDialog* uiMore = nullptr;
  UIDialog* uiAdInterstitial = nullptr;
  UIDialog* uiAdQuit = nullptr;
  UIDialog* uiTipLock = nullptr;
  UIDialog* uiTipVideoUnavailable = nullptr;
  UIDialog* uiTipVideoOpen = nullptr;
  UIDialog* uiTipVideoAddHints = nullptr;
  UITipRotateUnLock* uiTipRotateUnLock = nullptr;
  UITipRotateItemUnlock* uiTipRotateItemUnlock = nullptr;
  UIDialog* uiTipNoDiamond = nullptr;
  UITipGetGift* uiTipGetGift = nullptr;
  UITipGetGift* uiTipGetGiftAchievement = nullptr;
  UITipGetGift* uiTipGetGiftReward = nullptr;
  UITipGetGift* uiTipGetGiftAds = nullptr;
  UIAchievement* uiAchievement = nullptr;
  UITipAchievement* uiTipAchievement = nullptr;
  // Told once a run, when a save does not reach permanent storage.
  UITipNoSave* uiTipNoSave = nullptr;
  // The level editor: nothing in the game opens it, only a start on it (SetStartEditor).
  UIBlockEditor* uiBlockEditor = nullptr;

  // The current choice, set by the screens before the play screen opens.
  DataGameModeSave mPresentMode;
  int mPresentLevelId = 0;
  Define::GameMode gameMode = Define::GameMode::normal;
  std::optional<DataGameLevelSave> mDailyLevel;
  bool mAlphaRise = true;
  float mAlpha = 0;
  Define::DeviceType deviceType = Define::DeviceType::phone;

  // --- navigation (each shows its panel through UIDialog::Show)
  void ShowMenu(bool playAni, UIDialog* last, Callback cb);
  void ShowBrainMenu(bool playAni, UIDialog* last, Callback cb);
  void ShowLevel(bool playAni, UIDialog* last, Callback cb);
  void ShowBrainLevel(bool playAni, UIDialog* last, Callback cb);
  void ShowGame(bool playAni, UIDialog* last, Callback cb);
  void ShowOption(bool playAni, UIDialog* last, Callback cb);
  void ShowTipQuit(bool playAni, UIDialog* last, Callback cb);
  void ShowTipScore(bool playAni, UIDialog* last, Callback cb);
  void ShowTipScoreRotate(bool playAni, UIDialog* last, Callback cb);
  void ShowTipRate(bool playAni, UIDialog* last, Callback cb);
  void ShowTipTop(bool playAni, UIDialog* last, Callback cb);
  void ShowAchievement(bool playAni, UIDialog* last, Callback cb);
  void ShowTipAchievement(const std::string& title, const std::string& desc, bool playAni,
                          UIDialog* last, Callback cb);
  void ShowDaily(bool playAni, UIDialog* last, Callback cb);
  void ShowTipLock(bool playAni, UIDialog* last, Callback cb);
  void ShowUnlock(int modeId);
  void ShowTipVideoUnavailable(bool playAni, UIDialog* last, Callback cb);
  void ShowTipVideoOpen(bool playAni, UIDialog* last, Callback cb);
  void ShowTipVideoAddHints(bool playAni, UIDialog* last, Callback cb);
  // Makes a new login gift from the template "UITipDailyGift", shows it and gives it the day of
  // the login streak; `cb` runs once it has finished appearing.
  void ShowDailyLogin(bool playAni, UIDialog* last, Callback cb);
  void ShowTipGetGift(bool playAni, UIDialog* last, Callback cb);
  // These three credit the hints as they open their gift copy, so a caller that has just
  // marked the reward taken does both in one commit (inside its transaction).
  void ShowGetGiftAchievement(int giftnum);
  void ShowGetGiftReward(int giftnum);
  void ShowGetGiftAds(int giftnum);
  void ShowTopNewAchievement(const std::string& name);
  void ShowTipNoSave(bool playAni, UIDialog* last, Callback cb);

  // --- counts for the screens
  int GetPresentStar();
  int GetGameModeLevelStar(int modeid);
  int GetGameModeLevelCoin(int modeid);
  void UpdateAchievementData();

  // --- what the ad manager opens
  bool ShowQuitWindow() override;
  bool ShowMoreGames() override;
  bool ShowPromotion(const SelfAdUnit& unit, std::function<void()> closed) override;
  bool ShowPromotionQuit(const SelfAdUnit& unit, std::function<void()> closed) override;
  bool IsPromotionQuitShowing() override;

  // --- lifecycle
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void RemapReferences(const ReferenceMap& map) override;

  // Where the controller goes first: the home screen, or (developer's shortcut) straight into
  // a level. Set by the app before the main scene starts.
  struct StartLevel {
    Define::GameMode mode = Define::GameMode::normal;
    int chapter = 1;
    int level = 1;
  };
  static void SetStartLevel(Context& context, std::optional<StartLevel> level);
  // The level editor instead of the home (a tool for making levels). Set by the app.
  static void SetStartEditor(Context& context, bool editor);

 private:
  void ShowPanel(UIDialog* panel, bool playAni, UIDialog* last, Callback cb);
  // Credits the gift, then shows a gift copy with the dialog sound, animated, with the usual
  // gift line.
  void ShowGiftCopy(UITipGetGift* gift, int giftnum);
  // Opens the play screen on the start level, when one is set (or no home is laid out);
  // false when the home should show instead.
  bool OpenStartLevel();
  // Opens the level editor when the start asks for it; false when the home should show.
  bool OpenStartEditor();
  // Listens for saves that fail; one that failed before we listened counts too.
  void ListenForFailedSaves();
  void StopListeningForFailedSaves();

  // The save-data manager listened to, and our listener on it.
  Live<GameSaveData> saveData_;
  int saveFailedListener_ = 0;
  // A failed save waiting to be told at the end of the frame, out of whatever handler saved.
  bool noSaveNoticeDue_ = false;
  // Tells whether the promotion window made at run time is still there.
  Live<UIDialog> uiAdInterstitialAlive_;
};

}  // namespace hexfit
