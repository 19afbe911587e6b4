#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "core/kinds_from_data.h"
#include "core/numbers/named_enum.h"
#include "core/qb_event_manager.h"
#include "core/tut_main_type.h"
#include "engine/scene/log.h"

namespace lf {

// Interface notices: screens refresh, tutorials move on, badges change.
LF_NAMED_ENUM(UiGameEventType, int32_t, (UpdateRankHero, 0), (UpdateHero, 1), (FlyItem, 2), (TutQuest2, 3),
              (TutQuestStats, 4), (HideTutStats, 5), (TutQuestClickButtonMain, 6), (TutUseSkillHero, 7),
              (ChangeTotalOwnedEffectRelic, 8), (UpgradeRelicSkill, 9), (ChangeRelicSkill, 10),
              (UpdatePercentStatsPet, 11), (UpdateItemCollection, 12), (DailyQuest, 13), (AdsCount, 14),
              (TutQuest8, 15), (DoneUpgradeLevelMaxHero, 16), (SpinFree, 17), (NotiDailyMonth, 18),
              (NotiWelcomeBack, 19), (NotiPowerSurge, 20), (NavQuestStats, 21), (HideNavQuestStats, 22))

// The record of an interface notice on the bus, with its shared payload slots, which keep their last value
// and which listeners read during the dispatch. `tutMainType` is also the current tutorial step that every
// screen reads. Main thread.
struct UiGameEvent {
  UiGameEventType EventType{};
  ItemType ItemTypeToFly{};

  // The shared record and payload slots of the current run.
  struct Shared;
  static Shared& shared();

  static void Trigger(UiGameEventType kind);
  static void TriggerQuestTutStats(AttributeType attribute);
  static void TriggerHideQuestTutStats(AttributeType attribute);
  // The two navigation notices log one line each with the attribute's member name; they are templates so
  // that the name is read where the attribute kind is known.
  template <class Attribute>
    requires std::same_as<Attribute, AttributeType>
  static void TriggerQuestNavigateStats(Attribute attribute);
  template <class Attribute>
    requires std::same_as<Attribute, AttributeType>
  static void TriggerHideNavQuestTutStats(Attribute attribute);
  static void TriggerFlyItem(ItemType item);
  static void TriggerTutMainType(TutMainType step);
  static void TriggerUpgradeRankHero(TutMainType step, const ItemHeroData* hero);
  // Stores the hero's new rank and its bonus in the roster, then raises UpdateRankHero. Defined beside the
  // roster, so only code that links it may call it.
  static void TriggerUpdateRankHero(const ItemHeroData& hero, HeroRarityType rank);
  static void TriggerCheckUpdateItemCollection(CollectionType collection, int itemId);
  static void TriggerNotiDailyMonth(bool on);
  // Counts one more of a daily kind through the shared daily counter (Summon is recounted from the
  // summon totals, Ads is left alone), then raises DailyQuest with the kind.
  static void TriggerCheckDailyQuest(QuestDailyDayType kind);
};

struct UiGameEvent::Shared {
  UiGameEvent e;
  AttributeType typeQuestData{};
  AttributeType navQuestData{};
  TutMainType tutMainType = TutMainType::Quest12;
  const ItemHeroData* itemHeroDataUpgradeRank = nullptr;  // a row of the read-only hero table
  CollectionType collectionType{};
  int idItemCollection = 0;
  QuestDailyDayType questDailyDayType{};
  // Where the daily-quest check counts; the daily quest manager sets it while it lives.
  std::function<void(QuestDailyDayType)> countDaily;
  HeroRarityType heroRarityTypeNew{};
  bool isNoti = false;
};

template <class Attribute>
  requires std::same_as<Attribute, AttributeType>
void UiGameEvent::TriggerQuestNavigateStats(Attribute attribute) {
  log::Info("Trigger Navigate Stats: {}", ToString(attribute));
  shared().navQuestData = attribute;
  Trigger(UiGameEventType::NavQuestStats);
}

template <class Attribute>
  requires std::same_as<Attribute, AttributeType>
void UiGameEvent::TriggerHideNavQuestTutStats(Attribute attribute) {
  log::Info("Trigger Hide Navigate Stats: {}", ToString(attribute));
  shared().navQuestData = attribute;
  Trigger(UiGameEventType::HideNavQuestStats);
}

}  // namespace lf
