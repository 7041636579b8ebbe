/*
 * Connects the sound and music toggles and the share button to the settings, the speaker and the
 * share service. Start attaches the toggle listeners and loads the saved values into the toggles;
 * the Click methods behind those listeners store each new value in DataSetting. Whether the share
 * button appears is decided afresh before each show.
 */
#include "screens/shell/ui_option.h"

#include <string>

#include "foundation/data_setting.h"
#include "foundation/speaker.h"
#include "model/engagement/fb_sdk.h"
#include "model/monetization/ad_sdk.h"
#include "model/progression/data_game_user.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

const char* OnOff(bool on) {
  return on ? "True" : "False";
}

}  // namespace

void UIOption::UpdateBtnState() {
  DataGameUser* user = DataGameUser::Instance();
  // Hidden too when there is no user record to ask.
  if (FBShareBtn) FBShareBtn->SetActive(user && user->CanShare());
}

void UIOption::ClickToggleSound(bool isOn) {
  LogInfo(std::string("ToggleSound is ") + OnOff(isOn));
  // Before the switch changes: turning sound off still clicks, turning it on does not.
  PlayClick();
  if (DataSetting* setting = DataSetting::Instance()) setting->SetGameSound(isOn);
}

void UIOption::ClickToggleMusic(bool isOn) {
  LogInfo(std::string("ToggleMusic is ") + OnOff(isOn));
  Speaker* speaker = Speaker::Instance();
  if (speaker) speaker->PlayOnClick();
  // The music switch is stored and then also handed to the speaker; the sound switch above changes
  // only the setting.
  if (DataSetting* setting = DataSetting::Instance()) setting->SetGameMusic(isOn);
  if (speaker) speaker->SetGameMusic(isOn);
}

void UIOption::FBShare() {
  PlayClick();
  if (FBSdk* sdk = FBSdk::Instance()) sdk->Share();
}

void UIOption::Start() {
  DataSetting* setting = DataSetting::Instance();
  if (ToggleSound) {
    ToggleSound->onValueChanged.AddListener([this](bool on) { ClickToggleSound(on); });
    // Without the settings store the toggle keeps the state it already has.
    if (setting) ToggleSound->SetIsOn(setting->GetGameSound());
    LogInfo(std::string("ToggleSound is ") + OnOff(ToggleSound->isOn()));
  }
  if (ToggleMusic) {
    ToggleMusic->onValueChanged.AddListener([this](bool on) { ClickToggleMusic(on); });
    if (setting) ToggleMusic->SetIsOn(setting->GetGameMusic());
    LogInfo(std::string("ToggleMusic is ") + OnOff(ToggleMusic->isOn()));
  }
}

void UIOption::BeforeShow() {
  UpdateBtnState();
}

void UIOption::AfterShow() {
  UIDialog::AfterShow();
  if (AdSdk* sdk = AdSdk::Instance()) sdk->ShowSwitchMenuVideo();
}

void UIOption::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(ToggleSound);
  map.Fix(ToggleMusic);
  map.Fix(FBShareBtn);
}

}  // namespace hexfit
