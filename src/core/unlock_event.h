#pragma once

#include "core/kinds_from_data.h"
#include "core/qb_event_manager.h"

namespace lf {

// The record that makes feature locks check their requirements again. Main thread.
struct UnlockEvent {
  lf::UnlockType UnlockType{};

  static void Trigger(lf::UnlockType kind) { QBEventManager::TriggerEvent(UnlockEvent{kind}); }
};

}  // namespace lf
