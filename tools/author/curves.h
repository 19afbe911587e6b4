#pragma once

// The tuning of the game: every long table is drawn from these named curves. Change a number here and run
// build/author to rewrite assets/tables/.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lf::author {

// start x growth^n: the shape of everything that must keep pace with the campaign.
struct Exponential {
  double start;
  double growth;
  double At(double n) const { return start * std::pow(growth, n); }
};

// start x e^(rate x n^power): steep at first, then ever gentler, so that the first hundred stages hold
// the player at bosses and a fully grown hero still reaches the last one.
struct TaperedExponential {
  double start;
  double rate;
  double power;
  double At(double n) const { return start * std::exp(rate * std::pow(n, power)); }
};

// A tapered exponential that climbs `climb` higher in the log over a stretch past `from`, most steeply
// about `width` stages in, and then runs parallel to the taper again: a middle stretch that the hero crosses
// in days rather than hours, with the end of the curve where the taper alone would put it.
struct ClimbingExponential {
  TaperedExponential taper;
  double from;
  double width;
  double climb;
  double At(double n) const {
    const double c = std::max(0.0, n - from) / width;
    return taper.At(n) * std::exp(climb * c * c / (1 + c * c));
  }
};

// A climbing exponential whose steps past `from` are eased to `share` of their size up to `to`; the relief
// is then given back a little each stage, so that the stage `last` stands where the climb alone puts it.
struct EasedClimb {
  ClimbingExponential climb;
  double from;
  double to;
  double share;
  double last;
  double At(double n) const {
    double relief = 0;
    if (n > from) relief = (1 - share) * std::log(climb.At(std::min(n, to)) / climb.At(from));
    if (n > to) relief *= std::max(0.0, (last - n) / (last - to));
    return climb.At(n) * std::exp(-relief);
  }
};

// An eased climb with a ridge across it: `height` more in the log, gained smoothly from stage `from` to
// stage `to` and given back a little each stage after, so that the stage `eased.last` stands where the eased
// climb puts it. The ridge is a stretch that asks more of each stage than the climb alone.
struct RidgedClimb {
  EasedClimb eased;
  double from;
  double to;
  double height;
  double At(double n) const {
    const double x = std::clamp((n - from) / (to - from), 0.0, 1.0);
    const double kept = n <= to ? 1.0 : std::max(0.0, (eased.last - n) / (eased.last - to));
    return eased.At(n) * std::exp(height * x * x * (3 - 2 * x) * kept);
  }
};

// start + slope x n^power.
struct PowerCurve {
  double start;
  double slope;
  double power;
  double At(double n) const { return start + slope * std::pow(n, power); }
};

// Campaign, by absolute stage (0 to 1,999). Every fifth stage ends in a giant boss with this many times the
// health of an ordinary boss: the walls the player meets.
// About 12 % a stage at first and 6 % by stage 25, which the hero outgrows in the first sitting on its way
// to the dungeons and the mine; then the climb to the relics and the traits, 38 to 47 % a stage from stage
// 37 to 52. The first sitting ends in that climb, where each stage wants hours of what the hero's sheets,
// the dungeons and the mine add. Past stage 60 each stage asks 15 % less than the climb: 26 % at stage 61,
// 16 % by stage 75, 10 % by stage 90 and 3 % by stage 150. From there a ridge asks about 4 % a stage up to
// stage 350, where the climb alone would ease to 2 %, so that the hero's later sheets do not run away
// with the campaign; the ridge and the relief are then given back over the rest of the campaign, about
// 1 % a stage by stage 1,000 and 1e21 at the last stage.
inline constexpr RidgedClimb kCampaignBossHealth{
    {{{100.0, 0.4235, 0.55}, 27.0, 30.0, 16.0}, 60.0, 150.0, 0.85, 1999.0}, 150.0, 450.0, 4.0};
inline constexpr double kGiantBossFactor = 1.75;
// From stage 46 on, a giant asks an eighth more than its stage's boss rather than days of growth: the
// climb itself is wall enough.
inline constexpr int32_t kLateGiantBossFrom = 45;
inline constexpr double kLateGiantBossFactor = 1.12;
// The first giant, at stage 1-5, is the first boss that a new hero does not beat at once: it wants the few
// upgrades that the coins of a handful of waves buy.
inline constexpr double kFirstGiantBossFactor = 3.5;
// Coins lag behind health through the first two hundred stages and outgrow it after, as each upgrade
// level costs more than the last.
inline constexpr TaperedExponential kCoinPerStage{36.0, 0.235, 0.7};
// Offline coins per minute, as a share of a stage's coins.
inline constexpr double kWelcomeBackShareOfStage = 0.35;

// Dungeons, by level from 0.
inline constexpr TaperedExponential kGemDungeonBoss{1200.0, 0.5, 0.7};
inline constexpr TaperedExponential kGoldDungeonBoss{900.0, 0.5, 0.7};
inline constexpr TaperedExponential kRelicDungeonBoss{1500.0, 0.5, 0.7};
// The trait dungeon's bars: the first one's health, and how much more each next one holds. A run that
// breaks the last bar goes on at its health and pays no more; the bars grow steeply enough that a hero
// of the campaign's first 300 stages ends its run within the table.
inline constexpr double kTraitBossLevel1 = 5000.0;
inline constexpr float kTraitBossGrowth = 0.12f;
inline constexpr PowerCurve kGemDungeonReward{60.0, 6.0, 1.0};
inline constexpr TaperedExponential kGoldDungeonReward{800.0, 0.45, 0.7};
inline constexpr PowerCurve kRelicDungeonReward{5.0, 1.0, 1.0};
inline constexpr PowerCurve kTraitDungeonReward{10.0, 2.0, 1.0};

// Hero levels: the experience for each level-up from level n; a shard gives 50, so the first levels take
// one shard each.
inline constexpr PowerCurve kHeroLevelCost{50.0, 4.0, 1.45};
// Every level-up pays a few gems, and every this many levels more.
inline constexpr int32_t kHeroLevelGemEvery = 10;
inline constexpr int32_t kHeroLevelGems = 50;
inline constexpr int32_t kHeroLevelGemsEach = 5;
inline constexpr double kRankBonusPercent[] = {20, 40, 70, 110, 160};

// Collectibles through level 100: fragments to enhance from level n, and owned attack percent by rarity.
inline constexpr PowerCurve kMergeCost{2.0, 1.0, 1.0};
inline constexpr double kSkillOwnedPerLevel[] = {3, 6, 12, 24, 48, 96, 192};
inline constexpr double kCompanionOwnedPerLevel[] = {4, 8, 16, 32, 64, 128, 256};
// Gear equip effect (percent of attack or health) and owned effect by rarity.
inline constexpr double kGearBaseEffect[] = {10, 25, 60, 150, 380, 950, 2400};
inline constexpr double kGearOwnedSlope[] = {2, 5, 12, 30, 75, 190, 480};
// Fragments to enhance a weapon or an armour from level n: gear drops in larger batches than skills.
inline constexpr PowerCurve kGearMergeCost{3.0, 1.5, 1.0};

// Relics over 200 levels.
inline constexpr PowerCurve kRelicOwnedAttack{5.0, 2.5, 1.1};
inline constexpr Exponential kRelicUpgradeCost{3.0, 1.025};

// Research: levels per node, mine-cube cost and days per level.
inline constexpr int32_t kResearchLevels = 10;
// The first level of each pair of nodes costs kResearchCost, and each level of a node this much more than
// the one before: the quests ask for one more research level every twenty quests, which the cubes of a
// few days' digging pay (the mine pays a few hundred a day).
inline constexpr Exponential kResearchCost{800.0, 1.9};
inline constexpr double kResearchLevelGrowth = 1.12;
inline constexpr double kResearchDaysFirst = 0.005;  // seven minutes
inline constexpr double kResearchDaysGrowth = 1.55;

// Summon levels: experience to reach each level, and the chance of each rarity.
inline constexpr Exponential kSummonExp{100.0, 1.8};

}  // namespace lf::author
