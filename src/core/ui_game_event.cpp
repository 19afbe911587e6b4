/*
 * Sends interface events whose details travel in one shared record. Each specific trigger stores
 * its details there first and then calls Trigger, which sets the kind and sends the event, so
 * listeners find the details in place. The details stay until a later trigger overwrites them.
 */
#include "core/ui_game_event.h"

#include "engine/scene/runtime.h"

namespace lf {

UiGameEvent::Shared& UiGameEvent::shared() { return Runtime::Current().Service<Shared>(); }

void UiGameEvent::Trigger(UiGameEventType kind) {
  UiGameEvent& e = shared().e;
  e.EventType = kind;
  // A copy is sent, so a listener that triggers another event does not change the one being
  // delivered.
  QBEventManager::TriggerEvent(UiGameEvent(e));
}

void UiGameEvent::TriggerQuestTutStats(AttributeType attribute) {
  shared().typeQuestData = attribute;
  Trigger(UiGameEventType::TutQuestStats);
}

void UiGameEvent::TriggerHideQuestTutStats(AttributeType attribute) {
  shared().typeQuestData = attribute;
  Trigger(UiGameEventType::HideTutStats);
}

void UiGameEvent::TriggerFlyItem(ItemType item) {
  shared().e.ItemTypeToFly = item;
  Trigger(UiGameEventType::FlyItem);
}

void UiGameEvent::TriggerTutMainType(TutMainType step) {
  shared().tutMainType = step;
  Trigger(UiGameEventType::TutQuestClickButtonMain);
}

void UiGameEvent::TriggerUpgradeRankHero(TutMainType step, const ItemHeroData* hero) {
  // TriggerTutMainType sends the same kind of event but leaves this hero as it was.
  shared().itemHeroDataUpgradeRank = hero;
  shared().tutMainType = step;
  Trigger(UiGameEventType::TutQuestClickButtonMain);
}

void UiGameEvent::TriggerCheckUpdateItemCollection(CollectionType collection, int itemId) {
  shared().collectionType = collection;
  shared().idItemCollection = itemId;
  Trigger(UiGameEventType::UpdateItemCollection);
}

void UiGameEvent::TriggerNotiDailyMonth(bool on) {
  shared().isNoti = on;
  Trigger(UiGameEventType::NotiDailyMonth);
}

void UiGameEvent::TriggerCheckDailyQuest(QuestDailyDayType kind) {
  shared().questDailyDayType = kind;
  // The optional counter runs before the event, so listeners are told after the count.
  if (shared().countDaily) shared().countDaily(kind);
  Trigger(UiGameEventType::DailyQuest);
}

}  // namespace lf
