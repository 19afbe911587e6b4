// Weapons, armour, skills, companions, the power surge and the item collections.

#include <algorithm>

#include <fmt/format.h>

#include "author/content.h"
#include "author/curves.h"

namespace lf::author {
namespace {

// Builds the rows by formula: the position of a row gives its rarity or its place in it, and the
// rarity drives nearly every number. Row order matters beyond looks, because the collections name
// their members by row index in the finished weapon, skill and companion tables. Those tables must
// therefore be filled before ItemCollections reads them. This count also fixes the length of the
// per-rarity curve arrays that OwnedEffectsAndCosts accepts.
constexpr int32_t kRarities = 7;

// Turns a code name into the form used in icon paths: "IceSpike" gives "ice-spike". An underscore
// becomes the dash itself, so a capital after it adds no second one, and the first letter never
// gets one. Each capital of a run is split off: "AB" gives "a-b".
std::string Kebab(std::string_view name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (std::isupper(static_cast<unsigned char>(c)) && i > 0 && name[i - 1] != '_') out += '-';
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    out += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// Makes one row for each pair of rarity and kind, with all kinds of the lowest rarity first. A
// row's index is thus rarity times the number of kinds plus the kind's place, so adding a kind
// shifts the ids of all later rarities.
template <class Kind>
std::vector<GearData> Gears(const char* folder, float growthPerLevel) {
  std::vector<GearData> rows;
  for (int32_t r = 0; r < kRarities; ++r) {
    for (const auto& kind : Members<Kind>()) {
      GearData gear;
      gear.type = std::string(kind.name);
      gear.rarity = static_cast<GearRarity>(r);
      gear.baseEffect = static_cast<float>(kGearBaseEffect[r]);
      // With growth 0.08, a base effect of 100 gives a max of 8 and a min of 2.
      gear.max = gear.baseEffect * growthPerLevel;
      gear.min = gear.max / 4;
      gear.slope = static_cast<float>(kGearOwnedSlope[r]);
      gear.constant = gear.slope * 4;
      // Kind{} is the enumerator of value zero, so a single row of the table is offered for
      // advertisements: that kind in the lowest rarity.
      gear.isAds = r == 0 && kind.value == Kind{};
      gear.adsCount = gear.isAds ? 3 : 0;
      gear.icon = fmt::format("{}/{}-{}", folder, Kebab(kind.name), Kebab(ToString(gear.rarity)));
      rows.push_back(gear);
    }
  }
  return rows;
}

// Shared by skills and companions. The array reference makes the compiler refuse a curve that
// doesn't have exactly one value for each rarity.
template <class Row>
void OwnedEffectsAndCosts(CollectibleTable<Row>& table, const double (&perLevel)[kRarities]) {
  for (int32_t r = 0; r < kRarities; ++r) {
    OwnedEffectByRarity group{.rarity = static_cast<Rarity>(r), .ownedEffectsPercent = {}};
    // The top level is included, so the list holds one entry more than the highest level and a
    // level can be used directly as its index; level 0 gives 0.
    for (int32_t level = 0; level <= kMaxCollectibleLevel; ++level) {
      group.ownedEffectsPercent.push_back(Whole(perLevel[r] * level));
    }
    table.ownedEffectByRarity.push_back(std::move(group));
  }
  // Stops one short of the loop above: entry n is the cost at level n, and the last level has no
  // further step to pay for. The cast drops any fraction.
  for (int32_t level = 0; level < kMaxCollectibleLevel; ++level) {
    table.mergeCosts.push_back(static_cast<int32_t>(kMergeCost.At(level)));
  }
}

// Three of each rarity, in this order.
constexpr const char* kSkillNames[] = {
    "Fairy",          "SoulbladeInvocation", "StoneFall",       "ConcentrationBreathing",
    "IceSpike",       "ThunderStrikes",      "PhoenixFury",     "CryoCrush",
    "RainBow",        "CelestialCataclysm",  "MeteorDisaster",  "BoomBox",
    "HurricaneHavoc", "InfernoBlaze",        "HeavenlySword",   "ArcaneHoop",
    "OuterEntity",    "SacredSummoning",     "CosmicExplosion", "DemonConjure",
    "DomainExpansion"};

// The launch sound of each skill, below assets/sound/.
constexpr const char* kSkillSounds[] = {"Normal skill/skill_0_Fairy_launch",
                                        "Normal skill/skill_1_SoulbladeInvocation_Launch",
                                        "Normal skill/skill_9_StoneFall_launch",
                                        "Normal skill/skill_ConcentrationBreathing_launch",
                                        "Normal skill/skill_4_IceSpike_launch",
                                        "Normal skill/skill_5_ThunderStrike_launch",
                                        "Normal skill/skill_6_PhoenixFury_launch",
                                        "Normal skill/skill_7_CryoCrush_launch",
                                        "Normal skill/skill_8_RainBow_launch",
                                        "Normal skill/skill_2_CelestialCataclysm_launch",
                                        "Normal skill/skill_10_MeteorDisaster_launch",
                                        "Normal skill/skill_11_Boom Box_launch",
                                        "Normal skill/skill_HurricaneHavoc_launch",
                                        "Normal skill/skill_13_InfernoBlaze_launch",
                                        "Normal skill/skill_14_HeavenlySword_launch",
                                        "Normal skill/skill_15_Arcane Hoop_launch",
                                        "Normal skill/skill_16_OuterEntity_launch",
                                        "Normal skill/skill_17_SacredSummoning_launch",
                                        "Normal skill/skill_18_CosmicExplosion_launch",
                                        "Normal skill/skill_19_Demon Conjure_launch",
                                        "Normal skill/skill_DomainExpansion_launch"};

// Walks the name and sound lists by the same index, so both must keep the same length and order. A
// skill inserted into one alone would give every later skill a wrong sound.
void Skills(SkillTable& table) {
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kSkillNames)); ++i) {
    const int32_t rarity = i / table_sizes::kSkillsPerRarity;
    SkillData skill;
    skill.name = fmt::format("skillName_{}", kSkillNames[i]);
    skill.description = fmt::format("skillDes_{}", kSkillNames[i]);
    // The index within three spreads the skills of one rarity. With three to a rarity,
    // ThunderStrikes at index 5 has rarity 1 and gets a cooldown of 8 + 2 + 2 = 12 and a timePlay
    // of 2 + 1 = 3.
    skill.cooldown = 8.0f + 2.0f * static_cast<float>(rarity) + static_cast<float>(i % 3);
    skill.timePlay = 2.0f + 0.5f * static_cast<float>(i % 3);
    // Both values grow by 1.8 for each rarity, so a level adds a fifteenth of the base at every
    // rarity, apart from rounding. Rarity 2 gives 486 and 32.4.
    skill.stat = Whole(150.0 * std::pow(1.8, rarity));
    skill.statIncreasePerLevel = static_cast<float>(10.0 * std::pow(1.8, rarity));
    skill.rarity = static_cast<Rarity>(rarity);
    skill.icon = "icons/skills/" + Kebab(kSkillNames[i]);
    skill.skillPrefab = kSkillNames[i];
    // The numbers inside the sound names don't follow the table's order, so the path is looked up
    // and not built from the index.
    skill.soundName = kSkillSounds[i];
    skill.isAds = i == 1;
    skill.adsCount = skill.isAds ? 3 : 0;
    table.rows.push_back(skill);
  }
  OwnedEffectsAndCosts(table, kSkillOwnedPerLevel);
}

// "three-tail-fox" is shown as "Three Tail Fox".
std::string DisplayName(std::string_view rigName) {
  std::string name;
  // Starts true so that the first letter is raised as well, with no dash before it.
  bool startOfWord = true;
  for (const char c : rigName) {
    name += c == '-' ? ' ' : startOfWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    startOfWord = c == '-';
  }
  return name;
}

// What is chosen by hand for a companion; the rest of its row is derived from the rarity and the
// name.
struct CompanionSpec {
  const char* name;  // its figure below rigs/pets/
  Rarity rarity;
  std::vector<CompanionTrait> traits;
};

// The order of the designs becomes the row ids that ItemCollections lists, so a new design in the
// middle would silently change the members of the companion collections.
void Companions(CompanionTable& table) {
  using enum CompanionTrait;
  // Six of each of the two lowest rarities first, then ever fewer of the rarer ones.
  const CompanionSpec designs[] = {
      {"sparrow", Rarity::Common, {Sparrow}},
      {"swallow", Rarity::Common, {Swallow}},
      {"robin", Rarity::Common, {Day, Sparrow}},
      {"crow", Rarity::Common, {Crow}},
      {"owl", Rarity::Common, {Owl}},
      {"grove-wisp", Rarity::Common, {Night}},
      {"calico-cat", Rarity::Uncommon, {Day}},
      {"coal-cat", Rarity::Uncommon, {Crow}},
      {"rose-moth", Rarity::Uncommon, {Swallow}},
      {"frost-moth", Rarity::Uncommon, {Owl}},
      {"snow-fox", Rarity::Uncommon, {Night}},
      {"moss-drake", Rarity::Uncommon, {Demon}},
      {"day-fox", Rarity::Rare, {Day, Swallow}},
      {"night-fox", Rarity::Rare, {Night, Owl}},
      {"ember-moth", Rarity::Rare, {Demon}},
      {"tide-wisp", Rarity::Rare, {Crow, Night}},
      {"bloom-wisp", Rarity::Rare, {Sparrow}},
      {"sun-cat", Rarity::Epic, {Day}},
      {"ghost-cat", Rarity::Epic, {Night, Swallow}},
      {"imp-cat", Rarity::Epic, {Demon, Crow}},
      {"dusk-wisp", Rarity::Epic, {Owl, Night}},
      {"ember-fox", Rarity::Epic, {Sparrow, Demon}},
      {"lantern-moth", Rarity::Legendary, {Day, Owl}},
      {"luna-moth", Rarity::Legendary, {Night}},
      {"cinder-drake", Rarity::Legendary, {Demon, Crow}},
      {"tide-drake", Rarity::Legendary, {Swallow}},
      {"sun-drake", Rarity::Mythic, {Day, Sparrow}},
      {"shadow-drake", Rarity::Mythic, {Night, Demon}},
      {"ember-wisp", Rarity::Mythic, {Demon, Owl}},
      {"three-tail-fox", Rarity::Exotic, {Day, Night, Demon}},
  };
  for (const auto& design : designs) {
    const auto rarity = static_cast<int32_t>(design.rarity);
    CompanionData companion;
    companion.name = DisplayName(design.name);
    companion.rarity = design.rarity;
    // The stats depend on rarity alone. Rarity 3 gives an atkSpeed of 1.1, a baseCorrectionFactor
    // of 0.34, a constant of 0.016 and skin index 4.
    companion.atkSpeed = 0.8f + 0.1f * static_cast<float>(rarity);
    companion.baseCorrectionFactor = 0.1f + 0.08f * static_cast<float>(rarity);
    companion.constant = 0.004f * static_cast<float>(rarity + 1);
    companion.traits = design.traits;
    companion.indexIdSkin = rarity + 1;
    // Uses the raw dashed name and not the display name: "snow-fox" gives "pets/snow-fox", and
    // both icons lie below that path.
    companion.rig = std::string("pets/") + design.name;
    companion.icon = companion.rig + "/icon";
    companion.iconNoBanner = companion.rig + "/icon-plain";
    table.rows.push_back(companion);
  }
  OwnedEffectsAndCosts(table, kCompanionOwnedPerLevel);
}

// Makes one row for each advertisement goal, each with the same four kinds of reward.
void PowerSurge(std::vector<PowerSurgeReward>& rows) {
  const int32_t adsGoals[] = {1, 3, 5, 8, 12, 16};
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(adsGoals)); ++i) {
    PowerSurgeReward row{.rewardTypes = {}, .countAds = adsGoals[i]};
    // The halved index is an integer division, so the first number rises on every second row while
    // the last rises on each. Row 3 gives 10 and 8 for weapons and armour, 6 and 6 for skills, 10
    // and 6 for companions.
    row.rewardTypes.push_back({OwnedType::Weapon, 5 + 5 * (i / 2), 5 + i});
    row.rewardTypes.push_back({OwnedType::Armor, 5 + 5 * (i / 2), 5 + i});
    row.rewardTypes.push_back({OwnedType::Skills, 3 + 3 * (i / 2), 3 + i});
    row.rewardTypes.push_back({OwnedType::Companions, 6 + 4 * (i / 2), 3 + i});
    rows.push_back(row);
  }
}

// One collection as written by hand; its bonus for each level follows from the number of members.
struct CollectionSpec {
  const char* name;
  AttributeType attribute;
  std::vector<int32_t> members;  // ids in the kind's table
};

// Collections are authored by their members' names; SetUp finds the ids.
CollectionTable Collections(CollectionType type, const std::vector<CollectionSpec>& designs,
                            const std::vector<std::string>& names) {
  CollectionTable table{.collectionType = type, .collections = {}};
  for (const auto& design : designs) {
    CollectionData collection;
    collection.collectioneName = design.name;
    collection.attribute = design.attribute;
    collection.isPercent = true;
    // at() throws on an id outside the table, so a wrong id stops the run and never yields a
    // made-up name.
    for (const int32_t id : design.members) collection.requiredObjects.push_back(names.at(id));
    for (int32_t level = 1; level <= 10; ++level) {
      // Every member is worth 5 a level: three members give 15 at level 1 and 150 at level 10.
      collection.level.push_back(level * 5 * static_cast<int32_t>(design.members.size()));
    }
    table.collections.push_back(std::move(collection));
  }
  // Has to come after the loop, since it works on the required names gathered there, and it needs
  // the same name list they were taken from.
  table.SetUp(names);
  return table;
}

// Copies the names out in row order, so that the position in each list equals the row id used
// below. An empty source table would make the first lookup throw.
void ItemCollections(GameTables& t) {
  using enum AttributeType;
  std::vector<std::string> weapons, skills, companions;
  // The gear is taken by value, so whatever GenerateName does to it leaves the table's row alone.
  for (auto gear : t.weapons.gearsData) weapons.push_back(gear.GenerateName());
  for (const auto& skill : t.skills.rows) skills.push_back(skill.name);
  for (const auto& companion : t.companions.rows) companions.push_back(companion.name);
  // The gear ids point into the weapon table only; armour belongs to no collection.
  t.collections.push_back(Collections(CollectionType::Gear,
                                      {{"collection_FirstSteel", ATTACK, {0, 1, 2}},
                                       {"collection_Hunters", HEALTH, {4, 9, 14}},
                                       {"collection_Silverline", CRITICAL_DAMAGE, {10, 11, 12, 13, 14}},
                                       {"collection_Mithril", ATTACK_SPEED, {15, 16, 17}},
                                       {"collection_Legends", PET_SPD, {20, 22, 24}},
                                       {"collection_Heavens", ATTACK, {25, 26, 30, 31}}},
                                      weapons));
  // These ids follow the designs in Companions: 4, 9 and 20 are the owl, the frost moth and the
  // dusk wisp, which share the Owl trait.
  t.collections.push_back(Collections(CollectionType::Companions,
                                      {{"collection_Dawn", PET_SPD, {2, 6, 12}},
                                       {"collection_Flock", ATTACK, {0, 1, 3}},
                                       {"collection_Night", HEALTH, {5, 10, 13}},
                                       {"collection_Owls", CRITICAL_DAMAGE, {4, 9, 20}},
                                       {"collection_Demons", ATTACK_SPEED, {11, 14, 19}}},
                                      companions));
  // These ids follow kSkillNames: 4 and 7 are IceSpike and CryoCrush. With two members that
  // collection runs from 10 to 100.
  t.collections.push_back(Collections(CollectionType::Skill,
                                      {{"collection_Elements", ATTACK, {2, 4, 5}},
                                       {"collection_Frost", HEALTH, {4, 7}},
                                       {"collection_Storm", ATTACK_SPEED, {5, 12, 10}},
                                       {"collection_Heaven", CRITICAL_DAMAGE, {9, 14, 17}},
                                       {"collection_Cosmos", PET_SPD, {16, 18, 20}}},
                                      skills));
}

}  // namespace

// Expects fresh tables: the gear rows are assigned, but the other rows are appended, so a second
// call on the same tables would double them.
void AuthorCollectibles(GameTables& t) {
  t.weapons.gearsData = Gears<WeaponKind>("weapons", 0.08f);
  t.armors.gearsData = Gears<ArmorKind>("armours", 0.08f);
  // Weapons and armour share this one cost list, which has its own curve apart from that of skills
  // and companions.
  for (int32_t level = 0; level < kMaxCollectibleLevel; ++level) {
    t.gearMergeCosts.push_back(static_cast<int32_t>(kGearMergeCost.At(level)));
  }
  Skills(t.skills);
  Companions(t.companions);
  PowerSurge(t.powerSurge);
  // Must stay last, as it reads the weapon, skill and companion rows made above.
  ItemCollections(t);
}

}  // namespace lf::author
