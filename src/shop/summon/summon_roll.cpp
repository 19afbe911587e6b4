/*
 * Turns summon requests into granted items. TryGemSummon checks the balance, has PerformGacha make
 * the pulls and then takes the price. PerformGacha rolls a rarity for each pull from the rates of
 * the current summon level, and PullAtRarity draws an item of that rarity and passes it to Grant,
 * which credits a fragment at once. PerformGachaUnlock skips the rates and draws among owned items
 * instead. The returned results are therefore a record for display: dropping them loses no reward,
 * which the chest hook relies on.
 */
#include "shop/summon/summon_roll.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/notification_event.h"
#include "core/quest_event.h"
#include "core/ui_game_event.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/gears_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "data/player/player_data.h"
#include "data/progress/summon_data_manager.h"
#include "data/tables/quest_kinds.h"
#include "engine/time/random.h"

namespace lf {

int32_t RollRarityIndex(const std::vector<float>& rates, float roll) {
  float sum = 0;
  for (auto index = static_cast<int32_t>(rates.size()) - 1; index >= 0; --index) {
    sum += rates[index];
    // With rates {0.5, 0.3, 0.2} a roll of 0.1 stops at index 2; 0.4 passes 0.2 and stops at index
    // 1, where the sum is 0.5; 0.9 runs down to index 0.
    if (roll <= sum) return index;
  }
  // Reached for an empty row, or when the rates add up to slightly less than the roll, as rounding
  // can cause.
  return 0;
}

std::string SummonRateText(float rate) {
  constexpr float kPercent = 100;
  constexpr float kShownSteps = 100;  // two decimals at most
  // Rounds in hundredths of a percent, and the g format drops trailing zeros: 0.01234 becomes
  // 123.4, then 123, and shows "1.23%".
  return fmt::format("{:g}%", std::round(rate * kPercent * kShownSteps) / kShownSteps);
}

// A balance equal to the price is enough: 500 gems pay for a price of 500.
bool HaveEnoughGem(const LargeNumber& gems, const LargeNumber& price) { return !(gems < price); }

LargeNumber GemsAfterPaying(const LargeNumber& gems, const LargeNumber& price) { return gems - price; }

namespace {

// Each Grant overload credits the fragment and describes the item. Gears and skills use one icon
// for both icon fields; companions have a separate one without the banner.
SummonResult Grant(const GearData& gear) {
  GearsDataManager::Instance()->AddFragmentToGear(gear, 1);
  return {gear.icon, static_cast<int32_t>(gear.rarity), SummonType::Gears, gear.icon};
}

SummonResult Grant(const SkillData& skill) {
  SkillDataManager::Instance()->AddFragmentToSkill(&skill, 1);
  return {skill.icon, static_cast<int32_t>(skill.rarity), SummonType::Skills, skill.icon};
}

SummonResult Grant(const CompanionData& companion) {
  CompanionsDataManager::Instance()->AddFragmentToCompanion(&companion, 1);
  return {companion.icon, static_cast<int32_t>(companion.rarity), SummonType::Companions,
          companion.iconNoBanner};
}

SummonResult PullAtRarity(SummonType type, int32_t rarity) {
  switch (type) {
    case SummonType::Gears:
      // The index is cast straight to the enum, so the order of a rate row has to match the
      // numeric values of the rarities.
      return Grant(GearsDataManager::Instance()->GetRandomGearByRarity(static_cast<GearRarity>(rarity)));
    case SummonType::Skills:
      return Grant(SkillDataManager::Instance()->GetRandomSkillByRarity(static_cast<Rarity>(rarity)));
    case SummonType::Companions:
      return Grant(
          CompanionsDataManager::Instance()->GetRandomCompanionByRarity(static_cast<Rarity>(rarity)));
  }
  throw std::invalid_argument("Invalid SummonType");
}

std::optional<SummonResult> PullOwned(SummonType type) {
  switch (type) {
    case SummonType::Gears:
      // A null pointer means that no gear is owned yet, which becomes an empty result; the other
      // kinds do the same.
      if (const auto* gear = GearsDataManager::Instance()->GetRandomGearUnlocked()) return Grant(*gear);
      return std::nullopt;
    case SummonType::Skills:
      if (const auto* skill = SkillDataManager::Instance()->GetRandomSkillUnlocked()) return Grant(*skill);
      return std::nullopt;
    case SummonType::Companions:
      if (const auto* pet = CompanionsDataManager::Instance()->GetRandomCompanionUnlocked())
        return Grant(*pet);
      return std::nullopt;
  }
  return std::nullopt;
}

void RaiseBadge(SummonType type) {
  switch (type) {
    case SummonType::Gears:
      NotificationEvent::TriggerSummonGear();
      break;
    case SummonType::Skills:
      NotificationEvent::TriggerSummonSkill();
      break;
    case SummonType::Companions:
      NotificationEvent::TriggerCompanion();
      break;
  }
}

}  // namespace

std::vector<SummonResult> PerformGacha(int32_t count, SummonType type, bool triggerIncrease) {
  auto& summons = *SummonDataManager::Instance();
  // The rate row is chosen before the loop and the experience is added after it, so a level gained
  // by these pulls affects only later calls.
  const auto& rates = summons.GetSummonRate(summons.GetSummonLevel(type).level).rates;
  std::vector<SummonResult> results;
  for (int32_t pull = 0; pull < count; ++pull) {
    results.push_back(PullAtRarity(type, RollRarityIndex(rates, Random::Shared().Value())));
  }
  RaiseBadge(type);
  if (count >= 2 && triggerIncrease) {
    summons.IncreaseExp(type, count);
    // The counters are raised before the events go out, so a handler that reads them finds these
    // pulls included.
    summons.IncreaseSummonedTime(type, count);
    QuestEvent::Trigger(MainQuestType::Summon);
    UiGameEvent::TriggerCheckDailyQuest(QuestDailyDayType::Summon);
  }
  return results;
}

std::vector<SummonResult> PerformGachaUnlock(int32_t count, SummonType type) {
  std::vector<SummonResult> results;
  for (int32_t pull = 0; pull < count; ++pull) {
    auto result = PullOwned(type);
    // Owning only grows, so one empty pull means every pull of the call is empty.
    if (!result) return {};
    results.push_back(std::move(*result));
  }
  if (!results.empty()) RaiseBadge(type);
  return results;
}

std::optional<std::vector<SummonResult>> TryGemSummon(int32_t count, SummonType type,
                                                      const LargeNumber& price) {
  auto& profile = *PlayerData::Instance();
  if (!HaveEnoughGem(profile.GetGem(), price)) return std::nullopt;
  auto results = PerformGacha(count, type, true);
  // Payment comes after the pulls, so an exception while pulling leaves the gems untouched. The
  // balance is read again here so that any change made to it during the pulls is kept.
  profile.SetValue(ItemType::Gem, GemsAfterPaying(profile.GetGem(), price));
  return results;
}

void InstallChestSummons() {
  PlayerData::Instance()->performGacha = [](SummonType type, int32_t count) {
    // The results are dropped because the fragments are already credited. Passing false keeps
    // chest pulls out of summon experience and the summon count.
    PerformGacha(count, type, false);
  };
}

}  // namespace lf
