/*
 * Connects the settings switches and buttons to the profile and the running systems. OnInit
 * attaches the handlers, SetUpUI puts the stored values on the switches, and a flip then goes to
 * PlayerData and, for sound and sleep, to the live manager as well. Absent widgets and managers
 * are skipped one by one, so the rest still works.
 */
#include "core/shell/popup_setting.h"

#include "core/audio_manager.h"
#include "core/popup_manager.h"
#include "core/shell/popup_language.h"
#include "core/shell/popup_policy.h"
#include "core/shell/sleep_mode_manager.h"
#include "data/player/player_data.h"

namespace lf {
namespace {

void Wire(const Ref<ToggleSwitch>& toggle, std::function<void(bool)> set) {
  ToggleSwitch* widget = toggle.get();
  if (!widget) return;
  // Both handlers hold their own copy of `set`, since they run long after this call has returned.
  // Assigning replaces an earlier handler, so wiring twice does not run a setting twice.
  widget->onToggleOn = [set] { set(true); };
  widget->onToggleOff = [set] { set(false); };
}

void ShowSetting(const Ref<ToggleSwitch>& toggle, bool on) {
  // The switch takes a slider position, 1 for on and 0 for off.
  if (ToggleSwitch* widget = toggle.get()) widget->SetInitValue(on ? 1.0f : 0.0f);
}

}  // namespace

void PopupSetting::OnInit() {
  Wire(swBGM, [this](bool on) { SetBG(on); });
  Wire(swAmbient, [this](bool on) { SetAmbientSound(on); });
  Wire(swScreenShake, [this](bool on) { SetScreenShake(on); });
  Wire(swAutoSleep, [this](bool on) { SetAutoSleep(on); });
  if (ButtonBase* languages = btnLanguage.get()) languages->AddListener(this, &PopupSetting::OnLanguageClick);
  if (ButtonBase* policy = btnPolicy.get()) policy->AddListener(this, &PopupSetting::OnPolicyClick);
  if (ButtonBase* sleep = btnSleepMode.get()) sleep->AddListener(this, &PopupSetting::OnSleepModeClick);
}

void PopupSetting::SetUpUI() {
  const PlayerData* profile = PlayerData::Instance();
  // Without a profile the switches stay as they are.
  if (!profile) return;
  ShowSetting(swBGM, profile->IsSoundOn(SoundType::BGM));
  // The switch named for ambient sound shows and sets the whole SFX channel.
  ShowSetting(swAmbient, profile->IsSoundOn(SoundType::SFX));
  ShowSetting(swScreenShake, profile->IsScreenShakeOn());
  ShowSetting(swAutoSleep, profile->IsAutoSleepOn());
}

namespace {

// The channel follows the switch now, and the profile keeps it for the next start.
void SetChannel(SoundType channel, bool on) {
  // The two steps are independent: without an audio manager the choice is still stored, and
  // without a profile it still changes the sound now.
  if (AudioManager* audio = AudioManager::Instance()) audio->OnSound(channel, on);
  if (PlayerData* profile = PlayerData::Instance()) profile->SetSound(channel, on);
}

}  // namespace

void PopupSetting::SetBG(bool on) { SetChannel(SoundType::BGM, on); }

void PopupSetting::SetAmbientSound(bool on) { SetChannel(SoundType::SFX, on); }

void PopupSetting::SetScreenShake(bool on) {
  // Stored and nothing more; unlike sound and sleep, no running system is told from here.
  if (PlayerData* profile = PlayerData::Instance()) profile->SetScreenShakeOn(on);
}

void PopupSetting::SetAutoSleep(bool on) {
  if (PlayerData* profile = PlayerData::Instance()) profile->SetAutoSleepOn(on);
  // Tells the running sleep manager too, so the flip counts now and not just from the stored
  // value.
  if (SleepModeManager* sleep = SleepModeManager::Find()) sleep->SetStateMode(on);
}

}  // namespace lf

namespace lf {

void PopupSetting::OnLanguageClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupLanguage>();
}

void PopupSetting::OnPolicyClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupPolicy>();
}

void PopupSetting::OnSleepModeClick() {
  SleepModeManager* sleep = SleepModeManager::Find();
  // When sleep is not possible now, the tap does nothing.
  if (sleep && sleep->CanSleepNow()) sleep->EnterSleepMode();
}

}  // namespace lf
