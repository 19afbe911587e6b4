#pragma once

#include "battle/effects/hp_attack_normal.h"
#include "battle/fighters/base_enemy.h"
#include "battle/fighters/base_state_spam_enemy.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/player_stats.h"
#include "battle/fighters/stats.h"
#include "engine/anim/world_figure.h"
#include "engine/scene/node.h"

namespace lf::testing {

// Wires a standing imp: its stats, its figure on a body that turns, and two attacks.
inline void BuildEnemy(Node& root, BaseEnemy& enemy) {
  auto& stats = root.Add<EnemyStats>();
  stats.rangeSee = 1.0f;
  Node& body = root.AddChild("body");
  auto& figure = body.Add<WorldFigure>();
  figure.SetRig("enemies/turnip-imp");
  enemy.stats = &stats;
  enemy.transDuration = &body;
  enemy.animHelper = &figure;
  enemy.maxAttack = 2;
}

// A mode for fighter tests: no waves, no stage ends of its own; tests give it its targets and losses.
class TestMode : public BaseStateSpamEnemy {
 public:
  void SetHealthBoss() override {}
  void WinState() override {}
  void LoseState() override {}

 protected:
  StateSpamEnemy Mode() const override { return StateSpamEnemy::Normal; }
};

// Wires a hero: its stats and a figure on a body that turns; plain hits show `number`, critical ones `crit`.
inline void BuildHero(Node& root, const Template& number, const Template& crit) {
  auto& heroStats = root.Add<PlayerStats>();
  auto& control = root.Add<CharacterControl>();
  Node& body = root.AddChild("body");
  control.stats = &heroStats;
  control.transDuration = &body;
  control.animHelper = &body.Add<WorldFigure>();
  control.textNormal = control.textDouble = control.textTriple = &number;
  control.textCrit = &crit;
}

// A damage number as the fighters spawn it.
inline void BuildNumber(Node& root) {
  auto& text = root.Add<render::WorldText>();
  root.Add<HpAttackNormal>().text = &text;
}

}  // namespace lf::testing
