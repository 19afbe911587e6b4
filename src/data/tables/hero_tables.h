#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers/large_number.h"
#include "data/tables/attribute_type.h"
#include "data/tables/collectible_tables.h"
#include "data/tables/item_type.h"
#include "data/tables/stats_mission.h"

namespace lf {

inline constexpr int32_t kMaxLevelHero = 200;
// The hero levels that end a promotion stage: the hero waits there until promoted.
inline constexpr std::array<int32_t, 5> kPromotionLevels = {100, 120, 140, 160, 180};

// The promotion stage whose cap is this level, or nullopt between caps.
std::optional<int32_t> PromotionIndexAt(int32_t heroLevel);

// A bonus that a hero grants once the shared hero level reaches `levelTarget`.
struct OwnedEffect {
  int32_t levelTarget = 0;
  AttributeType statsType = AttributeType::ATTACK;
  int32_t value = 0;  // percent
};

// One hero of the roster; `id` is its position, `nameHero` also the save key of its state.
struct ItemHeroData {
  int32_t id = 0;
  std::string nameHero;
  HeroRarityType heroRarityType = HeroRarityType::D;  // base rank
  std::vector<OwnedEffect> effects;
  ObtainHeroType obtainHeroType = ObtainHeroType::Stater;
  int32_t maxAttack = 1;             // number of attack animations
  std::vector<int32_t> skillBoards;  // the attack numbers that hit every foe in range
  std::string rig;                   // figure below rigs/
  std::string hitEffect;             // effect below rigs/
  LargeNumber cost;                  // price shown for the hero
  std::vector<SkillData> uniqueSkills;
  ItemType itemTypePiece = ItemType::None;

  // Unique skill `index` (from 1) at the shared hero level, with the hero's rank bonus in percent.
  LargeNumber GetStat(int32_t index, int32_t heroLevel, const LargeNumber& rankBonusPercent) const;
  static bool IsMaxLevel200(int32_t heroLevel) { return heroLevel >= kMaxLevelHero; }
  // The hero pieces the next rank-up costs once `rankUpsDone` rank-ups are behind a hero.
  static constexpr int32_t PiecesForRankUp(int32_t rankUpsDone) {
    return kPiecesFirstRankUp + kPiecesAddPerRankUp * rankUpsDone;
  }
  static constexpr int32_t kPiecesFirstRankUp = 10;
  static constexpr int32_t kPiecesAddPerRankUp = 5;
};

struct HeroTable {
  std::vector<ItemHeroData> heroes;
  // Entry j is what the (j + 1)-th rank gained above the base rank adds, in percent.
  std::vector<LargeNumber> percentOwnedUpgradeRank;

  const ItemHeroData* GetHero(ItemType piece) const;
  const ItemHeroData* GetHeroByName(const std::string& name) const;
  // The rank bonus of a hero that has gained `ranks` ranks: the sum of the first `ranks` entries.
  LargeNumber RankBonus(int32_t ranks) const;
};

// One hero level: the experience it takes and what reaching it grants.
struct ItemUpdateHeroData {
  int32_t cost = 0;  // experience shards
  RewardType rewardType = RewardType::None;
  int32_t amount = 0;
};

struct PromotionData {
  std::vector<LargeNumber> ownerEffect;  // attack percent by rank
  int32_t maxLevel = 0;
  std::vector<ItemValueLargeNumber> itemValueLargeNumber;  // the price of the promotion
};

struct HeroUpgradeTable {
  std::vector<ItemUpdateHeroData> levels;  // indexed by hero level
  std::vector<PromotionData> promotions;
};

// The coin cost and value curve of one stat upgrade.
struct StatData {
  int32_t a = 0;  // cost at level 0, and the constant cost term
  int32_t b = 0;  // linear cost term per level
  double d = 0;   // scale of the growth term
  double r1 = 0;  // growth rate bounds
  double r2 = 0;
  int32_t maxLevel = 0;
  float valueLevel1 = 0;            // stat value at upgrade level 0
  float valueIncreasePerLevel = 0;  // stat gain per upgrade level
  float k = 1;                      // exponent spread

  double GetValueC(int32_t level) const;
  LargeNumber GetCost(int32_t level) const;
  float GetValue(int32_t level) const {
    return valueLevel1 + valueIncreasePerLevel * static_cast<float>(level);
  }
};

// The ten coin-upgradable stats, ATTACK to NORMAL_ENEMY_DAMAGE.
struct UpgradesStatTable {
  std::map<AttributeType, StatData> attributeMap;

  // None for an attribute without a curve.
  const StatData* GetStatData(AttributeType attribute) const;
};

// One slot of the mastery tree, bought with common mastery points.
struct ItemMasteryData {
  std::string des;
  AttributeType itemMasteryType = AttributeType::ATTACK;
  int32_t maxLevel = 0;
  int32_t spCostPerLevel = 0;
  std::vector<float> bonus;  // at each level
  std::vector<int32_t> itemMasteryUnlock;
  std::vector<int32_t> itemMasteryNeedUnlock;

  // Authoring: `maxLevel` bonuses, start + i x increase.
  void AutoSetBonus(int32_t increase, float start);
};

}  // namespace lf
