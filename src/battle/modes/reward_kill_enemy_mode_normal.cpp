/*
 * Turns a campaign kill into rewards that fly to the interface's counters. RewardKillEnemy pays
 * the coins, rolls each row of the chosen drop table on its own, and sends ordinary items through
 * FlyItem and RandomObj rows through ClaimGearCompanionSkill. Two gates on the main quest's index
 * hold back shards and pulls early in the game. The counters, canvases, camera and coin source are
 * supplied from outside and must be set before the first kill.
 */
#include "battle/modes/reward_kill_enemy_mode_normal.h"

#include <algorithm>

#include "battle/fighters/base_enemy.h"
#include "core/fly_item_manager.h"
#include "core/quest_event.h"
#include "core/ui_game_event.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/random.h"
#include "engine/ui/rect_transform.h"
#include "quests/main_quest/main_quest_manager.h"
#include "shop/summon/summon_roll.h"

namespace lf {

namespace {
// Icons scatter from the kill this far, in canvas units.
const RandomDirectionRange kSpread{{-100, -100}, {100, 100}, 50, 100};

constexpr std::array<SummonType, 3> kPullKinds{SummonType::Gears, SummonType::Companions, SummonType::Skills};
}  // namespace

// Range leaves out its upper end, hence the + 1: amounts 1 to 2 draw from Range(1, 3). RandomObj
// passes through unchanged, and the caller turns it into pulls.
ItemValueLargeNumber ItemDrop::GetItemValue() const {
  Random& random = Random::Shared();
  const int amount = random.Range(minAmount, maxAmount + 1);
  ItemType type = itemType;
  if (type == ItemType::KeyDungeonRandom) type = FlyItemManager::RandomKeyDungeon(random);
  if (type == ItemType::HeroPiece) type = FlyItemManager::RandomPieceHero<ItemType>(random);
  return {type, LargeNumber(amount)};
}

// The rates are separate chances and need not add up to 100, so one kill may drop several rows or
// none. A boss's 60 percent for 3 to 8 gems averages 0.6 * 5.5 = 3.3 gems.
std::array<std::vector<ItemDrop>, 2> RewardKillEnemyModeNormal::DefaultDrops() {
  return {{
      {{1.5f, ItemType::Gem, 1, 2},
       {4, ItemType::ExpShard, 1, 2},
       {0.5f, ItemType::HeroPiece, 1, 1},
       {0.3f, ItemType::KeyDungeonRandom, 1, 1},
       {0.5f, ItemType::RandomObj, 1, 1}},
      {{60, ItemType::Gem, 3, 8},
       {60, ItemType::ExpShard, 3, 6},
       {15, ItemType::HeroPiece, 1, 2},
       {10, ItemType::KeyDungeonRandom, 1, 1},
       {25, ItemType::RandomObj, 1, 2}},
  }};
}

// Without a quest manager the index is 0, which is below both thresholds, so neither shards nor
// pulls drop.
int RewardKillEnemyModeNormal::DoingQuest() {
  const MainQuestManager* quests = MainQuestManager::Find();
  return quests ? quests->IndexDoingQuest() : 0;
}

// Goes through the viewport fraction, so the canvas may have any size: a kill at the middle of the
// view, fraction (0.5, 0.5), lands at the middle of the canvas area. Without a camera or a rect
// the world point is returned as it is.
glm::vec3 RewardKillEnemyModeNormal::WorldToUIPosition(const glm::vec3& world, const Node& canvas) const {
  const render::Camera* camera = battleCamera ? battleCamera.get() : render::Camera::Main();
  const auto* rect = canvas.Get<ui::RectTransform>();
  if (!camera || !rect) return world;
  const auto area = rect->CanvasRect();
  const glm::vec2 fraction = camera->WorldToViewport(world);
  return {area.min + fraction * area.Size(), 0};
}

// An inactive node returns before anything happens, so such a kill pays nothing and does not count
// for the quests.
void RewardKillEnemyModeNormal::RewardKillEnemy(const BaseEnemy& enemy, int indexDrop) {
  if (!node().activeInHierarchy()) return;
  const glm::vec3 at = enemy.PosSpamHitVfx();
  FlyItem(ItemType::Coin, coinRewardKillEnemy ? coinRewardKillEnemy() : LargeNumber(), at);
  // Out-of-range indices fall to the nearest table: -1 uses the ordinary drops and 5 the boss's.
  const auto table = static_cast<std::size_t>(std::clamp(indexDrop, 0, 1));
  Random& random = Random::Shared();
  FlyItemManager* fly = FlyItemManager::Find();
  for (const ItemDrop& row : rewardKillEnemyDatas[table]) {
    // A rate of 1.5 passes for draws below 0.015.
    if (!(random.Value() < row.rate / 100.0f)) continue;
    const ItemValueLargeNumber drop = row.GetItemValue();
    if (drop.item != ItemType::RandomObj) {
      FlyItem(drop.item, drop.value, at);
      continue;
    }
    // Each item pulled flies once, however many of its fragments came.
    for (const auto& [icon, pulled] : ClaimGearCompanionSkill(drop.value.ToInt())) {
      Node* canvas = canvasSpamItemAfterCloud.get();
      Node* target = counterOfSummon ? counterOfSummon(pulled.kind) : nullptr;
      // The pulls have already been made by now; a missing manager, canvas or counter skips only
      // the flight.
      if (!fly || !canvas || !target) continue;
      fly->ClaimFlyItemSprite(icon, *canvas, WorldToUIPosition(at, *canvas), *target, kSpread,
                              kPullSpreadSeconds, kPullDelaySeconds, kPullIcons, nullptr, nullptr);
    }
  }
  QuestEvent::Trigger(MainQuestType::Defeat);
  UiGameEvent::TriggerCheckDailyQuest(QuestDailyDayType::Enemies);
}

void RewardKillEnemyModeNormal::FlyItem(ItemType type, const LargeNumber& amount, const glm::vec3& world) {
  if (type == ItemType::None) return;
  // The shard row is still rolled before this quest; its result is discarded here.
  if (type == ItemType::ExpShard && DoingQuest() < kShardsFromQuest) return;
  const bool wallet = type == ItemType::Gem || type == ItemType::Coin;
  Node* canvas = (wallet ? canvasSpamItemBeforeCloud : canvasSpamItemAfterCloud).get();
  FlyItemManager* fly = FlyItemManager::Find();
  Node* target = counterOf ? counterOf(type) : nullptr;
  if (!canvas || !fly || !target) return;
  // The comparison is made on the large number, so ToInt sees only amounts below 5. An amount of 0
  // still shows 1 icon, 3 shows 3, and a million shows 5 while the full amount is passed on.
  const int icons = amount < LargeNumber(kMaxIcons) ? std::max(amount.ToInt(), 1) : kMaxIcons;
  fly->ClaimFlyItem(ItemValueLargeNumber{type, amount}, *canvas, WorldToUIPosition(world, *canvas), *target,
                    kSpread, wallet ? kWalletSpreadSeconds : kItemSpreadSeconds, kDelaySeconds, icons,
                    nullptr, nullptr);
}

// Pulls are grouped by icon, so two pulls of the same item give one entry with a count of 2 and a
// single flight.
std::map<std::string, RewardKillEnemyModeNormal::PulledItem>
RewardKillEnemyModeNormal::ClaimGearCompanionSkill(int amount) {
  std::map<std::string, PulledItem> totalRewards;
  if (DoingQuest() < kPullsFromQuest) return totalRewards;
  Random& random = Random::Shared();
  for (int i = 0; i < amount; ++i) {
    // The upper end is left out, so the draw gives 0, 1 or 2, the indices of kPullKinds; the 3
    // must follow that array's size.
    const SummonType kind = kPullKinds[static_cast<std::size_t>(random.Range(0, 3))];
    for (const SummonResult& result : PerformGachaUnlock(1, kind)) {
      PulledItem& entry = totalRewards[result.iconNoBanner];
      entry.kind = result.summonType;
      ++entry.count;
    }
  }
  return totalRewards;
}

}  // namespace lf
