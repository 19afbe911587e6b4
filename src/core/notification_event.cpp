/*
 * Stores a notice kind in one record shared through the runtime, then hands QBEventManager a copy
 * of it, so the record can be reused for the next notice.
 */
#include "core/notification_event.h"

#include "core/qb_event_manager.h"
#include "engine/scene/runtime.h"

namespace lf {

NotificationEvent::Shared& NotificationEvent::shared() { return Runtime::Current().Service<Shared>(); }

void NotificationEvent::Trigger(NotificationType kind) {
  NotificationEvent& e = shared().e;
  e.EventType = kind;
  QBEventManager::TriggerEvent(NotificationEvent(e));
}

void NotificationEvent::TriggerNotiGearPopup(GearType gear) {
  // The event carries only the kind. The gear travels in its shared slot, which must therefore be
  // filled before Trigger sends the event.
  shared().gearType = gear;
  Trigger(NotificationType::NotiGear);
}

void NotificationEvent::TriggerNotiSheet(NotificationType kind, bool on) {
  shared().notiButtonSheet = on;
  Trigger(kind);
}

void NotificationEvent::TriggerSummonGear() { Trigger(NotificationType::SummonGear); }
void NotificationEvent::TriggerSummonSkill() { Trigger(NotificationType::SummonSkill); }
void NotificationEvent::TriggerCompanion() { Trigger(NotificationType::SummonCompanion); }

}  // namespace lf
