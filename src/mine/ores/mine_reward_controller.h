#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "core/mono_singleton.h"
#include "core/numbers/large_number.h"
#include "data/tables/item_type.h"
#include "engine/scene/ref.h"
#include "mine/state/save_load_handler.h"

namespace lf {

namespace render {
class Camera;
}

// Every payout inside the mine: icons fly from the board to the matching counter of the mine's interface
// and credit the player profile as they land; a floating amount rises from the cell. Mine cubes fly in
// props of 10 with the ore-obtain bonus on top, tools one prop a unit, gems, coins and shards up to 20
// props with the whole amount at the end. Positions are world points. A flight cut short by leaving the
// mine is settled in full by the fly-in manager. Lives with "MineScene"; main thread.
class MineRewardController : public MonoSingleton<MineRewardController> {
 public:
  static constexpr int32_t kCubesPerProp = 10;
  static constexpr int32_t kMaxLargeProps = 20;
  static constexpr float kSplashSeconds = 0.35f;

  // The props' share of a cube payout: every prop carries `per` but the last, which carries the rest.
  struct PropSplit {
    int32_t count = 0;
    int32_t last = 0;  // the last prop's share, or the whole total when no prop flies
  };
  static PropSplit CalculatePropCount(int32_t total, int32_t per);
  // The wallet kind a handed-over reward of the ore goes into; None for the cube ores and chests of the
  // ground, which pay by their own rules, and for NA.
  static ItemType ItemOf(OreType ore);
  // The ore-obtain bonus of a cube payout, percent of the amount, rounded down.
  static int32_t CubeBonus(int32_t amount, float oreObtainFactor);

  // Set by the scene.
  Ref<Node> flyLayer;  // the interface layer the props fly over
  Ref<Node> mineCubeDestination;
  Ref<Node> otherDestination;  // gems, coins, shards and gear
  Ref<render::Camera> camera;
  std::function<Node*(OreType tool)> toolButton;
  // The floating amount: made at a canvas point with its icon and text.
  std::function<void(glm::vec3 canvasPoint, std::string icon, std::string text)> spawnAmountFly;

  void ClaimMineCube(int32_t amount, glm::vec3 position, bool isReward);
  void ClaimTool(OreType tool, int32_t amount, glm::vec3 position, bool isReward);
  // The same, from an interface node: the pickaxe counter's advertisement, 10 units above the counter.
  void ClaimToolFromCanvas(OreType tool, int32_t amount, const Node& from);
  void ClaimGem(const LargeNumber& amount, glm::vec3 position, bool isReward);
  void ClaimCoin(const LargeNumber& amount, glm::vec3 position, bool isReward);
  void ClaimShard(const LargeNumber& amount, glm::vec3 position, bool isReward);
  void ClaimAGear(glm::vec3 position);

 private:
  void ClaimLargeItem(ItemType item, const LargeNumber& amount, glm::vec3 position, bool isReward);
  void ClaimToolAt(OreType tool, int32_t amount, glm::vec3 canvasPoint, bool isReward);
  void Fly(ItemType item, std::string icon, int32_t props, glm::vec3 canvasPoint, Node* destination,
           std::function<void()> onEach, std::function<void()> onLast);
  glm::vec3 ToCanvas(glm::vec3 world) const;
};

}  // namespace lf
