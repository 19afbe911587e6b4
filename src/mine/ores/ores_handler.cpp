/*
 * Draws the ore hidden in a new cell from weights by depth, and turns dug ores, chests and rewards
 * from the popup into payouts. OnCreate fills the weight table that the draws read. Popup rewards
 * wait in a queue with two ways out: Update flies them from the board, while pausing, quitting or
 * disabling credits them straight to the profile. Both ways empty the queue before paying, so a
 * reward leaves by one of them only, and both must arrive at the same amounts.
 */
#include "mine/ores/ores_handler.h"

#include <stdexcept>

#include "core/in_game_event.h"
#include "core/popup_manager.h"
#include "data/player/player_data.h"
#include "mine/board/mine_board.h"
#include "mine/ores/mine_reward_controller.h"
#include "mine/state/mine_data_manager.h"
#include "services/analytics/analytics_manager.h"

namespace lf {
namespace {

constexpr float kPercent = 100.0f;
// What the ground pays, ore by ore.
constexpr int32_t kBronzeCubes = 30;
constexpr int32_t kSilverCubes = 100;
constexpr int32_t kGoldCubes = 300;
// These maxima can come up: the draws pass the maximum + 1, counting on Range to leave its upper
// bound out.
constexpr int32_t kGemMin = 50, kGemMax = 200;
constexpr int32_t kPickaxeMin = 1, kPickaxeMax = 3;
constexpr int32_t kChestCubesMin = 75, kChestCubesMax = 300;
constexpr int32_t kChestShardsMin = 10, kChestShardsMax = 30;

}  // namespace

// Column j of a row is the weight of the OreType whose value is j, so the enum's order and the
// table's columns must change together.
void OresHandler::OnCreate() {
  const MineDataManager* data = MineDataManager::Find();
  if (!data || !data->mineDataSo) return;
  for (const DepthRateCollection& row : data->OreRewards()) {
    OreRewards record{.Depth = row.depth, .Rates = {}};
    for (std::size_t j = 0; j < row.rates.size(); ++j) record.Rates[static_cast<OreType>(j)] = row.rates[j];
    oreRewards_.push_back(std::move(record));
  }
}

// Two separate draws: at a rate of 30 a first draw of 0.25 (25) hides an ore and 0.40 (40) leaves
// plain dirt; the second draw picks which ore.
std::optional<OreType> OresHandler::PlaceOre(int32_t depth) {
  const MineDataManager* data = MineDataManager::Find();
  const float rate = data && data->mineDataSo ? data->GetOreRateByDepth(depth) : 0.0f;
  if (rate < random.Value() * kPercent) return std::nullopt;
  return GetRandomOreType(depth);
}

// Searches from the deepest row up, so rows must be sorted by rising depth. With rows at 0, 50 and
// 100, depth 70 takes the row of 50. The first row is the fallback and also serves depths above
// its own.
const OresHandler::OreRewards& OresHandler::GetOreRewardsByDepth(int32_t depth) const {
  if (oreRewards_.empty()) throw std::logic_error("the mine has no ore weights");
  for (std::size_t i = oreRewards_.size() - 1; i >= 1; --i)
    if (oreRewards_[i].Depth <= depth) return oreRewards_[i];
  return oreRewards_.front();
}

// Walks the running sum in OreType order: with weights 50, 30 and 20 a draw of 60 passes 50 and
// stops at 80, the second ore.
OreType OresHandler::GetRandomOreType(int32_t depth) {
  const float v = random.Value() * kPercent;
  float sum = 0;
  for (const auto& [ore, weight] : GetOreRewardsByDepth(depth).Rates) {
    sum += weight;
    if (v <= sum) return ore;
  }
  throw std::logic_error("Không tìm thấy ore type");  // the weights of the depth add up to less than 100
}

void OresHandler::CollectOre(OreType ore, glm::ivec2 cell) {
  MineRewardController* pay = rewards.get();
  const MineBoard* owner = board.get();
  if (!pay || !owner) return;
  const glm::vec3 at = owner->CellToWorld(cell);
  switch (ore) {
    case OreType::Bronze:
      return pay->ClaimMineCube(kBronzeCubes, at, true);
    case OreType::Silver:
      return pay->ClaimMineCube(kSilverCubes, at, true);
    case OreType::Gold:
      return pay->ClaimMineCube(kGoldCubes, at, true);
    case OreType::Gem: {
      // Drawn once and kept, so the amount reported to analytics is the amount paid.
      const int32_t gems = random.Range(kGemMin, kGemMax + 1);
      pay->ClaimGem(LargeNumber(static_cast<float>(gems)), at, true);
      if (AnalyticsManager* analytics = AnalyticsManager::instance())
        analytics->Gem_earn_virtual_currency(std::to_string(gems), "mine_dirt_gem", ItemType::Gem,
                                             RewardType::None);
      return;
    }
    case OreType::Shard:
      return pay->ClaimShard(LargeNumber(1.0f), at, true);
    case OreType::Bomb:
    case OreType::Drill:
      return pay->ClaimTool(ore, 1, at, true);
    case OreType::Pickaxe:
      return pay->ClaimTool(ore, random.Range(kPickaxeMin, kPickaxeMax + 1), at, true);
    case OreType::Chest:
      return CollectChest(cell);
    default:
      throw std::out_of_range("oreType");
  }
}

// Three equally weighted outcomes: cubes, to which ClaimMineCube adds the ore bonus, one gear, or
// shards.
void OresHandler::CollectChest(glm::ivec2 cell) {
  MineRewardController* pay = rewards.get();
  const MineBoard* owner = board.get();
  if (!pay || !owner) return;
  const glm::vec3 at = owner->CellToWorld(cell);
  switch (random.Range(0, 3)) {
    case 0:
      return pay->ClaimMineCube(random.Range(kChestCubesMin, kChestCubesMax + 1), at, true);
    case 1:
      return pay->ClaimAGear(at);
    default:
      return pay->ClaimShard(
          LargeNumber(static_cast<float>(random.Range(kChestShardsMin, kChestShardsMax + 1))), at, true);
  }
}

void OresHandler::CollectReward(OreType ore, const LargeNumber& amount, glm::ivec2 cell, bool isReward) {
  MineRewardController* pay = rewards.get();
  const MineBoard* owner = board.get();
  if (!pay || !owner) return;
  const glm::vec3 at = owner->CellToWorld(cell);
  switch (ore) {
    case OreType::Gem:
      return pay->ClaimGem(amount, at, isReward);
    case OreType::Shard:
      return pay->ClaimShard(amount, at, isReward);
    case OreType::Bomb:
    case OreType::Drill:
    case OreType::Pickaxe:
      return pay->ClaimTool(ore, amount.ToInt(), at, isReward);
    case OreType::Chest:
      return;  // the reward popup has granted the chest's pulls already
    case OreType::MineCube:
      return pay->ClaimMineCube(amount.ToInt(), at, isReward);
    case OreType::Coin:
      return pay->ClaimCoin(amount, at, isReward);
    default:
      throw std::out_of_range("oreType");
  }
}

bool OresHandler::HandOverReward(RewardType type, const LargeNumber& amount) {
  const OreType ore = MineBoard::MapRewardToOre(type);
  if (MineRewardController::ItemOf(ore) == ItemType::None) return false;
  handedOver_.push_back({ore, amount});
  return true;
}

void OresHandler::Update() {
  if (handedOver_.empty()) return;
  const PopupManager* popups = MonoSingleton<PopupManager>::Find();
  const MineBoard* owner = board.get();
  // The queue is kept while the board or the controller is absent, because CollectReward would
  // return without paying and the reward would be lost.
  if ((popups && popups->IsAnyPopupOpen()) || !owner || !rewards) return;
  // Taken out of the member first, so a reward handed over during the payouts joins the next batch
  // instead of changing the vector under the loop.
  const std::vector<HandedOver> due = std::move(handedOver_);
  handedOver_.clear();
  for (const HandedOver& reward : due) CollectReward(reward.ore, reward.amount, owner->MiddleCell(), true);
}

void OresHandler::SettleHandedOver() {
  PlayerData* profile = PlayerData::Find();
  // Leaves before touching the queue, so the rewards stay in it when there is no profile to
  // credit.
  if (!profile) return;
  const std::vector<HandedOver> due = std::move(handedOver_);
  handedOver_.clear();
  for (const HandedOver& reward : due) {
    const ItemType item = MineRewardController::ItemOf(reward.ore);
    LargeNumber paid = reward.amount;
    if (reward.ore == OreType::MineCube) {
      // Cubes carry the ore bonus wherever they are paid.
      const int32_t cubes = reward.amount.ToInt();
      // Same sum as ClaimMineCube: 40 cubes at a factor of 25 become 50.
      paid = LargeNumber(
          static_cast<float>(cubes + MineRewardController::CubeBonus(cubes, profile->OreObtainFactor())));
    } else if (item == ItemType::Bomb || item == ItemType::Drill || item == ItemType::Pickaxe) {
      // Cut to whole units, as CollectReward does before it calls ClaimTool.
      paid = LargeNumber(static_cast<float>(reward.amount.ToInt()));
    }
    profile->SetValue(item, profile->GetValue(item) + paid);
    // Stands in for the event that a flight raises at its last landing.
    InGameEvent::TriggerChangeItemType(item);
  }
}

void OresHandler::OnPause(bool paused) {
  if (paused) SettleHandedOver();
}

void OresHandler::OnQuit() { SettleHandedOver(); }

// Can follow a pause or quit without paying twice, since the queue is empty by then.
void OresHandler::OnDisable() { SettleHandedOver(); }

}  // namespace lf
