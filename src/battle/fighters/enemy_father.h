#pragma once

#include <vector>

#include "battle/fighters/base_enemy_ragdoll.h"

namespace lf {

// The summoner: stands still and calls batches of 3 or 4 minions of one kind around itself, one batch at
// its set-up and another every period while it lives. A minion has a tenth of its health, and a hundredth of
// it as damage. Ragdoll death.
class EnemyFather : public BaseEnemyRagdoll {
 public:
  static constexpr float kSpread = 0.5f;  // world units around the father
  static constexpr int kBatchMin = 3;
  static constexpr int kBatchMax = 4;

  std::vector<const Template*> minions;
  float timerSpamEnemyNormal = 6.0f;

  void SetUp(const LargeNumber& health, const LargeNumber& damage) override;
  void ResumeAction() override;
  void SpamEnemyNormal();
  Routine IE_Die() override;

 private:
  Routine SpawnBatches(float period);
};

}  // namespace lf
