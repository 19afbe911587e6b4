/*
 * Builds one stat row and hands its parts to the StatItem fields that the row's logic later reads
 * and switches. The title and value stand beside the icon, while the upgrade button, the
 * advertisement button and the MAX mark share one place at the right edge. The glow,
 * advertisement, MAX mark and lock cover start hidden, until the row's state calls for them.
 */
#include "core/kit/kit.h"
#include "engine/ui/localized_label.h"
#include "progression/stats/stat_item.h"

namespace lf {
namespace {

constexpr glm::vec2 kIconTile{104, 104};
constexpr glm::vec2 kUpgradeButton{264, 106};
constexpr float kPad = 16;
// Pad, icon and a gap of 20: 16 + 104 + 20 = 140 from the left edge.
constexpr float kTextLeft = kPad + kIconTile.x + 20;

Node& At(Node& parent, ui::Label& label, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  label.node().Get<ui::RectTransform>()->Place(anchor, position, size);
  return label.node();
}

}  // namespace

void StatItem::Build(Node& root) {
  imgBack = root.Add<ui::Image>();
  imgBack->SetPicture("ui/panel");

  Node& tile = kit::Box(root, "iconTile", {0, 0.5f}, {kPad, 0}, kIconTile);
  tile.Add<ui::Image>().SetPicture("ui/stat-tile-amber");
  icon = kit::Picture(tile, "icon", "", {80, 80});

  // The name and the level share a line, the level just after the name however long it is.
  Node& title = kit::Box(root, "title", {0, 0.5f}, {kTextLeft, 24}, {560, 44});
  auto& line = kit::Row(title, 16);
  line.controlCross = false;
  line.align = ui::Align::Left;
  txtName = kit::Text(title, "txtName", kit::Role::Name, "", ui::Align::Left);
  txtLevel = kit::Text(title, "txtLevel", kit::Role::Label, "", ui::Align::Left);
  txtLevel->color = kit::palette::kLevel;
  txtStats = kit::Text(root, "txtStats", kit::Role::Value, "", ui::Align::Left);
  // Mirrors the title's offset of 24 across the middle of the row.
  At(root, *txtStats, {0, 0.5f}, {kTextLeft, -24}, {420, 52});

  enhanceHighlight = kit::Fill(root, "enhanceHighlight");
  ui::Image& glow = enhanceHighlight->Add<ui::Image>();
  glow.SetPicture("ui/well");
  glow.color = kit::Color{1.0f, 0.722f, 0.2f, 0.35f};  // amber light over the row
  enhanceHighlight->SetActive(false);

  const kit::CostButton cost =
      kit::MakeCostButton(root, "buttonUpgrade", kit::Tone::Confirm, "", "icons/coin", kUpgradeButton);
  cost.title->node().Add<ui::LocalizedLabel>().SetKey("btn_Enhance");
  cost.button->node().Get<ui::RectTransform>()->Place({1, 0.5f}, {-kPad, 0}, kUpgradeButton);
  txtCoinUpgrade = *cost.price;
  auto& upgrade = cost.button->node().Add<ButtonUpgradeStats>();
  // ButtonUpgradeStats::OnCreate connects its press handlers through this reference, so it must be
  // set before that runs.
  upgrade.button = *cost.button;
  upgrade.imageBg = *cost.button->node().Get<ui::Image>();
  upgrade.statItem = *this;
  buttonUpgrade = upgrade;

  const kit::AdButton ad = kit::MakeAdButton(root, "btnAds", "+3 LV", kUpgradeButton);
  // Same anchor, offset and size as the upgrade button, so ShowUpgradeOrAd can swap the two
  // without moving anything.
  ad.button->node().Get<ui::RectTransform>()->Place({1, 0.5f}, {-kPad, 0}, kUpgradeButton);
  btnAds = *ad.button;
  btnAds->node().SetActive(false);

  ui::Label& max = kit::Text(root, "maxLevel", kit::Role::Title, "MAX");
  At(root, max, {1, 0.5f}, {-kPad, 0}, kUpgradeButton);
  max.color = kit::palette::kLevel;
  maxLevelObj = max.node();
  // Shown by CheckStatButtonUpgrade, which hides both buttons at the same time.
  maxLevelObj->SetActive(false);

  const kit::LockCover lock = kit::MakeLockCover(root);
  txtLockDes = *lock.text;
  lockObj = *lock.root;
  lockObj->SetActive(false);
}

}  // namespace lf
