#pragma once

#include <string>

#include "core/qb_event_manager.h"

namespace lf {

// A named event record of the bus.
struct QBGameEvent {
  std::string EventName;

  static void Trigger(std::string name) { QBEventManager::TriggerEvent(QBGameEvent{std::move(name)}); }
};

}  // namespace lf
