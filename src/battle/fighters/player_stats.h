#pragma once

#include "battle/fighters/stats.h"
#include "core/numbers/large_number.h"
#include "data/tables/attribute_type.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"
#include "engine/time/routine.h"

namespace lf {

class HeathBar;
class HeroData;
class Behaviour;
namespace render {
class ParticleSystem;
}

// The hero's stats, filled from the hero roster and the profile's owned percents and refreshed stat by stat
// as they change: besides health and damage, the attack speed (a factor on its attack clips), regeneration
// per second, the critical chance and damage, the double- and triple-shot chances (fractions) and the total
// power shown on the main screen. The hero's death ends the fight for the mode. Scene-resident.
class PlayerStats : public Stats {
 public:
  // Weights of the total power.
  static constexpr float A = 2, B = 0.5f, C = 1, D = 5, E = 20, F = 2, G = 1000, H = 10000;
  // The range at 100 % of owned attack range, world units.
  static constexpr float kRangeAtFullPercent = 2.8f;
  static constexpr float kRegenSeconds = 1.0f;
  static constexpr float kSkillHealFraction = 0.05f;

  float speedAttack = 1.0f;
  LargeNumber healthRegen;
  LargeNumber criticalChance;
  LargeNumber criticalDamage;
  LargeNumber doubleShot;
  LargeNumber tripleShot;
  Ref<render::ParticleSystem> vfxUpgrade;
  Ref<render::ParticleSystem> vfxHitBlood;
  Ref<HeathBar> healthBar;

  // The total power each time it is shown: the total, the size of its change and whether it fell. The main
  // screen shows the total, and the change toast when the change is not zero (never on the first showing).
  Signal<const LargeNumber&, const LargeNumber&, bool> onTotalPowerChanged;

  void InitializeStats();
  void UpdateStats(AttributeType type);
  void SetCriticalDamage(HeroData& heroData);
  LargeNumber GetTotalPower() const;
  void SetTextChangeTotalStats();
  // Adds `percent` of the maximum, up to the maximum.
  void Heal(float percent);
  // By chance after a unique skill: 5 % of the current health back.
  void HeathUseSkill();
  static Routine IE_HealthRegen(Ref<PlayerStats> stats);
  const LargeNumber& CurrentTotalStat() const { return currentTotalStat_; }

 protected:
  void OnDeath() override;

 private:
  static LargeNumber BasicDamage(HeroData& heroes);
  static float RangeFromOwnedPercent();
  void FillBar();

  LargeNumber currentTotalStat_;
};

}  // namespace lf
