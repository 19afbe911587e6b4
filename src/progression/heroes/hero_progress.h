#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/numbers/large_number.h"
#include "data/tables/hero_tables.h"
#include "data/tables/item_type.h"

namespace lf {

// The rules of the hero's growth that need no screen: experience per enhance, the promotion gates, the
// prices of a rank-up and the promotion numbers a screen shows.
namespace hero_rules {
inline constexpr int32_t kHeroExpUpdate = 50;  // experience per enhance before the bonus
inline constexpr int32_t kPiecesFirstRankUp = ItemHeroData::kPiecesFirstRankUp;
inline constexpr int32_t kPiecesAddPerRankUp = ItemHeroData::kPiecesAddPerRankUp;
inline constexpr int32_t kAdsAddPerRankUp = 5;  // views for a rank-up: 5 more than its piece step
inline constexpr int32_t kPiecesToUnlock = 10;
inline constexpr int32_t kLevelsPerPromotion = 20;
inline constexpr int32_t kSkillPointsPerLevel = 10;  // a unique skill gains 10 percentage points a level
// Holding the enhance button: the first repeat waits `holdTime`, then repeats come every kBaseRepeat
// seconds until the hold timer reaches kFastAfter, and every kFastRepeat from then on.
inline constexpr float kBaseRepeatSeconds = 0.3f;
inline constexpr float kFastRepeatSeconds = 0.2f;
inline constexpr float kFastAfterSeconds = 0.5f;
inline constexpr float kLevelStepSeconds = 0.2f;

// (bonus / 100 + 1) x 50 in single precision, truncated: 30 % gives 65, 5 % gives 52.
int32_t ExpPerEnhance(float experienceBonusPercent);
int32_t PiecesForRankUp(int32_t rankUpsDone);
int32_t AdsForRankUp(int32_t rankUpsDone);
// The stars of the promotion reached at a gate level: 100 gives 2, 180 gives 6.
int32_t PromotionStars(int32_t level);
// The promotion number a milestone row shows: 0 below 100, 1 from 100 to 119, ... 6 at 200.
int32_t PromoteLevel(int32_t level);
float RepeatInterval(float holdTimer);
}  // namespace hero_rules

// One milestone that a level-up reached: milestone `index` of the shown hero, at `level`.
struct MilestoneReached {
  int32_t index = 0;
  int32_t level = 0;
  AttributeType stat = AttributeType::ATTACK;
  int32_t value = 0;
};

// What one call that adds experience did.
struct LevelUpOutcome {
  int32_t levelsGained = 0;
  std::vector<MilestoneReached> milestones;
};

// A level-up run: the cost of the level at which it began is charged for every level it gains, and
// enhances that arrive while it shows its levels join it.
struct LevelUpRun {
  int32_t cost = 0;
  int32_t startLevel = 1;
  int32_t levelsGained = 0;
};

// The hero's growth, done on the hero roster and the profile. Everything a step earns is saved in the
// same frame as the step itself (a level with its reward, mastery point and milestones; a promotion with
// its price and bonus), so a quit or a scene change in the middle of a screen's animation loses nothing.
// Main thread.
class HeroProgress {
 public:
  static int32_t Level();
  static int32_t Experience();
  // Whether the shared level waits at a promotion gate whose promotion is not bought.
  static bool IsAtGate(int32_t level);
  static bool IsGateClosed(int32_t gateIndex);
  static bool IsAtCap(int32_t level) { return ItemHeroData::IsMaxLevel200(level); }
  static bool CanLevelFrom(int32_t level) { return !IsAtGate(level) && !IsAtCap(level); }
  static const ItemUpdateHeroData* Row(int32_t level);
  static int32_t CostAt(int32_t level);

  // A new run that starts at the current level.
  static LevelUpRun StartRun();
  // Adds `gain` experience and raises the level while the experience covers the run's cost and no gate
  // or the cap stops it. Each level pays its row's reward and one common mastery point, and crossing
  // milestone i of `shown` grants, for every owned hero, that hero's milestone i.
  static LevelUpOutcome AddExperience(const ItemHeroData& shown, LevelUpRun& run, int32_t gain);
  // The reward of the levels a run gained, as the level-up popup shows it: the type of the last level's
  // row and the amounts of every row passed.
  static std::pair<RewardType, LargeNumber> RunReward(int32_t level, int32_t levelsGained);
  // Milestone `index` for every owned hero.
  static void ApplyMilestone(int32_t index);
  // A hero just obtained gains its own milestones already reached by the shared level.
  static void GrantReachedMilestones(const ItemHeroData& hero);

  static HeroRarityType Rank(const ItemHeroData& hero);
  static int32_t RankUpsDone(const ItemHeroData& hero);
  static int32_t AdsCollected(const ItemHeroData& hero);
  static void SetAdsCollected(const ItemHeroData& hero, int32_t views);
  static bool CanPayRankUp(const ItemHeroData& hero);
  // One rank up, paid by pieces or by views already collected; the new rank and its bonus are saved and
  // the screens told. None when the hero is at SS, or the pieces do not cover the price.
  static std::optional<HeroRarityType> RankUp(const ItemHeroData& hero, bool payWithPieces);

  static bool CanPayPromotion(const PromotionData& promotion);
  // Takes the price, lifts the gate and grants the attack bonus of the hero's rank; returns the bonus.
  static std::optional<LargeNumber> Promote(const ItemHeroData& hero, const PromotionData& promotion);
  static const PromotionData* PromotionAt(int32_t level);
};

}  // namespace lf
