#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/tables/collectible_tables.h"
#include "data/tables/hero_tables.h"
#include "data/tables/quest_tables.h"
#include "data/tables/research_tables.h"
#include "data/tables/reward_tables.h"

namespace lf {

// The sizes that play relies on; loading refuses tables that fall short.
namespace table_sizes {
inline constexpr int32_t kCampaignLevels = 2000;  // 20 difficulties of 100 stages
inline constexpr int32_t kDungeonLevels = 200;
inline constexpr int32_t kHeroes = 5;
inline constexpr int32_t kUniqueSkills = 2;  // per hero
inline constexpr int32_t kHeroLevels = 200;
inline constexpr int32_t kPromotions = 5;
inline constexpr int32_t kStatCurves = 10;
inline constexpr int32_t kGearsPerKind = 35;
inline constexpr int32_t kGearsPerRarity = 5;
inline constexpr int32_t kSkills = 21;
inline constexpr int32_t kSkillsPerRarity = 3;
inline constexpr int32_t kCompanions = 30;
inline constexpr int32_t kCompanionsPerTrait = 4;
inline constexpr int32_t kRelics = 28;
inline constexpr int32_t kRelicLevels = 200;
inline constexpr int32_t kResearchNodes = 24;
inline constexpr int32_t kMasterySlots = 23;
inline constexpr int32_t kTraitGrades = 9;
inline constexpr int32_t kCollectionsPerKind = 5;
inline constexpr int32_t kMainQuests = 300;
inline constexpr int32_t kSummonLevels = 10;
inline constexpr int32_t kCalendarWeeks = 3;
inline constexpr int32_t kDaysPerWeek = 7;
inline constexpr int32_t kStreakRewards = 3;
inline constexpr int32_t kWelcomeBackTiers = 12;
inline constexpr int32_t kVipRows = 11;
inline constexpr int32_t kBlessings = 3;
inline constexpr int32_t kBlessingLevels = 30;
inline constexpr int32_t kMineDepthGoals = 75;
inline constexpr int32_t kMineTileKinds = 3;  // Blank, Dirt, Rock
inline constexpr int32_t kMineOreKinds = 12;
}  // namespace table_sizes

// Every authored table of the game, read once at start from assets/tables/ and read-only after.
struct GameTables {
  GearsTable weapons{GearType::Weapon, {}, {}};
  GearsTable armors{GearType::Armor, {}, {}};
  SkillTable skills;
  CompanionTable companions;
  std::vector<int32_t> gearMergeCosts;  // fragments to enhance a weapon or an armour from level i
  std::vector<PowerSurgeReward> powerSurge;

  HeroTable heroes;
  HeroUpgradeTable heroUpgrades;
  UpgradesStatTable statUpgrades;
  std::vector<ItemMasteryData> mastery;

  std::vector<ItemResearchData> research;
  RelicTable relics;
  TraitTable traits;
  std::vector<CollectionTable> collections;

  std::vector<MainQuestData> mainQuests;
  std::vector<QuestDailyDayItemData> dailyQuests;
  std::vector<UnlockData> unlocks;
  std::vector<std::vector<DailyRewardData>> dailyRewardWeeks;  // three weeks of seven days
  std::vector<DailyRewardData> consecutiveLogin;               // streaks of 3, 8 and 16 days

  RewardDungeonTable gemDungeonRewards;
  RewardDungeonTable goldDungeonRewards;
  RewardDungeonTable relicDungeonRewards;
  RewardDungeonTraitTable traitDungeonRewards;
  std::vector<ItemRewardSpinData> spin;
  std::vector<ItemGemData> shopGems;
  std::vector<PackageData> packages;
  std::vector<DataBlessing> blessings;  // Gold, Atk, Cooldown
  std::vector<VipBlessingItem> vipBlessing;
  std::vector<WelcomeBackTier> welcomeBack;
  MineTable mine;
  std::vector<GenerateData> guildShop;
  std::vector<DataBoss> campaignBosses;
  TraitBossHealthTable traitBoss;
  GemBossHealthTable gemBoss;
  GemBossHealthTable relicBoss;  // the relic dungeon's chain, of the gem table's kind
  GoldBossHealthTable goldBoss;
  std::vector<CoinEarnData> coins;
  std::vector<SummonRatesData> summonRates;
  std::vector<AudioClipData> audioClips;

  const CollectionTable* GetCollections(CollectionType type) const;
  // The banner icon of each power-surge item of a collectible table, in order; other sources are skipped.
  std::vector<std::string> GetSpriteItem(const std::vector<PowerSurgeItem>& items) const;
  // The armour row for Armor, the weapon row for Weapon, none otherwise or for an id out of range.
  const GearData* GetGearData(OwnedType source, int32_t id) const;
};

// A table that cannot be read or breaks a rule: names its file, row and field. Stops the start.
class TableError : public std::runtime_error {
 public:
  TableError(std::string file, std::string row, std::string field, const std::string& problem);

  const std::string& File() const { return file_; }
  const std::string& Row() const { return row_; }
  const std::string& Field() const { return field_; }

 private:
  std::string file_, row_, field_;
};

// Reads and checks every table of the folder; throws TableError.
GameTables LoadGameTables(const std::filesystem::path& folder);
// Reads without checking, then stamps ids and builds the look-ups.
GameTables ReadGameTables(const std::filesystem::path& folder);
// Stamps each row's id with its position and builds the look-ups that play reads.
void PrepareGameTables(GameTables& tables);
// The sizes, references between tables, sums of rates and the rule that everything paid for does
// something; throws TableError at the first fault.
void CheckGameTables(const GameTables& tables);
// Writes every table into the folder, one JSON file each (the author's output).
void WriteGameTables(const GameTables& tables, const std::filesystem::path& folder);

// The folder of the shipped tables.
std::filesystem::path DefaultTablesFolder();

}  // namespace lf
