#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/large_number.h"
#include "core/numbers/level.h"
#include "core/numbers/named_enum.h"
#include "data/tables/collectible_tables.h"
#include "data/tables/item_type.h"

namespace lf {

// Shop offer ids; member names are parts of saved keys.
LF_NAMED_ENUM(PackageIdType, int32_t, (gem1, 0), (gem2, 1), (gem3, 2), (gem4, 3), (gem5, 4), (gem6, 5),
              (pkad, 6), (pk3dark, 7), (pkhero, 8), (pkenhance, 9), (pkmine, 10), (pkdungeon, 11),
              (pkminedes, 12), (pknor6_1, 13), (pkhard6_1, 14), (pkvhard, 15), (pkblessing, 16),
              (pkrelic, 17), (pkadreward, 18), (pkMiniFree, 19), (pkGemAd, 20))
LF_NAMED_ENUM(BlessingType, int32_t, (Atk, 0), (Cooldown, 1), (Gold, 2))
// What a collector-guild slot can offer.
LF_NAMED_ENUM(GenerateItemType, int32_t, (Emerald, 0), (ExpShard, 1), (KeyDungeonRandom, 2),
              (WeaponNormal, 3), (ArmorNormal, 4), (SkillNormal, 5), (CompanionNormal, 6), (WeaponSteel, 7),
              (ArmorSteel, 8), (SkillUncommon, 9), (CompanionUncommon, 10), (RelicStone, 11),
              (TraitPoint, 12), (CommonMasteryPoint, 13), (HeroPiece, 14))

LF_NAMED_ENUM(SoundType, int32_t, (BGM, 0), (SFX, 1))

// A sound clip by its name below assets/sound/ ("SFX/sfx_touch"), with its playing volume and pitch.
struct AudioClipData {
  std::string name;
  SoundType type = SoundType::SFX;
  float volume = 1;
  float pitch = 1;
};

// The reward of each level of a dungeon.
struct RewardDungeonTable {
  std::vector<LargeNumber> rewards;
  ItemType itemType = ItemType::Gem;
};

// The trait dungeon also pays relic fragments of four rarities by level.
struct RewardDungeonTraitTable {
  std::vector<LargeNumber> rewards;
  ItemType itemType = ItemType::TraitPoint;
  std::vector<int32_t> rewardCommon, rewardUnCommon, rewardRare, rewardEpic;

  // Authoring: sets one of the four lists (0 common .. 3 epic); any other index changes nothing.
  void ConvertMergeRewardArray(const std::vector<int32_t>& values, int32_t index);
};

struct ItemRewardSpinData {
  RewardType itemType = RewardType::Gem;
  int32_t amount = 0;
  float rate = 0;  // weight, the rows summing to 1
};

struct ItemGemData {
  PackageIdType id = PackageIdType::gem1;
  std::string name;
  int64_t amount = 0;  // gems granted
  int64_t bonus = 0;   // extra gems
  std::string spriteGem;
  std::string price;  // display text
};

struct PackageData {
  PackageIdType id = PackageIdType::pkad;
  std::string name;
  std::string tag;
  std::string price;
};

// A blessing's bonus in percent at each of its levels.
struct DataBlessing {
  std::vector<LargeNumber> percentBonus;
  BlessingType blessingType = BlessingType::Atk;
  int32_t startValue = 0;
  int32_t endValue = 10;
  int32_t step = 1;

  // Authoring: (end - start) / step + 1 entries start + step x i; one entry when step is 0.
  void FillPercentBonus();
};

struct VipBlessingItem {
  int32_t ads = 0;               // rewarded views to reach the rank
  float attack = 0, health = 0;  // fractions
};

// An offline reward tier: after `time` minutes away, `amount` gear draws of the rarities by rate.
struct WelcomeBackTier {
  int32_t time = 0;
  std::vector<GearRarity> itemType;
  std::vector<float> rate;
  int32_t amount = 0;
};

struct DepthRateCollection {
  int32_t depth = 0;
  std::vector<float> rates;
};

struct DepthRatePair {
  int32_t depth = 0;
  float rate = 0;
};

// An amount drawn on a logarithmic scale between two bounds.
struct Range {
  LargeNumber min, max;

  template <class UniformFloat>
  LargeNumber GetRandomValue(UniformFloat&& uniform) const {
    return LargeNumber::Random(min, max, uniform);
  }
};

struct RewardRatePair {
  RewardType reward = RewardType::Gem;
  Range amount;
  float rates = 0;
};

struct RewardDepth {
  int32_t depth = 0;
  RewardType rewardType = RewardType::Gem;
  LargeNumber amount;
};

struct MineTable {
  std::vector<DepthRateCollection> tileRates;
  std::vector<DepthRateCollection> oreRewards;
  std::vector<DepthRatePair> oreRates;
  std::vector<RewardRatePair> pickaxeReward;
  std::vector<RewardDepth> depthReward;
};

// What a collector-guild offer is judged on.
struct GuildContext {
  bool dungeonOneUnlocked = false;
  int32_t levelBossHp = 0;
};

struct GenerateItem {
  GenerateItemType item = GenerateItemType::Emerald;
  std::string amount;  // large-number text
  int32_t price = 0;   // emeralds

  bool IsValid(const GuildContext& context) const;
};

struct GenerateData {
  int32_t slot = 0;
  std::vector<GenerateItem> generateItems;

  // `pick(n)` gives a uniform index below n; none when no item is valid.
  template <class PickIndex>
  const GenerateItem* GetRandomGenerateItem(const GuildContext& context, PickIndex&& pick) const {
    std::vector<const GenerateItem*> valid;
    for (const auto& item : generateItems) {
      if (item.IsValid(context)) valid.push_back(&item);
    }
    if (valid.empty()) return nullptr;
    return valid[pick(static_cast<int32_t>(valid.size()))];
  }
};

// Boss health of each campaign stage of one difficulty, as large-number texts.
struct DataBoss {
  Difficulty waveType = Difficulty::Normal;
  std::vector<std::string> health;
  std::string colorRgb;

  // Authoring: a difficulty's health from blank-separated large-number texts, without a colour.
  static DataBoss GenerateData(std::string_view text, Difficulty difficulty);
};

struct TraitBossHealthTable {
  LargeNumber level1;
  float growFactor = 0;
  std::vector<LargeNumber> listDataHeathBoss;

  // Authoring: entry 1 is level1, entry i is level1 x (1 + growFactor)^(i - 1).
  void CreateList(int32_t count);
};

struct GemBossWave {
  int32_t wave = 0;
  LargeNumber hpBoss;
};

struct GemBossLevel {
  int32_t level = 0;
  std::vector<GemBossWave> listData;
};

struct GemBossHealthTable {
  std::vector<GemBossLevel> listDataHeathBoss;
  std::vector<LargeNumber> heathBossMainLevel;

  // Authoring: ten waves a level, wave 10 at the level's health and each earlier one 5 % less.
  void CrateList();
};

struct GoldBossHealthTable {
  LargeNumber constHeathBossLevel1;
  std::vector<LargeNumber> listDataHeathBoss;
};

// Coins of one campaign level (counted from 1).
struct CoinEarnData {
  int32_t index = 0;
  LargeNumber welcomeBack;   // offline coins per minute
  LargeNumber coinPerLevel;  // the coin value of a stage
};

// The rarity chances of one summon level and the experience that reaches it.
struct SummonRatesData {
  int32_t level = 0;
  std::vector<float> rates;  // by rarity, fractions of 1
  int32_t exp = 0;
};

}  // namespace lf
