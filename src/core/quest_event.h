#pragma once

#include "core/kinds_from_data.h"
#include "core/qb_event_manager.h"

namespace lf {

// The record of main-quest progress on the bus: the kind of progress made. Main thread.
struct QuestEvent {
  MainQuestType EventType{};

  static void Trigger(MainQuestType kind) { QBEventManager::TriggerEvent(QuestEvent{kind}); }
};

}  // namespace lf
