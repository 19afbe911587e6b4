#pragma once

#include "core/qb_event_manager.h"

namespace lf {

// What components call to hear a record type of the event bus: usually when created or enabled, and to
// stop when disabled. A destroyed component is skipped by the bus even when it never stopped listening.
class EventRegister {
 public:
  template <class T>
  static void QBEventStartListening(QBEventListener<T>* listener) {
    QBEventManager::AddListener<T>(listener);
  }
  template <class T>
  static void QBEventStopListening(QBEventListener<T>* listener) {
    QBEventManager::RemoveListener<T>(listener);
  }
};

}  // namespace lf
