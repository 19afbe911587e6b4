#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/mono_singleton.h"
#include "data/collections/progress_book.h"
#include "data/tables/collectible_tables.h"
#include "engine/scene/signal.h"

namespace lf {

// The active skills the player collects: one progress record per skill, the six skill slots with their
// first-equip notices, and whether skills cast by themselves. The first fragment of a skill grants its
// owned attack percent once. Loaded at start-up; saves at once. Main thread.
class SkillDataManager : public MonoSingleton<SkillDataManager> {
 public:
  static constexpr int32_t MAX_LEVEL = kMaxCollectibleLevel;
  static constexpr int32_t SLOT_COUNT = 6;

  // Set where the manager is placed.
  const SkillTable* skillDataSo = nullptr;

  // A table that lists one rarity's owned effects twice is std::invalid_argument.
  void LoadData();

  ProgressData& GetProgressData(int32_t id) { return book_.At(id); }
  const std::vector<ProgressData>& GetProgressDatas() const { return book_.Records(); }
  int32_t GetMergeCost(int32_t level) const { return skillDataSo->mergeCosts.at(level); }
  bool CanEnhance(const ProgressData& record) const {
    return ProgressBook::CanEnhance(record, skillDataSo->mergeCosts);
  }
  bool CanEnhanceAnySkill() const { return book_.CanEnhanceAny(skillDataSo->mergeCosts); }
  void SetFragmentSkill(int32_t id, int32_t count) { book_.SetFragments(id, count); }
  void SetLevelSkillPlayerData(int32_t id, int32_t level) { book_.SetLevel(id, level); }
  void SetEquipSlotSkillPlayerData(int32_t id, int32_t slot) { book_.SetEquipSlot(id, slot); }
  // Nothing for no skill.
  void AddFragmentToSkill(const SkillData* skill, int32_t amount);

  // Among the skills of that rarity that have a battle object; none of them is std::out_of_range.
  const SkillData& GetRandomSkillByRarity(Rarity rarity) const;
  // None when no skill is owned.
  const SkillData* GetRandomSkillUnlocked() const;

  SlotState GetSkillSlotState(int32_t slot) const { return slots_.State(slot); }
  void SetSkillSlotState(int32_t slot, SlotState state) { slots_.SetState(slot, state); }
  bool HasShownNotification(int32_t slot) const { return slots_.HasShownNotification(slot); }
  void SetShownNotification(int32_t slot) { slots_.SetShownNotification(slot); }
  // What opens a skill slot: the first at the quest that teaches skills, the others at campaign levels 10,
  // 20, 30, 60 and 100.
  static UnlockData GetSlotRequirement(int32_t slot) {
    return SlotRequirement(25, {9, 19, 29, 59, 99}, slot);
  }
  // Sent when a slot takes a skill (its id) or is emptied (-1): the battle's skill bar follows it.
  Signal<int32_t, int32_t> onSlotChanged;

  bool IsAuto() const { return isAuto_; }
  void SetIsAuto(bool on);

  // The owned attack percent of a rarity at a level; none when the table has no such rarity.
  std::optional<LargeNumber> GetOwnedEffectByRarity(Rarity rarity, int32_t level) const;

 private:
  ProgressBook book_{"skill", OwnedType::Skills, true};
  SlotBook slots_{"skill", SLOT_COUNT};
  bool isAuto_ = false;
  std::map<Rarity, const OwnedEffectByRarity*> ownedEffectDictionary_;
  std::map<Rarity, std::vector<const SkillData*>> skillsByRarity_;
};

}  // namespace lf
