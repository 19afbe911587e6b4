/*
 * Turns the events of the cloud clip into game steps: "close" resets the camera size, while "open"
 * resets the skills and, after a pause, ends the stage and resumes play. Both steps are dropped
 * once the mode run differs from the one noted in StartAnimation.
 */
#include "battle/scenery/cloud.h"

#include "battle/camera/camera_follow.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/skill_cooldowns.h"
#include "core/game_manager.h"
#include "core/in_game_event.h"
#include "engine/anim/canvas_figure.h"
#include "engine/time/routine.h"

namespace lf {

void Cloud::OnBegin() {
  if (animHelper)
    animHelper->onEvent.Connect(this, [this](const AnimationEvent& event) { OnAnimationEvent(event); });
}

void Cloud::StartAnimation() {
  modeRun_ = EnemyManager::ModeRun();
  if (animHelper) animHelper->State().SetClip(0, "animation", false);
}

bool Cloud::StageLeft() const { return EnemyManager::ModeRun() != modeRun_; }

void Cloud::OnAnimationEvent(const AnimationEvent& event) {
  if (StageLeft()) return;
  if (event.name == "close") {
    if (cameraFollow) cameraFollow->ResetSizeCamera();
  } else if (event.name == "open") {
    StartRoutine(HandOver());
  }
}

Routine Cloud::HandOver() {
  SkillCooldowns::ResetAllSkills();
  co_await WaitSeconds{kHandOverSeconds};
  // Checked again because the mode run can change during the wait.
  if (StageLeft()) co_return;
  InGameEvent::TriggerEndState();
  if (GameManager* game = GameManager::Find()) game->gameState = GameState::Play;
}

}  // namespace lf
