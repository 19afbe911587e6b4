/*
 * Builds the mine's node trees and connects their parts. AddMine makes the camera and board, then
 * the interface, then the managers and tools that refer to both. From there a dug ore travels from
 * the board's callback to OresHandler, on to MineRewardController, and ends as props and a
 * floating amount on the canvas. RegisterMineTemplates has to run before AddMine, which fetches
 * the pickaxe template, and AddMineAutoDig after it, since it looks up finished nodes by path.
 */
#include "mine/scene/mine_scene.h"

#include <string>

#include "battle/camera/camera_controller.h"
#include "battle/camera/shake_handler.h"
#include "core/kit/kit.h"
#include "core/shell/scene_controller.h"
#include "engine/anim/world_figure.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "mine/board/board_view.h"
#include "mine/board/mine_board.h"
#include "mine/board/mine_effects.h"
#include "mine/goals/depth_reward_handler.h"
#include "mine/goals/pickaxe_amount_display.h"
#include "mine/goals/pickaxe_use_reward_handler.h"
#include "mine/goals/reward_button.h"
#include "mine/ores/amount_fly.h"
#include "mine/ores/mine_reward_controller.h"
#include "mine/ores/ores_handler.h"
#include "mine/scene/mine_auto_dig.h"
#include "mine/scene/mine_ui.h"
#include "mine/tools/tool.h"
#include "mine/tools/tool_effect.h"
#include "mine/tools/tools_handler.h"
#include "quests/tutorial/tut_mine_panel.h"
#include "services/ads/button_ads_base.h"
#include "shop/rewards/reward_popup_shop.h"

namespace lf {
namespace {

constexpr std::string_view kPickaxeEffect = "MineTools/PickaxeEffect";
constexpr float kCameraSize = 10.5f;  // half the screen's height, world units
// World units per canvas unit: 21 world units of view over 1920 canvas units, about 0.0109.
constexpr float kUnit = 2 * kCameraSize / 1920.0f;
// The board's lowest visible row sits on the tool bar: world y 0 is that far below the screen's middle.
constexpr float kBoardBottomBelowMiddle = (960.0f - MineUI::kToolBarHeight) * kUnit;
constexpr int kEffectOrder = 50;
constexpr float kBombBlastScale = 2.4f;  // the burst covers the bomb's reach

// The figure goes on the effect's own node, so moving or deactivating that node takes the picture
// along.
void AddFigure(ToolEffect& effect, std::string_view rig) {
  auto& figure = effect.node().Add<WorldFigure>();
  figure.SetRig(rig);
  figure.sortingOrder = kEffectOrder;
  effect.figure = figure;
}

}  // namespace

void RegisterMineTemplates(Templates& templates) {
  templates.Register(std::string(kPickaxeEffect), [](Node& root) {
    auto& effect = root.Add<PickaxeEffect>();
    AddFigure(effect, "props/pickaxe");
  });
}

void AddMine(Scene& scene) {
  Node& world = scene.AddRoot("Mine");
  Node& eye = world.AddChild("Camera");
  // Centred on the board's width. For a tool bar of 320 units the camera would stand at (960 -
  // 320) * kUnit = 7, which puts world y 0 exactly 320 canvas units above the bottom of the view.
  eye.SetPosition({MineGrid::kTilePerRow * MineBoard::kCellSize * 0.5f, kBoardBottomBelowMiddle, -10});
  auto& camera = eye.Add<render::Camera>();
  camera.orthographicSize = kCameraSize;
  camera.background = {0.07f, 0.05f, 0.09f, 1};
  // Nothing brings this camera back as the battle's follow does, so a shake that moved it would leave it
  // where its last offsets took it: scroll after scroll the board would wander off the screen's cells,
  // and a press over the edge column would find no cell. It tilts only.
  auto& shake = eye.Add<ShakeHandler>();
  shake.keepPosition = true;
  eye.Add<CameraController>().shakeHandler = shake;

  Node& boardNode = world.AddChild("MineBoard");
  auto& board = boardNode.Add<MineBoard>();
  auto& view = boardNode.Add<BoardView>();
  view.board = board;
  auto& ores = boardNode.Add<OresHandler>();
  ores.board = board;
  auto& effects = boardNode.AddChild("Effects").Add<MineEffects>();
  // The board asks here for each ore it hides; an empty result means plain dirt.
  board.drawOre = [&ores](int32_t depth) { return ores.PlaceOre(depth); };
  Ref<OresHandler> oresRef(ores);
  // The Ref is looked up at each dig, so a callback that outlives the handler does nothing.
  board.onOreDug = [oresRef](glm::ivec2 cell, OreType ore) {
    if (OresHandler* handler = oresRef.get()) handler->CollectOre(ore, cell);
  };
  Ref<MineEffects> effectsRef(effects);
  Ref<MineBoard> boardRef(board);
  board.onBroken = [effectsRef, boardRef](glm::ivec2 cell, TileType was) {
    if (MineEffects* shown = effectsRef.get(); shown && boardRef)
      shown->Break(boardRef->CellToWorld(cell), was);
  };

  // The interface over the board.
  Node& canvasNode = scene.AddRoot("MineCanvas");
  // MineRewardController::ToCanvas reads this rectangle through flyLayer; without it payouts would
  // start at raw world coordinates.
  canvasNode.Add<ui::RectTransform>();
  canvasNode.Add<ui::Canvas>().sortingOrder = 10;
  auto& ui = canvasNode.Add<MineUI>();
  // Must come before the wiring below, which dereferences the counters, labels and buttons of the
  // interface.
  ui.Build(canvasNode);
  ui.board = board;
  TutMinePanel::Build(scene);

  Node& managers = world.AddChild("Managers");
  auto& rewards = managers.Add<MineRewardController>();
  rewards.flyLayer = canvasNode;
  rewards.mineCubeDestination = *ui.mineCubeCounter;
  // Gems, coins, shards and gear all fly to the gem counter.
  rewards.otherDestination = *ui.gemCounter;
  rewards.camera = camera;
  Ref<Node> layer(canvasNode);
  rewards.spawnAmountFly = [layer](glm::vec3 at, std::string icon, std::string text) {
    if (Node* parent = layer.get()) AmountFly::Spawn(*parent, {at.x, at.y}, icon, text);
  };
  // Set this late because the controller needs the interface first; until then CollectOre returns
  // without paying.
  ores.rewards = rewards;
  // Rewards claimed down here fly out of the board like the ores do.
  RewardPopupShop::SetScenePayout(ores, [oresRef](const Reward& reward) {
    // False, from a missing handler or a kind it refuses, tells the popup that the mine has not
    // taken the reward.
    OresHandler* handler = oresRef.get();
    return handler && handler->HandOverReward(reward.Type, reward.Amount);
  });

  auto& depthGoal = managers.Add<DepthRewardHandler>();
  depthGoal._rewardButton = *ui.depthReward;
  depthGoal._goalText = ui.txtGoal;
  depthGoal.board = board;
  auto& useGoal = managers.Add<PickaxeUseRewardHandler>();
  useGoal._barFill = *ui.useBarFill;
  useGoal._barText = *ui.useBarText;
  useGoal._timeRemainingText = *ui.txtUseTime;
  useGoal._rewardButton = *ui.useReward;
  // Sits on the label's own node, while the goal handlers live on the managers node.
  auto& counter = ui.txtPickaxeAmount->node().Add<PickaxeAmountDisplay>();
  counter._amountText = *ui.txtPickaxeAmount;
  counter._timerText = *ui.txtPickaxeTimer;
  counter._btnAds = *ui.btnAdsPickaxe;
  counter._mineRewardController = rewards;

  // Tools: the pickaxe swings from a new effect each time, the bomb and the drill have one each.
  auto& tools = managers.Add<ToolsHandler>();
  tools.board = board;
  tools.view = view;
  tools.camera = camera;
  tools.canvas = canvasNode;
  ui.boardArea->Add<BoardInput>().tools = tools;

  // Index 0 is the pickaxe, 1 the bomb and 2 the drill. The same order is relied on by the array
  // of tools below and by toolButton, so all three places must change together.
  auto& pickaxe = ui.tools[0].root->Add<Pickaxe>();
  // Keeps a pointer to the registered template rather than a copy, so the template must stay
  // registered while the pickaxe can be used.
  pickaxe.effectTemplate = &Runtime::Current().templates().Get(std::string(kPickaxeEffect));
  pickaxe.effectParent = world;
  pickaxe.pickaxeUseRewardHandler = useGoal;
  pickaxe.pickaxeAmountDisplay = counter;
  auto& bomb = ui.tools[1].root->Add<Bomb>();
  Node& bombNode = world.AddChild("BombEffect");
  auto& bombEffect = bombNode.Add<ToolEffect>();
  AddFigure(bombEffect, "props/bomb");
  bombEffect.blastOnAction = true;
  bombEffect.blastScale = kBombBlastScale;
  bombEffect.effects = effects;
  bomb.toolEffect = bombEffect;
  auto& drill = ui.tools[2].root->Add<Drill>();
  Node& drillNode = world.AddChild("DrillEffect");
  auto& drillEffect = drillNode.Add<DrillEffect>();
  AddFigure(drillEffect, "props/drill");
  drillEffect.board = board;
  drillEffect.effects = effects;
  drill.toolEffect = drillEffect;
  // The bomb and drill each reuse one effect node, so it starts inactive and does not show before
  // its tool is used. The pickaxe has no such node, as its effects come from the template.
  bombNode.SetActive(false);
  drillNode.SetActive(false);

  std::array<Tool*, 3> all{&pickaxe, &bomb, &drill};
  // Takes each tool's highlight by index, so a tool out of order would light up another one's
  // button.
  for (std::size_t i = 0; i < all.size(); ++i) {
    all[i]->board = board;
    all[i]->selectedImage = *ui.tools[i].selected;
    tools.tools.emplace_back(*all[i]);
  }
  tools.initialTool = pickaxe;

  // Gives the node that tool props fly to. ClaimToolAt throws on null, so a new tool needs a case
  // here as well as in ToolItem and ItemOf.
  rewards.toolButton = [&ui](OreType tool) -> Node* {
    switch (tool) {
      case OreType::Pickaxe:
        return ui.tools[0].root;
      case OreType::Bomb:
        return ui.tools[1].root;
      case OreType::Drill:
        return ui.tools[2].root;
      default:
        return nullptr;
    }
  };
}

// Does nothing when the mine's nodes are not there. The paths repeat the names given in AddMine,
// so renaming a node there would silently leave the key without effect.
void AddMineAutoDig(Scene& scene) {
  Node* managers = scene.Find("Mine/Managers");
  Node* boardNode = scene.Find("Mine/MineBoard");
  if (!managers || !boardNode) return;
  auto& dig = managers->Add<MineAutoDig>();
  dig.board = boardNode->Get<MineBoard>();
  dig.pickaxeUses = managers->Get<PickaxeUseRewardHandler>();
}

// Has a canvas root of its own and needs nothing from AddMine, so it can be added to another
// scene. A press does nothing while there is no SceneController.
void AddMineDevDoor(Scene& scene) {
  Node& layer = scene.AddRoot("MineDevDoor");
  layer.Add<ui::RectTransform>();
  layer.Add<ui::Canvas>().sortingOrder = 90;
  ui::Button& door = kit::Button(layer, "btnDevMine", kit::Tone::Neutral, "Mine", {200, 96});
  door.node().Get<ui::RectTransform>()->Place({1, 0.5f}, {-16, 120}, {200, 96});
  door.onClick.Connect(&door, [] {
    if (SceneController* scenes = SceneController::Instance()) scenes->LoadScene("MineScene");
  });
}

}  // namespace lf
