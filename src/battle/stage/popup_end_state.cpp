/*
 * Runs the result banner from its opening to the handover of the stage. Show notes the mode run,
 * picks the word and starts Fly, which moves and fades the banner, starts the cloud or raises the
 * end event, and then closes the popup. Both the cloud and the event depend on the mode run still
 * being the one Show noted.
 */
#include "battle/stage/popup_end_state.h"

#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/skill_cooldowns.h"
#include "battle/scenery/cloud.h"
#include "core/game_manager.h"
#include "core/in_game_event.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tween.h"

namespace lf {

namespace {
ui::RectTransform* RectOf(const Ref<Node>& node) { return node ? node->Get<ui::RectTransform>() : nullptr; }
}  // namespace

void PopupEndState::OnInit() {
  if (ui::RectTransform* rect = RectOf(objAnimation)) startPosition_ = rect->anchoredPosition;
}

void PopupEndState::PlaceBanner(glm::vec2 at) {
  if (ui::RectTransform* rect = RectOf(objAnimation)) rect->anchoredPosition = at;
}

bool PopupEndState::StageLeft() const { return EnemyManager::ModeRun() != modeRun_; }

Task PopupEndState::Show() {
  // Noted before the first wait, so a mode switch while the popup opens already counts as leaving
  // the stage.
  modeRun_ = EnemyManager::ModeRun();
  if (hideHeroHealthBar) hideHeroHealthBar();
  const GameManager* game = GameManager::Find();
  const GameState state = game ? game->gameState : GameState::Play;
  if (state == GameState::Win || state == GameState::Lose) {
    if (win) win->SetActive(state == GameState::Win);
    if (lose) lose->SetActive(state == GameState::Lose);
  }
  // An earlier flight leaves the alpha at 0, so it is set back before the popup shows.
  if (fade) fade->alpha = 1.0f;
  PlaceBanner(startPosition_);
  co_await Popup::Show();
  StartRoutine(Fly());
}

Routine PopupEndState::Fly() {
  // Read once, so a change of the flag during the flight cannot mix the two paths.
  const bool withCloud = IsShowAnimCloud;
  if (!withCloud) co_await WaitSeconds{kDungeonWaitSeconds};
  const ui::RectTransform* target = RectOf(desSpam);
  const glm::vec2 from = startPosition_;
  // Without a target the banner stays in place and only fades.
  const glm::vec2 to = target ? target->anchoredPosition : from;
  flight_ = tween::Value(*this, 0.0f, 1.0f, kFlightSeconds,
                         [this, from, to](float t) { PlaceBanner(from + (to - from) * t); });
  if (fade) ui::tween::Fade(*fade, 0.0f, kFlightSeconds);
  if (withCloud) {
    co_await WaitSeconds{kCloudDelaySeconds};
    // The cloud goes on by itself once started: the banner closing does not stop it.
    if (cloud && !StageLeft()) cloud->StartAnimation();
    // The remaining 1.0 - 0.5 = 0.5 s, so the banner goes back only after its whole flight.
    co_await WaitSeconds{kFlightSeconds - kCloudDelaySeconds};
  } else {
    co_await WaitSeconds{kFlightSeconds};
    if (!StageLeft()) {
      SkillCooldowns::ResetAllSkills();
      InGameEvent::TriggerEndState();
    }
  }
  PlaceBanner(startPosition_);
  OnClosePopup();
}

// The tween's callback writes through `this`, so it must not outlive the popup.
void PopupEndState::OnRemoved() { flight_.Kill(); }

}  // namespace lf
