/*
 * Checks the game tables against the rules the game relies on, and holds the row numbering and
 * lookups that go with them. LoadGameTables reads a folder, passes the result to CheckGameTables
 * and returns it only when no rule is broken. The rules are grouped by file, with a Checker
 * carrying the file name, and the first one that fails throws a TableError, so a run reports a
 * single problem. Order matters: sizes, ranges and null pointers are tested before the lines that
 * index or dereference on the strength of them. PrepareGameTables gives rows their position as id,
 * which the lookups then use as an index.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include <fmt/format.h>

#include "data/tables/game_tables.h"

namespace lf {
namespace {

using namespace table_sizes;

// Relative to the expected total, because SumsTo multiplies the two. Rates out of 100 may be off
// by 0.1, while rates out of 1 may be off by only 0.001.
constexpr float kRateTolerance = 1e-3f;

// Raises the first broken rule of a file with its row and field.
class Checker {
 public:
  // The name is just a label for errors and nothing is opened through it, so it has to be kept
  // equal to the name in Files by hand.
  explicit Checker(std::string file) : file_(std::move(file)) {}

  // The other checks of this class end here. Because a broken rule throws, code after a call may
  // rely on the rule. The caller builds the problem text before the call, even when the rule
  // holds, so whatever the text reads must already be valid at that point. An empty row goes with
  // rules about a whole table.
  void That(bool holds, const std::string& row, const std::string& field, const std::string& problem) const {
    if (!holds) throw TableError(file_, row, field, problem);
  }
  // A lower bound, so spare entries are accepted: a list of 12 passes a count of 10 here but fails
  // in Exactly.
  template <class List>
  void AtLeast(const List& list, size_t count, const std::string& row, const std::string& field) const {
    That(list.size() >= count, row, field,
         fmt::format("has {} entries, needs at least {}", list.size(), count));
  }
  // The count is a size_t, so a negative number passed in becomes a huge one and the check fails.
  template <class List>
  void Exactly(const List& list, size_t count, const std::string& row, const std::string& field) const {
    That(list.size() == count, row, field, fmt::format("has {} entries, needs {}", list.size(), count));
  }
  // The total has to be positive, since the tolerance is scaled by it. An empty list adds up to 0
  // and fails, which spares the callers a separate check for emptiness. A NaN among the rates
  // fails too, because comparing with NaN gives false.
  void SumsTo(const std::vector<float>& rates, float total, const std::string& row,
              const std::string& field) const {
    // The 0.0f start keeps the running sum a float. With an int 0 each step would be truncated,
    // and 0.5 + 0.5 would add up to 0.
    const float sum = std::accumulate(rates.begin(), rates.end(), 0.0f);
    That(std::fabs(sum - total) <= kRateTolerance * total, row, field,
         fmt::format("adds up to {}, not {}", sum, total));
  }
  // Nothing the player pays for may grant an attribute that keeps no owned total.
  void Reaches(AttributeType attribute, OwnedType source, const std::string& row,
               const std::string& field) const {
    That(ReachesHero(attribute, source), row, field,
         fmt::format("{} from {} never reaches the hero", ToString(attribute), ToString(source)));
  }
  // Defined further down, because it needs IsGrantable, which is declared after the class.
  void Grantable(RewardType reward, const std::string& row, const std::string& field) const;
  // The quest panel credits only wallet balances.
  void WalletReward(RewardType reward, const std::string& row, const std::string& field) const;

 private:
  std::string file_;
};

// At("rows", 3) gives "rows[3]". The position counts from 0 even in tables whose own index counts
// from 1, so the quest with index 4 is reported as quests[3].
std::string At(const char* list, size_t index) { return fmt::format("{}[{}]", list, index); }

// Rewards that land in a wallet balance of the same name (the keys are the dungeon key counts).
bool IsWalletReward(RewardType reward) {
  // The two enums are matched by enumerator name, not by value. Renaming an enumerator on one side
  // alone therefore makes its reward fail here, as a name that ItemType lacks gives no item.
  const auto item = FromString<ItemType>(ToString(reward));
  if (!item) return false;
  switch (*item) {
    // Sharing a name with an item is not enough for these kinds, which are ruled out by hand.
    case ItemType::PromotionMasteryPoint:
    case ItemType::None:
    case ItemType::SunStone:
    case ItemType::Ad:
    case ItemType::HeroPiece:
    case ItemType::KeyDungeonRandom:
    case ItemType::RandomObj:
    case ItemType::ExchangePieceNone:
      return false;
    // An item kind added to ItemType counts as a wallet balance unless it is listed above, so a
    // kind without a balance needs its own case.
    default:
      return true;
  }
}

// Rewards that every reward-granting path pays: wallet items, the summon chests and the master key.
bool IsGrantable(RewardType reward) {
  // The listed cases are accepted without a look at ItemType, and the rest must pass the wallet
  // rule. Whatever WalletReward accepts is thus accepted by Grantable as well, but not the other
  // way round.
  switch (reward) {
    case RewardType::WoodenChest:
    case RewardType::GreenChest:
    case RewardType::KingsChest:
    case RewardType::MasterDungeonKey:
      return true;
    default:
      return IsWalletReward(reward);
  }
}

void Checker::Grantable(RewardType reward, const std::string& row, const std::string& field) const {
  That(IsGrantable(reward), row, field, fmt::format("{} cannot be granted", ToString(reward)));
}

void Checker::WalletReward(RewardType reward, const std::string& row, const std::string& field) const {
  That(IsWalletReward(reward), row, field,
       fmt::format("{} has no wallet balance to land in", ToString(reward)));
}

// Shared by skills and companions. The Checker passed in decides which file an error names.
template <class Row>
void CheckOwnedEffects(const Checker& check, const CollectibleTable<Row>& table) {
  check.AtLeast(table.mergeCosts, kMaxCollectibleLevel, "", "mergeCosts");
  for (size_t i = 0; i < table.ownedEffectByRarity.size(); ++i) {
    // The effects need one entry more than mergeCosts, enough for indexes 0 through
    // kMaxCollectibleLevel. A top level of 10 would ask for 11 effects but only 10 costs.
    check.AtLeast(table.ownedEffectByRarity[i].ownedEffectsPercent, kMaxCollectibleLevel + 1,
                  At("ownedEffectByRarity", i), "ownedEffectsPercent");
  }
  for (size_t i = 0; i < table.rows.size(); ++i) {
    // Rows and groups are joined by rarity, so the groups may stand in any order. A rarity that no
    // row uses may go without a group.
    const bool hasEffects = std::ranges::any_of(
        table.ownedEffectByRarity, [&](const auto& group) { return group.rarity == table.rows[i].rarity; });
    check.That(hasEffects, At("rows", i), "rarity", "has no owned effects");
  }
}

void CheckCollectibles(const GameTables& t) {
  for (const auto* gears : {&t.weapons, &t.armors}) {
    const Checker check(gears->gearType == GearType::Weapon ? "weapons.json" : "armors.json");
    // A row of another kind was dropped on reading; the first gap in the ids is where it stood.
    for (size_t i = 0; i < gears->gearsData.size(); ++i) {
      // If row 3 was dropped, the ids run 0, 1, 2, 4 and gears[3] is the row reported.
      check.That(gears->gearsData[i].id == static_cast<int32_t>(i), At("gears", i), "type",
                 "is not a kind of this table");
    }
    // Comes after the id check so that a row dropped from the middle is named by its place and not
    // just seen as a wrong count. A dropped last row leaves no gap and is caught here.
    check.Exactly(gears->gearsData, kGearsPerKind, "", "gears");
    for (size_t i = 0; i < gears->gearsData.size(); ++i) {
      const GearData& gear = gears->gearsData[i];
      // Integer division turns the position into a rarity: with five per rarity, rows 0 to 4 give
      // value 0 and row 7 gives 7 / 5 = 1. This needs the GearRarity values to count up from 0 in
      // table order.
      const auto expected = static_cast<GearRarity>(i / kGearsPerRarity);
      check.That(gear.rarity == expected, At("gears", i), "rarity",
                 fmt::format("should be {}: five of each rarity, in order", ToString(expected)));
    }
  }
  Checker("gear_merge_costs.json").AtLeast(t.gearMergeCosts, kMaxCollectibleLevel, "", "mergeCosts");
  const Checker skills("skills.json");
  skills.Exactly(t.skills.rows, kSkills, "", "rows");
  for (size_t i = 0; i < t.skills.rows.size(); ++i) {
    // Same rule as for gears, with three rows to a rarity: row 7 gives 7 / 3 = 2.
    const auto expected = static_cast<Rarity>(i / kSkillsPerRarity);
    skills.That(t.skills.rows[i].rarity == expected, At("rows", i), "rarity",
                fmt::format("should be {}: three of each rarity, in order", ToString(expected)));
  }
  CheckOwnedEffects(skills, t.skills);

  const Checker companions("companions.json");
  companions.Exactly(t.companions.rows, kCompanions, "", "rows");
  std::set<Rarity> rarities;
  // A companion adds one for each trait in its list, so it can count towards several traits.
  std::map<CompanionTrait, int32_t> traitCounts;
  for (const auto& companion : t.companions.rows) {
    rarities.insert(companion.rarity);
    for (const CompanionTrait trait : companion.traits) ++traitCounts[trait];
  }
  // Only the first 12 rows have a fixed place, 0 to 5 for Common and 6 to 11 for Uncommon. Later
  // rows may come in any order, as long as the whole table misses no rarity.
  for (size_t i = 0; i < std::min<size_t>(12, t.companions.rows.size()); ++i) {
    const Rarity expected = i < 6 ? Rarity::Common : Rarity::Uncommon;
    companions.That(t.companions.rows[i].rarity == expected, At("rows", i), "rarity",
                    fmt::format("should be {}", ToString(expected)));
  }
  companions.That(rarities.size() == Count<Rarity>(), "", "rows", "does not hold every rarity");
  // The relics speed up the companions of one trait, so each trait needs a team of its own.
  for (const auto& trait : Members<CompanionTrait>()) {
    // The [] lookup creates a 0 for a trait that no companion has, so an absent trait is compared
    // like one with too few companions.
    companions.That(traitCounts[trait.value] >= kCompanionsPerTrait, "", "rows",
                    fmt::format("has too few {} companions for the relics", trait.name));
  }
  CheckOwnedEffects(companions, t.companions);

  const Checker surge("power_surge.json");
  for (size_t i = 0; i < t.powerSurge.size(); ++i) {
    for (const auto& item : t.powerSurge[i].rewardTypes) {
      // An ownedType other than these four gets a count of 0. No id is below that, so the reward
      // is refused as not existing.
      const size_t count = item.ownedType == OwnedType::Weapon       ? t.weapons.gearsData.size()
                           : item.ownedType == OwnedType::Armor      ? t.armors.gearsData.size()
                           : item.ownedType == OwnedType::Skills     ? t.skills.rows.size()
                           : item.ownedType == OwnedType::Companions ? t.companions.rows.size()
                                                                     : 0;
      surge.That(item.id >= 0 && static_cast<size_t>(item.id) < count, At("rewards", i), "rewardTypes",
                 fmt::format("{} {} does not exist", ToString(item.ownedType), item.id));
    }
  }
}

void CheckHeroes(const GameTables& t) {
  const Checker heroes("heroes.json");
  heroes.Exactly(t.heroes.heroes, kHeroes, "", "heroes");
  std::set<ItemType> pieces;
  for (size_t i = 0; i < t.heroes.heroes.size(); ++i) {
    const ItemHeroData& hero = t.heroes.heroes[i];
    const std::string row = At("heroes", i);
    // insert reports false for a piece kind that is already in the set, so the later of two heroes
    // sharing one is named.
    heroes.That(pieces.insert(hero.itemTypePiece).second, row, "itemTypePiece", "is another hero's too");
    // A hero called Foo must use the item kind whose name is PiecesFoo. Renaming a hero therefore
    // means renaming that enumerator too.
    heroes.That(ToString(hero.itemTypePiece) == "Pieces" + hero.nameHero, row, "itemTypePiece",
                "is not the hero's own piece kind");
    heroes.Exactly(hero.uniqueSkills, kUniqueSkills, row, "uniqueSkills");
    // Attack numbers run from 1 to maxAttack - 1: with a maxAttack of 4, the values 1, 2 and 3
    // pass while 0 and 4 fail.
    for (const int32_t attack : hero.skillBoards)
      heroes.That(attack >= 1 && attack < hero.maxAttack, row, "skillBoards",
                  "names an attack the hero lacks");
    for (const auto& effect : hero.effects) heroes.Reaches(effect.statsType, OwnedType::Hero, row, "effects");
    // The sizes must agree before the loop below, which uses this hero's positions to index the
    // first hero's effects. The first hero is compared with itself and passes.
    heroes.That(hero.effects.size() == t.heroes.heroes.front().effects.size(), row, "effects",
                "has other milestones than the first hero");
    for (size_t e = 0; e < hero.effects.size(); ++e) {
      heroes.That(hero.effects[e].levelTarget == t.heroes.heroes.front().effects[e].levelTarget, row,
                  "effects", "has other milestone levels than the first hero");
    }
  }
  // One entry fewer than there are hero rarities is enough, so five rarities would need four
  // entries.
  heroes.AtLeast(t.heroes.percentOwnedUpgradeRank, Count<HeroRarityType>() - 1, "",
                 "percentOwnedUpgradeRank");

  const Checker upgrades("hero_upgrades.json");
  upgrades.Exactly(t.heroUpgrades.levels, kHeroLevels, "", "levels");
  for (size_t i = 0; i < t.heroUpgrades.levels.size(); ++i) {
    const auto& level = t.heroUpgrades.levels[i];
    // A level may go without a reward. None is let through here because Grantable would refuse it.
    if (level.rewardType != RewardType::None)
      upgrades.Grantable(level.rewardType, At("levels", i), "rewardType");
  }
  upgrades.Exactly(t.heroUpgrades.promotions, kPromotions, "", "promotions");
  for (size_t i = 0; i < t.heroUpgrades.promotions.size(); ++i) {
    // kPromotionLevels[i] is read for the test and again for the text, so the exact count above
    // has to come first to bound i.
    upgrades.That(t.heroUpgrades.promotions[i].maxLevel == kPromotionLevels[i], At("promotions", i),
                  "maxLevel", fmt::format("should be {}", kPromotionLevels[i]));
  }

  const Checker stats("stat_upgrades.json");
  stats.Exactly(t.statUpgrades.attributeMap, kStatCurves, "", "curves");
  // Attributes are taken by enum value from 0 to kStatCurves - 1. Reordering AttributeType changes
  // which of them must have a curve.
  for (int32_t a = 0; a < kStatCurves; ++a) {
    const auto attribute = static_cast<AttributeType>(a);
    stats.That(t.statUpgrades.GetStatData(attribute) != nullptr, "", "curves",
               fmt::format("has no curve for {}", ToString(attribute)));
  }

  const Checker mastery("mastery.json");
  mastery.Exactly(t.mastery, kMasterySlots, "", "slots");
  for (size_t i = 0; i < t.mastery.size(); ++i) {
    const auto& slot = t.mastery[i];
    mastery.Reaches(slot.itemMasteryType, OwnedType::Mastery, At("slots", i), "itemMasteryType");
    // One bonus per level: a slot with a maxLevel of 5 needs exactly 5 entries.
    mastery.Exactly(slot.bonus, slot.maxLevel, At("slots", i), "bonus");
    for (const int32_t other : slot.itemMasteryUnlock) {
      // Slot 0 may be needed by other slots but not unlocked by one, hence the strict bound here
      // and the >= 0 for the needs below.
      mastery.That(other > 0 && other < kMasterySlots, At("slots", i), "unlocks",
                   fmt::format("{} is no slot", other));
    }
    for (const int32_t other : slot.itemMasteryNeedUnlock) {
      mastery.That(other >= 0 && other < kMasterySlots, At("slots", i), "needs",
                   fmt::format("{} is no slot", other));
    }
  }
}

void CheckResearchAndRelics(const GameTables& t) {
  const Checker research("research.json");
  research.Exactly(t.research, kResearchNodes, "", "items");
  for (size_t i = 0; i < t.research.size(); ++i) {
    const auto& item = t.research[i];
    const std::string row = At("items", i);
    // With each row's type equal to its position, a research type can serve directly as an index
    // into the table.
    research.That(item.itemResearchType == static_cast<ItemResearchType>(i), row, "type", "is out of order");
    research.Reaches(item.attributeIncreaseType, OwnedType::Research, row, "attribute");
    // Emptiness is tested on its own, since four empty lists would pass the equal-length checks
    // that follow.
    research.That(!item.level.empty(), row, "level", "is empty");
    research.Exactly(item.cost, item.level.size(), row, "cost");
    research.Exactly(item.bonus, item.level.size(), row, "bonus");
    research.Exactly(item.time, item.level.size(), row, "time");
  }

  const Checker relics("relics.json");
  relics.Exactly(t.relics.relics, kRelics, "", "relics");
  // Counts how many times the groups list each relic, with the relic id as the index.
  std::vector<int32_t> groupsOf(kRelics, 0);
  for (size_t i = 0; i < t.relics.relics.size(); ++i) {
    // Relic ids are stored in the file, unlike those of gears or heroes, so they are compared with
    // the position instead of being assigned.
    relics.That(t.relics.relics[i].id == static_cast<int32_t>(i), At("relics", i), "id",
                "is not its position");
    relics.AtLeast(t.relics.relics[i].x, kRelicLevels, At("relics", i), "x");
  }
  for (size_t g = 0; g < t.relics.ownedEffectByRarityArray.size(); ++g) {
    const auto& group = t.relics.ownedEffectByRarityArray[g];
    relics.AtLeast(group.ownedEffectsPercentAtk, kRelicLevels, At("groups", g), "ownedEffectsPercentAtk");
    relics.AtLeast(group.ownedEffectsPercentHp, kRelicLevels, At("groups", g), "ownedEffectsPercentHp");
    relics.AtLeast(group.updatedRelicCost, kRelicLevels, At("groups", g), "updatedRelicCost");
    for (const int32_t id : group.relics) {
      // Has to stay ahead of the increment, because an id out of range would write outside
      // groupsOf.
      relics.That(id >= 0 && id < kRelics, At("groups", g), "relics", fmt::format("{} is no relic", id));
      ++groupsOf[id];
    }
  }
  for (int32_t id = 0; id < kRelics; ++id) {
    // A count of 0 means that no group lists the relic. A count of 2 means that two groups do, or
    // that one lists it twice. Levels cost and pay by group, so a relic needs exactly one.
    relics.That(groupsOf[id] == 1, At("relics", id), "id", "is not in exactly one group");
  }
  relics.AtLeast(t.relics.relicUnlockCostData, kRelics, "", "relicUnlockCostData");

  const Checker traits("traits.json");
  traits.Exactly(t.traits.traitDatas, kTraitGrades, "", "grades");
  std::vector<float> weights;
  for (const auto& grade : t.traits.traitDatas) weights.push_back(grade.percentValue);
  // The grade weights are percentages: a sum of 99.95 is within the tolerance of 0.1, while 99.8
  // is not.
  traits.SumsTo(weights, 100.0f, "", "grades");
  for (size_t i = 0; i < t.traits.traitStats.size(); ++i) {
    traits.Reaches(t.traits.traitStats[i].attribute, OwnedType::Trait, At("stats", i), "attribute");
    traits.Exactly(t.traits.traitStats[i].percentOwnerStats, kTraitGrades, At("stats", i),
                   "percentOwnerStats");
  }
  for (size_t i = 0; i < t.traits.traitSetEffectsData.size(); ++i) {
    for (const auto attribute : t.traits.traitSetEffectsData[i].attribute) {
      traits.Reaches(attribute, OwnedType::Trait, At("setEffects", i), "attribute");
    }
  }

  const Checker collections("collections.json");
  for (const auto& member : Members<CollectionType>()) {
    const CollectionTable* table = t.GetCollections(member.value);
    // Must come before the first use of table, as GetCollections returns null for a kind that has
    // no table.
    collections.That(table != nullptr, "", "tables", fmt::format("has no {} table", member.name));
    collections.AtLeast(table->collections, kCollectionsPerKind, fmt::format("tables[{}]", member.name),
                        "collections");
    // Gear ids are measured against the weapons alone, which works because CheckCollectibles has
    // already held weapons and armors to the same count. Kinds other than Gear and Companions fall
    // through to the skills, so a new kind needs its own branch.
    const size_t members = member.value == CollectionType::Gear         ? t.weapons.gearsData.size()
                           : member.value == CollectionType::Companions ? t.companions.rows.size()
                                                                        : t.skills.rows.size();
    for (size_t i = 0; i < table->collections.size(); ++i) {
      const auto& collection = table->collections[i];
      const std::string row = fmt::format("tables[{}].collections[{}]", member.name, i);
      collections.Reaches(collection.attribute, OwnedType::Collection, row, "attribute");
      // The text ERROR is taken as the sign that the attribute cannot be worded, so this literal
      // has to match what GetStringStats returns.
      collections.That(collection.GetStringStats() != "ERROR", row, "attribute", "cannot be shown");
      // The two lists belong together by position, one id for each required object.
      collections.Exactly(collection.id, collection.requiredObjects.size(), row, "id");
      for (const int32_t id : collection.id) {
        collections.That(id >= 0 && static_cast<size_t>(id) < members, row, "id",
                         fmt::format("{} is no item", id));
      }
    }
  }
}

void CheckQuests(const GameTables& t) {
  const Checker quests("main_quests.json");
  quests.AtLeast(t.mainQuests, kMainQuests, "", "quests");
  for (size_t i = 0; i < t.mainQuests.size(); ++i) {
    const auto& quest = t.mainQuests[i];
    const std::string row = At("quests", i);
    // Quest numbers start at 1, so quests[0] must hold index 1. The bounds on unlocks below depend
    // on this.
    quests.That(quest.index == static_cast<int32_t>(i) + 1, row, "index", "is not its position from 1");
    quests.That(quest.type != MainQuestType::Try && quest.type != MainQuestType::UpgradeLevelHero, row,
                "type", "can never complete properly");
    // Uses the narrower wallet rule: a reward admitted only by the case list in IsGrantable is
    // refused here.
    quests.WalletReward(quest.rewardType, row, "rewardType");
    if (quest.type == MainQuestType::Enhance) {
      const StatData* curve = t.statUpgrades.GetStatData(quest.attributeType);
      // The null test has to throw first, because the next check reads curve->maxLevel for both
      // its condition and its text.
      quests.That(curve != nullptr, row, "attributeType", "cannot be enhanced with coins");
      quests.That(quest.targetAttributeLevel <= curve->maxLevel, row, "targetAttributeLevel",
                  fmt::format("is beyond the stat's top level {}", curve->maxLevel));
    }
    if (quest.type == MainQuestType::ClearDungeon) {
      quests.That(quest.dungeonType != DungeonType::SecretUndeadRoom, row, "dungeonType", "has no dungeon");
    }
  }
  const Checker daily("daily_quests.json");
  for (size_t i = 0; i < t.dailyQuests.size(); ++i) {
    const auto kind = t.dailyQuests[i].questDailyDayType;
    daily.That(kind != QuestDailyDayType::Ads && kind != QuestDailyDayType::Summon, At("quests", i), "type",
               "counts something that never resets");
  }
  const Checker unlocks("unlocks.json");
  for (size_t i = 0; i < t.unlocks.size(); ++i) {
    const int32_t quest = t.unlocks[i].requireNumber;
    // The upper bound is inclusive because quests count from 1: with 100 quests, 0 to 100 pass.
    // The value 0 is accepted although no quest has that index.
    unlocks.That(quest >= 0 && quest <= static_cast<int32_t>(t.mainQuests.size()), At("unlocks", i),
                 "requireNumber", fmt::format("{} is no main quest", quest));
  }
  const Checker calendar("daily_rewards.json");
  calendar.Exactly(t.dailyRewardWeeks, kCalendarWeeks, "", "weeks");
  for (size_t w = 0; w < t.dailyRewardWeeks.size(); ++w) {
    calendar.Exactly(t.dailyRewardWeeks[w], kDaysPerWeek, At("weeks", w), "days");
  }
  calendar.Exactly(t.consecutiveLogin, kStreakRewards, "", "streaks");
  // A copy of the streak rewards with the calendar days appended, so one loop covers both. Its
  // rows are named by their day value, since a position in the joined list would match nothing in
  // the file.
  auto days = t.consecutiveLogin;
  for (const auto& week : t.dailyRewardWeeks) days.insert(days.end(), week.begin(), week.end());
  for (size_t i = 0; i < days.size(); ++i) {
    // Rewards and amounts are paired by position, so a day with two rewards needs two amounts.
    calendar.Exactly(days[i].amount, days[i].reward.size(), fmt::format("day {}", days[i].day), "amount");
    for (const auto reward : days[i].reward)
      calendar.Grantable(reward, fmt::format("day {}", days[i].day), "reward");
  }
}

void CheckRewardsAndShop(const GameTables& t) {
  const Checker dungeons("dungeon_rewards.json");
  dungeons.AtLeast(t.gemDungeonRewards.rewards, kDungeonLevels, "gem", "rewards");
  dungeons.AtLeast(t.goldDungeonRewards.rewards, kDungeonLevels, "gold", "rewards");
  dungeons.AtLeast(t.relicDungeonRewards.rewards, kDungeonLevels, "relic", "rewards");
  dungeons.AtLeast(t.traitDungeonRewards.rewards, kDungeonLevels, "trait", "rewards");
  for (const auto* list : {&t.traitDungeonRewards.rewardCommon, &t.traitDungeonRewards.rewardUnCommon,
                           &t.traitDungeonRewards.rewardRare, &t.traitDungeonRewards.rewardEpic}) {
    dungeons.AtLeast(*list, kDungeonLevels, "trait", "relic fragments");
  }

  const Checker spin("spin.json");
  std::vector<float> rates;
  for (size_t i = 0; i < t.spin.size(); ++i) {
    spin.Grantable(t.spin[i].itemType, At("slices", i), "itemType");
    rates.push_back(t.spin[i].rate);
  }
  spin.SumsTo(rates, 100.0f, "", "slices");

  const Checker blessings("blessings.json");
  blessings.Exactly(t.blessings, kBlessings, "", "blessings");
  // The exact count above is what keeps order[i] inside this array. Adding a blessing means
  // extending the array along with kBlessings.
  const BlessingType order[] = {BlessingType::Gold, BlessingType::Atk, BlessingType::Cooldown};
  for (size_t i = 0; i < t.blessings.size(); ++i) {
    blessings.That(t.blessings[i].blessingType == order[i], At("blessings", i), "blessingType",
                   "is out of order");
    blessings.AtLeast(t.blessings[i].percentBonus, kBlessingLevels, At("blessings", i), "percentBonus");
  }
  blessings.Exactly(t.vipBlessing, kVipRows, "", "vip");

  const Checker welcome("welcome_back.json");
  welcome.AtLeast(t.welcomeBack, kWelcomeBackTiers, "", "tiers");
  for (size_t i = 0; i < t.welcomeBack.size(); ++i) {
    welcome.Exactly(t.welcomeBack[i].rate, t.welcomeBack[i].itemType.size(), At("tiers", i), "rate");
    // These rates are fractions of 1, unlike the spin and tile rates, which are out of 100.
    welcome.SumsTo(t.welcomeBack[i].rate, 1.0f, At("tiers", i), "rate");
  }

  const Checker mine("mine.json");
  for (size_t i = 0; i < t.mine.tileRates.size(); ++i) {
    mine.Exactly(t.mine.tileRates[i].rates, kMineTileKinds, At("tileRates", i), "rates");
    mine.SumsTo(t.mine.tileRates[i].rates, 100.0f, At("tileRates", i), "rates");
  }
  for (size_t i = 0; i < t.mine.oreRewards.size(); ++i) {
    mine.Exactly(t.mine.oreRewards[i].rates, kMineOreKinds, At("oreRewards", i), "rates");
  }
  // The loops above pass when a table has no rows, so emptiness needs a check of its own. An error
  // is reported under tileRates whichever of the three lists is empty.
  mine.That(!t.mine.tileRates.empty() && !t.mine.oreRates.empty() && !t.mine.oreRewards.empty(), "",
            "tileRates", "the depth tables need a row each");
  std::vector<float> pickaxeRates;
  for (size_t i = 0; i < t.mine.pickaxeReward.size(); ++i) {
    mine.Grantable(t.mine.pickaxeReward[i].reward, At("pickaxeReward", i), "reward");
    // Equal bounds are allowed and describe a fixed amount.
    mine.That(t.mine.pickaxeReward[i].amount.min <= t.mine.pickaxeReward[i].amount.max,
              At("pickaxeReward", i), "amount", "has its minimum above its maximum");
    pickaxeRates.push_back(t.mine.pickaxeReward[i].rates);
  }
  mine.SumsTo(pickaxeRates, 100.0f, "", "pickaxeReward");
  mine.AtLeast(t.mine.depthReward, kMineDepthGoals, "", "depthReward");
  for (size_t i = 0; i < t.mine.depthReward.size(); ++i) {
    mine.Grantable(t.mine.depthReward[i].rewardType, At("depthReward", i), "rewardType");
  }

  const Checker guild("guild_shop.json");
  for (size_t s = 0; s < t.guildShop.size(); ++s) {
    guild.That(!t.guildShop[s].generateItems.empty(), At("slots", s), "items", "is empty");
    for (const auto& item : t.guildShop[s].generateItems) {
      try {
        // The parsed number is discarded, because parsing is itself the test. A
        // std::invalid_argument becomes a TableError that names the slot, while other exception
        // types pass through unchanged.
        LargeNumber::Parse(item.amount);
      } catch (const std::invalid_argument& e) {
        guild.That(false, At("slots", s), "amount", e.what());
      }
    }
  }

  const Checker bosses("campaign_bosses.json");
  bosses.Exactly(t.campaignBosses, Count<Difficulty>(), "", "difficulties");
  for (size_t d = 0; d < t.campaignBosses.size(); ++d) {
    const std::string row = At("difficulties", d);
    bosses.That(t.campaignBosses[d].waveType == static_cast<Difficulty>(d), row, "difficulty",
                "is out of order");
    // One health value per stage of the difficulty. The values are text and are parsed below
    // purely to test them, as in the guild shop.
    bosses.Exactly(t.campaignBosses[d].health, Level::kStagesPerDifficulty, row, "health");
    for (const auto& health : t.campaignBosses[d].health) {
      try {
        LargeNumber::Parse(health);
      } catch (const std::invalid_argument& e) {
        bosses.That(false, row, "health", e.what());
      }
    }
  }
  const Checker dungeonBosses("dungeon_bosses.json");
  // The reward lists above are bound by the same kDungeonLevels, so raising it means extending
  // both files.
  dungeonBosses.AtLeast(t.traitBoss.listDataHeathBoss, kDungeonLevels, "trait", "health");
  dungeonBosses.AtLeast(t.gemBoss.listDataHeathBoss, kDungeonLevels, "gem", "levels");
  dungeonBosses.AtLeast(t.goldBoss.listDataHeathBoss, kDungeonLevels, "gold", "health");
  dungeonBosses.AtLeast(t.relicBoss.listDataHeathBoss, kDungeonLevels, "relic", "levels");

  const Checker coins("coins.json");
  coins.AtLeast(t.coins, kCampaignLevels, "", "levels");
  for (size_t i = 0; i < t.coins.size(); ++i) {
    // Levels count from 1, so levels[0] must hold index 1.
    coins.That(t.coins[i].index == static_cast<int32_t>(i) + 1, At("levels", i), "index", "is not its level");
  }

  const Checker summon("summon.json");
  summon.Exactly(t.summonRates, kSummonLevels, "", "levels");
  for (size_t i = 0; i < t.summonRates.size(); ++i) {
    summon.That(t.summonRates[i].level == static_cast<int32_t>(i) + 1, At("levels", i), "level",
                "is out of order");
    // One rate for each rarity, which together make up a whole of 1.
    summon.Exactly(t.summonRates[i].rates, Count<Rarity>(), At("levels", i), "rates");
    summon.SumsTo(t.summonRates[i].rates, 1.0f, At("levels", i), "rates");
  }
}

// Every sound that the game plays by name, and every skill's, is a clip of the sound table.
void CheckSounds(const GameTables& t) {
  std::set<std::string> clips;
  // Names are compared exactly, including upper and lower case and the folder prefix.
  for (const auto& clip : t.audioClips) clips.insert(clip.name);
  const Checker check("sounds.json");
  // This list is kept by hand. A sound newly played by name has to be added here for its clip to
  // be checked.
  for (const char* name :
       {"BGM/MainMusic", "BGM/BossTo", "BGM/BossNho", "SFX/sfx_touch", "SFX/sfx_Enhance",
        "SFX/sfx_get_reward_mid", "SFX/sfx_get_reward_big", "SFX/sfx_drop_coin", "SFX/equip",
        "SFX/sfx_TraitChange", "SFX/snd_FlipCard", "SFX/sfx_unlock", "SFX/ChestOpen"}) {
    check.That(clips.contains(name), "", "clips", fmt::format("has no clip \"{}\"", name));
  }
  const Checker skills("skills.json");
  for (size_t i = 0; i < t.skills.rows.size(); ++i) {
    skills.That(clips.contains(t.skills.rows[i].soundName), At("rows", i), "soundName",
                "is not a sound clip");
  }
  const Checker heroes("heroes.json");
  for (size_t i = 0; i < t.heroes.heroes.size(); ++i) {
    for (const auto& skill : t.heroes.heroes[i].uniqueSkills) {
      heroes.That(clips.contains(skill.soundName), At("heroes", i), "uniqueSkills",
                  skill.soundName + " is not a sound clip");
    }
  }
}

}  // namespace

// The result points into collections and is valid only until that list changes. If two tables had
// the same type, the first would be returned.
const CollectionTable* GameTables::GetCollections(CollectionType type) const {
  const auto table = std::ranges::find(collections, type, &CollectionTable::collectionType);
  return table == collections.end() ? nullptr : &*table;
}

// Gives null for a source other than Armor or Weapon and for an id outside the table, so callers
// have to test the result. The id is used as the row position.
const GearData* GameTables::GetGearData(OwnedType source, int32_t id) const {
  const GearsTable* gears = source == OwnedType::Armor    ? &armors
                            : source == OwnedType::Weapon ? &weapons
                                                          : nullptr;
  if (gears == nullptr || id < 0 || id >= static_cast<int32_t>(gears->gearsData.size())) return nullptr;
  return &gears->gearsData[id];
}

// Items that match no row are skipped, so the result can be shorter than the input and its
// positions need not line up with the items.
std::vector<std::string> GameTables::GetSpriteItem(const std::vector<PowerSurgeItem>& items) const {
  std::vector<std::string> icons;
  for (const auto& item : items) {
    // A gear item with an unknown id gets null here, fails the two type tests below and adds no
    // icon.
    if (const GearData* gear = GetGearData(item.ownedType, item.id)) {
      icons.push_back(gear->icon);
    } else if (item.ownedType == OwnedType::Skills && item.id >= 0 &&
               item.id < static_cast<int32_t>(skills.rows.size())) {
      icons.push_back(skills.rows[item.id].icon);
    } else if (item.ownedType == OwnedType::Companions && item.id >= 0 &&
               item.id < static_cast<int32_t>(companions.rows.size())) {
      icons.push_back(companions.rows[item.id].icon);
    }
  }
  return icons;
}

void PrepareGameTables(GameTables& tables) {
  for (GearsTable* gears : {&tables.weapons, &tables.armors}) {
    // Numbering comes before OnCreateData, so that a row dropped afterwards leaves a gap in the
    // ids for CheckCollectibles to find. Numbering later would close the gap.
    for (size_t i = 0; i < gears->gearsData.size(); ++i) gears->gearsData[i].id = static_cast<int32_t>(i);
    gears->OnCreateData();
  }
  for (size_t i = 0; i < tables.skills.rows.size(); ++i) tables.skills.rows[i].id = static_cast<int32_t>(i);
  for (size_t i = 0; i < tables.companions.rows.size(); ++i) {
    auto& companion = tables.companions.rows[i];
    companion.id = static_cast<int32_t>(i);
    // The skin number is the rarity's value plus one, so a rarity with value 0 gets skin 1.
    companion.indexIdSkin = static_cast<int32_t>(companion.rarity) + 1;
  }
  for (size_t i = 0; i < tables.heroes.heroes.size(); ++i)
    tables.heroes.heroes[i].id = static_cast<int32_t>(i);
}

// The collectibles come first because the collection checks later use their row counts as id
// limits.
void CheckGameTables(const GameTables& tables) {
  CheckCollectibles(tables);
  CheckHeroes(tables);
  CheckResearchAndRelics(tables);
  CheckQuests(tables);
  CheckRewardsAndShop(tables);
  CheckSounds(tables);
}

// A TableError from the checks leaves this function before the return, so a caller does not
// receive tables that broke a rule.
GameTables LoadGameTables(const std::filesystem::path& folder) {
  GameTables tables = ReadGameTables(folder);
  CheckGameTables(tables);
  return tables;
}

}  // namespace lf
