/*
 * Applies the hero's growth to the roster, the profile and the saved preferences. AddExperience
 * turns experience into levels, with their rewards and milestones, until the cost is no longer
 * covered or a gate or the cap stops it. Promote pays for a gate and opens it, after which levels
 * can rise again. RankUp raises one hero's rank by pieces or ad views. The level and the gates are
 * shared by the heroes, while rank-up and view counts are saved for each hero id.
 */
#include "progression/heroes/hero_progress.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui_game_event.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "engine/scene/log.h"

namespace lf {
namespace {

using Prefs = SecurePlayerPrefs;

// The literal 0 in these keys is the same for every hero: the level and its gates are shared.
std::string GateKey(int32_t gateIndex) { return fmt::format("IsMaxLevelHeroPromotion0{}", gateIndex); }
std::string RankUpsKey(int32_t heroId) { return fmt::format("CountUpgradeRank{}", heroId); }
std::string AdsKey(int32_t heroId) { return fmt::format("CountAdsUpgradeRankHero{}", heroId); }

// Dereferenced without a test, so the roster must exist before a call that reaches it.
HeroData& Roster() { return *HeroData::Instance(); }

// Any state other than Lock counts as owned, whether the hero is equipped or not.
bool IsOwned(const ItemHeroData& hero) {
  return Roster().GetStatsMissionHero(hero.nameHero) != StatsMission::Lock;
}

void GrantMilestone(const ItemHeroData& hero, const OwnedEffect& effect) {
  log::Info("SetOwnerEffect {} {} {}", ToString(effect.statsType), effect.value, hero.nameHero);
  if (PlayerData* profile = PlayerData::Instance())
    profile->SetOwnerEffect(effect.statsType, LargeNumber(effect.value), OwnedType::Hero, false, true);
}

}  // namespace

namespace hero_rules {

int32_t ExpPerEnhance(float experienceBonusPercent) {
  const float gain = (experienceBonusPercent / 100.0f + 1.0f) * static_cast<float>(kHeroExpUpdate);
  return static_cast<int32_t>(gain);
}

int32_t PiecesForRankUp(int32_t rankUpsDone) { return ItemHeroData::PiecesForRankUp(rankUpsDone); }
// The first rank-up takes 5 views, and each one already done adds kPiecesAddPerRankUp more.
int32_t AdsForRankUp(int32_t rankUpsDone) { return kAdsAddPerRankUp + kPiecesAddPerRankUp * rankUpsDone; }

// Integer division keeps the number steady between gates: 119 gives 39 / 20 + 1 = 2, and 120 gives
// 40 / 20 + 1 = 3.
int32_t PromotionStars(int32_t level) {
  return (level - kPromotionLevels.front() + kLevelsPerPromotion) / kLevelsPerPromotion + 1;
}

int32_t PromoteLevel(int32_t level) {
  // Division truncates toward zero, so without this line level 95 would give -5 / 20 + 1 = 1
  // instead of 0.
  if (level < kPromotionLevels.front()) return 0;
  return (level - kPromotionLevels.front()) / kLevelsPerPromotion + 1;
}

float RepeatInterval(float holdTimer) {
  // The limit itself is already fast: a timer of 0.5 gives 0.2 seconds, 0.49 still gives 0.3.
  return holdTimer >= kFastAfterSeconds ? kFastRepeatSeconds : kBaseRepeatSeconds;
}

}  // namespace hero_rules

int32_t HeroProgress::Level() { return Roster().GetLevelHero(0); }
int32_t HeroProgress::Experience() { return Roster().GetExperienceHero(0); }

bool HeroProgress::IsGateClosed(int32_t gateIndex) {
  // A gate with no saved flag counts as closed; Promote saves false to open it.
  return Prefs::GetOrSetDefault(GateKey(gateIndex), true);
}

bool HeroProgress::IsAtGate(int32_t level) {
  const std::optional<int32_t> gate = PromotionIndexAt(level);
  return gate && IsGateClosed(*gate);
}

// The level is the index itself. Row L holds the cost and reward of leaving level L, and a level
// outside the table gives null.
const ItemUpdateHeroData* HeroProgress::Row(int32_t level) {
  const HeroUpgradeTable* table = Roster().GetDataUpdateHeroSo();
  if (!table || level < 0 || level >= static_cast<int32_t>(table->levels.size())) return nullptr;
  return &table->levels[static_cast<std::size_t>(level)];
}

int32_t HeroProgress::CostAt(int32_t level) {
  const ItemUpdateHeroData* row = Row(level);
  return row ? row->cost : 0;
}

LevelUpRun HeroProgress::StartRun() {
  const int32_t level = Level();
  return {.cost = CostAt(level), .startLevel = level, .levelsGained = 0};
}

// The run's cost stays fixed while the level rises. With a cost of 100, 80 experience held and a
// gain of 250, the total of 330 buys three levels and leaves 30, if no gate or cap comes between.
LevelUpOutcome HeroProgress::AddExperience(const ItemHeroData& shown, LevelUpRun& run, int32_t gain) {
  HeroData& roster = Roster();
  PlayerData* profile = PlayerData::Instance();
  LevelUpOutcome outcome;
  int32_t experience = roster.GetExperienceHero(shown.id) + gain;
  // A cost of 0 would level for nothing: such a row stops the run.
  while (run.cost > 0 && experience >= run.cost && CanLevelFrom(Level())) {
    // Read before the level is raised, because the reward belongs to the level being left and the
    // milestone to the one after it.
    const int32_t passed = Level();
    roster.SetLevelHero(shown.id, 1);
    experience -= run.cost;
    ++run.levelsGained;
    ++outcome.levelsGained;
    if (const ItemUpdateHeroData* row = Row(passed); row && profile && row->amount > 0)
      if (!profile->SetValue(row->rewardType, LargeNumber(row->amount)))
        log::Error("SetValue {} failed", ToString(row->rewardType));
    const int32_t reached = passed + 1;
    for (int32_t i = 0; i < static_cast<int32_t>(shown.effects.size()); ++i) {
      const OwnedEffect& effect = shown.effects[static_cast<std::size_t>(i)];
      // The match is exact, so a milestone is granted at the step that reaches it and not again at
      // later levels.
      if (effect.levelTarget != reached) continue;
      ApplyMilestone(i);
      outcome.milestones.push_back({i, reached, effect.statsType, effect.value});
    }
  }
  // Experience left over at a gate or at the cap is lost.
  roster.SetExperienceHero(shown.id, CanLevelFrom(Level()) ? experience : 0);
  return outcome;
}

// Here `level` is the one reached. For level 13 with 3 gained, rows 10, 11 and 12 are added up and
// the type comes from row 12.
std::pair<RewardType, LargeNumber> HeroProgress::RunReward(int32_t level, int32_t levelsGained) {
  const ItemUpdateHeroData* last = Row(level - 1);
  LargeNumber amount;
  for (int32_t passed = level - levelsGained; passed < level; ++passed)
    if (const ItemUpdateHeroData* row = Row(passed)) amount = amount + LargeNumber(row->amount);
  return {last ? last->rewardType : RewardType::None, amount};
}

void HeroProgress::ApplyMilestone(int32_t index) {
  for (const ItemHeroData& hero : Roster().GetItemHeroDatas()) {
    // The index is shared, not the target level: each owned hero gets its own effect at that
    // place, and a hero with a shorter list is skipped.
    if (!IsOwned(hero) || index >= static_cast<int32_t>(hero.effects.size())) continue;
    GrantMilestone(hero, hero.effects[static_cast<std::size_t>(index)]);
  }
}

// Uses the hero's own targets. Nothing here records what was granted, so a second call for the
// same hero sends the same effects to the profile again.
void HeroProgress::GrantReachedMilestones(const ItemHeroData& hero) {
  const int32_t level = Level();
  for (const OwnedEffect& effect : hero.effects)
    if (level >= effect.levelTarget) GrantMilestone(hero, effect);
}

HeroRarityType HeroProgress::Rank(const ItemHeroData& hero) {
  return HeroData::GetHeroRarityTypeReally(hero);
}

int32_t HeroProgress::RankUpsDone(const ItemHeroData& hero) { return Prefs::GetInt(RankUpsKey(hero.id), 0); }
int32_t HeroProgress::AdsCollected(const ItemHeroData& hero) { return Prefs::GetInt(AdsKey(hero.id), 0); }
void HeroProgress::SetAdsCollected(const ItemHeroData& hero, int32_t views) {
  Prefs::SetInt(AdsKey(hero.id), views);
}

bool HeroProgress::CanPayRankUp(const ItemHeroData& hero) {
  const PlayerData* profile = PlayerData::Instance();
  return profile &&
         profile->GetValue(hero.itemTypePiece) >= LargeNumber(hero_rules::PiecesForRankUp(RankUpsDone(hero)));
}

// Refusals come before anything is taken or saved. When not paying with pieces, the collected
// views are neither checked nor reset here; that is left to the caller.
std::optional<HeroRarityType> HeroProgress::RankUp(const ItemHeroData& hero, bool payWithPieces) {
  const HeroRarityType rank = Rank(hero);
  if (rank >= HeroRarityType::SS) return std::nullopt;
  const int32_t done = RankUpsDone(hero);
  if (payWithPieces) {
    if (!CanPayRankUp(hero)) return std::nullopt;
    PlayerData& profile = *PlayerData::Instance();
    profile.SetValue(hero.itemTypePiece,
                     profile.GetValue(hero.itemTypePiece) - LargeNumber(hero_rules::PiecesForRankUp(done)));
  }
  // Saved after the payment, since the price depends on the old count, and before the event, so
  // that listeners read the new one.
  Prefs::SetInt(RankUpsKey(hero.id), done + 1);
  const auto next = static_cast<HeroRarityType>(static_cast<int32_t>(rank) + 1);
  UiGameEvent::TriggerUpdateRankHero(hero, next);
  return next;
}

// Each cost must be covered by what the profile holds; a promotion with no costs can be paid by
// any profile.
bool HeroProgress::CanPayPromotion(const PromotionData& promotion) {
  const PlayerData* profile = PlayerData::Instance();
  if (!profile) return false;
  return std::ranges::all_of(promotion.itemValueLargeNumber, [profile](const ItemValueLargeNumber& cost) {
    return profile->GetValue(cost.item) >= cost.value;
  });
}

std::optional<LargeNumber> HeroProgress::Promote(const ItemHeroData& hero, const PromotionData& promotion) {
  const std::optional<int32_t> gate = PromotionIndexAt(promotion.maxLevel);
  // All conditions are tested before the first cost is taken. The gate must still be closed, so a
  // repeated call cannot charge twice.
  if (!gate || Level() != promotion.maxLevel || !IsGateClosed(*gate) || !CanPayPromotion(promotion))
    return std::nullopt;
  PlayerData& profile = *PlayerData::Instance();
  for (const ItemValueLargeNumber& cost : promotion.itemValueLargeNumber)
    profile.SetValue(cost.item, profile.GetValue(cost.item) - cost.value);
  Prefs::SetBool(GateKey(*gate), false);
  const auto rank = static_cast<std::size_t>(Rank(hero));
  const LargeNumber bonus =
      rank < promotion.ownerEffect.size() ? promotion.ownerEffect[rank] : LargeNumber::Zero();
  Roster().SetPercentOwnerAtk(bonus, OwnedType::Hero, false, true);
  UiGameEvent::Trigger(UiGameEventType::DoneUpgradeLevelMaxHero);
  return bonus;
}

// Finds a promotion only at its exact gate level; levels in between give null. The result points
// into the table and must not outlive it.
const PromotionData* HeroProgress::PromotionAt(int32_t level) {
  const HeroUpgradeTable* table = Roster().GetDataUpdateHeroSo();
  if (!table) return nullptr;
  const auto found = std::ranges::find(table->promotions, level, &PromotionData::maxLevel);
  return found == table->promotions.end() ? nullptr : &*found;
}

}  // namespace lf
