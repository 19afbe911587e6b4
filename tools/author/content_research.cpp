// The research tree, the relics and the trait rolls.

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "author/content.h"
#include "author/curves.h"

namespace lf::author {
namespace {

// What the relic tutorial tops the player's relic stones up to.
constexpr double kFirstFindStones = 10;
// What the research tutorial tops the player's mine cubes up to.
constexpr double kFirstResearchCubes = 200;

void Research(std::vector<ItemResearchData>& items) {
  using enum AttributeType;
  // In tree order: each node opens the next two, so the tree widens as it deepens.
  const AttributeType attributes[] = {
      ATTACK,         HEALTH,        COIN_OB,        RESEARCH_SPEED, CRITICAL_DAMAGE,
      ATTACK_SPEED,   HERO_EXP,      PICK_AXE_LIMIT, TIMER_PICK_AXE, ORE_OBTAIN_AMOUNT,
      ATTACK,         HEALTH,        PET_ATK,        PET_SPD,        CRITICAL_CHANCE,
      ABSENCE_REWARD, HETH_PERCENT5, TRIPLE_SHOT,    ATTACK,         HEALTH,
      COIN_OB,        EVA,           ATTACK_RANGE,   SKILL_COOLDOWN,
  };
  const int32_t count = static_cast<int32_t>(std::size(attributes));
  for (int32_t i = 0; i < count; ++i) {
    ItemResearchData item;
    item.itemResearchType = static_cast<ItemResearchType>(i);
    item.name = std::string(ToString(item.itemResearchType));
    item.des = "research_" + item.name;
    item.attributeIncreaseType = attributes[i];
    const bool small = attributes[i] == EVA || attributes[i] == CRITICAL_CHANCE ||
                       attributes[i] == SKILL_COOLDOWN || attributes[i] == PICK_AXE_LIMIT ||
                       attributes[i] == HETH_PERCENT5;
    const double tierCost = kResearchCost.At(i / 2);
    for (int32_t level = 0; level < kResearchLevels; ++level) {
      item.level.push_back(level + 1);
      // The first level of the first node is the research tutorial's, paid by the cubes it gives.
      item.cost.push_back(i == 0 && level == 0 ? Whole(kFirstResearchCubes)
                                               : Whole(tierCost * std::pow(kResearchLevelGrowth, level)));
      item.bonus.push_back(static_cast<float>((small ? 1.0 : 5.0) * (level + 1)));
      item.time.push_back(
          static_cast<float>(kResearchDaysFirst * std::pow(kResearchDaysGrowth, level + i / 4)));
    }
    for (const int32_t child : {2 * i + 1, 2 * i + 2}) {
      if (child < count) item.itemResearchTypesUnlock.push_back(static_cast<ItemResearchType>(child));
    }
    if (i > 0) item.itemResearchTypesNeedUnlock.push_back(static_cast<ItemResearchType>((i - 1) / 2));
    items.push_back(item);
  }
}

// A relic value over the 200 levels: from `first` at level 1 to `last` at level 200 in a straight line,
// rounded to `step` so that the window shows the number the effect uses. Intervals run downwards.
struct RelicRamp {
  double first;
  double last;
  double step;
  double At(int32_t level) const {
    const double t = static_cast<double>(level) / (table_sizes::kRelicLevels - 1);
    return std::round((first + (last - first) * t) / step) * step;
  }
};

// What each relic's X and Y stand for is in its description; a relic whose text has no X or Y keeps zeros.
struct RelicValues {
  RelicRamp x;
  RelicRamp y;
};
constexpr RelicRamp kUnused{0, 0, 1};
constexpr RelicValues kRelicValues[] = {
    {{-5, -45, 1}, kUnused},      // Bottles: foe move speed, percent (slower, never a stop)
    {{1, 5, 0.1}, kUnused},       // fairy lasts seconds longer
    {{12, 4, 0.1}, kUnused},      // an ice spike every seconds
    {{20, 8, 0.1}, kUnused},      // a free soulblade call every seconds (it lasts one second less)
    {kUnused, kUnused},           // Gems: a thunderbolt after every skill
    {{20, 100, 1}, kUnused},      // companions' attack speed while breathing, percent
    {kUnused, kUnused},           // every skill ready at low health
    {{1, 5, 1}, kUnused},         // more stars
    {{10, 100, 1}, kUnused},      // Figurines: companion damage, percent
    {{30, 10, 1}, kUnused},       // pet attacks per ice spike, shared by the Day companions
    {{0.1, 0.6, 0.01}, kUnused},  // Demon companions' attack speed, on their own scale (0.8 for most)
    {{150, 400, 1}, kUnused},     // the pet's blow after a skill, percent of the companions' attack
    {{100, 200, 1}, {1, 4, 1}},   // Swords: each sword's damage, percent; more swords
    {{1.5, 4, 0.01}, kUnused},    // the hero's attack speed for ten seconds (a new hero has 1)
    {{0.1, 0.6, 0.01}, kUnused},  // Night companions' attack speed
    // Seconds off the skill cooldowns per pet hit and equipped companion: the pet hits about 0.8 times a
    // second, so a team of five wins back from 0.12 to 0.6 seconds of cooldown a second.
    {{0.03, 0.15, 0.001}, kUnused},
    {{2, 9, 1}, kUnused},         // Necklaces: more meteors
    {kUnused, kUnused},           // a rainbow every wave
    {{10, 110, 1}, kUnused},      // health, percent
    {{1, 5, 0.1}, {10, 100, 1}},  // inferno lasts seconds longer; burns harder, percent
    {{15, 150, 1}, kUnused},      // Masks: health, percent
    {{20, 200, 1}, kUnused},      // attack with four Day companions, percent
    {{10, 60, 1}, kUnused},       // foes' damage cut, percent (never a whole stop)
    {{15, 150, 1}, kUnused},      // attack, percent
    {{40, 300, 1}, kUnused},      // Books: attack at a whole crit chance, percent
    {{40, 15, 0.1}, kUnused},     // a free mythic skill every seconds
    {kUnused, kUnused},           // health added to attack
    {{20, 200, 1}, kUnused},      // attack, percent
};
static_assert(std::size(kRelicValues) == table_sizes::kRelics);

void Relics(RelicTable& table) {
  constexpr int32_t kPerType = table_sizes::kRelics / 7;
  for (int32_t id = 0; id < table_sizes::kRelics; ++id) {
    RelicData relic;
    relic.id = id;
    const auto type = static_cast<RelicType>(id / kPerType);
    relic.name = fmt::format("relicName_{}{}", ToString(type), id % kPerType + 1);
    relic.describe = fmt::format("relicDes_{}{}", ToString(type), id % kPerType + 1);
    std::string typeName(ToString(type));
    typeName[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(typeName[0])));
    relic.icon = fmt::format("relics/{}-{}", typeName, id % kPerType + 1);
    for (int32_t level = 0; level < table_sizes::kRelicLevels; ++level) {
      relic.x.push_back(static_cast<float>(kRelicValues[id].x.At(level)));
      relic.y.push_back(static_cast<float>(kRelicValues[id].y.At(level)));
    }
    table.relics.push_back(relic);
    // The first find is the relic tutorial's, paid by the stones it tops the wallet up to.
    table.relicUnlockCostData.push_back(id == 0 ? Whole(kFirstFindStones) : Whole(50.0 * std::pow(1.25, id)));
  }
  for (const auto& type : Members<RelicType>()) {
    OwnedEffectByType group;
    group.rarity = type.value;
    // Finds favour the plainer types; the rates are percents and add up to 100.
    constexpr int32_t kFindRates[] = {22, 18, 16, 14, 12, 10, 8};
    table.relicRatesFind.push_back(kFindRates[static_cast<int32_t>(type.value)]);
    const double scale = 1.0 + 0.5 * static_cast<int32_t>(type.value);
    for (int32_t level = 0; level < table_sizes::kRelicLevels; ++level) {
      group.ownedEffectsPercentAtk.push_back(Whole(scale * kRelicOwnedAttack.At(level)));
      group.ownedEffectsPercentHp.push_back(Whole(scale * kRelicOwnedAttack.At(level) * 0.8));
      group.updatedRelicCost.push_back(Whole(scale * kRelicUpgradeCost.At(level)));
    }
    for (int32_t k = 0; k < kPerType; ++k)
      group.relics.push_back(static_cast<int32_t>(type.value) * kPerType + k);
    table.ownedEffectByRarityArray.push_back(group);
  }
  for (int32_t level = 0; level < table_sizes::kRelicLevels; ++level) {
    table.costUpdateLevelOn100.push_back(Whole(kRelicUpgradeCost.At(level + 100)));
  }
}

void Traits(TraitTable& table) {
  using enum AttributeType;
  const float weights[] = {28, 22, 18, 13, 9, 5.5f, 3, 1.2f, 0.3f};
  for (int32_t g = 0; g < table_sizes::kTraitGrades; ++g)
    table.traitDatas.push_back({static_cast<TraitType>(g), weights[g]});
  const std::pair<AttributeType, int32_t> stats[] = {
      {ATTACK, 4},       {HEALTH, 4},  {CRITICAL_DAMAGE, 5}, {DAMAGE_SKILL_NORMAL, 3},
      {ATTACK_SPEED, 1}, {COIN_OB, 3}, {PET_ATK, 3}};
  for (const auto& [attribute, step] : stats) {
    TraitStatsData row{
        .des = fmt::format("trait_{}", ToString(attribute)), .percentOwnerStats = {}, .attribute = attribute};
    for (int32_t g = 0; g < table_sizes::kTraitGrades; ++g)
      row.percentOwnerStats.push_back(step * (g + 1) * (g + 2) / 2);
    table.traitStats.push_back(row);
  }
  const std::pair<TraitHitEffectType, std::vector<AttributeType>> sets[] = {
      {TraitHitEffectType::Mist, {EVA}},
      {TraitHitEffectType::Heart, {HEALTH, HETH_PERCENT5}},
      {TraitHitEffectType::Flames, {ATTACK, DAMAGE_SKILL_NORMAL}},
      {TraitHitEffectType::Windmill, {ATTACK_SPEED}},
      {TraitHitEffectType::Streams, {COIN_OB, CRITICAL_DAMAGE}},
  };
  for (const auto& [type, attributes] : sets) {
    TraitSetEffectsData row;
    row.des = fmt::format("traitSet_{}", ToString(type));
    row.type = type;
    row.attribute = attributes;
    // A hero has five trait rows, so the tiers stand at one to five rows of the set.
    for (int32_t rows = 1; rows <= 5; ++rows) {
      row.millionStone.push_back(rows);
      row.percentOwnerStats.push_back(rows * 2);
    }
    table.traitSetEffectsData.push_back(row);
  }
}

}  // namespace

void AuthorResearchAndRelics(GameTables& t) {
  Research(t.research);
  Relics(t.relics);
  Traits(t.traits);
}

}  // namespace lf::author
