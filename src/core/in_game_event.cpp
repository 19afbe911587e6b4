/*
 * Raises gameplay events by filling one shared record and its payload slots, then sending a copy
 * of the record over the event bus. Operations with a payload store it first and call Trigger
 * last, because listeners look the payload up in the shared slots. The storage is a service of the
 * current Runtime, so these static calls need a current run.
 */
#include "core/in_game_event.h"

#include "core/game_manager.h"
#include "core/qb_event_manager.h"
#include "engine/scene/runtime.h"

namespace lf {

InGameEvent::Shared& InGameEvent::shared() { return Runtime::Current().Service<Shared>(); }

void InGameEvent::Trigger(InGameEventType kind) {
  InGameEvent& e = shared().e;
  e.EventType = kind;
  // The copy keeps its kind and item type even if a listener triggers another event. The payload
  // slots are not copied, so a nested call can overwrite them.
  QBEventManager::TriggerEvent(InGameEvent(e));
}

void InGameEvent::TriggerAttackBoss(InGameEventType kind, Ref<Node> boss) {
  shared().targetCamera = boss;
  Trigger(kind);
}

void InGameEvent::TriggerUnlockStats(AttributeType attribute) {
  shared().attributeTypeUnlock = attribute;
  Trigger(InGameEventType::UnlockStats);
}

void InGameEvent::TriggerUpdateOwnerStats(AttributeType attribute, bool) {
  shared().attributeTypeUpdateOwner = attribute;
  // Both events read the same attribute slot, so it is set once; the owner effect is announced
  // before the totals.
  Trigger(InGameEventType::UpdateOwnerEffect);
  Trigger(InGameEventType::UpdateTotalStatsEnd);
}

void InGameEvent::TriggerChangeItemType(lf::ItemType item) {
  shared().e.ItemType = item;
  Trigger(InGameEventType::ChangeItemType);
}

void InGameEvent::TriggerEndState() {
  const GameManager* battle = GameManager::Instance();
  // Without a battle manager there is no state to report, so nothing is raised.
  if (!battle) return;
  if (battle->gameState == GameState::Win) Trigger(InGameEventType::WinState);
  if (battle->gameState == GameState::Lose) Trigger(InGameEventType::LoseState);
}

void InGameEvent::TriggerChangeMoveSpeedEnemy(bool on) {
  // TriggerReduceAtkEnemy writes this same flag, so its meaning depends on the kind of event being
  // dispatched.
  shared().isReduce = on;
  Trigger(InGameEventType::ChangeMoveSpeedEnemy);
}

void InGameEvent::TriggerReduceAtkEnemy(bool on) {
  shared().isReduce = on;
  Trigger(InGameEventType::ReduceAtkEnemy);
}

void InGameEvent::TriggerChangeAds(bool) { Trigger(InGameEventType::AdsReadyStats); }
void InGameEvent::TriggerChangeStateSpawn() { Trigger(InGameEventType::ChangeStateSpawn); }
void InGameEvent::TriggerChangeLanguage() { Trigger(InGameEventType::ChangeLanguage); }
void InGameEvent::TriggerMineToolEffect() { Trigger(InGameEventType::MineToolEffect); }
void InGameEvent::TriggerNotEnoughCoinUpgradeStat() { Trigger(InGameEventType::NotEnoughCoinUpgradeStat); }
void InGameEvent::TriggerFirstPurchase() { Trigger(InGameEventType::FirstPurchase); }

void InGameEvent::TriggerChangeKeyDungeon(StateSpamEnemy dungeon) {
  shared().stateSpamEnemy = dungeon;
  Trigger(InGameEventType::ChangeKeyDungeon);
}

}  // namespace lf
