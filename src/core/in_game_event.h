#pragma once

#include <cstdint>

#include "core/kinds_from_data.h"
#include "core/numbers/named_enum.h"
#include "core/state_spam_enemy.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace lf {

// Gameplay events: they change the battle.
LF_NAMED_ENUM(InGameEventType, int32_t, (ChangeSelectHero, 0), (AttackBoss, 1), (AttackBossNow, 2),
              (AttackBossBig, 3), (ChangeItemType, 4), (UnlockStats, 5), (StartUseSkillTorvik1, 6),
              (UseSkillTorvik1, 7), (UseSkillTorvik2, 8), (CompleteUseSkillTorvik2, 9),
              (UpdateOwnerEffect, 10), (EquipGear, 11), (LoseState, 12), (WinState, 13),
              (ChangeStateSpawn, 14), (ChangeMoveSpeedEnemy, 15), (ReduceAtkEnemy, 16), (WinDungeon, 17),
              (ResetWave, 18), (ResetCooldownSkill, 19), (ChangePet, 20), (UpdateTotalStatsEnd, 21),
              (AdsReadyStats, 22), (MineToolEffect, 23), (ChangeKeyDungeon, 24), (ChangeLanguage, 25),
              (CompleteDoneTutBlessing, 26), (NotEnoughCoinUpgradeStat, 27), (FirstPurchase, 28),
              (ReceiveBlessing, 29), (OnBuyAutoBlessing, 30), (ResetDefaultSizeCamera, 31),
              (DefeatBossBig, 32), (ContinueSpawn, 33), (UnlockHero, 34))

// The record of a gameplay event on the bus. The raise operations write the kind (and payload) into the
// shared record and raise a copy of it; the item type and the payload slots keep their last value until
// an operation sets them again, and listeners read them during the dispatch. Main thread.
struct InGameEvent {
  InGameEventType EventType{};
  lf::ItemType ItemType{};

  // The shared record and payload of the current run.
  // The shared record and payload slots of the current run.
  struct Shared;
  static Shared& shared();

  static void Trigger(InGameEventType kind);
  // AttackBoss or AttackBossBig, with the boss for the camera.
  static void TriggerAttackBoss(InGameEventType kind, Ref<Node> boss);
  static void TriggerUnlockStats(AttributeType attribute);
  // UpdateOwnerEffect, then UpdateTotalStatsEnd. The flag is accepted and has no effect.
  static void TriggerUpdateOwnerStats(AttributeType attribute, bool showTotal = false);
  static void TriggerChangeItemType(lf::ItemType item);
  // WinState or LoseState after the battle state; outside those states nothing is raised.
  static void TriggerEndState();
  static void TriggerChangeMoveSpeedEnemy(bool on);
  static void TriggerReduceAtkEnemy(bool on);
  // AdsReadyStats; the flag is not kept.
  static void TriggerChangeAds(bool ready);
  static void TriggerChangeStateSpawn();
  static void TriggerChangeLanguage();
  static void TriggerMineToolEffect();
  static void TriggerNotEnoughCoinUpgradeStat();
  static void TriggerFirstPurchase();
  static void TriggerChangeKeyDungeon(StateSpamEnemy dungeon);
};

struct InGameEvent::Shared {
  InGameEvent e;
  AttributeType attributeTypeUnlock{};
  AttributeType attributeTypeUpdateOwner{};
  Ref<Node> targetCamera;  // the boss being attacked
  bool isReduce = false;
  StateSpamEnemy stateSpamEnemy = StateSpamEnemy::Normal;
};

}  // namespace lf
