/*
 * Lays out the gem tab and its offer cards in code. SheetGems::Build stacks the first-purchase
 * banner, a row with the two free claims and an empty grid in one scrolling list, and wires the
 * claims' Refs to the nodes it makes. The grid is filled later by SheetGems::OnBegin, which calls
 * ItemShopGems::Build for each row with the cell size set here.
 */
#include <fmt/format.h>

#include "core/kit/kit.h"
#include "engine/ui/layout.h"
#include "engine/ui/localization.h"
#include "shop/gems/sheet_gems.h"
#include "shop/package_views/sheet_package.h"

namespace lf {

namespace {
constexpr float kGridWidth = 1000;
constexpr int kColumns = 3;
constexpr int kRows = 2;
// The grid's cell: a third of the width, as wide as 0.9 of it and as tall as 1.4.
constexpr float kThird = kGridWidth / kColumns;
// With a third of 333.3, the gaps are 16.7 across and 33.3 down.
constexpr glm::vec2 kSpacing{kThird / 20, 2 * kThird / 20};
// Works out at 300 by 466.7. Three cells and two gaps take 933.3 of the 1000 width, so a row fits
// with some room to spare.
constexpr glm::vec2 kCell{kThird - 2 * kSpacing.x, 1.5f * kThird - kSpacing.y};
constexpr glm::vec2 kFreeCardSize{491, 330};
constexpr glm::vec2 kFreeButtonSize{300, 106};
constexpr int64_t kFreeGems = 50;
constexpr int64_t kFreeGemsAd = 100;

// The gem pile, the amount and the title of a free claim; its content item holds the gems.
Node& FreeCard(Node& row, std::string name, std::string_view title, int64_t gems, ItemFreeGem& item) {
  // The card is a child of the node that carries the claim, and the caller adds the button to the
  // card it gets back.
  Node& card = kit::Box(row, std::move(name), {0.5f, 0.5f}, {0, 0}, kFreeCardSize);
  kit::Size(card, kFreeCardSize);
  card.Add<ui::Image>().SetPicture("ui/panel");
  kit::Text(card, "txtTitle", kit::Role::Name, title)
      .node()
      .Get<ui::RectTransform>()
      ->Place({0.5f, 1}, {0, -20}, {460, 52});
  Node& icon = kit::Box(card, "content", {0.5f, 1}, {0, -84}, {124, 124});
  auto& gem = icon.Add<ItemPackageNormal>();
  gem.item = PreviewItemType::Gem;
  gem.amountItem = gems;
  gem.imgIcon = kit::Picture(icon, "icon", "icons/gem-pile", {124, 124});
  // The claim pays from this item, and its amount comes from the same argument as the "x50" text
  // below, so the card cannot promise a different number than it grants.
  item.itemPackage = gem;
  kit::Text(card, "txtAmount", kit::Role::Value, fmt::format("x{}", gems))
      .node()
      .Get<ui::RectTransform>()
      ->Place({0.5f, 0}, {0, 128}, {300, 56});
  return card;
}
}  // namespace

// Makes the card with empty texts; UpdateUI fills them once Init has a row. Top and bottom parts
// are anchored to their own edge, so a change of cell height opens or closes the space between
// them.
void ItemShopGems::Build(Node& root) {
  root.Add<ui::RectTransform>();
  kit::Size(root, kCell);
  root.Add<ui::Image>().SetPicture("ui/panel");
  txtName = kit::Text(root, "txtName", kit::Role::Name, "");
  txtName->node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -18}, {kCell.x - 24, 48});
  // The picture is a starting value that UpdateUI replaces with the row's sprite.
  imgGem = kit::Picture(root, "imgGem", "icons/shop/gem1", {200, 200});
  imgGem->preserveAspect = true;
  imgGem->node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -76}, {200, 200});
  txtAmount = kit::Text(root, "txtAmount", kit::Role::Value, "");
  txtAmount->node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 126}, {kCell.x - 24, 56});
  Node& bonus = kit::Box(root, "rectBonusHolder", {1, 1}, {-8, -60}, {150, 56});
  bonus.Add<ui::Image>().SetPicture("ui/ribbon");
  // A child of the ribbon, so hiding rectBonusHolder hides the text too.
  txtBonus = kit::Text(bonus, "txtBonus", kit::Role::Label, "");
  txtBonus->color = kit::palette::kLevel;
  rectBonusHolder = bonus;
  ui::Button& buy = kit::Button(root, "btnBuy", kit::Tone::Confirm, "", {kCell.x - 40, 100});
  buy.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 18}, {kCell.x - 40, 100});
  // ButtonBase sits on the same node as the ui::Button; Init adds the purchase listener to it.
  btnBuy = buy.node().Add<ButtonBase>();
  txtPrice = kit::ButtonLabel(buy);
}

void SheetGems::Build(Node& root) {
  // A root that already has a rect keeps its own placement; only a bare one is stretched.
  if (!root.Get<ui::RectTransform>()) root.Add<ui::RectTransform>().Stretch();
  const kit::List list = kit::MakeList(root, "scrollGems", 18);
  const auto& texts = ui::Localization::Get();
  firstPurchaseReward = BuildFirstPurchaseBanner(*list.content);

  Node& free = list.content->AddChild("freeGems");
  free.Add<ui::RectTransform>();
  kit::Size(free, {kGridWidth, kFreeCardSize.y});
  // What the two cards leave of the width becomes the gap: 1000 - 2 * 491 = 18.
  kit::Row(free, kGridWidth - 2 * kFreeCardSize.x);

  Node& plainNode = free.AddChild("itemFreeGem");
  auto& plain = plainNode.Add<ItemFreeGem>();
  Node& plainCard = FreeCard(plainNode, "card", texts.Localize("text_FreeGems"), kFreeGems, plain);
  plainNode.Add<ui::RectTransform>();
  kit::Size(plainNode, kFreeCardSize);
  ui::Button& receive = kit::Button(plainCard, "btnReceive", kit::Tone::Free, "", kFreeButtonSize);
  receive.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 20}, kFreeButtonSize);
  auto& receiveButton = receive.node().Add<ButtonBase>();
  receiveButton.noti = kit::Badge(receive.node());
  // These two Refs are what the base class drives: the button's state and the label that shows
  // either the countdown or the free text.
  plain.btnReceive = receiveButton;
  plain.txtPrice = kit::ButtonLabel(receive);

  Node& adNode = free.AddChild("itemFreeGemAd");
  auto& withAd = adNode.Add<ItemFreeGemAd>();
  Node& adCard = FreeCard(adNode, "card", texts.Localize("text_FreeGemsAd"), kFreeGemsAd, withAd);
  adNode.Add<ui::RectTransform>();
  kit::Size(adNode, kFreeCardSize);
  const AdsButtonParts ad = MakeButtonAdsBase(adCard, "btnAd", "", kFreeButtonSize, false);
  ad.kit.button->node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 20}, kFreeButtonSize);
  ad.ads->adLocation = AdLocation::PackAdGem;
  // btnReceive stays unset here, since this claim's overrides work on btnAd. The inherited
  // countdown still needs txtPrice, which is the advertisement button's own text.
  withAd.btnAd = *ad.ads;
  withAd.txtPrice = *ad.kit.text;
  withAd.iconAd = ad.ads->adsObj;

  Node& grid = list.content->AddChild("itemGemContainer");
  grid.Add<ui::RectTransform>();
  // Room for two rows, so six offers: 2 * 466.7 + 33.3 + 24 = 990.7. More gem rows need a larger
  // kRows.
  kit::Size(grid, {kGridWidth, kRows * kCell.y + (kRows - 1) * kSpacing.y + 24});
  auto& layout = grid.Add<ui::GridLayout>();
  layout.cellSize = kCell;
  layout.columns = kColumns;
  layout.spacing = kSpacing;
  layout.align = ui::Align::Top;
  itemGemContainer = grid;
}

}  // namespace lf
