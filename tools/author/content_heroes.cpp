// The five heroes, their level-ups and promotions, the coin upgrade curves and the mastery tree.

#include <fmt/format.h>

#include "author/content.h"
#include "author/curves.h"

namespace lf::author {
namespace {

constexpr int32_t kUniqueSkills = 2;
// Every hero rig has the clips attack_1 to attack_3.
constexpr int32_t kHeroAttackClips = 3;
// The third, widest swing of every hero strikes all the foes in range.
constexpr int32_t kHeroAreaAttack = 3;

struct HeroDesign {
  const char* name;
  HeroRarityType rank;
  ObtainHeroType obtain;
  double gemCost;
  ItemType piece;
  const char* skill;  // the hero's own skill
};

// Every hero is reached by play: the first at start, any by ten of its pieces, and besides by advertisements
// (Torvik), the login calendar (Pellune) or gems (Brakka, Moskarn).
constexpr HeroDesign kHeroes[] = {
    {"Vashrel", HeroRarityType::D, ObtainHeroType::Stater, 0, ItemType::PiecesVashrel, "LanternSlash"},
    {"Torvik", HeroRarityType::C, ObtainHeroType::Watch3Ads, 0, ItemType::PiecesTorvik, "IronQuake"},
    {"Pellune", HeroRarityType::B, ObtainHeroType::Login7days, 0, ItemType::PiecesPellune, "MoonVolley"},
    {"Brakka", HeroRarityType::B, ObtainHeroType::Purchase, 3000, ItemType::PiecesBrakka, "BoulderRoar"},
    {"Moskarn", HeroRarityType::A, ObtainHeroType::Purchase, 8000, ItemType::PiecesMoskarn, "ShadowHex"},
};

// The same milestones for every hero, each to an attribute that the hero bonus reaches.
std::vector<OwnedEffect> Milestones(int32_t heroIndex) {
  using enum AttributeType;
  const std::pair<int32_t, AttributeType> steps[] = {
      {10, ATTACK},           {25, HEALTH},  {40, CRITICAL_DAMAGE}, {60, ATTACK},
      {80, ATTACK_SPEED},     {100, HEALTH}, {120, COIN_OB},        {140, DAMAGE_SKILL_NORMAL},
      {160, CRITICAL_CHANCE}, {180, ATTACK}, {200, HEALTH},
  };
  std::vector<OwnedEffect> effects;
  for (const auto& [level, attribute] : steps) {
    const int32_t base = attribute == CRITICAL_CHANCE ? 2 : attribute == ATTACK_SPEED ? 5 : 10;
    effects.push_back({level, attribute, base * (1 + level / 50) + heroIndex * base / 2});
  }
  return effects;
}

void Heroes(HeroTable& table) {
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kHeroes)); ++i) {
    const HeroDesign& design = kHeroes[i];
    ItemHeroData hero;
    hero.nameHero = design.name;
    hero.heroRarityType = design.rank;
    hero.effects = Milestones(i);
    hero.obtainHeroType = design.obtain;
    hero.maxAttack = kHeroAttackClips + 1;  // attacks are numbered 1 to maxAttack - 1
    hero.skillBoards = {kHeroAreaAttack};
    std::string lower(design.name);
    lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
    hero.rig = "heroes/" + lower;
    constexpr const char* kHitEffects[] = {"fx/hit-spark", "fx/hit-flash", "fx/hit-ring"};
    hero.hitEffect = kHitEffects[i % std::size(kHitEffects)];
    hero.cost = Whole(design.gemCost);
    hero.itemTypePiece = design.piece;
    // Two skills of the hero's own, the second stronger and slower.
    for (int32_t k = 1; k <= kUniqueSkills; ++k) {
      SkillData skill;
      skill.name = fmt::format("skillName_{}{}", design.skill, k);
      skill.description = fmt::format("skillDes_{}{}", design.skill, k);
      skill.cooldown = 10.0f * static_cast<float>(k) + 2.0f;
      skill.timePlay = 2.0f + static_cast<float>(k);
      skill.stat = Whole(2.0 * k + i);
      skill.statIncreasePerLevel = 0.1f;
      skill.rarity = Rarity::Epic;
      skill.icon = fmt::format("unique-skills/{}-{}", lower, k);
      skill.skillPrefab = fmt::format("{}{}", design.skill, k);
      skill.soundName = fmt::format("Unique skill/Skill{}{}", design.name, k);
      hero.uniqueSkills.push_back(skill);
    }
    table.heroes.push_back(hero);
  }
  for (const double bonus : kRankBonusPercent) table.percentOwnedUpgradeRank.push_back(Whole(bonus));
}

void Upgrades(HeroUpgradeTable& table) {
  for (int32_t level = 0; level < table_sizes::kHeroLevels; ++level) {
    // Every level pays a few gems, every tenth more: a run's reward is the last row's type.
    const bool tenth = level > 0 && level % kHeroLevelGemEvery == 0;
    table.levels.push_back({static_cast<int32_t>(kHeroLevelCost.At(level)), RewardType::Gem,
                            level == 0 ? 0
                            : tenth    ? kHeroLevelGems
                                       : kHeroLevelGemsEach});
  }
  for (int32_t p = 0; p < table_sizes::kPromotions; ++p) {
    PromotionData promotion;
    for (int32_t rank = 0; rank < static_cast<int32_t>(Count<HeroRarityType>()); ++rank) {
      promotion.ownerEffect.push_back(Whole(20.0 * (p + 1) * (1 + rank * 0.25)));
    }
    promotion.maxLevel = kPromotionLevels[p];
    promotion.itemValueLargeNumber.push_back({ItemType::ExpShard, Whole(2000.0 * std::pow(2.2, p))});
    promotion.itemValueLargeNumber.push_back({ItemType::Gem, Whole(300.0 * (p + 1))});
    table.promotions.push_back(promotion);
  }
}

// The coin upgrades: cost curve and the stat each level adds.
void StatCurves(UpgradesStatTable& table) {
  using enum AttributeType;
  struct Curve {
    AttributeType attribute;
    StatData data;
  };
  const Curve curves[] = {
      {ATTACK,
       {.a = 10,
        .b = 4,
        .d = 0.9,
        .r1 = 0.008,
        .r2 = 0.0105,
        .maxLevel = 6000,
        .valueLevel1 = 10,
        .valueIncreasePerLevel = 3,
        .k = 120}},
      {HEALTH,
       {.a = 10,
        .b = 4,
        .d = 0.9,
        .r1 = 0.008,
        .r2 = 0.0105,
        .maxLevel = 6000,
        .valueLevel1 = 100,
        .valueIncreasePerLevel = 30,
        .k = 120}},
      {HEALTH_REGEN,
       {.a = 25,
        .b = 6,
        .d = 1.2,
        .r1 = 0.008,
        .r2 = 0.011,
        .maxLevel = 4000,
        .valueLevel1 = 1,
        .valueIncreasePerLevel = 1.5f,
        .k = 110}},
      {ATTACK_SPEED,
       {.a = 200,
        .b = 40,
        .d = 8,
        .r1 = 0.01,
        .r2 = 0.02,
        .maxLevel = 199,
        .valueLevel1 = 1,
        .valueIncreasePerLevel = 0.01f,
        .k = 40}},
      {CRITICAL_CHANCE,
       {.a = 150,
        .b = 30,
        .d = 6,
        .r1 = 0.01,
        .r2 = 0.018,
        .maxLevel = 500,
        .valueLevel1 = 0,
        // A chance from 0 to 1: a fifth of a percent a level, every blow at the last level.
        .valueIncreasePerLevel = 0.002f,
        .k = 60}},
      {CRITICAL_DAMAGE,
       {.a = 150,
        .b = 30,
        .d = 4,
        .r1 = 0.008,
        .r2 = 0.012,
        .maxLevel = 3000,
        .valueLevel1 = 1.5f,
        .valueIncreasePerLevel = 0.12f,
        .k = 100}},
      {DOUBLE_SHOT,
       {.a = 500,
        .b = 60,
        .d = 10,
        .r1 = 0.01,
        .r2 = 0.014,
        .maxLevel = 1000,
        .valueLevel1 = 0,
        .valueIncreasePerLevel = 0.05f,
        .k = 80}},
      {TRIPLE_SHOT,
       {.a = 2000,
        .b = 100,
        .d = 20,
        .r1 = 0.01,
        .r2 = 0.016,
        .maxLevel = 349,
        .valueLevel1 = 0,
        .valueIncreasePerLevel = 0.1f,
        .k = 60}},
      {ADVANCED_ATK,
       {.a = 5000,
        .b = 200,
        .d = 40,
        .r1 = 0.01,
        .r2 = 0.015,
        .maxLevel = 150,
        .valueLevel1 = 0,
        .valueIncreasePerLevel = 2,
        .k = 50}},
      {NORMAL_ENEMY_DAMAGE,
       {.a = 800,
        .b = 80,
        .d = 10,
        .r1 = 0.008,
        .r2 = 0.012,
        .maxLevel = 2000,
        .valueLevel1 = 0,
        .valueIncreasePerLevel = 0.5f,
        .k = 100}},
  };
  for (const auto& curve : curves) table.attributeMap[curve.attribute] = curve.data;
}

// Five tiers that open one another, each slot raising an attribute that mastery reaches.
void Mastery(std::vector<ItemMasteryData>& slots) {
  using enum AttributeType;
  const AttributeType attributes[] = {
      ATTACK,        HEALTH,          DAMAGE_BASIC, CRITICAL_DAMAGE, ATTACK_SPEED,   COIN_OB,
      HERO_EXP,      CRITICAL_CHANCE, PET_ATK,      PET_SPD,         ATTACK,         HEALTH,
      EVA,           ABSENCE_REWARD,  DAMAGE_BASIC, TRIPLE_SHOT,     ATTACK_RANGE,   RESEARCH_SPEED,
      HETH_PERCENT5, ATTACK,          HEALTH,       DAMAGE_BASIC,    SKILL_COOLDOWN,
  };
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(attributes)); ++i) {
    ItemMasteryData slot;
    slot.des = fmt::format("mastery_{}", ToString(attributes[i]));
    slot.itemMasteryType = attributes[i];
    const bool small = attributes[i] == EVA || attributes[i] == CRITICAL_CHANCE ||
                       attributes[i] == SKILL_COOLDOWN || attributes[i] == HETH_PERCENT5;
    slot.maxLevel = small ? 10 : 20;
    slot.spCostPerLevel = 1 + i / 5;
    slot.AutoSetBonus(small ? 1 : 5, small ? 1.0f : 5.0f);
    if (i + 1 < static_cast<int32_t>(std::size(attributes))) slot.itemMasteryUnlock.push_back(i + 1);
    if (i > 0) slot.itemMasteryNeedUnlock.push_back(i - 1);
    slots.push_back(slot);
  }
}

}  // namespace

void AuthorHeroes(GameTables& t) {
  Heroes(t.heroes);
  Upgrades(t.heroUpgrades);
  StatCurves(t.statUpgrades);
  Mastery(t.mastery);
}

}  // namespace lf::author
