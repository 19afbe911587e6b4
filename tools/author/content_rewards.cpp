// Campaign and dungeon bosses, coins, dungeon rewards, the spin, the shop, blessings, the offline reward,
// the mine, the collector guild and the summon levels.

#include <algorithm>

#include <fmt/format.h>

#include "author/content.h"
#include "author/curves.h"
#include "data/tables/table_import.h"

namespace lf::author {
namespace {

using namespace table_sizes;

// The campaign's every fifth level ends in a giant boss.
constexpr int32_t kGiantBossEvery = 5;

// The colour of each difficulty's name, from green to a burning white.
constexpr const char* kDifficultyColors[] = {"#7CD67C", "#E8C55A", "#F08A3C", "#E0503C", "#C93A3A",
                                             "#A82C4A", "#FF6A2A", "#FF4A1A", "#E6331A", "#7FD3FF",
                                             "#59B7F0", "#3A8FE0", "#FFE9A6", "#FFD970", "#FFC83A",
                                             "#B46CF0", "#9446D6", "#D9A441", "#F2D15C", "#FFFFFF"};

void Campaign(GameTables& t) {
  for (int32_t d = 0; d < static_cast<int32_t>(Count<Difficulty>()); ++d) {
    std::string healths;
    for (int32_t s = 0; s < Level::kStagesPerDifficulty; ++s) {
      const int32_t stage = d * Level::kStagesPerDifficulty + s;
      const bool giant = (stage + 1) % kGiantBossEvery == 0;
      const double factor = !giant                         ? 1.0
                            : stage + 1 == kGiantBossEvery ? kFirstGiantBossFactor
                            : stage >= kLateGiantBossFrom  ? kLateGiantBossFactor
                                                           : kGiantBossFactor;
      const double health = kCampaignBossHealth.At(stage) * factor;
      healths += (s == 0 ? "" : " ") + Whole(health).ToExactString();
    }
    DataBoss boss = DataBoss::GenerateData(healths, static_cast<Difficulty>(d));
    boss.colorRgb = kDifficultyColors[d];
    t.campaignBosses.push_back(std::move(boss));
  }
  for (int32_t level = 1; level <= kCampaignLevels; ++level) {
    const double stageCoins = kCoinPerStage.At(level - 1);
    t.coins.push_back({level, Whole(stageCoins * kWelcomeBackShareOfStage), Whole(stageCoins)});
  }
}

void Dungeons(GameTables& t) {
  t.gemDungeonRewards.itemType = ItemType::Gem;
  t.goldDungeonRewards.itemType = ItemType::Coin;
  t.relicDungeonRewards.itemType = ItemType::RelicStone;
  t.traitDungeonRewards.itemType = ItemType::TraitPoint;
  std::vector<int32_t> fragments[4];
  for (int32_t level = 0; level < kDungeonLevels; ++level) {
    t.gemDungeonRewards.rewards.push_back(Whole(kGemDungeonReward.At(level)));
    t.goldDungeonRewards.rewards.push_back(Whole(kGoldDungeonReward.At(level)));
    t.relicDungeonRewards.rewards.push_back(Whole(kRelicDungeonReward.At(level)));
    t.traitDungeonRewards.rewards.push_back(Whole(kTraitDungeonReward.At(level)));
    for (int32_t r = 0; r < 4; ++r) fragments[r].push_back(std::max(0, (level + 10) / (5 << r) - r));
    t.gemBoss.heathBossMainLevel.push_back(Whole(kGemDungeonBoss.At(level)));
    t.goldBoss.listDataHeathBoss.push_back(Whole(kGoldDungeonBoss.At(level)));
    t.relicBoss.heathBossMainLevel.push_back(Whole(kRelicDungeonBoss.At(level)));
  }
  for (int32_t r = 0; r < 4; ++r) t.traitDungeonRewards.ConvertMergeRewardArray(fragments[r], r);
  t.gemBoss.CrateList();
  t.relicBoss.CrateList();
  t.goldBoss.constHeathBossLevel1 = t.goldBoss.listDataHeathBoss.front();
  t.traitBoss.level1 = Whole(kTraitBossLevel1);
  t.traitBoss.growFactor = kTraitBossGrowth;
  t.traitBoss.CreateList(kDungeonLevels);
}

void Spin(std::vector<ItemRewardSpinData>& slices) {
  using enum RewardType;
  slices = {{Gem, 50, 25},  {Coin, 2000, 20},    {ExpShard, 200, 15}, {WoodenChest, 1, 12},
            {Gem, 150, 10}, {EvilHuntKey, 1, 8}, {GreenChest, 1, 7},  {Gem, 500, 3}};
}

void Shop(GameTables& t) {
  using enum PackageIdType;
  const std::tuple<PackageIdType, int64_t, int64_t, const char*> gems[] = {
      {gem1, 80, 0, "btn_Claim"},     {gem2, 500, 50, "btn_Claim"},    {gem3, 1200, 200, "btn_Claim"},
      {gem4, 2600, 500, "btn_Claim"}, {gem5, 7000, 1500, "btn_Claim"}, {gem6, 15000, 4000, "btn_Claim"}};
  for (const auto& [id, amount, bonus, price] : gems) {
    t.shopGems.push_back({id, fmt::format("shopGem_{}", ToString(id)), amount, bonus,
                          fmt::format("shop/{}", ToString(id)), price});
  }
  for (int32_t id = static_cast<int32_t>(pkad); id <= static_cast<int32_t>(pkGemAd); ++id) {
    const auto package = static_cast<PackageIdType>(id);
    const bool free = package == pkMiniFree || package == pkGemAd || package == pkadreward || package == pkad;
    // The game takes no payments: a price is the text of the button that takes the offer.
    t.packages.push_back({package, fmt::format("package_{}", ToString(package)), free ? "" : "tag_Best",
                          free ? "btn_Free" : "btn_Claim"});
  }
}

void Blessings(GameTables& t) {
  const std::tuple<BlessingType, int32_t, int32_t> kinds[] = {
      {BlessingType::Gold, 10, 2}, {BlessingType::Atk, 10, 2}, {BlessingType::Cooldown, 5, 1}};
  for (const auto& [type, start, step] : kinds) {
    DataBlessing blessing{.percentBonus = {},
                          .blessingType = type,
                          .startValue = start,
                          .endValue = start + step * (kBlessingLevels - 1),
                          .step = step};
    blessing.FillPercentBonus();
    t.blessings.push_back(blessing);
  }
  for (int32_t level = 0; level < kVipRows; ++level) {
    t.vipBlessing.push_back({5 + 10 * level * (level + 1) / 2, 0.02f * static_cast<float>(level),
                             0.02f * static_cast<float>(level)});
  }
}

void WelcomeBack(std::vector<WelcomeBackTier>& tiers) {
  using enum GearRarity;
  for (int32_t i = 0; i < kWelcomeBackTiers; ++i) {
    const float rare = std::min(0.05f * static_cast<float>(i), 0.5f);
    tiers.push_back({10 * (i + 1), {Normal, Steel, Silver}, {0.7f - rare, 0.25f, 0.05f + rare}, 1 + i / 4});
  }
}

void Mine(MineTable& mine) {
  for (int32_t depth = 0; depth <= 100; depth += 10) {
    const float deep = static_cast<float>(depth) / 100.0f;
    // Blank, Dirt and Rock, in percent: deeper boards hold more rock.
    mine.tileRates.push_back({depth, {10.0f, 70.0f - 25.0f * deep, 20.0f + 25.0f * deep}});
    mine.oreRates.push_back({depth, 12.0f + 10.0f * deep});
    // Weights by ore: Bronze, Silver, Gold, Gem, Shard, Bomb, Chest, Drill, Pickaxe, MineCube, Coin, NA.
    // They add up to 100 at every depth; cubes and coins are payouts only and never lie in the ground.
    mine.oreRewards.push_back({depth,
                               {42.0f - 15.0f * deep, 28.0f, 8.0f + 10.0f * deep, 4.0f + 4.0f * deep, 6.0f,
                                3.0f, 1.0f + deep, 2.0f, 6.0f, 0.0f, 0.0f, 0.0f}});
  }
  using enum RewardType;
  mine.pickaxeReward = {{Gem, {Whole(10), Whole(50)}, 30.0f},
                        // Minutes of offline gold.
                        {Coin, {Whole(10), Whole(60)}, 30.0f},
                        {MineCube, {Whole(100), Whole(500)}, 25.0f},
                        {Bomb, {Whole(1), Whole(2)}, 10.0f},
                        {Drill, {Whole(1), Whole(2)}, 5.0f}};
  for (int32_t goal = 1; goal <= table_sizes::kMineDepthGoals; ++goal) {
    const RewardType reward = goal % 5 == 0 ? Gem : goal % 3 == 0 ? Drill : goal % 2 == 0 ? Bomb : Pickaxe;
    const double amount = reward == Gem ? 100.0 + 20.0 * goal : reward == Pickaxe ? 10.0 : 2.0;
    mine.depthReward.push_back({goal * 10, reward, Whole(amount)});
  }
}

void Guild(std::vector<GenerateData>& slots) {
  using enum GenerateItemType;
  slots = {
      {1, {{Emerald, "50", 100}, {ExpShard, "500", 150}}},
      {2,
       {{WeaponNormal, "10", 200},
        {ArmorNormal, "10", 200},
        {SkillNormal, "10", 200},
        {CompanionNormal, "10", 200}}},
      {3,
       {{WeaponSteel, "5", 400},
        {ArmorSteel, "5", 400},
        {SkillUncommon, "5", 400},
        {CompanionUncommon, "5", 400}}},
      {4, {{KeyDungeonRandom, "1", 300}, {ExpShard, "1500", 350}}},
      {5, {{RelicStone, "20", 500}, {CommonMasteryPoint, "2", 500}, {Emerald, "150", 300}}},
      {6, {{TraitPoint, "50", 600}, {HeroPiece, "5", 800}}},
  };
}

void Summon(std::vector<SummonRatesData>& levels) {
  // Chances by rarity, Common to Exotic; each level moves weight toward the rarer end. The first levels
  // hardly ever give the three rarest, each of which outweighs all the rest a new player owns: the first
  // days go the same way whatever the first summons draw.
  for (int32_t level = 1; level <= kSummonLevels; ++level) {
    const float l = static_cast<float>(level - 1);
    std::vector<float> rates = {0.0f,
                                0.30f - 0.01f * l,
                                0.15f + 0.004f * l,
                                0.05f + 0.004f * l,
                                0.003f + 0.003f * l,
                                0.0005f + 0.001f * l,
                                0.0001f + 0.0003f * l};
    float rest = 1.0f;
    for (size_t r = 1; r < rates.size(); ++r) rest -= rates[r];
    rates[0] = rest;
    levels.push_back({level, rates, level == 1 ? 0 : static_cast<int32_t>(kSummonExp.At(level - 2))});
  }
}

}  // namespace

void AuthorRewards(GameTables& t) {
  Campaign(t);
  Dungeons(t);
  Spin(t.spin);
  Shop(t);
  Blessings(t);
  WelcomeBack(t.welcomeBack);
  Mine(t.mine);
  Guild(t.guildShop);
  Summon(t.summonRates);
}

}  // namespace lf::author
