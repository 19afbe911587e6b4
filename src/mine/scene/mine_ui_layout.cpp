/*
 * Builds the mine screen's node tree from kit parts and hands the results to the fields of MineUI.
 * The small helpers above Build make the pieces that occur twice, the goal panels and the claim
 * buttons. Build then works from the top bar through the goals and the board's area down to the
 * tool bar. OnBegin connects the exit button only if it is already set, so Build has to run before
 * it.
 */
#include <string>

#include "core/kit/kit.h"
#include "core/sprite_manager.h"
#include "data/tables/item_type.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "mine/goals/reward_button.h"
#include "mine/scene/mine_ui.h"
#include "mine/tools/tools_handler.h"
#include "services/ads/button_ads_base.h"

namespace lf {
namespace {

// As an anchor this is the left end and the top end, with y growing upwards. Offsets from it
// therefore go right with a positive x and down with a negative y.
constexpr glm::vec2 kTopLeft{0, 1};
constexpr glm::vec2 kToolSize{220, 220};
// With tools 220 wide, 300 between centres leaves a gap of 80.
constexpr float kToolSpacing = 300;  // between the tools' centres
// Two panels fill the bar's width: the left one runs from 16 to 532, the right one from 548 to
// 1064, which leaves 16 at each edge of the 1080 units and between them.
constexpr glm::vec2 kGoalPanelSize{516, 164};
constexpr glm::vec2 kClaimSize{150, 132};

std::string Localized(std::string_view key) { return ui::Localization::Get().Localize(key); }

// Without a sprite manager the name is empty; the counters and pictures are still built.
std::string ItemIcon(ItemType item) {
  const SpriteManager* icons = SpriteManager::Instance();
  return icons ? std::string(icons->GetSpriteItemData(item)) : std::string();
}

// A claim button: the reward's icon and amount on an amber face that glows while the goal is reached.
RewardButton& MakeClaim(Node& parent, std::string name, glm::vec2 position) {
  ui::Button& button = kit::Button(parent, name, kit::Tone::Bonus, "", kClaimSize);
  button.node().Get<ui::RectTransform>()->Place({1, 0.5f}, position, kClaimSize);
  auto& claim = button.node().Add<RewardButton>();
  claim._button = button;
  // The extra 40 units make the glow 190 x 172, so it stands out 20 beyond the button on each
  // side.
  Node& glow = kit::Box(button.node(), "highlight", {0.5f, 0.5f}, {0, 0}, kClaimSize + glm::vec2(40));
  auto& halo = glow.Add<ui::Image>();
  halo.SetPicture("ui/quest-glow");
  // The halo is larger than the button; as a raycast target it would take presses outside the
  // button's face.
  halo.raycastTarget = false;
  // As the first sibling the glow is drawn beneath the icon and the amount, which are added after
  // it.
  glow.SetAsFirstSibling();
  claim._highlight = glow;
  claim._image = kit::Picture(button.node(), "icon", "", {84, 84});
  claim._image->node().Get<ui::RectTransform>()->anchoredPosition = {0, 14};
  ui::Label& amount = kit::Text(button.node(), "txtAmount", kit::Role::Label, "x");
  amount.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 4}, {150, 40});
  claim._amount = amount;
  return claim;
}

Node& GoalPanel(Node& parent, std::string name, float x) {
  Node& panel = kit::Box(parent, std::move(name), kTopLeft, {x, -124}, kGoalPanelSize);
  kit::Panel(panel, "back");
  return panel;
}

}  // namespace

// The fields set here are borrowed: the nodes belong to the tree under `root`, and the plain
// pointers among them hold only as long as those nodes live. A field that stays unset is skipped
// by the null checks in OnBegin and Update.
void MineUI::Build(Node& root) {
  // Top bar: the way out and the two counters the mine pays into.
  Node& top = kit::Box(root, "TopBar", kTopLeft, {0, 0}, {1080, kTopBarHeight});
  kit::Panel(top, "back", "ui/panel-dim");
  btnExit = kit::IconButton(top, "btnExit", "icons/tab-battle", kit::Tone::Neutral, 96);
  btnExit->node().Get<ui::RectTransform>()->Place(kTopLeft, {16, -14}, {96, 96});
  const kit::Counter cubes = kit::MakeCounter(top, "MineCube", ItemIcon(ItemType::MineCube), 300);
  cubes.root->Get<ui::RectTransform>()->Place(kTopLeft, {140, -22}, {300, 80});
  mineCubeCounter = cubes.root;
  txtMineCube = *cubes.value;
  const kit::Counter gems = kit::MakeCounter(top, "Gem", ItemIcon(ItemType::Gem), 300);
  gems.root->Get<ui::RectTransform>()->Place({1, 1}, {-16, -22}, {300, 80});
  gemCounter = gems.root;
  txtGem = *gems.value;

  // The depth goal, left.
  Node& depthGoal = GoalPanel(top, "DepthGoal", 16);
  kit::Picture(depthGoal, "flag", "mine/goal-flag", {64, 96})
      .node()
      .Get<ui::RectTransform>()
      ->Place({0, 0.5f}, {20, 0}, {64, 96});
  ui::Label& goalTitle = kit::Text(depthGoal, "txtGoalTitle", kit::Role::Label,
                                   Localized("text_MineDepthGoal"), ui::Align::Left);
  goalTitle.style.minSize = 22;  // a longer name for the goal shrinks beside the flag
  goalTitle.node().Get<ui::RectTransform>()->Place(kTopLeft, {100, -20}, {240, 40});
  // The text is a placeholder that stands until the goal's real depth is written.
  txtGoal = kit::Text(depthGoal, "txtGoal", kit::Role::Value, "10m", ui::Align::Left);
  txtGoal->node().Get<ui::RectTransform>()->Place(kTopLeft, {100, -70}, {240, 60});
  depthReward = &MakeClaim(depthGoal, "btnDepthReward", {-16, 0});

  // The pickaxe-use goal, right.
  Node& useGoal = GoalPanel(top, "PickaxeGoal", 548);
  ui::Label& useTitle =
      kit::Text(useGoal, "txtUseTitle", kit::Role::Label, Localized("text_MinePickaxeUses"), ui::Align::Left);
  useTitle.node().Get<ui::RectTransform>()->Place(kTopLeft, {20, -14}, {320, 40});
  const kit::Bar bar = kit::MakeBar(useGoal, "useBar", "amber", {320, 40});
  bar.root->Get<ui::RectTransform>()->Place(kTopLeft, {20, -62}, {320, 40});
  useBarFill = bar.fill;
  useBarText = bar.text;
  txtUseTime = &kit::Text(useGoal, "txtUseTime", kit::Role::Label, "", ui::Align::Left);
  txtUseTime->node().Get<ui::RectTransform>()->Place(kTopLeft, {20, -112}, {330, 40});
  useReward = &MakeClaim(useGoal, "btnUseReward", {-16, 0});

  // The board's input area between the bars, with the depth plate at its top left.
  boardArea = &kit::Fill(root, "BoardArea", 0, kToolBarHeight, 0, kTopBarHeight);
  // An image without colour gives the area something the pointer can hit. The area is inset by the
  // two bars, so on a screen 1920 high it covers 1920 - 360 - 300 = 1260 units.
  auto& catcher = boardArea->Add<ui::Image>();
  catcher.color = {0, 0, 0, 0};
  // First under the root, the area lies beneath the bars and the plate, so a press on one of their
  // buttons is not caught by the board.
  boardArea->SetAsFirstSibling();
  // The offset is -(300 + 16) = -316, which puts the plate 16 units below the top bar.
  Node& plate = kit::Box(root, "DepthPlate", kTopLeft, {16, -(kTopBarHeight + 16)}, {200, 88});
  auto& plateBack = plate.Add<ui::Image>();
  plateBack.SetPicture("mine/depth-plate");
  // The plate lies over the board's area, so neither its picture nor its text may take the
  // pointer; a press there reaches the cells behind it.
  plateBack.raycastTarget = false;
  txtDepth = kit::Text(plate, "txtDepth", kit::Role::Value, "0m");
  txtDepth->raycastTarget = false;

  // Tool bar: the pickaxe counter above the three tools.
  Node& bottom = kit::Box(root, "ToolBar", {0, 0}, {0, 0}, {1080, kToolBarHeight});
  kit::Panel(bottom, "back", "ui/panel-dim");
  Node& counter = kit::Box(bottom, "PickaxeCounter", kTopLeft, {16, -16}, {520, 80});
  kit::Panel(counter, "back", "ui/well");
  kit::Picture(counter, "icon", ItemIcon(ItemType::Pickaxe), {64, 64})
      .node()
      .Get<ui::RectTransform>()
      ->Place({0, 0.5f}, {12, 0}, {64, 64});
  txtPickaxeAmount = &kit::Text(counter, "txtPickaxeAmount", kit::Role::Value, "0/0", ui::Align::Left);
  txtPickaxeAmount->node().Get<ui::RectTransform>()->Place({0, 0.5f}, {90, 0}, {200, 60});
  txtPickaxeTimer = &kit::Text(counter, "txtPickaxeTimer", kit::Role::Label, "", ui::Align::Right);
  txtPickaxeTimer->node().Get<ui::RectTransform>()->Place({1, 0.5f}, {-16, 0}, {200, 48});
  const AdsButtonParts ads = MakeButtonAdsBase(bottom, "btnAdsPickaxe", "+15", {300, 96}, false);
  ads.kit.button->node().Get<ui::RectTransform>()->Place({1, 1}, {-16, -8}, {300, 96});
  ads.ads->adLocation = AdLocation::GetPickaxeMine;
  btnAdsPickaxe = ads.ads;

  // The order fixes the meaning of each index in `tools`. MineUI::Update has its own list in the
  // same order, and a change to one needs the same change in the other, or counts appear under the
  // wrong tool.
  const std::array<ItemType, 3> kinds{ItemType::Pickaxe, ItemType::Bomb, ItemType::Drill};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const std::string name = "btn" + std::string(ToString(kinds[i]));
    // Centres the row on the bar: the indices 0, 1 and 2 give x = -300, 0 and 300.
    const float x = kToolSpacing * (static_cast<float>(i) - 1.0f);
    Node& tool = kit::Box(bottom, name, {0.5f, 0}, {x, 16}, kToolSize);
    // With the pivot on the lower edge, the 16 in the position is the gap below the tool, which
    // then reaches from 16 to 236 in the bar's 360 units.
    tool.Get<ui::RectTransform>()->pivot = {0.5f, 0};
    auto& face = tool.Add<ui::Image>();
    face.SetPicture("ui/slot-idle");
    tool.Add<ui::Button>();
    // At 244 units a side, the ring shows 12 beyond the tool's face all round.
    Node& ring = kit::Box(tool, "selected", {0.5f, 0.5f}, {0, 0}, kToolSize + glm::vec2(24));
    auto& ringImage = ring.Add<ui::Image>();
    ringImage.SetPicture("ui/slot-active");
    // Ring, icon and count leave the pointer alone, so that presses and drags land on the tool's
    // own node, which carries the button.
    ringImage.raycastTarget = false;
    ring.SetActive(false);
    kit::Picture(tool, "icon", ItemIcon(kinds[i]), {150, 150}).raycastTarget = false;
    ui::Label& count = kit::Text(tool, "txtCount", kit::Role::Name, "0", ui::Align::Right);
    count.node().Get<ui::RectTransform>()->Place({1, 0}, {-14, 8}, {160, 48});
    count.raycastTarget = false;
    tools[i] = {.root = &tool, .count = &count, .selected = &ring};
  }
}

}  // namespace lf
