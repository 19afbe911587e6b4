/*
 * Builds the spin popup's node tree and fills the refs that the rest of the popup works through.
 * The ring and the wheel are separate layers on one stage, so each can turn on its own, while the
 * cells are children of the wheel and turn with it. Rim, hub and pointer are added to the stage
 * and stay still. The two footer buttons are wrapped so that each carries a cover that can be
 * switched on.
 */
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
// Eight segments take 45 degrees each, so the 22.5 of the first one puts its middle, not its edge,
// half a segment past the top.
constexpr int kSegments = 8;
constexpr float kFirstSegmentDegrees = 22.5f;
constexpr glm::vec2 kButtonSize{360, 128};
constexpr render::Color kDimmed{0.055f, 0.039f, 0.133f, 0.55f};  // the backdrop's ink, half over

ui::Image& Layer(Node& parent, std::string name, std::string_view picture, float size) {
  Node& node = kit::Box(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {size, size});
  // The centre pivot makes a layer turn about its own middle.
  node.Get<ui::RectTransform>()->pivot = {0.5f, 0.5f};
  auto& image = node.Add<ui::Image>();
  image.SetPicture(picture);
  image.raycastTarget = false;
  return image;
}
// The game's button over an engine button, dimmed by a cover of its own shape while it is not ready.
ButtonBase& Pressable(ui::Button& engine, std::string_view face) {
  auto& pressable = engine.node().Add<ButtonBase>();
  pressable.button = engine;
  Node& cover = kit::Fill(engine.node(), "disable");
  auto& dim = cover.Add<ui::Image>();
  dim.SetPicture(face);
  dim.color = kDimmed;
  dim.raycastTarget = false;
  // The cover starts hidden, so a new button looks ready until something switches it on.
  cover.SetActive(false);
  pressable.disable = cover;
  return pressable;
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
  // The wheel is 684 across, a radius of 342. A cell's centre is 250 out and the cell is 144 tall,
  // so it ends at 322, inside the wheel.
  Node& wheel = Layer(stage, "bg", "icons/lucky-spin/wheel", kWheelSize * 0.9f).node();
  bg = wheel;
  for (int index = 0; index < kSegments; ++index) {
    // Clockwise from the top, as the wheel's art and the stop angle have it.
    const float degrees = 90 - (360.0f / kSegments * index + kFirstSegmentDegrees);
    // Cell 0 is at 67.5 degrees, an offset of about (96, 231), right of the top; cell 2 is at
    // -22.5, about (231, -96).
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    Node& cell = kit::Box(wheel, "cell" + std::to_string(index), {0.5f, 0.5f},
                          {kCellRadius * std::cos(radians), kCellRadius * std::sin(radians)},
                          {kCellIconSize, kCellIconSize + 40});
    cell.Get<ui::RectTransform>()->pivot = {0.5f, 0.5f};
    // Turns the cell's top outward: cell 0 by -22.5 degrees, cell 1 by -67.5.
    cell.SetLocalEuler({0, 0, degrees - 90});
    // Icon and amount are pushed in the same pass, so one index finds both for a segment.
    cellIcons.push_back(kit::Picture(cell, "itemIcon", "icons/coin", {kCellIconSize, kCellIconSize}));
    cellAmounts.push_back(kit::Text(cell, "txtAmount", kit::Role::Label, "", ui::Align::Bottom));
  }
  Layer(stage, "rim", "icons/lucky-spin/wheel-rim", kWheelSize);
  Layer(stage, "hub", "icons/lucky-spin/hub", 150);
  // The pointer's centre is 10 above the stage's top edge, so its 130 height reaches 55 down over
  // the wheel.
  Node& pointer = kit::Box(stage, "pointer", {0.5f, 1}, {0, 10}, {110, 130});
  pointer.Get<ui::RectTransform>()->pivot = {0.5f, 0.5f};
  pointer.Add<ui::Image>().SetPicture("icons/lucky-spin/pointer");

  ui::Button& free = kit::Button(*dialog.footer, "btnSpinNormal", kit::Tone::Free, "", kButtonSize);
  txtFree = kit::ButtonLabel(free);
  btnSpinNormal = Pressable(free, "ui/button-blue");
  btnSpinNormal->noti = kit::Badge(free.node());
  kit::AdButton ad = kit::MakeAdButton(*dialog.footer, "btnSpinAds", "", kButtonSize);
  btnSpinAds = Pressable(*ad.button, "ui/button-amber");
  txtAdsCount = *ad.text;
}

}  // namespace lf
