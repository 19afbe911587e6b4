#pragma once

#include <vector>

#include "battle/fighters/base_enemy.h"

namespace lf {

namespace render {
class SortingGroup;
}

// The giant boss of every fifth campaign level: it never walks or turns, and once the camera has introduced
// it, plays one random attack after another, each launching its attack effect at a set moment before the
// clip ends. Always on the campaign screen's boss bar. It falls by its own "die" clip, not as a ragdoll.
class EnemyBossBig : public BaseEnemy {
 public:
  static constexpr int kSortOrderIntro = 10;

  Ref<Node> posMove;                 // the drawn body
  std::vector<const Template*> atk;  // attack effects, entry n - 1 for "attack_n"
  std::vector<Ref<Node>> spamAtk;    // where each attack's effect appears
  Ref<render::SortingGroup> sortingGroup;

  void SetUp(const LargeNumber& health, const LargeNumber& damage) override;
  void Attack() override;
  void ResumeAction() override;
  void SetDuration() override {}
  Routine IE_Die() override;

  void ChangeSortOrder();
  // The camera's introduction is over: the fight begins.
  void ZoomDone();
  // Moves the root to `y`, leaving the body drawn where it was.
  void SetPosY(float y);
  // Seconds before the end of the current attack at which its effect is launched.
  float GetTimerSpamSkill() const;
  int RandomAttack() const { return randomAttack_; }

  void OnDisable() override;

 protected:
  void InitStateMachine() override;
  void SetSortOrder(int order);

 private:
  int randomAttack_ = -1;
  bool isSpamSkill_ = false;
};

}  // namespace lf
