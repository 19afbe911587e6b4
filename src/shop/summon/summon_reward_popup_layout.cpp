#include <algorithm>
#include <string>

#include "core/kit/dialog.h"
#include "engine/ui/layout.h"
#include "shop/summon/summon_reward_popup.h"

namespace lf {

namespace {
constexpr float kTileSize = 152;
constexpr int kColumns = 5;
constexpr glm::vec2 kGridSpacing{16, 16};
constexpr glm::vec2 kCostButtonSize{232, 120};
constexpr glm::vec2 kSmallButtonSize{168, 120};

ui::Image& Behind(Node& parent, std::string name, std::string_view picture, float size) {
  Node& node = kit::Box(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {size, size});
  auto& image = node.Add<ui::Image>();
  image.SetPicture(picture);
  image.raycastTarget = false;
  return image;
}
}  // namespace

void SummonRewardPopup::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 1000, .closeButton = false});
  rootCanvas = dialog.body;
  txtTitle = *dialog.title;

  Node& grid = dialog.content->AddChild("grid");
  grid.Add<ui::RectTransform>();
  auto& size = grid.Add<ui::LayoutElement>();
  size.preferredWidth = kColumns * (kTileSize + kGridSpacing.x);
  size.preferredHeight = kTileSize;
  auto& layout = grid.Add<ui::GridLayout>();
  layout.cellSize = {kTileSize, kTileSize};
  layout.columns = kColumns;
  layout.spacing = kGridSpacing;
  layout.align = ui::Align::Top;
  _gridLayoutGroup = grid;

  Node& buttons = dialog.footer->AddChild("buttonsGroup");
  buttons.Add<ui::RectTransform>();
  kit::Row(buttons, 16);
  _buttonsGroup = buttons;
  const kit::CostButton x11 =
      kit::MakeCostButton(buttons, "summonX11", kit::Tone::Confirm, "x11", "icons/gem", kCostButtonSize);
  _summonX11 = *x11.button;
  _summonX11CostText = *x11.price;
  const kit::CostButton x35 =
      kit::MakeCostButton(buttons, "summonX35", kit::Tone::Confirm, "x35", "icons/gem", kCostButtonSize);
  _summonX35 = *x35.button;
  _summonX35CostText = *x35.price;
  _autoGacha = kit::Button(buttons, "autoGacha", kit::Tone::Bonus, "AUTO", kSmallButtonSize);
  btnClose = kit::Button(buttons, "btnClose", kit::Tone::Neutral, "OK", kSmallButtonSize);
  _stopButton = kit::Button(*dialog.footer, "stopButton", kit::Tone::Danger, "STOP", {320, 120});
}

void SummonRewardPopup::FitGrid(int tiles) {
  const int rows = std::max(1, (tiles + kColumns - 1) / kColumns);
  _gridLayoutGroup->Get<ui::LayoutElement>()->preferredHeight =
      static_cast<float>(rows) * kTileSize + static_cast<float>(rows - 1) * kGridSpacing.y;
}

SummonRewardItem SummonRewardPopup::AddTile(const SummonResult& result, int32_t count) {
  Node& node = _gridLayoutGroup->AddChild("item");
  node.Add<ui::RectTransform>();
  SummonRewardItem tile;
  tile.root = node;
  const bool glows = result.rarityIndex >= kFirstGlowRarity;
  const bool shines = result.rarityIndex >= kFirstRaysRarity;
  if (shines) tile.rays = Behind(node, "rays", "fx/rays", kTileSize * 1.7f);
  if (glows) {
    auto& glow = Behind(node, "glowBorder", "fx/glow", kTileSize * 1.45f);
    glow.color = kit::RarityColor(result.rarityIndex);
    tile.glowBorder = glow;
  }
  tile.frame = Behind(node, "frame", "frames/" + std::string(kit::RarityName(result.rarityIndex)), kTileSize);
  tile.image = Behind(node, "image", result.icon, kTileSize * 0.72f);
  tile.text = kit::Text(node, "text", kit::Role::Label, count > 0 ? "x" + std::to_string(count) : "",
                        ui::Align::Bottom);
  return tile;
}

}  // namespace lf
