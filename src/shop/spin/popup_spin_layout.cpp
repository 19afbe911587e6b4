#include <cmath>
#include <numbers>
#include <string>

#include "core/kit/dialog.h"
#include "engine/ui/layout.h"
#include "shop/spin/popup_spin.h"

namespace lf {

namespace {
constexpr float kWheelSize = 760;
constexpr float kCellRadius = 250;  // from the wheel's centre to a cell's
constexpr float kCellIconSize = 104;
constexpr int kSegments = 8;
constexpr float kFirstSegmentDegrees = 22.5f;
constexpr glm::vec2 kButtonSize{360, 128};

ui::Image& Layer(Node& parent, std::string name, std::string_view picture, float size) {
  Node& node = kit::Box(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {size, size});
  node.Get<ui::RectTransform>()->pivot = {0.5f, 0.5f};
  auto& image = node.Add<ui::Image>();
  image.SetPicture(picture);
  image.raycastTarget = false;
  return image;
}
}  // namespace

void PopupSpin::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 940});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  txtTitle = *dialog.title;

  Node& stage = dialog.content->AddChild("wheel");
  stage.Add<ui::RectTransform>();
  auto& stageSize = stage.Add<ui::LayoutElement>();
  stageSize.preferredWidth = stageSize.preferredHeight = kWheelSize;

  bg_1 = Layer(stage, "bg_1", "icons/lucky-spin/wheel-ring", kWheelSize).node();
  Node& wheel = Layer(stage, "bg", "icons/lucky-spin/wheel", kWheelSize * 0.9f).node();
  bg = wheel;
  for (int index = 0; index < kSegments; ++index) {
    // Clockwise from the top, as the wheel's art and the stop angle have it.
    const float degrees = 90 - (360.0f / kSegments * index + kFirstSegmentDegrees);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    Node& cell = kit::Box(wheel, "cell" + std::to_string(index), {0.5f, 0.5f},
                          {kCellRadius * std::cos(radians), kCellRadius * std::sin(radians)},
                          {kCellIconSize, kCellIconSize + 40});
    cell.Get<ui::RectTransform>()->pivot = {0.5f, 0.5f};
    cell.SetLocalEuler({0, 0, degrees - 90});
    cellIcons.push_back(kit::Picture(cell, "itemIcon", "icons/coin", {kCellIconSize, kCellIconSize}));
    cellAmounts.push_back(kit::Text(cell, "txtAmount", kit::Role::Label, "", ui::Align::Bottom));
  }
  Layer(stage, "rim", "icons/lucky-spin/wheel-rim", kWheelSize);
  Layer(stage, "hub", "icons/lucky-spin/hub", 150);
  Node& pointer = kit::Box(stage, "pointer", {0.5f, 1}, {0, 10}, {110, 130});
  pointer.Get<ui::RectTransform>()->pivot = {0.5f, 0.5f};
  pointer.Add<ui::Image>().SetPicture("icons/lucky-spin/pointer");

  btnSpinNormal = kit::Button(*dialog.footer, "btnSpinNormal", kit::Tone::Free, "", kButtonSize);
  txtFree = kit::ButtonLabel(*btnSpinNormal);
  kit::AdButton ad = kit::MakeAdButton(*dialog.footer, "btnSpinAds", "", kButtonSize);
  btnSpinAds = *ad.button;
  txtAdsCount = *ad.text;
}

}  // namespace lf
