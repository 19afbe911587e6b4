#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/numbers/large_number.h"
#include "core/numbers/named_enum.h"
#include "data/tables/attribute_type.h"

namespace lf {

LF_NAMED_ENUM(GearType, int32_t, (Armor, 0), (Weapon, 1), (Ring, 2))
LF_NAMED_ENUM(WeaponKind, int32_t, (Axe, 0), (Wand, 1), (Blade, 2), (Spear, 3), (Bow, 4))
LF_NAMED_ENUM(ArmorKind, int32_t, (Helm, 0), (Armor, 1), (Pants, 2), (Shield, 3), (Boots, 4))
LF_NAMED_ENUM(GearRarity, int32_t, (Normal, 0), (Steel, 1), (Silver, 2), (Mithril, 3), (Legendary, 4),
              (OfArchangel, 5), (OfDarkness, 6))
// The rarity of skills and companions.
LF_NAMED_ENUM(Rarity, int32_t, (Common, 0), (Uncommon, 1), (Rare, 2), (Epic, 3), (Legendary, 4), (Mythic, 5),
              (Exotic, 6))
LF_NAMED_ENUM(CompanionTrait, int32_t, (Swallow, 0), (Day, 1), (Night, 2), (Demon, 3), (Crow, 4),
              (Sparrow, 5), (Owl, 6))

// Collectibles reach this level and no further.
inline constexpr int32_t kMaxCollectibleLevel = 100;

// A weapon or armour: its equip effect grows each level by an amount falling from `max` to `min` over the
// first hundred levels; its owned effect (attack for weapons, health for armour, in percent) is linear.
struct GearData {
  int32_t id = 0;  // position in its table
  std::string name;
  GearType gearType = GearType::Weapon;
  std::string type;  // member name of the table's kind: WeaponKind or ArmorKind
  GearRarity rarity = GearRarity::Normal;
  float baseEffect = 0, min = 0, max = 0;
  float slope = 0, constant = 0;
  bool isAds = false;
  int32_t adsCount = 0;
  std::string icon;  // picture path below art/

  LargeNumber GetEffectByLevel(int32_t level) const;
  float CalculateGrowth(int32_t level) const;
  LargeNumber GetOwnedEffectByLevel(int32_t level) const;
  // "Legendary Axe", or for the two top rarities "Axe of Archangel".
  std::string GenerateName() const;
};

// The weapons or the armours, in id order, with their rarity groups.
struct GearsTable {
  GearType gearType = GearType::Weapon;
  std::vector<GearData> gearsData;
  std::map<GearRarity, std::vector<GearData>> rarityGroups;

  // Keeps the rows whose kind belongs to the table's gear type, names them and groups them by rarity.
  void OnCreateData();
  // The banner icon of the row with that id; empty when there is none.
  std::string GetIcon(int32_t id) const;
  std::vector<GearData> GetGearsByRarity(GearRarity rarity) const;
  // The rows whose ids are listed, in table order.
  std::vector<GearData> GetGearsWithIds(const std::vector<int32_t>& ids) const;
  static bool IsKindOf(GearType gearType, const std::string& kind);
};

// An active skill. `stat` is its damage or effect at level 1, in percent of the hero's attack.
struct SkillData {
  int32_t id = 0;
  std::string name;         // localization key
  std::string description;  // localization key
  float cooldown = 0;       // seconds
  float timePlay = 0;       // seconds the skill runs
  LargeNumber stat;
  float statIncreasePerLevel = 0;
  Rarity rarity = Rarity::Common;
  std::string icon;
  std::string skillPrefab;  // the battle's skill object
  std::string soundName;
  bool isAds = false;
  int32_t adsCount = 0;

  // The cooldown shortened by the owned SKILL_COOLDOWN total, in percent.
  float GetTimeCooldown(float cooldownTotalPercent) const;
  LargeNumber GetCurrentStat(int32_t level) const;
};

// The owned attack percent of one rarity at each level (index = level).
struct OwnedEffectByRarity {
  Rarity rarity = Rarity::Common;
  std::vector<LargeNumber> ownedEffectsPercent;
};

// A companion. Its attack is the hero's attack times a correction factor that grows with its level.
struct CompanionData {
  int32_t id = 0;
  std::string name;
  Rarity rarity = Rarity::Common;
  float atkSpeed = 0;  // attacks per second
  float baseCorrectionFactor = 0;
  float constant = 0;
  std::vector<CompanionTrait> traits;
  std::string icon;          // banner icon
  std::string iconNoBanner;  // plain icon
  std::string rig;           // the companion's figure below rigs/
  int32_t indexIdSkin = 0;   // rarity + 1
  bool isAds = false;
  int32_t adsCount = 0;

  float GetCorrectionFactor(int32_t level) const;
  LargeNumber GetBaseAttack(const LargeNumber& heroAttack, int32_t level) const;
  LargeNumber GetAttack(const LargeNumber& heroAttack, int32_t level, float attackCoefficient) const;
  // Base speed plus the relics' speed coefficient of each of its traits.
  float GetAtkSpeed(const std::map<CompanionTrait, float>& traitSpeedCoefficients) const;
};

// Skills or companions with their owned effects by rarity and the fragments each enhancement costs.
template <class Row>
struct CollectibleTable {
  std::vector<Row> rows;
  std::vector<OwnedEffectByRarity> ownedEffectByRarity;
  std::vector<int32_t> mergeCosts;  // fragments to enhance from level i

  // Zero for a rarity or level that the table does not hold.
  LargeNumber GetOwnedEffect(Rarity rarity, int32_t level) const {
    for (const auto& group : ownedEffectByRarity) {
      if (group.rarity != rarity) continue;
      if (level >= 0 && level < static_cast<int32_t>(group.ownedEffectsPercent.size())) {
        return group.ownedEffectsPercent[level];
      }
    }
    return {};
  }
  int32_t GetMergeCost(int32_t level) const {
    return level >= 0 && level < static_cast<int32_t>(mergeCosts.size()) ? mergeCosts[level] : 0;
  }
};
using SkillTable = CollectibleTable<SkillData>;
using CompanionTable = CollectibleTable<CompanionData>;

// One fragment grant of the power-surge event: `amountPiece` fragments of an item of a collectible table.
struct PowerSurgeItem {
  OwnedType ownedType = OwnedType::Weapon;  // Weapon, Armor, Skills or Companions
  int32_t id = 0;
  int32_t amountPiece = 0;
};

struct PowerSurgeReward {
  std::vector<PowerSurgeItem> rewardTypes;
  int32_t countAds = 0;  // rewarded views that open the row
};

}  // namespace lf
