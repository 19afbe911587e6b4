#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/mono_singleton.h"
#include "data/collections/progress_book.h"
#include "data/tables/collectible_tables.h"

namespace lf {

// The companions the player collects: one progress record per companion, the five slots (the first holds
// the main companion) and the modifiers that running relics put on the team, which are not saved. The first
// fragment of a companion grants its owned attack percent once. Attack is in hero-attack units, speeds in
// attacks per second. Loaded at start-up; saves at once. Main thread.
class CompanionsDataManager : public MonoSingleton<CompanionsDataManager> {
 public:
  static constexpr int32_t MaxLevel = kMaxCollectibleLevel;
  static constexpr int32_t SlotCount = 5;

  // Set where the manager is placed.
  const CompanionTable* companionsDataSO = nullptr;

  // A table that lists one rarity's owned effects twice is std::invalid_argument.
  void LoadData();

  ProgressData& GetProgressData(int32_t id) { return book_.At(id); }
  int32_t GetMergeCost(int32_t level) const { return companionsDataSO->mergeCosts.at(level); }
  bool CanEnhance(const ProgressData& record) const {
    return ProgressBook::CanEnhance(record, companionsDataSO->mergeCosts);
  }
  bool CanEnhanceAnyCompanion() const { return book_.CanEnhanceAny(companionsDataSO->mergeCosts); }
  bool CanEnhanceAll() const { return CanEnhanceAnyCompanion(); }
  void SetFragmentCompanion(int32_t id, int32_t count) { book_.SetFragments(id, count); }
  void SetFragment(int32_t id, int32_t count) { book_.SetFragments(id, count); }
  void SetLevelCompanion(int32_t id, int32_t level) { book_.SetLevel(id, level); }
  // Nothing for no companion.
  void AddFragmentToCompanion(const CompanionData* companion, int32_t amount);

  // None of that rarity is std::out_of_range.
  const CompanionData& GetRandomCompanionByRarity(Rarity rarity) const;
  // None when no companion is owned.
  const CompanionData* GetRandomCompanionUnlocked() const;

  // What opens a companion slot: the first at the quest that teaches companions, the others at campaign
  // levels 30, 50, 80 and 100.
  static UnlockData GetSlotRequirement(int32_t slot) { return SlotRequirement(36, {29, 49, 79, 99}, slot); }

  SlotState GetSlotState(int32_t slot) const { return slots_.State(slot); }
  void SetSlotState(int32_t slot, SlotState state) { slots_.SetState(slot, state); }
  bool HasShownNotification(int32_t slot) const { return slots_.HasShownNotification(slot); }
  void SetShownNotification(int32_t slot) { slots_.SetShownNotification(slot); }
  // Saves the companion's slot (-1 unequips it); a slot of 0 or more also places it on the team.
  void SetEquipSlotCompanion(int32_t id, int32_t slot);
  // Empties a place on the team, without saving.
  void UnEquipCompanion(int32_t slot) { equippedCompanions_.at(slot) = nullptr; }

  std::optional<LargeNumber> GetOwnedEffectByRarity(Rarity rarity, int32_t level) const;

  const std::array<const CompanionData*, SlotCount>& EquippedCompanions() const {
    return equippedCompanions_;
  }
  int32_t EquippedCompanionsCount() const;
  const CompanionData* MainCompanion() const { return equippedCompanions_[0]; }
  LargeNumber GetTotalAttack() const;
  // The team's mean attack speed raised by the owned companion-speed percent; only meaningful with a team.
  float GetAvgAtkSpeed() const;
  bool IsEquippedPetType(CompanionTrait trait) const { return CountPetType(trait) > 0; }
  int32_t CountPetType(CompanionTrait trait) const;

  // Relic modifiers.
  float GetSpeedCoefficientByTrait(CompanionTrait trait) const;
  float ReduceSkillCooldownOnHit() const {
    return reduceSkillCooldownOnHit_ * static_cast<float>(EquippedCompanionsCount());
  }
  float AtkCoefficient() const { return atkCoefficient_; }
  // A companion relic switched on or off, with its stat.
  void OnRelicSkill(int32_t relicId, float stat, bool on);

  bool IsNotiAds() const { return book_.IsNotiAds(); }
  bool IsNotiPet() const { return IsNotiAds() || CanEnhanceAnyCompanion() || CanQuickEquied(); }
  // The owned companions by attack x attack speed, strongest first, at most `count`.
  std::vector<const ProgressData*> GetSortedElements(int32_t count) const;
  // One of the strongest owned companions, as many as the team has members, is not on the team.
  bool CanQuickEquied() const;

  static constexpr int32_t kRelicAttack = 8;
  static constexpr int32_t kRelicDemonSpeed = 10;
  static constexpr int32_t kRelicNightSpeed = 14;
  static constexpr int32_t kRelicCooldownOnHit = 15;

 private:
  LargeNumber AttackOf(const CompanionData& companion, int32_t level) const;
  void ChangeSpeedCoefficient(CompanionTrait trait, float stat, bool on);

  ProgressBook book_{"companion", OwnedType::Companions, true};
  SlotBook slots_{"companion", SlotCount};
  std::map<Rarity, const OwnedEffectByRarity*> ownedEffectDictionary_;
  std::map<Rarity, std::vector<const CompanionData*>> companionsByRarity_;
  std::array<const CompanionData*, SlotCount> equippedCompanions_{};
  float reduceSkillCooldownOnHit_ = 0;
  float atkCoefficient_ = 1;
  std::map<CompanionTrait, float> speedCoefficients_;
  // The value each relic applied, so that a relic is applied once and taken back by what it gave.
  std::map<int32_t, float> relicApplied_;
  void ApplyRelic(int32_t relicId, float stat, bool on);
};

}  // namespace lf
