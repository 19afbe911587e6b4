/*
 * Builds the reward window: one stage on which a plain reward and the summon summary share the
 * same space, with the OK button under it. Both fill the stage, and RewardPopup's claim path
 * decides which one has something to show.
 */
#include "core/kit/dialog.h"
#include "engine/ui/layout.h"
#include "shop/rewards/reward_popup.h"

namespace lf {

namespace {
constexpr float kTileSize = 152;
constexpr int kColumns = 5;
constexpr glm::vec2 kSpacing{16, 16};
// Comes to 5 * (152 + 16) = 840 wide and 3 * 152 + 2 * 16 + 24 = 512 high, room for three rows of
// tiles.
constexpr glm::vec2 kStageSize{kColumns * (kTileSize + 16), 3 * kTileSize + 2 * 16 + 24};
constexpr float kIconSize = 240;
constexpr glm::vec2 kButtonSize{320, 120};
}  // namespace

void RewardPopup::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 960, .closeButton = false});
  rootCanvas = dialog.body;
  txtTitle = *dialog.title;

  Node& stage = dialog.content->AddChild("stage");
  stage.Add<ui::RectTransform>();
  kit::Size(stage, kStageSize);
  stage.Add<ui::Image>().SetPicture("ui/well");

  // A plain reward: its icon in the light, its name below.
  Node& group = kit::Fill(stage, "rewardGroup");
  auto& rays = kit::Picture(group, "rays", "fx/rays", {kIconSize * 2, kIconSize * 2});
  // The rays are decoration and must not catch presses.
  rays.raycastTarget = false;
  _rewardIcon = kit::Picture(group, "rewardIcon", "icons/coin", {kIconSize, kIconSize});
  _rewardIcon->node().Get<ui::RectTransform>()->anchoredPosition = {0, 40};
  _rewardNameText = kit::Text(group, "rewardNameText", kit::Role::Value, "", ui::Align::Bottom);
  _rewardNameText->node().Get<ui::RectTransform>()->Inset(24, 40, 24, 0);
  // Rays, icon and name hang under this one node, so they scale and hide together.
  _rewardGroup = group;

  // Summon pulls: the summary of what came.
  Node& summary = kit::Fill(stage, "rewardSummary", 16, 16, 16, 16);
  _rewardSummary = summary.Add<RewardSummary>();
  _rewardSummary->_scrollRect =
      *kit::MakeGrid(summary, "scrollRect", {kTileSize, kTileSize}, kColumns, kSpacing).view;
  // Must stay equal to the cell size given to the grid above.
  _rewardSummary->tileSize = kTileSize;

  btnClose = kit::Button(*dialog.footer, "btnClose", kit::Tone::Confirm, "OK", kButtonSize);
  // The OK button is the way out.
  taptocloseGO = btnClose->node();
}

}  // namespace lf
