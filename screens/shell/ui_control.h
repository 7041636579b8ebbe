// The application controller: holds every panel of the main scene, the input kind and the shared
// pulsing alpha of hint cells; one show operation per panel; shows the gifts the model has paid
// and the notice of a new achievement, and passes the app's pause and resume to the ad manager.
// The screens reach it only as their Navigator (uikit/navigator.h), which it installs when it
// starts; the level they choose lives in the model's PlayState. The app and tests reach it as
// gUIControl().
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/levels/define.h"
#include "model/monetization/ad_screens.h"
#include "platform/engine/component.h"
#include "uikit/navigator.h"
#include "uikit/ui_dialog.h"

namespace hexfit {

class DataGameGifts;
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

class UIControl : public Behaviour, public AdScreens, public Navigator {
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

  // (The current mode and level, which the screens set before the play screen opens, are the
  // model's: PlayState.)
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
                          UIDialog* last, Callback cb) override;
  void ShowDaily(bool playAni, UIDialog* last, Callback cb);
  void ShowTipLock(bool playAni, UIDialog* last, Callback cb);
  void ShowUnlock(int modeId) override;
  void ShowTipVideoUnavailable(bool playAni, UIDialog* last, Callback cb);
  void ShowTipVideoOpen(bool playAni, UIDialog* last, Callback cb);
  void ShowTipVideoAddHints(bool playAni, UIDialog* last, Callback cb);
  // Makes a new login gift from the template "UITipDailyGift", shows it and gives it the day of
  // the login streak; `cb` runs once it has finished appearing.
  void ShowDailyLogin(bool playAni, UIDialog* last, Callback cb) override;
  void ShowTipGetGift(bool playAni, UIDialog* last, Callback cb);
  // These three show a gift the model has paid (a claim, the reward board, a gift by the event
  // bus) on its own copy of the gift dialog; the last also refreshes the share offers.
  void ShowGetGiftAchievement(int giftnum) override;
  void ShowGetGiftReward(int giftnum) override;
  void ShowGetGiftAds(int giftnum);
  void ShowTopNewAchievement(const std::string& name);
  void ShowTipNoSave(bool playAni, UIDialog* last, Callback cb);

  // --- counts for the screens (the progress manager's, which the screens read themselves)
  int GetPresentStar();
  int GetGameModeLevelStar(int modeid);
  int GetGameModeLevelCoin(int modeid);
  void UpdateAchievementData() override;

  // --- the rest of what the screens ask of it (Navigator)
  bool HasPanel(Panel panel) const override;
  void Show(Panel panel, bool playAni, UIDialog* last, Callback cb) override;
  void Show(Panel panel, bool playAni, Panel last, Callback cb) override;
  void Close(Panel panel, bool playAni, bool showlast, Callback cb) override;
  bool IsShown(Panel panel) const override;
  void ShowModeBanner(const std::string& desc) override;
  bool ShowGift(int giftnum, const std::string& desc, Callback confirmed, Callback shown) override;
  bool ShowRatePrompt(Callback done) override;
  void StartNewGame() override;
  void ReStartGame() override;
  void UpdateItemState(Panel panel) override;
  GameObject* Canvas() const override { return canvas; }
  Define::DeviceType DeviceType() const override { return deviceType; }
  float HintAlpha() const override { return mAlpha; }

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
  UIDialog* PanelOf(Panel panel) const;
  // Shows a paid gift on a gift copy with the dialog sound, animated, with the usual gift line.
  void ShowGiftCopy(UITipGetGift* gift, int giftnum);
  // Opens the play screen on the start level, when one is set (or no home is laid out);
  // false when the home should show instead.
  bool OpenStartLevel();
  // The play state for the start level: false (logged) for a chapter or level that does not
  // exist.
  bool ChooseStartLevel(const StartLevel& start);
  // Back from a start level leads the way the level would have been chosen; answers the screen
  // the play screen returns to.
  UIDialog* LinkBackFromStartLevel(Define::GameMode mode);
  // Opens the level editor when the start asks for it; false when the home should show.
  bool OpenStartEditor();
  // Listens for saves that fail; one that failed before we listened counts too.
  void ListenForFailedSaves();
  void StopListeningForFailedSaves();
  // Shows the gifts that arrive by the event bus once the model has paid them.
  void ListenForGifts();
  void StopListeningForGifts();

  // The save-data manager listened to, and our listener on it.
  Live<GameSaveData> saveData_;
  int saveFailedListener_ = 0;
  // A failed save waiting to be told at the end of the frame, out of whatever handler saved.
  bool noSaveNoticeDue_ = false;
  // The gift payer listened to, and our listener on it.
  Live<DataGameGifts> gifts_;
  int giftListener_ = 0;
  // Tells whether the promotion window made at run time is still there.
  Live<UIDialog> uiAdInterstitialAlive_;
};

}  // namespace hexfit
