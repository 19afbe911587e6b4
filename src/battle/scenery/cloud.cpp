#include "battle/scenery/cloud.h"

#include "battle/camera/camera_follow.h"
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
  if (animHelper) animHelper->State().SetClip(0, "animation", false);
}

void Cloud::OnAnimationEvent(const AnimationEvent& event) {
  if (event.name == "close") {
    if (cameraFollow) cameraFollow->ResetSizeCamera();
  } else if (event.name == "open") {
    StartRoutine(HandOver());
  }
}

Routine Cloud::HandOver() {
  SkillCooldowns::ResetAllSkills();
  co_await WaitSeconds{kHandOverSeconds};
  InGameEvent::TriggerEndState();
  if (GameManager* game = GameManager::Find()) game->gameState = GameState::Play;
}

}  // namespace lf
