#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

class ButtonAdsBase;
class MineBoard;
class RewardButton;

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The mine's interface over the board: the way back to the battle, the mine-cube and gem counters, the
// depth goal and the pickaxe-use goal with their claims, the depth plate, the board's input area, the
// three tool buttons and the pickaxe counter. Canvas units of the 1080 x 1920 screen. Leaving saves the
// board first. Lives with "MineScene".
class MineUI : public Behaviour {
 public:
  static constexpr float kTopBarHeight = 300;
  static constexpr float kToolBarHeight = 360;

  struct ToolButton {
    Node* root = nullptr;
    ui::Label* count = nullptr;
    Node* selected = nullptr;
  };

  // Built by the layout.
  Ref<ui::Label> txtDepth;
  Ref<ui::Button> btnExit;
  Ref<ui::Label> txtMineCube;
  Ref<ui::Label> txtGem;
  Node* mineCubeCounter = nullptr;
  Node* gemCounter = nullptr;
  Node* boardArea = nullptr;
  // Depth goal.
  Ref<ui::Label> txtGoal;
  RewardButton* depthReward = nullptr;
  // Pickaxe-use goal.
  ui::Image* useBarFill = nullptr;
  ui::Label* useBarText = nullptr;
  ui::Label* txtUseTime = nullptr;
  RewardButton* useReward = nullptr;
  // Tools and the pickaxe counter.
  std::array<ToolButton, 3> tools{};  // pickaxe, bomb, drill
  ui::Label* txtPickaxeAmount = nullptr;
  ui::Label* txtPickaxeTimer = nullptr;
  ButtonAdsBase* btnAdsPickaxe = nullptr;

  Ref<MineBoard> board;

  void Build(Node& root);
  void OnBegin() override;
  void Update() override;
  void OnClickExit();

 private:
  void ShowDepth(int32_t depth);
};

}  // namespace lf
