#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/numbers/large_number.h"
#include "core/numbers/named_enum.h"
#include "data/tables/attribute_type.h"
#include "data/tables/quest_kinds.h"

namespace lf {

// The research items; member names are parts of saved keys.
LF_NAMED_ENUM(ItemResearchType, int32_t, (SushiQuillan, 0), (DervathMask, 1), (KestlanPucnh, 2),
              (QuillanBox, 3), (FennowMask, 4), (Olbrik, 5), (Obtain, 6), (SirrelMicroscope, 7),
              (PickaxeBoxMine, 8), (HanafudaCaldour, 9), (TorvikBelt, 10), (DervathBelt, 11),
              (YambrelMask, 12), (HestwinKimono, 13), (WoodSword, 14), (WendritVase, 15), (GrevakBook, 16),
              (UlvessaEye, 17), (OlbrikArm, 18), (AshvornSwrord, 19), (SirrelSerum, 20), (GrevakResearch, 21),
              (IninfenoRing, 22), (GrevakBlood, 23))

LF_NAMED_ENUM(RelicType, int32_t, (Bottles, 0), (Gems, 1), (Figurines, 2), (Swords, 3), (Necklaces, 4),
              (Masks, 5), (Books, 6))
LF_NAMED_ENUM(TraitType, int32_t, (F, 0), (E, 1), (D, 2), (C, 3), (B, 4), (A, 5), (S, 6), (Ss, 7), (Sss, 8))
LF_NAMED_ENUM(TraitHitEffectType, int32_t, (Mist, 0), (Heart, 1), (Flames, 2), (Windmill, 3), (Streams, 4))

// One node of the research tree. `bonus` is cumulative; `time` is in days per level.
struct ItemResearchData {
  std::string name;  // stem of the localization keys
  std::string des;
  AttributeType attributeIncreaseType = AttributeType::ATTACK;
  std::vector<int32_t> level;  // one entry per level
  std::vector<LargeNumber> cost;
  std::vector<float> bonus;
  std::vector<float> time;
  ItemResearchType itemResearchType = ItemResearchType::SushiQuillan;
  std::vector<ItemResearchType> itemResearchTypesUnlock;
  std::vector<ItemResearchType> itemResearchTypesNeedUnlock;

  int32_t MaxLevel() const { return static_cast<int32_t>(level.size()); }
  std::string LocalizeNameKey() const { return "researchName_" + name; }
  std::string LocalizeDesKey() const { return "research_" + name; }
};

// A relic with its two stats by level.
struct RelicData {
  int32_t id = 0;
  std::string name;      // localization key
  std::string describe;  // localization key
  std::string icon;
  std::vector<float> x, y;

  float GetStats(int32_t level) const;
  float GetStatsY(int32_t level) const;
  // Authoring: multiplies x from that level on by 10.
  void SetOwnerEffect(int32_t index);
};

// The relics of one type share their owned effects and upgrade costs.
struct OwnedEffectByType {
  RelicType rarity = RelicType::Bottles;
  std::vector<LargeNumber> ownedEffectsPercentAtk;
  std::vector<LargeNumber> ownedEffectsPercentHp;
  std::vector<int32_t> relics;  // ids of the group's relics
  std::vector<LargeNumber> updatedRelicCost;
};

struct RelicTable {
  std::vector<RelicData> relics;
  std::vector<LargeNumber> relicUnlockCostData;
  std::vector<int32_t> relicRatesFind;
  std::vector<OwnedEffectByType> ownedEffectByRarityArray;
  std::vector<LargeNumber> costUpdateLevelOn100;

  const OwnedEffectByType* GetOwnedEffectByType(RelicType type) const;
  // Zero when no group lists the relic or the level is beyond the group's list.
  LargeNumber GetOwnedEffectAtk(int32_t relicId, int32_t level) const;
};

struct TraitData {
  TraitType type = TraitType::F;
  float percentValue = 0;  // weight of the grade
};

struct TraitStatsData {
  std::string des;
  std::vector<int32_t> percentOwnerStats;  // by grade
  AttributeType attribute = AttributeType::ATTACK;
};

struct TraitSetEffectsData {
  std::string des;
  TraitHitEffectType type = TraitHitEffectType::Mist;
  std::vector<int32_t> millionStone;
  std::vector<int32_t> percentOwnerStats;
  std::vector<AttributeType> attribute;
};

struct TraitTable {
  std::vector<TraitData> traitDatas;
  std::vector<TraitStatsData> traitStats;
  std::vector<TraitSetEffectsData> traitSetEffectsData;

  // `draw` is uniform in [0, 101); the grades' weights are taken off in order, the first that makes it
  // negative wins, else the first grade.
  TraitData PickTraitData(float draw) const;
  // The first grade of that type; an empty grade when missing.
  TraitData GetTraitDataByType(TraitType type) const;
  TraitStatsData GetTraitStatsData(AttributeType attribute) const;
  TraitSetEffectsData GetTraitSetEffectsDataByType(TraitHitEffectType type) const;
};

// A set of items that grants a bonus at each collection level once all are owned at that level.
struct CollectionData {
  std::string collectioneName;  // also the save key of its claimed level
  std::vector<std::string> requiredObjects;
  std::vector<int32_t> id;  // member ids, from the required names
  AttributeType attribute = AttributeType::ATTACK;
  bool isPercent = true;
  std::vector<int32_t> level;  // the bonus of each collection level

  // The localization key of the bonus; "ERROR" for an attribute collections do not show.
  std::string GetStringStats() const;
};

struct CollectionTable {
  CollectionType collectionType = CollectionType::Gear;
  std::vector<CollectionData> collections;

  // Authoring: for each collection and each item name of the kind's table in table order (the position is
  // the id), every required object of that name appends the item's id.
  void SetUp(const std::vector<std::string>& itemNames);

  // Whether some collection can be raised: every member at least at the collection's claimed level, and a
  // bonus left to grant (a collection whose last bonus is claimed never lights the badge again).
  // `levelOf(id)` gives a member's level (0 when not owned); `claimedLevelOf(name)` the stored claimed level,
  // 1 when none is stored. A collection without members counts as complete.
  template <class LevelOf, class ClaimedLevelOf>
  bool IsCheckNotiButtonCollection(LevelOf&& levelOf, ClaimedLevelOf&& claimedLevelOf) const {
    for (const auto& collection : collections) {
      const int32_t claimed = claimedLevelOf(collection.collectioneName);
      if (claimed < 1 || claimed > static_cast<int32_t>(collection.level.size())) continue;
      bool complete = true;
      for (const int32_t id : collection.id) complete = complete && levelOf(id) >= claimed;
      if (complete) return true;
    }
    return false;
  }
};

}  // namespace lf
