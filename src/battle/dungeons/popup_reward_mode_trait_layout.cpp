/*
 * Builds the trait reward popup: two result lines, a scrolling grid of fragment tiles and the
 * claim button. ResultLine makes a caption with its value and returns the value label, which Build
 * keeps so that ClaimReward can write to it.
 */
#include "battle/dungeons/popup_reward_mode_trait.h"
#include "core/kit/dialog.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "shop/summon/reward_summary.h"

namespace lf {

namespace {
constexpr float kTileSize = 152;
constexpr int kColumns = 5;
constexpr glm::vec2 kGridSpacing{16, 16};
// Room for two rows of tiles: 2 * 152, the gap of 16 and 24 to spare make 344. Further rows are
// reached by scrolling.
constexpr float kSummaryHeight = 2 * kTileSize + kGridSpacing.y + 24;
constexpr glm::vec2 kLineSize{820, 64};

// A line of the result: a muted label and its value, side by side.
ui::Label& ResultLine(Node& content, std::string name, std::string_view key, std::string_view icon) {
  Node& line = content.AddChild(name + "Line");
  line.Add<ui::RectTransform>();
  kit::Size(line, kLineSize);
  ui::LinearLayout& row = kit::Row(line, 16);
  row.align = ui::Align::Centre;
  row.controlCross = false;
  ui::Label& label = kit::Text(line, name + "Label", kit::Role::Name);
  label.node().Add<ui::LocalizedLabel>().SetKey(std::string(key));
  label.color = kit::palette::kMuted;
  kit::Size(label.node(), {360, 56});
  // An empty icon name leaves the picture out, as the damage line does.
  if (!icon.empty()) kit::Size(kit::Picture(line, name + "Icon", icon, {64, 64}).node(), {64, 64});
  // The name is moved only here, at its last use, since the nodes above build their names from it.
  ui::Label& value = kit::Text(line, std::move(name), kit::Role::Value, "0");
  value.color = kit::palette::kLevel;
  kit::Size(value.node(), {300, 56});
  return value;
}

}  // namespace

void PopupRewardModeTrait::Build(Node& root) {
  // There is no close button, so btnClose is left alone and the claim button, connected in OnInit,
  // closes the popup.
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 960, .closeButton = false});
  rootCanvas = dialog.body;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("dungeon_RewardTitle");
  txtDamage = ResultLine(*dialog.content, "txtDamage", "dungeon_TotalDamage", "");
  txtReward = ResultLine(*dialog.content, "txtReward", "dungeon_TraitPoints", "icons/items/trait-point");

  Node& summary = dialog.content->AddChild("rewardSummary");
  summary.Add<ui::RectTransform>();
  summary.Add<ui::Image>().SetPicture("ui/well");
  // Five tiles, each with a gap of 16, and 16 more make a width of 856.
  kit::Size(summary, {kColumns * (kTileSize + kGridSpacing.x) + 16, kSummaryHeight});
  const kit::List list = kit::MakeGrid(summary, "scroll", {kTileSize, kTileSize}, kColumns, kGridSpacing);
  list.view->node().Get<ui::RectTransform>()->Stretch();
  auto& totals = summary.Add<RewardSummary>();
  // The summary needs its scroll view and tile size before OnBeforeShow uses it, and the size has
  // to match the grid's cells.
  totals._scrollRect = *list.view;
  totals.tileSize = kTileSize;
  _rewardSummary = totals;

  ui::Button& claim = kit::Button(*dialog.footer, "btnClaim", kit::Tone::Confirm, "", {360, 120});
  kit::ButtonLabel(claim).node().Add<ui::LocalizedLabel>().SetKey("dungeon_BtnClaim");
  btnClaim = claim;
}

}  // namespace lf
