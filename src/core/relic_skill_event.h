#pragma once

#include <cstdint>

#include "core/numbers/named_enum.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace lf {

// Whom a relic skill acts on.
LF_NAMED_ENUM(RelicSkillType, int32_t, (Enemy, 0), (Player, 1), (Skill, 2), (Pet, 3))

// The record of a relic skill turning on or off; the relic skill manager raises it. Main thread.
struct RelicSkillEvent {
  RelicSkillType EventType{};

  // The shared record and payload slots of the current run.
  struct Shared;
  static Shared& shared();
};

struct RelicSkillEvent::Shared {
  RelicSkillEvent e;
  Ref<Component> RelicSkill;  // the relic skill concerned
  bool isOn = false;
};

inline RelicSkillEvent::Shared& RelicSkillEvent::shared() { return Runtime::Current().Service<Shared>(); }

}  // namespace lf
