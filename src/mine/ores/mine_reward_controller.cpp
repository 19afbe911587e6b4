/*
 * Turns payouts in the mine into icons that fly to a counter and credits the player profile from
 * the landing callbacks. Each claim works out how many props fly, what they are worth and where
 * they start on the canvas, then gives Fly one callback for the ordinary landings and one for the
 * last. Together those callbacks must add up to the whole payout, whether the props fly or Fly
 * runs the callbacks on the spot. The scene has to set the layer, the destinations and toolButton
 * beforehand.
 */
#include "mine/ores/mine_reward_controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/fly_item_manager.h"
#include "core/in_game_event.h"
#include "core/sprite_manager.h"
#include "core/ui_game_event.h"
#include "data/player/player_data.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "shop/summon/summon_roll.h"

namespace lf {
namespace {

// Props scatter up and to the sides before they fly: up to three world units, in canvas units.
const RandomDirectionRange kScatter{{-1, 0}, {1, 1}, 0, 270};
constexpr float kAdPropsRise = 10.0f;  // canvas units

// Reads the balance at the landing, not at the claim, so flights of the same item that overlap add
// up instead of overwriting each other.
void Credit(ItemType item, const LargeNumber& amount) {
  if (PlayerData* profile = PlayerData::Instance()) profile->SetValue(item, profile->GetValue(item) + amount);
}

std::string IconOf(ItemType item) {
  const SpriteManager* icons = SpriteManager::Instance();
  return icons ? std::string(icons->GetSpriteItemData(item)) : std::string();
}

ItemType ToolItem(OreType tool) {
  if (tool != OreType::Bomb && tool != OreType::Drill && tool != OreType::Pickaxe)
    throw std::invalid_argument(std::string(ToString(tool)) + " is not a tool");
  return MineRewardController::ItemOf(tool);
}

}  // namespace

// OresHandler::HandOverReward queues just the ores that do not map to None here, so a new case
// also needs one in OresHandler::CollectReward, whose default throws.
ItemType MineRewardController::ItemOf(OreType ore) {
  switch (ore) {
    case OreType::Gem:
      return ItemType::Gem;
    case OreType::Shard:
      return ItemType::ExpShard;
    case OreType::Bomb:
      return ItemType::Bomb;
    case OreType::Drill:
      return ItemType::Drill;
    case OreType::Pickaxe:
      return ItemType::Pickaxe;
    case OreType::MineCube:
      return ItemType::MineCube;
    case OreType::Coin:
      return ItemType::Coin;
    default:
      return ItemType::None;
  }
}

// With 10 per prop, 37 gives three props: two carry 10 and the last 37 - 20 = 17. A total of 9
// gives no prop and a last share of 9, which Fly still pays through onLast.
MineRewardController::PropSplit MineRewardController::CalculatePropCount(int32_t total, int32_t per) {
  const int32_t count = per > 0 ? total / per : 0;
  if (count <= 1) return {count, total};
  return {count, total - per * (count - 1)};
}

int32_t MineRewardController::CubeBonus(int32_t amount, float oreObtainFactor) {
  return static_cast<int32_t>(std::floor(oreObtainFactor / 100.0f * static_cast<float>(amount)));
}

// Scales the viewport position, a fraction of the view, to the layer's canvas rectangle: (0.5,
// 0.5) becomes its centre. Without a camera or rectangle the world point comes back unchanged.
glm::vec3 MineRewardController::ToCanvas(glm::vec3 world) const {
  const render::Camera* eye = camera ? camera.get() : render::Camera::Main();
  const Node* layer = flyLayer.get();
  const auto* rect = layer ? layer->Get<ui::RectTransform>() : nullptr;
  if (!eye || !rect) return world;
  const auto area = rect->CanvasRect();
  return {area.min + eye->WorldToViewport(world) * area.Size(), 0};
}

// A null callback means those landings credit nothing. The others are kept for the flight and can
// run after the claim has returned, so they must capture by value.
void MineRewardController::Fly(ItemType item, std::string icon, int32_t props, glm::vec3 canvasPoint,
                               Node* destination, std::function<void()> onEach,
                               std::function<void()> onLast) {
  FlyItemManager* fly = FlyItemManager::Find();
  Node* layer = flyLayer.get();
  // Zero props also take this branch: a cube payout below 10 has no prop, yet its onLast must
  // credit the total.
  if (!fly || !layer || !destination || props <= 0) {
    // Nothing can fly: the payout lands at once.
    for (int32_t i = 1; i < props && onEach; ++i) onEach();
    if (onLast) onLast();
    return;
  }
  Ref<Node> target(*destination);
  fly->ClaimFlyItemSprite(
      std::move(icon), *layer, canvasPoint, target, kScatter, kSplashSeconds, 0, props,
      [item, each = std::move(onEach)] {
        if (each) each();
        UiGameEvent::TriggerFlyItem(item);
      },
      [item, last = std::move(onLast)] {
        // The credit comes before the events, so a listener that reads the balance finds the new
        // one.
        if (last) last();
        UiGameEvent::TriggerFlyItem(item);
        InGameEvent::TriggerChangeItemType(item);
      });
}

// 30 cubes at an ore-obtain factor of 25 earn floor(7.5) = 7 more; the 37 fly as 10, 10 and 17.
void MineRewardController::ClaimMineCube(int32_t amount, glm::vec3 position, bool isReward) {
  const PlayerData* profile = PlayerData::Instance();
  const int32_t bonus = CubeBonus(amount, profile ? profile->OreObtainFactor() : 0.0f);
  const int32_t total = amount + bonus;
  const PropSplit split = CalculatePropCount(total, kCubesPerProp);
  // Testing the count alone would lose small payouts: 9 cubes have a count of 0 too and must still
  // be credited.
  if (isReward && split.count == 0 && total == 0) return;
  const auto credit = [isReward](int32_t share) {
    if (isReward && share > 0) Credit(ItemType::MineCube, LargeNumber(static_cast<float>(share)));
  };
  Fly(
      ItemType::MineCube, IconOf(ItemType::MineCube), split.count, ToCanvas(position),
      mineCubeDestination.get(), [credit] { credit(kCubesPerProp); },
      [credit, last = split.last] { credit(last); });
  if (spawnAmountFly) {
    const std::string text = bonus != 0 ? fmt::format("<color=yellow>+{0}</color>\n+{1}", bonus, amount)
                                        : fmt::format("+{}", amount);
    spawnAmountFly(ToCanvas(position), IconOf(ItemType::MineCube), text);
  }
}

void MineRewardController::ClaimTool(OreType tool, int32_t amount, glm::vec3 position, bool isReward) {
  ClaimToolAt(tool, amount, ToCanvas(position), isReward);
}

void MineRewardController::ClaimToolFromCanvas(OreType tool, int32_t amount, const Node& from) {
  const auto* rect = from.Get<ui::RectTransform>();
  const glm::vec2 centre = rect ? rect->CanvasRect().Centre() : glm::vec2(0);
  ClaimToolAt(tool, amount, {centre.x, centre.y + kAdPropsRise, 0}, true);
}

// Both lookups come before Fly, so an ore without a tool item or a button throws with nothing
// credited. One prop is one unit, hence the same callback for ordinary and last landings.
void MineRewardController::ClaimToolAt(OreType tool, int32_t amount, glm::vec3 canvasPoint, bool isReward) {
  const ItemType item = ToolItem(tool);
  Node* button = toolButton ? toolButton(tool) : nullptr;
  if (!button) throw std::runtime_error("Can't find tool: " + std::string(ToString(tool)));
  const auto credit = [isReward, item] {
    if (isReward) Credit(item, LargeNumber(1.0f));
  };
  Fly(item, IconOf(item), amount, canvasPoint, button, credit, credit);
  if (spawnAmountFly) spawnAmountFly(canvasPoint, IconOf(item), fmt::format("+{}", amount));
}

void MineRewardController::ClaimLargeItem(ItemType item, const LargeNumber& amount, glm::vec3 position,
                                          bool isReward) {
  // 7 gems fly as 7 props, 5000 as 20. Comparing first keeps huge amounts away from ToInt, and the
  // minimum of 1 leaves a prop for an amount that converts to 0.
  const int32_t props =
      amount < LargeNumber(static_cast<float>(kMaxLargeProps)) ? std::max(amount.ToInt(), 1) : kMaxLargeProps;
  Fly(item, IconOf(item), props, ToCanvas(position), otherDestination.get(), nullptr,
      [item, amount, isReward] {
        if (isReward) Credit(item, amount);
      });
  if (spawnAmountFly) spawnAmountFly(ToCanvas(position), IconOf(item), "+" + amount.ToString());
}

void MineRewardController::ClaimGem(const LargeNumber& amount, glm::vec3 position, bool isReward) {
  ClaimLargeItem(ItemType::Gem, amount, position, isReward);
}

void MineRewardController::ClaimCoin(const LargeNumber& amount, glm::vec3 position, bool isReward) {
  ClaimLargeItem(ItemType::Coin, amount, position, isReward);
}

void MineRewardController::ClaimShard(const LargeNumber& amount, glm::vec3 position, bool isReward) {
  ClaimLargeItem(ItemType::ExpShard, amount, position, isReward);
}

void MineRewardController::ClaimAGear(glm::vec3 position) {
  // The pull itself grants the gear; the prop only shows where it went.
  const std::vector<SummonResult> pulled = PerformGacha(1, SummonType::Gears, true);
  const std::string icon = pulled.empty() ? IconOf(ItemType::Gem) : pulled.front().icon;
  Fly(ItemType::None, icon, 1, ToCanvas(position), otherDestination.get(), nullptr, nullptr);
  if (spawnAmountFly) spawnAmountFly(ToCanvas(position), icon, "+1");
}

}  // namespace lf
