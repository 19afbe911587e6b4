#pragma once

#include <cstdint>

#include "core/kinds_from_data.h"
#include "core/numbers/named_enum.h"

namespace lf {

// Badge notices of tabs and buttons.
LF_NAMED_ENUM(NotificationType, int32_t, (NotiGear, 0), (HeroInfo, 1), (SummonGear, 2), (SkillInfo, 3),
              (SummonSkill, 4), (RelicInfo, 5), (MasteryInfo, 6), (ChangeValueOmamori, 7),
              (ChangeValueExpHero, 8), (SummonCompanion, 9), (SummonAds, 10), (None, 11), (FreeGem, 12),
              (NotiDungeon, 13), (FreePackage, 14))

// The record of a badge notice on the bus, with its shared payload slots. Main thread.
struct NotificationEvent {
  NotificationType EventType{};

  // The shared record and payload slots of the current run.
  struct Shared;
  static Shared& shared();

  static void Trigger(NotificationType kind);
  static void TriggerNotiGearPopup(GearType gear);
  static void TriggerNotiSheet(NotificationType kind, bool on);
  static void TriggerSummonGear();
  static void TriggerSummonSkill();
  static void TriggerCompanion();
};

struct NotificationEvent::Shared {
  NotificationEvent e;
  GearType gearType{};
  bool notiButtonSheet = false;  // show the tab badge without checking again
};

}  // namespace lf
