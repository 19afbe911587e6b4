/*
 * Builds the rate popup as a fixed set of empty rows and two arrow buttons, which Refresh later
 * fills with names, rates and colours for the level shown.
 */
#include "core/kit/dialog.h"
#include "engine/ui/layout.h"
#include "shop/summon/popup_rate_shop.h"

namespace lf {

namespace {
// A row's index is used as the rarity's number, both for its disc here and for its name and colour
// in Refresh.
constexpr int kRarities = 7;
constexpr glm::vec2 kRowSize{640, 64};
constexpr float kIconSize = 48;
}  // namespace

void PopupRateShop::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 800});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  // The dialog's title doubles as the level label, which Refresh rewrites on each page.
  txtLevel = *dialog.title;
  for (int rarity = 0; rarity < kRarities; ++rarity) {
    Node& row = dialog.content->AddChild("element" + std::to_string(rarity));
    row.Add<ui::RectTransform>();
    kit::Size(row, kRowSize);
    ui::Image& mark = kit::Picture(row, "imgIcon", "frames/disc-" + std::string(kit::RarityName(rarity)),
                                   {kIconSize, kIconSize});
    mark.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {0, 0}, {kIconSize, kIconSize});
    // Anchor and pivot both lie on the left middle, so the disc starts at the row's edge.
    mark.node().Get<ui::RectTransform>()->pivot = {0, 0.5f};
    imgIcon.push_back(mark);
    Node& name = kit::Box(row, "rarity", {0, 0.5f}, {kIconSize + 16, 0}, {kRowSize.x * 0.6f, kRowSize.y});
    name.Get<ui::RectTransform>()->pivot = {0, 0.5f};
    txtRarity.push_back(kit::Text(name, "txtRarity", kit::Role::Name, "", ui::Align::Left));
    Node& rate = kit::Box(row, "rate", {1, 0.5f}, {0, 0}, {kRowSize.x * 0.4f, kRowSize.y});
    // Mirrored to the right edge, so the percentages line up there whatever their length.
    rate.Get<ui::RectTransform>()->pivot = {1, 0.5f};
    txtRate.push_back(kit::Text(rate, "txtRate", kit::Role::Value, "", ui::Align::Right));
  }
  btnLeft = kit::Button(*dialog.footer, "btnLeft", kit::Tone::Neutral, "", {160, 120});
  btnRight = kit::Button(*dialog.footer, "btnRight", kit::Tone::Neutral, "", {160, 120});
  // Arrows drawn from the pointer mark, turned to point each way.
  for (auto [button, degrees] : {std::pair{&*btnLeft, -90.0f}, std::pair{&*btnRight, 90.0f}}) {
    ui::Image& arrow = kit::Picture(button->node(), "arrow", "ui/pointer-arrow", {56, 56});
    arrow.node().SetLocalEuler({0, 0, degrees});
  }
}

}  // namespace lf
