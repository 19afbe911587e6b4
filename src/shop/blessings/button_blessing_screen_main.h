#pragma once

#include <array>

#include "core/in_game_event.h"
#include "core/mono_singleton.h"
#include "core/qb_event_manager.h"
#include "core/shell/button_base_screen_main.h"
#include "core/ui_game_event.h"
#include "engine/anim/canvas_figure.h"
#include "engine/scene/ref.h"
#include "shop/blessings/blessing_data_manager.h"

namespace lf {

// The main screen's blessing button: its shrine shows which blessings are lit (skins "000" to "111", in
// the order attack, cooldown, gold), its badge shows while one is out, and it ends each blessing when its
// time is up (renewing it at once with the auto-blessing). It rides on the feature button that opens the
// blessing popup, and starts the blessing tutorial. Game time for the countdowns; main thread.
class ButtonBlessingScreenMain : public MonoSingleton<ButtonBlessingScreenMain>,
                                 public QBEventListener<InGameEvent>,
                                 public QBEventListener<UiGameEvent> {
 public:
  static constexpr int32_t kActiveSeconds = 1200;
  static constexpr int32_t kTutorialAfterQuest = 7;

  // Set by the scene.
  Ref<ButtonBaseScreenMain> button;
  Ref<CanvasFigure> animHelperUi;
  // Attack, cooldown, gold: 1 while lit.
  std::array<int, 3> activeIndexBlessing{};

  void SetActiveButton(BlessingType type, int64_t seconds);
  void SetAnimation();
  void CheckNotification();
  bool IsNoti() const;
  void OnStartTut();

  void OnBegin() override;
  void OnEnable() override;
  void OnRemoved() override;
  void OnPause(bool paused) override;
  void OnQBEvent(InGameEvent record) override;
  void OnQBEvent(UiGameEvent record) override;

 private:
  Routine IE_OffItem(BlessingType type, int64_t seconds);
  void RestartAll(bool onlyFlagged);
  std::array<RoutineHandle, 3> routines_{};
  bool listening_ = false;
};

}  // namespace lf
