#include "core/kit/dialog.h"
#include "engine/anim/canvas_figure.h"
#include "engine/ui/layout.h"
#include "shop/rewards/reward_popup_shop.h"

namespace lf {

namespace {
constexpr float kCellSize = 200;
constexpr int kCellColumns = 3;
constexpr int kInitialCells = 6;
constexpr glm::vec2 kButtonSize{360, 128};
constexpr glm::vec2 kRaysSize{1100, 1100};
constexpr glm::vec2 kChestSize{460, 400};
constexpr float kChestLift = 300;
constexpr float kChestScale = 1.6f;  // how far the chest's centre sits above the window's top edge

ItemReward& MakeCell(Node& container, int index) {
  const kit::RewardCell cell = kit::MakeRewardCell(container, "item" + std::to_string(index), kCellSize);
  auto& item = cell.root->Add<ItemReward>();
  item.imgBack = *cell.back;
  item.imgIcon = *cell.icon;
  item.txtAmount = *cell.amount;
  item.txtName = *cell.name;
  // The outline of a borderless cell, whose icon is its background.
  ui::Image& outline = kit::Picture(cell.back->node(), "outline", "frames/selected", {kCellSize, kCellSize});
  outline.raycastTarget = false;
  item.outline = outline;
  outline.node().SetActive(false);
  return item;
}
}  // namespace

void RewardPopupShop::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 880, .closeButton = false});
  rootCanvas = dialog.body;
  txtTitle = dialog.title;

  // The open chest and its rays rise behind the ribbon from the window's top edge.
  Node& rays = kit::Box(*dialog.body, "rays", {0.5f, 1}, {0, kChestLift}, kRaysSize);
  rays.Get<ui::RectTransform>()->pivot = {0.5f, 0.5f};
  rays.Add<ui::LayoutElement>().ignoreLayout = true;
  auto& raysImage = rays.Add<ui::Image>();
  raysImage.SetPicture("fx/rays");
  raysImage.raycastTarget = false;
  Node& chestNode = kit::Box(*dialog.body, "chest", {0.5f, 1}, {0, kChestLift - 60}, kChestSize);
  chestNode.Get<ui::RectTransform>()->pivot = {0.5f, 0.5f};
  chestNode.Add<ui::LayoutElement>().ignoreLayout = true;
  auto& figure = chestNode.Add<CanvasFigure>();
  figure.SetRig("props/chest");
  figure.State().SetClip(0, "idle open", true);
  chestNode.SetLocalScale({kChestScale, kChestScale, 1});
  chest = chestNode;
  // Behind the window's own contents and its ribbon.
  rays.SetSiblingIndex(0);
  chestNode.SetSiblingIndex(1);

  Node& well = dialog.content->AddChild("well");
  well.Add<ui::RectTransform>();
  well.Add<ui::Image>().SetPicture("ui/well");
  auto& wellSize = well.Add<ui::LayoutElement>();
  wellSize.preferredWidth = 752;
  wellSize.preferredHeight = kCellSize + 48 + 32;

  Node& grid = kit::Fill(well, "containerRewards", 16, 16, 16, 16);
  auto& gridLayout = grid.Add<ui::GridLayout>();
  gridLayout.cellSize = {kCellSize, kCellSize + 48};
  gridLayout.columns = kCellColumns;
  gridLayout.spacing = {32, 24};
  gridLayout.align = ui::Align::Centre;
  containerRewards = grid;
  for (int index = 0; index < kInitialCells; ++index) poolReward.emplace_back(MakeCell(grid, index));

  Node& single = kit::Fill(well, "containerSingle", 16, 16, 16, 16);
  containerSingle = single;
  itemSingle = MakeCell(single, 0);

  kit::AdButton ad = kit::MakeAdButton(*dialog.footer, "adsButton", "", kButtonSize);
  adsButton = *ad.button;
  txtAds = *ad.text;
  btnClose = kit::Button(*dialog.footer, "btnClose", kit::Tone::Confirm, "", kButtonSize);
  txtOk = kit::ButtonLabel(*btnClose);

  // The OK button is the way out; it stays away while an advertisement is on offer at first.
  taptocloseGO = btnClose->node();
}

ItemReward& RewardPopupShop::AddCell() {
  return MakeCell(*containerRewards, static_cast<int>(poolReward.size()));
}

}  // namespace lf
