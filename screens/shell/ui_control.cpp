/*
 * Registers the current screen controller and turns requests for a screen into Show calls on
 * dialogs bound by the layout. Awake hands the controller to the ad SDK; Start publishes it
 * through ControlState and Navigator, closes the bound panels, opens the first screen and then
 * subscribes to paid gifts, new achievements and failed saves. Gifts and achievements come back as
 * dialogs, a banner and badge counts, while a failed save sets a flag that LateUpdate turns into a
 * notice. OnDestroy undoes these registrations with the handles and listener ids kept since Start.
 */
#include "screens/shell/ui_control.h"

#include "foundation/game_save_data.h"
#include "foundation/messenger.h"
#include "foundation/speaker.h"
#include "foundation/utils.h"
#include "model/levels/data_level_csv.h"
#include "model/monetization/ad_sdk.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_gifts.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/services/log.h"
#include "screens/editor/ui_block_editor.h"
#include "screens/engagement/ui_tip_rate.h"
#include "screens/promotion/self_ad_interstitial.h"
#include "screens/promotion/self_ad_quit_dialog.h"
#include "screens/puzzle/ui_game.h"
#include "screens/rewards/ui_achievement.h"
#include "screens/rewards/ui_daily.h"
#include "screens/rewards/ui_tip_achievement.h"
#include "screens/rewards/ui_tip_daily_login.h"
#include "screens/rewards/ui_tip_get_gift.h"
#include "screens/rewards/ui_tip_top_new_achievement.h"
#include "screens/shell/ui_brain_level.h"
#include "screens/shell/ui_brain_menu_vertical.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_level.h"
#include "screens/shell/ui_login.h"
#include "screens/shell/ui_menu_vertical.h"
#include "screens/shell/ui_option.h"
#include "screens/shell/ui_quit_window.h"
#include "screens/shell/ui_tip_no_save.h"
#include "screens/shell/ui_tip_quit.h"
#include "screens/shell/ui_tip_rotate_item_unlock.h"
#include "screens/shell/ui_tip_rotate_unlock.h"
#include "screens/shell/ui_tip_score.h"
#include "screens/shell/ui_tip_top.h"

namespace hexfit {
namespace {

// Held by the context and not by the controller, so toldNoSave survives when one controller is
// destroyed and another takes its place.
struct ControlState {
  UIControl* control = nullptr;
  // A controller destroyed with its scene must not be handed out.
  Live<UIControl> live;
  // The player has been told that saves fail; once a run is enough, as saving goes on trying.
  bool toldNoSave = false;
};

ControlState& State(Context& context) {
  return context.Global<ControlState>();
}

void PlayShowDialog() {
  if (Speaker* speaker = Speaker::Instance()) speaker->PlayShowDialog();
}

const char* const kGiftText = "Congratulations!\nGot a gift!";

}  // namespace

// The current controller, or null when there is no context, before Start has registered one, and
// after it was destroyed. Callers must check the result.
UIControl* gUIControl() {
  if (!Context::HasCurrent()) return nullptr;
  ControlState& state = State(Context::Current());
  return state.live.Is(state.control) ? state.control : nullptr;
}

// --- lifecycle

void UIControl::Awake() {
  Utils::GetAllPackages();
  if (AdSdk* sdk = AdSdk::Instance()) {
    // Set before Init, so the SDK already knows its screens while it initialises.
    sdk->screens = this;
    sdk->Init(canvas ? *canvas : gameObject());
  }
}

// The result tells the caller whether there was a window to show; false means the layout has none
// and nothing happened.
bool UIControl::ShowQuitWindow() {
  if (!uiQuitWindow) return false;
  uiQuitWindow->Show(true, nullptr, nullptr);
  return true;
}

bool UIControl::ShowMoreGames() {
  if (!uiMore) return false;
  uiMore->Show(true, nullptr, nullptr);
  return true;
}

bool UIControl::ShowPromotion(const SelfAdUnit& unit, std::function<void()> closed) {
  auto* window = dynamic_cast<SelfAdInterstitial*>(uiAdInterstitial);
  if (window && !uiAdInterstitialAlive_.Is(window)) window = nullptr;
  GameObject* parent = canvas ? canvas : &gameObject();
  if (!window) window = parent->GetComponentInChildren<SelfAdInterstitial>(true);
  if (!window) {
    LogInfo("uiInterstitial == null create one!");
    // The last resort, after the remembered window and a search below the parent. If the template
    // cannot be made either, the caller gets false and `closed` is not run.
    window = UIDialog::Create<SelfAdInterstitial>(*parent, SelfAdInterstitial::kTemplate);
    if (!window) return false;
    // Made as its template leaves it; it shows itself once its picture is ready.
    window->gameObject().SetActive(false);
  }
  uiAdInterstitial = window;
  uiAdInterstitialAlive_ = Live<UIDialog>(window);
  // While one shows, only who hears of its close changes: a new unit would make a tap open
  // another app than the one in the picture.
  if (!window->IsShowing()) window->SetAd(unit);
  window->ShowAdInterstitial(std::move(closed));
  return true;
}

// Unlike ShowPromotion this makes no dialog from a template: with none remembered and none found
// below the parent, it returns false and drops `closed`.
bool UIControl::ShowPromotionQuit(const SelfAdUnit& unit, std::function<void()> closed) {
  auto* dialog = dynamic_cast<SelfAdQuitDialog*>(uiAdQuit);
  GameObject* parent = canvas ? canvas : &gameObject();
  if (!dialog) dialog = parent->GetComponentInChildren<SelfAdQuitDialog>(true);
  if (!dialog) return false;
  uiAdQuit = dialog;
  // The unit is left alone while the dialog is up, so that picture and tap target stay together.
  if (!dialog->IsShow()) dialog->SetAd(unit);
  dialog->ShowQuitDialog(std::move(closed));
  return true;
}

bool UIControl::IsPromotionQuitShowing() {
  auto* dialog = dynamic_cast<SelfAdQuitDialog*>(uiAdQuit);
  return dialog && dialog->IsShowing();
}

// Registration comes first, because screens reach each other through Navigator::Current(), and the
// first screen is shown further down in this same method.
void UIControl::Start() {
  context().targetFrameRate = 60;
  deviceType = Define::DeviceType::phone;
  ControlState& state = State(context());
  state.control = this;
  state.live = Live<UIControl>(this);
  Navigator::Install(context(), this);
  mAlpha = 0;

  // Closed without animation or callback, so the first screen starts from a known state. The quit
  // window, the more-games dialog and the two promotion dialogs are not in this list. A new panel
  // that must start hidden belongs here.
  for (UIDialog* panel : std::initializer_list<UIDialog*>{uiLogin,
                                                          uihome,
                                                          uimenu,
                                                          uiBrainMenu,
                                                          uilevel,
                                                          uiBrainLevel,
                                                          uigame,
                                                          uioption,
                                                          uitipquit,
                                                          uitipscore,
                                                          uiTipRotateScore,
                                                          uiTipRate,
                                                          uiTipTop,
                                                          uiTipTopNewAchievement,
                                                          uiDaily,
                                                          uiTipLock,
                                                          uiTipVideoUnavailable,
                                                          uiTipVideoOpen,
                                                          uiTipVideoAddHints,
                                                          uiTipRotateUnLock,
                                                          uiTipRotateItemUnlock,
                                                          uiTipNoDiamond,
                                                          uiTipGetGift,
                                                          uiTipGetGiftAchievement,
                                                          uiTipGetGiftReward,
                                                          uiTipGetGiftAds,
                                                          uiAchievement,
                                                          uiTipAchievement,
                                                          uiTipNoSave,
                                                          uiBlockEditor}) {
    if (panel) panel->Close(false, false, nullptr);
  }

  // Tried in order, stopping at the first that succeeds: the editor, then a start level, then the
  // home. The home is shown only when both others return false.
  if (!OpenStartEditor() && !OpenStartLevel() && uihome) uihome->Show(true, nullptr, nullptr);

  DataLevelCsv::Instance();
  // Starting counts as a resume for the SDK, the same call that OnApplicationPause(false) makes.
  if (AdSdk* sdk = AdSdk::Instance()) sdk->OnResume();
  ListenForGifts();
  // OnDestroy removes this listener by the same event name, object and method, so a change here
  // must be made there too.
  Messenger::AddListener("NEW_ACHIEVEMENT",
                         hexfit::Callback<std::string>(this, &UIControl::ShowTopNewAchievement));
  // The one-time catch-ups of an old save run when their managers first come into being, which
  // the first screen's show may be: after that screen counted its badge, and before we listened
  // for what they complete. Counted again now, the badges hold what they completed.
  UpdateAchievementData();
  ListenForFailedSaves();
}

void UIControl::ListenForFailedSaves() {
  GameSaveData* data = GameSaveData::Instance();
  if (!data) return;
  // Kept as a live handle, so that StopListeningForFailedSaves can tell whether the manager still
  // exists.
  saveData_ = Live<GameSaveData>(data);
  // The listener only raises a flag. The dialog is opened later by LateUpdate, outside the save
  // that failed, and several failures before then lead to one notice.
  saveFailedListener_ = data->saveFailed.AddListener([this] { noSaveNoticeDue_ = true; });
  // The managers save as they first come into being, which the home's first show does.
  if (data->HasSaveFailed()) noSaveNoticeDue_ = true;
}

void UIControl::ListenForGifts() {
  DataGameGifts* gifts = DataGameGifts::Instance();
  if (!gifts) return;
  // Made before the main scene loaded, its subscription went with the old scene's events.
  gifts->Listen();
  gifts_ = Live<DataGameGifts>(gifts);
  // Each paid gift opens the ads copy of the gift dialog with its number of hints. The returned id
  // is what RemoveListener needs later.
  giftListener_ = gifts->giftPaid.AddListener([this](int hints) { ShowGetGiftAds(hints); });
}

void UIControl::StopListeningForGifts() {
  // At shutdown the payer may have gone first; only a live one is told.
  if (DataGameGifts* gifts = gifts_.get()) gifts->giftPaid.RemoveListener(giftListener_);
  // Cleared along with the subscription, whether or not the payer was still there to be told.
  giftListener_ = 0;
}

void UIControl::StopListeningForFailedSaves() {
  // At shutdown the manager may have gone first; only a live one is told.
  if (GameSaveData* data = saveData_.get()) {
    data->saveFailed.RemoveListener(saveFailedListener_);
  }
  saveFailedListener_ = 0;
}

// Does two separate things each frame: it shows a due notice about failed saves, and it moves
// mAlpha up and down.
void UIControl::LateUpdate() {
  if (noSaveNoticeDue_) {
    // Cleared even if no notice follows, so the check costs nothing until the next failure raises
    // it again.
    noSaveNoticeDue_ = false;
    ControlState& state = State(context());
    // With no notice dialog in the layout toldNoSave stays false, as the player has not been told
    // anything.
    if (!state.toldNoSave && uiTipNoSave) {
      state.toldNoSave = true;
      ShowTipNoSave(true, nullptr, nullptr);
    }
  }
  // Half a unit per second: at 60 frames a second a step is about 0.0083, so the way from 0.2 to
  // 0.6 takes 0.8 seconds, or about 48 frames.
  float step = static_cast<float>(context().deltaTime()) * 0.5f;
  if (mAlphaRise) {
    mAlpha += step;
    // Only the direction changes at the limit; the value is not clamped, so it may pass 0.6 or 0.2
    // by up to one step. From the 0 set in Start it climbs to 0.6 first, whichever direction is
    // set.
    if (mAlpha >= 0.6f) mAlphaRise = false;
  } else {
    mAlpha -= step;
    if (mAlpha <= 0.2f) mAlphaRise = true;
  }
}

void UIControl::OnDestroy() {
  Navigator::Remove(context(), this);
  ControlState& state = State(context());
  // Another controller may have registered itself since; its entry must not be cleared by the one
  // going away.
  if (state.control != this) return;
  state.control = nullptr;
  // Cleared only if the SDK still points to this controller, so a successor that set itself in
  // Awake keeps its place.
  if (AdSdk* sdk = AdSdk::Existing(); sdk && sdk->screens == this) sdk->screens = nullptr;
  StopListeningForFailedSaves();
  StopListeningForGifts();
  // The event may already be gone from the messenger, as when a scene's events are dropped, so it
  // is checked before removing.
  if (Messenger::HasEvent("NEW_ACHIEVEMENT")) {
    Messenger::RemoveListener(
        "NEW_ACHIEVEMENT", hexfit::Callback<std::string>(this, &UIControl::ShowTopNewAchievement));
  }
}

void UIControl::OnApplicationPause(bool paused) {
  AdSdk* sdk = AdSdk::Instance();
  if (!sdk) return;
  if (paused) {
    sdk->OnPause();
  } else {
    sdk->OnResume();
  }
}

// --- navigation

void UIControl::ShowPanel(UIDialog* panel, bool playAni, UIDialog* last, Callback cb) {
  // For a panel the layout lacks nothing happens, and `cb` is not run either. A caller that cannot
  // go on without its callback has to handle that case itself, as ShowDailyLogin does.
  if (!panel) return;
  panel->Show(playAni, last, std::move(cb));
}

void UIControl::ShowMenu(bool playAni, UIDialog* last, Callback cb) {
  ShowPanel(uimenu, playAni, last, std::move(cb));
}
void UIControl::ShowBrainMenu(bool playAni, UIDialog* last, Callback cb) {
  ShowPanel(uiBrainMenu, playAni, last, std::move(cb));
}
void UIControl::ShowLevel(bool playAni, UIDialog* last, Callback cb) {
  ShowPanel(uilevel, playAni, last, std::move(cb));
}
void UIControl::ShowBrainLevel(bool playAni, UIDialog* last, Callback cb) {
  ShowPanel(uiBrainLevel, playAni, last, std::move(cb));
}
void UIControl::ShowGame(bool playAni, UIDialog* last, Callback cb) {
  ShowPanel(uigame, playAni, last, std::move(cb));
}
void UIControl::ShowOption(bool playAni, UIDialog* last, Callback cb) {
  ShowPanel(uioption, playAni, last, std::move(cb));
}
void UIControl::ShowTipQuit(bool playAni, UIDialog* last, Callback cb) {
  ShowPanel(uitipquit, playAni, last, std::move(cb));
}

void UIControl::ShowTipScore(bool playAni, UIDialog* last, Callback cb) {
  // Played before the panel is checked, so the sound is heard even if the layout has no such
  // dialog.
  PlayShowDialog();
  ShowPanel(uitipscore, playAni, last, std::move(cb));
}

void UIControl::ShowTipScoreRotate(bool playAni, UIDialog* last, Callback cb) {
  PlayShowDialog();
  ShowPanel(uiTipRotateScore, playAni, last, std::move(cb));
}

void UIControl::ShowTipRate(bool playAni, UIDialog* last, Callback cb) {
  PlayShowDialog();
  ShowPanel(uiTipRate, playAni, last, std::move(cb));
}

void UIControl::ShowTipTop(bool playAni, UIDialog* last, Callback cb) {
  ShowPanel(uiTipTop, playAni, last, std::move(cb));
}
void UIControl::ShowAchievement(bool playAni, UIDialog* last, Callback cb) {
  ShowPanel(uiAchievement, playAni, last, std::move(cb));
}

void UIControl::ShowTipAchievement(const std::string& title, const std::string& desc, bool playAni,
                                   UIDialog* last, Callback cb) {
  if (!uiTipAchievement) return;
  // Content is set after Show, so the dialog must accept new texts while it is already up.
  uiTipAchievement->Show(playAni, last, std::move(cb));
  uiTipAchievement->SetContent(title, desc);
}

void UIControl::ShowDaily(bool playAni, UIDialog* last, Callback cb) {
  ShowPanel(uiDaily, playAni, last, std::move(cb));
}
void UIControl::ShowTipLock(bool playAni, UIDialog* last, Callback cb) {
  ShowPanel(uiTipLock, playAni, last, std::move(cb));
}

void UIControl::ShowUnlock(int modeId) {
  if (!uiTipRotateItemUnlock) return;
  // Shown first and given its mode second, in the same order as the achievement info dialog.
  uiTipRotateItemUnlock->Show(true, nullptr, nullptr);
  uiTipRotateItemUnlock->SetData(modeId);
}

void UIControl::ShowTipVideoUnavailable(bool playAni, UIDialog* last, Callback cb) {
  ShowPanel(uiTipVideoUnavailable, playAni, last, std::move(cb));
}
void UIControl::ShowTipVideoOpen(bool playAni, UIDialog* last, Callback cb) {
  ShowPanel(uiTipVideoOpen, playAni, last, std::move(cb));
}

void UIControl::ShowTipVideoAddHints(bool playAni, UIDialog* last, Callback cb) {
  if (!uiTipVideoAddHints) {
    LogInfo("ShowTipVideoAddHints: no video-hints offer in this layout");
    return;
  }
  ShowPanel(uiTipVideoAddHints, playAni, last, std::move(cb));
}

void UIControl::ShowDailyLogin(bool playAni, UIDialog* last, Callback cb) {
  // A new dialog is made for each call and destroys itself once confirmed. Without a canvas there
  // is no parent for it, and the call takes the failure path below.
  UITipDailyLogin* gift =
      canvas ? UIDialog::Create<UITipDailyLogin>(*canvas, "UITipDailyGift") : nullptr;
  if (!gift) {
    // The home waits for this callback before its buttons work again: without a gift to
    // show it must still run, or the player would be locked out of the game.
    LogError("ShowDailyLogin: the login gift could not be made from \"UITipDailyGift\"");
    if (cb) cb();
    return;
  }
  DataGameUser* user = DataGameUser::Instance();
  // The day's gift was paid as the login day was counted; the dialog shows what that was.
  if (user) {
    // An empty result leaves the dialog without a gift: its paid hints stay 0, so AfterShow shows
    // no amount and logs a warning instead.
    if (std::optional<DataGameUser::LoginDayGift> paid = user->TakeLoginDayGift()) {
      gift->SetGift(std::move(*paid));
    }
  }
  gift->Show(playAni, last, std::move(cb));
  // Has to take effect before AfterShow, which reads the day for its mark and shows the hint that
  // SetDate hides. Without a user manager the ladder shows day 1.
  gift->SetDate(user ? user->GetContinuouseLoginTimes() : 1);
}

void UIControl::ShowTipGetGift(bool playAni, UIDialog* last, Callback cb) {
  PlayShowDialog();
  ShowPanel(uiTipGetGift, playAni, last, std::move(cb));
}

// Shared by the three gift dialogs for achievements, rewards and ads, which differ only in the
// copy passed in. Separate copies keep one gift from overwriting the text of another that is still
// open.
void UIControl::ShowGiftCopy(UITipGetGift* gift, int giftnum) {
  // Paid by the model before anything is shown: the dialog only tells the player.
  PlayShowDialog();
  if (!gift) return;
  // A gift often follows a notice that is still open (the video's "opening" notice): the gift
  // is what the player must confirm, so it comes to the front.
  gift->gameObject().SetAsLastSibling();
  gift->Show(true, nullptr, nullptr);
  // A giftnum of 0 makes SetGiftText ignore this text and say that the puzzle was already solved.
  gift->SetGiftText(giftnum, kGiftText);
}

void UIControl::ShowGetGiftAchievement(int giftnum) {
  ShowGiftCopy(uiTipGetGiftAchievement, giftnum);
}

void UIControl::ShowGetGiftReward(int giftnum) {
  ShowGiftCopy(uiTipGetGiftReward, giftnum);
}

// Shows the gift and then refreshes the screens whose buttons or hint counts depend on it. The
// refresh runs even if the layout has no ads copy of the dialog.
void UIControl::ShowGetGiftAds(int giftnum) {
  ShowGiftCopy(uiTipGetGiftAds, giftnum);
  // Options and home are refreshed only while they show, whereas the two result dialogs below are
  // refreshed whenever they are bound.
  if (uioption && uioption->IsShow()) uioption->UpdateBtnState();
  // Both result dialogs offer sharing: the rotate one must not keep offering a share already
  // paid today.
  if (uitipscore) uitipscore->UpdateBtnState();
  if (uiTipRotateScore) uiTipRotateScore->UpdateBtnState();
  if (uihome && uihome->IsShow()) uihome->UpdateFreeHints();
}

void UIControl::ShowTipNoSave(bool playAni, UIDialog* last, Callback cb) {
  ShowPanel(uiTipNoSave, playAni, last, std::move(cb));
}

void UIControl::ShowTopNewAchievement(const std::string& name) {
  // Done before the banner check, so the badges are right even when no banner can be shown.
  UpdateAchievementData();
  // Names are not queued: if a second achievement completes while the first banner is up, the
  // banner keeps the first name and the second shows only in the badges.
  if (!uiTipTopNewAchievement || uiTipTopNewAchievement->IsShow()) return;
  uiTipTopNewAchievement->SetDesc(name);
  uiTipTopNewAchievement->Show(true, nullptr, nullptr);
}

// --- counts

int UIControl::GetPresentStar() {
  DataGameProgress* progress = DataGameProgress::Instance();
  // Like the two counts below, this gives 0 when there is no progress manager, which a caller
  // cannot tell from a true count of 0.
  return progress ? progress->GetPresentStar() : 0;
}

int UIControl::GetGameModeLevelStar(int modeid) {
  DataGameProgress* progress = DataGameProgress::Instance();
  return progress ? progress->GetGameModeLevelStar(modeid) : 0;
}

int UIControl::GetGameModeLevelCoin(int modeid) {
  DataGameProgress* progress = DataGameProgress::Instance();
  return progress ? progress->GetGameModeLevelCoin(modeid) : 0;
}

// Counts the claimable achievements once and hands the same number to seven screens, open or not,
// so their badges agree. It must run again whenever that count may have changed; here Start and
// ShowTopNewAchievement call it.
void UIControl::UpdateAchievementData() {
  DataGameAchievement* achievements = DataGameAchievement::Instance();
  int ready = achievements ? achievements->GetClaimableCount() : 0;
  if (uihome) uihome->UpdateAchievementData(ready);
  if (uiDaily) uiDaily->UpdateAchievementData(ready);
  if (uimenu) uimenu->UpdateAchievementData(ready);
  if (uiBrainMenu) uiBrainMenu->UpdateAchievementData(ready);
  if (uilevel) uilevel->UpdateAchievementData(ready);
  if (uiBrainLevel) uiBrainLevel->UpdateAchievementData(ready);
  if (uigame) uigame->UpdateAchievementData(ready);
}

// Also covers the four dialogs that Start does not close. A new pointer bound by the layout needs
// its own line here.
void UIControl::RemapReferences(const ReferenceMap& map) {
  map.Fix(canvas);
  map.Fix(uiLogin);
  map.Fix(uihome);
  map.Fix(uimenu);
  map.Fix(uiBrainMenu);
  map.Fix(uilevel);
  map.Fix(uiBrainLevel);
  map.Fix(uigame);
  map.Fix(uioption);
  map.Fix(uitipquit);
  map.Fix(uitipscore);
  map.Fix(uiTipRotateScore);
  map.Fix(uiTipRate);
  map.Fix(uiTipTop);
  map.Fix(uiTipTopNewAchievement);
  map.Fix(uiDaily);
  map.Fix(uiQuitWindow);
  map.Fix(uiMore);
  map.Fix(uiAdInterstitial);
  map.Fix(uiAdQuit);
  map.Fix(uiTipLock);
  map.Fix(uiTipVideoUnavailable);
  map.Fix(uiTipVideoOpen);
  map.Fix(uiTipVideoAddHints);
  map.Fix(uiTipRotateUnLock);
  map.Fix(uiTipRotateItemUnlock);
  map.Fix(uiTipNoDiamond);
  map.Fix(uiTipGetGift);
  map.Fix(uiTipGetGiftAchievement);
  map.Fix(uiTipGetGiftReward);
  map.Fix(uiTipGetGiftAds);
  map.Fix(uiAchievement);
  map.Fix(uiTipAchievement);
  map.Fix(uiTipNoSave);
  map.Fix(uiBlockEditor);
}

}  // namespace hexfit
