/*
 * Spends each hit on the giant's current bar and carries the rest into the following ones. The
 * controller owns the bar index and supplies each new bar's health, while the boss's own stats
 * hold only the bar in play.
 */
#include "battle/dungeons/enemy_boss_big_trait.h"

#include "battle/dungeons/dungeon_rules.h"
#include "battle/dungeons/state_spam_enemy_trait.h"
#include "battle/fighters/heath_bar.h"
#include "battle/fighters/stats.h"

namespace lf {

LargeNumber EnemyBossBigTrait::GetDamageTakenTotal(int levelHeath,
                                                   const std::vector<LargeNumber>& bars) const {
  const Stats& own = GetStats();
  return dungeon_rules::TraitDamageTaken(bars, levelHeath, own.maxHealth, own.currentHealth);
}

void EnemyBossBigTrait::TakenDamage(const Template& text, const LargeNumber& damage, int) {
  SpamHpAttack(text, posSpamHpAttack ? *posSpamHpAttack : node(), DamageText(damage), 1);
  Stats& own = GetStats();
  LargeNumber remaining = damage;
  StateSpamEnemyTrait* controller = spamEnemyTrait_.get();
  // A hit that exactly empties a bar also moves on, so the next one starts full. With 30 health
  // left, bars of 50 and 80 next and 100 damage: 70 remain, then 20, and the third bar ends at 60
  // of 80, a fill of 0.75.
  while (controller && own.currentHealth <= remaining) {
    remaining = remaining - own.currentHealth;
    // The index moves before HeathBoss() is asked, so that the answer is for the new bar.
    controller->SetIndexCurrentHeath(controller->IndexCurrentHeath() + 1);
    own.maxHealth = controller->HeathBoss();
    own.damage = BaseStateSpamEnemy::GetDamage(own.maxHealth, true);
    own.currentHealth = own.maxHealth;
  }
  own.currentHealth = own.currentHealth - remaining;
  if (healthBar) healthBar->FillAmountHeathBar((own.currentHealth / own.maxHealth).ToFloat());
  PlayHitReaction();
}

}  // namespace lf
