#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "core/numbers/large_number.h"
#include "data/tables/item_type.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/time/random.h"
#include "mine/state/save_load_handler.h"

namespace lf {

class MineBoard;
class MineRewardController;

// The ores of the mine board: whether and which ore a new Dirt hides at the board's depth, and the payout
// of a dug ore, a chest or a reward handed over by the reward popup, which MineRewardController flies to
// the mine's counters. Weights are percent. On the board's node; lives with "MineScene"; main thread.
class OresHandler : public Component {
 public:
  struct OreRewards {
    int32_t Depth = 0;
    std::map<OreType, float> Rates;
  };

  Ref<MineBoard> board;
  Ref<MineRewardController> rewards;
  Random& random = Random::Shared();

  void OnCreate() override;

  // Maybe an ore for a new Dirt at the depth: the depth's ore rate decides whether, its weights which.
  std::optional<OreType> PlaceOre(int32_t depth);
  OreType GetRandomOreType(int32_t depth);
  const OreRewards& GetOreRewardsByDepth(int32_t depth) const;

  void CollectOre(OreType ore, glm::ivec2 cell);
  void CollectChest(glm::ivec2 cell);
  void CollectReward(OreType ore, const LargeNumber& amount, glm::ivec2 cell, bool isReward);

  // A reward claimed through the reward popup while the mine is open: it flies out of the middle of the
  // board once no popup covers it, and is credited as it lands. False for a reward the mine does not pay
  // out itself: chests (the popup grants their pulls) and kinds without an ore. Whatever has not flown
  // when the game pauses, quits or leaves the mine is credited then.
  bool HandOverReward(RewardType type, const LargeNumber& amount);
  std::size_t WaitingRewards() const { return handedOver_.size(); }

  void Update() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnDisable() override;

  void SetOreRewards(std::vector<OreRewards> table) { oreRewards_ = std::move(table); }

 private:
  struct HandedOver {
    OreType ore;
    LargeNumber amount;
  };
  void SettleHandedOver();

  std::vector<OreRewards> oreRewards_;
  std::vector<HandedOver> handedOver_;
};

}  // namespace lf
