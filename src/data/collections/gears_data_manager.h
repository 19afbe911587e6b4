#pragma once

#include <cstdint>
#include <vector>

#include "core/mono_singleton.h"
#include "data/collections/progress_book.h"
#include "data/tables/collectible_tables.h"

namespace lf {

// The weapons and armours the player collects: one progress record per item and the one weapon and one
// armour worn. The first fragment of an item grants its owned percent once (attack for a weapon, health
// for an armour). Loaded at start-up; saves at once. Main thread.
class GearsDataManager : public MonoSingleton<GearsDataManager> {
 public:
  static constexpr int32_t MaxLevel = kMaxCollectibleLevel;

  // Set where the manager is placed; `mergeCosts` entry i is the fragments to enhance from level i.
  const GearsTable* weaponsDataSo = nullptr;
  const GearsTable* armorsDataSo = nullptr;
  const std::vector<int32_t>* mergeCosts = nullptr;

  void LoadData();

  ProgressData& GetPlayerWeaponData(int32_t id) { return weapons_.At(id); }
  ProgressData& GetPlayerArmorData(int32_t id) { return armors_.At(id); }
  const GearData& GetWeaponInfo(int32_t id) const { return weaponsDataSo->gearsData.at(id); }
  const GearData& GetArmorInfo(int32_t id) const { return armorsDataSo->gearsData.at(id); }
  int32_t GetMergeCost(int32_t level) const { return mergeCosts->at(level); }
  bool CanEnhance(const ProgressData& record) const { return ProgressBook::CanEnhance(record, *mergeCosts); }

  // A negative count is stored as 0.
  void SetFragmentGear(int32_t id, GearType type, int32_t count);
  // A level above the top is ignored.
  void SetLevelGear(const GearData& gear, int32_t level);
  void AddFragmentToGear(const GearData& gear, int32_t amount);

  // Among the weapons and then the armours of that rarity; none is std::out_of_range.
  const GearData& GetRandomGearByRarity(GearRarity rarity) const;
  // None when no gear is owned.
  const GearData* GetRandomGearUnlocked() const;

  void SetEquippedWeapon(int32_t id);
  void SetEquippedArmor(int32_t id);
  // The worn armour's record for Armor, the worn weapon's otherwise; none when nothing is worn.
  ProgressData* GetEquipped(GearType type);
  ProgressData* GetEquippedWeaponData() { return GetEquipped(GearType::Weapon); }
  ProgressData* GetEquippedArmorData() { return GetEquipped(GearType::Armor); }
  static OwnedType GetOwnerType(GearType type);

  // The red dots: an item advertisements can earn, one that can be enhanced, or a stronger one not worn.
  bool IsNotiAds(GearType type) const;
  bool IsNoti(GearType type) const;
  // True when nothing is owned or the worn id is the owned item with the largest equip effect (the first
  // of equal ones).
  static bool IsEquiedLargestEffectGear(const std::vector<GearData>& gears,
                                        const std::vector<ProgressData>& records, int32_t equippedId);

 private:
  const ProgressBook* Book(GearType type) const;

  ProgressBook weapons_{"weapon", OwnedType::Weapon, false};
  ProgressBook armors_{"armor", OwnedType::Armor, false};
  int32_t equippedWeaponId_ = -1;
  int32_t equippedArmorId_ = -1;
};

}  // namespace lf
