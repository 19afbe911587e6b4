#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/numbers/large_number.h"
#include "data/tables/item_type.h"
#include "data/tables/stats_mission.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

class BaseEnemy;
class FlyItemManager;
namespace render {
class Camera;
}

// One row of a kill's drop table: a chance in percent, what drops and how many (both ends included).
// HeroPiece, KeyDungeonRandom and RandomObj stand for a random hero piece, dungeon key, or random gear,
// companion and skill fragments.
struct ItemDrop {
  float rate = 0;
  ItemType itemType = ItemType::None;
  int minAmount = 1;
  int maxAmount = 1;

  // The amount drawn evenly from the range, and the random kinds turned into what they stand for.
  ItemValueLargeNumber GetItemValue() const;
};

// Pays each campaign kill at once: the level's coins always, and by chance the rows of the enemy's drop
// table, the wave boss's table being richer. The rewards fly from the dead enemy to their counters and
// credit the wallet as they land. Each kill also counts for the quests. Lives with the battle scene.
class RewardKillEnemyModeNormal : public Behaviour {
 public:
  static constexpr int kNormalDrops = 0;
  static constexpr int kBossDrops = 1;
  static constexpr int kMaxIcons = 5;
  static constexpr float kWalletSpreadSeconds = 0.5f;
  static constexpr float kItemSpreadSeconds = 1.0f;
  static constexpr float kPullSpreadSeconds = 0.3f;
  static constexpr float kDelaySeconds = 0.1f;
  static constexpr float kPullDelaySeconds = 0.5f;
  static constexpr int kPullIcons = 3;
  // Before these main quests, shards and pulls are not yet part of the game.
  static constexpr int kShardsFromQuest = 13;
  static constexpr int kPullsFromQuest = 12;

  // The drop tables: ordinary enemies, then the wave boss.
  std::array<std::vector<ItemDrop>, 2> rewardKillEnemyDatas;
  // The kill's coins, from the campaign.
  std::function<LargeNumber()> coinRewardKillEnemy;
  Ref<render::Camera> battleCamera;
  Ref<Node> canvasSpamItemBeforeCloud;
  Ref<Node> canvasSpamItemAfterCloud;
  // The main interface's counter that each item, and each kind of summoned fragment, flies to.
  std::function<Node*(ItemType)> counterOf;
  std::function<Node*(SummonType)> counterOfSummon;

  // The tables a new game ships with.
  static std::array<std::vector<ItemDrop>, 2> DefaultDrops();

  void RewardKillEnemy(const BaseEnemy& enemy, int indexDrop);
  void FlyItem(ItemType type, const LargeNumber& amount, const glm::vec3& worldPosition);
  // One item a RandomObj row pulled: its kind and how many of its fragments came.
  struct PulledItem {
    SummonType kind = SummonType::Gears;
    int count = 0;
  };
  // The pulls of a RandomObj row by the item's plain icon; empty before they are part of the game.
  std::map<std::string, PulledItem> ClaimGearCompanionSkill(int amount);

  // A world point as a point of an interface canvas's space.
  glm::vec3 WorldToUIPosition(const glm::vec3& world, const Node& canvas) const;

 private:
  static int DoingQuest();
};

}  // namespace lf
