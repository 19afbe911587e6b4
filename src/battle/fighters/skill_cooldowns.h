#pragma once

#include <functional>

#include "core/in_game_event.h"
#include "engine/scene/runtime.h"

namespace lf {

// Where a stage end and a boss entrance reset every skill's cooldown. The skill manager of the battle
// scene puts its reset here while it lives; without one the stage end still tells the hero, which heals.
struct SkillCooldowns {
  std::function<void()> resetAll;

  static void ResetAllSkills() {
    const SkillCooldowns* cooldowns = Runtime::Current().FindService<SkillCooldowns>();
    if (cooldowns && cooldowns->resetAll) {
      cooldowns->resetAll();
      return;
    }
    InGameEvent::Trigger(InGameEventType::ResetCooldownSkill);
  }
};

}  // namespace lf
