#pragma once

#include "core/button_base.h"
#include "core/popup.h"
#include "core/shell/setting_toggle_switch.h"

namespace lf {

// The settings popup: sliding switches for music, sound effects, screen shake and automatic sleep. A
// flip applies and stores its setting at once; there is nothing to confirm. Buttons open the languages and
// tell what the game stores; a third puts the game to sleep at once. Opened from the main bar,
// which calls SetUpUI as it shows it. Main thread.
class PopupSetting : public Popup {
 public:
  Ref<ToggleSwitch> swBGM;
  Ref<ToggleSwitch> swAmbient;
  Ref<ToggleSwitch> swScreenShake;
  Ref<ToggleSwitch> swAutoSleep;
  Ref<ButtonBase> btnLanguage;
  Ref<ButtonBase> btnPolicy;
  Ref<ButtonBase> btnSleepMode;

  // Shows the stored settings on the switches, running none of their events.
  void SetUpUI();
  void SetBG(bool on);
  void SetAmbientSound(bool on);
  void SetScreenShake(bool on);
  void SetAutoSleep(bool on);
  void OnLanguageClick();
  // Opens what the game stores and where.
  void OnPolicyClick();
  // Falls asleep at once, in the campaign only.
  void OnSleepModeClick();

  void OnInit() override;
  void Build(Node& root);
};

}  // namespace lf
