/*
 * Builds the node trees of the collector guild's sheet and its two tabs, and stores handles to
 * their parts in the fields of the sheets and views. SheetCollectorGuild::Build makes the frame
 * first, then adds a tab component to a filled node and calls that tab's own Build. BuildOffer and
 * BuildSlot make the repeated pieces, a shop card and an exchange slot. Only the look and the
 * starting state are set: no offer, owned count or chosen hero is read. Sizes are fixed numbers
 * that have to add up inside their parents, so check the neighbours when changing one.
 */
#include <fmt/format.h>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/layout.h"
#include "engine/ui/localization.h"
#include "shop/guild/sheet_collector_guild.h"

namespace lf {

namespace {
constexpr float kSheetTop = 1700;
constexpr glm::vec2 kOfferCell{300, 400};
constexpr glm::vec2 kSlotSize{300, 300};
constexpr glm::vec2 kStepSize{120, 110};
constexpr glm::vec2 kExchangeCard{1010, 500};
constexpr glm::vec2 kOwnedStrip{1010, 290};
constexpr glm::vec2 kOwnedCell{170, 190};
constexpr float kOwnedIcon = 120;
// The strip's cells are made for this many heroes, whatever the hero data holds. Five cells of 170
// and four gaps of 16 take 914 of the strip's 1010, so a sixth cell would not fit at this size.
constexpr int kOwnedHeroes = 5;
constexpr int kOfferViews = 8;  // at most one offer a generation row

// Adds one offer card to the grid and hands its view back through `pool`. Down the card's 400, the
// reward cell takes 24 to 248 and the price button 270 to 380, which leaves 22 between them.
void BuildOffer(Node& parent, int index, std::vector<Ref<ItemDailyShop>>& pool) {
  Node& node = parent.AddChild(fmt::format("itemDailyShop{}", index));
  node.Add<ui::RectTransform>();
  kit::Size(node, kOfferCell);
  node.Add<ui::Image>().SetPicture("ui/panel");
  auto& view = node.Add<ItemDailyShop>();
  const kit::RewardCell cell = kit::MakeRewardCell(node, "cell", 176);
  cell.root->Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -24}, {176, 224});
  cell.back->SetPicture("frames/rare");
  view.iconItem = *cell.icon;
  view.txtAmount = *cell.amount;
  // One touch area over the icon per kind of preview; the offer shows the one of its kind.
  const auto area = [&icon = cell.icon->node()](std::string name) -> Node& {
    // Inside the lambda `node` is the new touch area, not the offer card. Its image is fully
    // transparent, so the icon still shows through, and it starts off because the kind of offer is
    // not known yet.
    Node& node = kit::Fill(icon, std::move(name));
    node.Add<ui::Image>().color = {1, 1, 1, 0};
    node.SetActive(false);
    return node;
  };
  Node& tooltip = area("previewItem");
  tooltip.Add<ui::Button>();
  view.triggerPreviewItem = tooltip.Add<TriggerPreviewItem>();
  view.triggerPreviewGear = AddSummonPreview(area("previewGear"), SummonType::Gears);
  view.triggerPreviewSkill = AddSummonPreview(area("previewSkill"), SummonType::Skills);
  view.triggerPreviewCompanion = AddSummonPreview(area("previewCompanion"), SummonType::Companions);
  const kit::CostButton cost =
      kit::MakeCostButton(node, "btnBuy", kit::Tone::Confirm, "", "icons/gem", {260, 110});
  cost.button->node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 20}, {260, 110});
  auto& buy = cost.button->node().Add<ButtonBaseItemValue>();
  buy.txtValue = *cost.price;
  buy.icValue = *cost.icon;
  buy.toneFollowsWallet = true;
  buy.locationMessageType = "daily_shop";
  view.btnBuy = buy;
  // The veil fills the whole card, price button included, and starts off, so a new card reads as
  // unsold.
  Node& sold = kit::Fill(node, "soldObj");
  sold.Add<ui::Image>().SetPicture("ui/slot-veil");
  kit::Text(sold, "txtSold", kit::Role::Title, ui::Localization::Get().Localize("text_Sold"));
  sold.SetActive(false);
  view.soldObj = sold;
  pool.emplace_back(view);
}

// Makes one slot and returns its handles; itemType keeps its default None, which stands for an
// empty slot. The height of 300 splits into title 0 to 44, face 50 to 240 and count 248 to 300, so
// a taller label would run into the face.
ExchangeSlot BuildSlot(Node& parent, std::string name, std::string_view title) {
  Node& node = kit::Box(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, kSlotSize);
  kit::Size(node, kSlotSize);
  ExchangeSlot slot;
  // Negative insets push the light 30 past each edge: 360 by 360 around a slot of 300.
  Node& light = kit::Fill(node, "lightObj", -30, -30, -30, -30);
  light.Add<ui::Image>().SetPicture("ui/reveal-halo");
  slot.lightObj = light;
  Node& face = kit::Box(node, "face", {0.5f, 1}, {0, -50}, {190, 190});
  face.Add<ui::Image>().SetPicture("ui/slot-empty");
  // The button belongs to the face alone; the title and the count line lie outside it.
  slot.btn = face.Add<ui::Button>();
  slot.icon = kit::Picture(face, "icon", "icons/items/hero-piece", {140, 140});
  kit::Text(node, "txtTitle", kit::Role::Label, title)
      .node()
      .Get<ui::RectTransform>()
      ->Place({0.5f, 1}, {0, 0}, {300, 44});
  slot.text = kit::Text(node, "txtCount", kit::Role::Name, "");
  slot.text->node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 0}, {300, 52});
  return slot;
}
}  // namespace

void SheetItem::Build(Node& root) {
  // A root that already has a transform keeps its placement; a bare one is stretched over its
  // parent.
  if (!root.Get<ui::RectTransform>()) root.Add<ui::RectTransform>().Stretch();
  const kit::List grid = kit::MakeGrid(root, "contentHolder", kOfferCell, 3, {20, 24});
  // The inset of 150 keeps the list clear of the refresh button, which takes 16 + 120 = 136 at the
  // bottom.
  grid.view->node().Get<ui::RectTransform>()->Inset(0, 150, 0, 0);
  contentHolder = *grid.content;
  const AdsButtonParts refresh = MakeButtonAdsBase(
      root, "refreshBtn", ui::Localization::Get().Localize("btn_NewOffers"), {420, 120}, false);
  refresh.kit.button->node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 16}, {420, 120});
  refresh.ads->adLocation = AdLocation::Summon;
  refreshBtn = *refresh.ads;
  std::vector<Ref<ItemDailyShop>> views;
  for (int index = 0; index < kOfferViews; ++index) BuildOffer(*grid.content, index, views);
  // `views` is gone after this call, but the nodes live on as children of contentHolder, all
  // switched off. itemList_ is not filled here.
  for (const Ref<ItemDailyShop>& view : views) view->node().SetActive(false);
}

// The card and the amount controls hang from the top while the strip of owned pieces is held to
// the bottom edge, so a shorter sheet narrows the gap between them.
void SheetExchange::Build(Node& root) {
  if (!root.Get<ui::RectTransform>()) root.Add<ui::RectTransform>().Stretch();
  const auto& texts = ui::Localization::Get();
  Node& card = kit::Box(root, "card", {0.5f, 1}, {0, -24}, kExchangeCard);
  card.Add<ui::Image>().SetPicture("ui/panel");
  Node& slots = kit::Box(card, "slots", {0.5f, 1}, {0, -36}, {1000, kSlotSize.y});
  kit::Row(slots, 120).align = ui::Align::Centre;
  // The give slot is added first so that the row reads give, arrow, collect, although the collect
  // slot is the one chosen first.
  btnSelectPieceChange = BuildSlot(slots, "btnSelectPieceChange", texts.Localize("exchange_GivePiece"));
  // The arrow is drawn pointing down; here it points from the pieces given to those collected.
  kit::Picture(slots, "arrow", "ui/pointer-arrow", {96, 96}).node().SetLocalEuler({0, 0, 90});
  btnCollect = BuildSlot(slots, "btnCollect", texts.Localize("exchange_CollectPiece"));
  ui::Label& hint = kit::Paragraph(card, "txtHint", texts.Localize("text_ExchangeHint"));
  hint.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 32}, {900, 100});
  hint.color = kit::palette::kMuted;

  // The offset follows from the card above: 24 down to it, 500 of its height and a gap of 32 make
  // 556. The steps and the exchange button share this node, so one handle reaches both.
  Node& bottom = kit::Box(root, "objBottom", {0.5f, 1}, {0, -556}, {1000, 290});
  objBottom = bottom;
  Node& steps = kit::Box(bottom, "steps", {0.5f, 1}, {0, 0}, {1000, kStepSize.y});
  kit::Row(steps, 16).align = ui::Align::Centre;
  // The row follows the order of these calls. Four buttons of 120, the number's 160 and four gaps
  // of 16 take 704 of its 1000.
  btnMin = kit::Button(steps, "btnMin", kit::Tone::Neutral, "1", kStepSize);
  btnLeft = kit::Button(steps, "btnLeft", kit::Tone::Neutral, "-", kStepSize);
  txtNumberSwap = kit::Text(steps, "txtNumberSwap", kit::Role::Value, "0");
  kit::Size(txtNumberSwap->node(), {160, kStepSize.y});
  btnRight = kit::Button(steps, "btnRight", kit::Tone::Neutral, "+", kStepSize);
  btnMax = kit::Button(steps, "btnMax", kit::Tone::Neutral, texts.Localize("btn_Max"), kStepSize);
  ui::Button& exchange =
      kit::Button(bottom, "btnExchange", kit::Tone::Confirm, texts.Localize("btn_Exchange"), {420, 120});
  exchange.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 20}, {420, 120});
  btnExchange = exchange.node().Add<ButtonBase>();
  // Too few pieces to give: the button dims and shows its lock, its name still readable.
  const kit::LockCover lock = kit::MakeLockCover(exchange.node());
  kit::LockBesideLabel(lock);
  lock.root->SetActive(false);
  btnExchange->disable = *lock.root;

  // What the player owns of every hero's pieces, along the bottom.
  Node& strip = kit::Box(root, "ownedPieces", {0.5f, 0}, {0, 24}, kOwnedStrip);
  strip.Add<ui::Image>().SetPicture("ui/well");
  kit::Text(strip, "txtOwnedPieces", kit::Role::Label, texts.Localize("text_ExchangeOwnedPieces"))
      .node()
      .Get<ui::RectTransform>()
      ->Place({0.5f, 1}, {0, -16}, {960, 44});
  Node& cells = kit::Box(strip, "cells", {0.5f, 0}, {0, 20}, {kOwnedStrip.x, kOwnedCell.y});
  kit::Row(cells, 16).align = ui::Align::Centre;
  // Cells are appended, so their place in ownedPieces is their place in the strip; a second Build
  // on the same component would add five more.
  for (int i = 0; i < kOwnedHeroes; ++i) {
    Node& cell = kit::Box(cells, fmt::format("ownedPiece{}", i), {0.5f, 0.5f}, {0, 0}, kOwnedCell);
    kit::Size(cell, kOwnedCell);
    ui::Image& icon = kit::Picture(cell, "icon", "icons/items/hero-piece", {kOwnedIcon, kOwnedIcon});
    icon.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, 0}, {kOwnedIcon, kOwnedIcon});
    // The count is a child of the icon and moves with it. Measured from the icon's top, 120 + 8
    // puts it just below the picture, and its 52 of height ends at 180 of the cell's 190.
    ui::Label& count = kit::Text(icon.node(), "txtCount", kit::Role::Name, "0");
    count.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -kOwnedIcon - 8}, {kOwnedCell.x, 52});
    ownedPieces.push_back({icon, count});
  }
}

// The frame comes first because the tab buttons and both tab contents are placed inside it.
void SheetCollectorGuild::Build(Node& root) {
  const kit::SheetFrame frame = kit::MakeSheetFrame(root, kSheetTop);
  body = *frame.body->Get<ui::RectTransform>();
  const auto& texts = ui::Localization::Get();
  frame.title->SetText(texts.Localize("text_CollectorGuild"));
  btnClose = *frame.close;
  const kit::Tab item = kit::MakeTab(*frame.tabs, "sheetButtonItem", "icons/guild/weapon-normal",
                                     texts.Localize("text_DailyShop"));
  const kit::Tab swap = kit::MakeTab(*frame.tabs, "sheetButtonExchange", "icons/items/hero-piece",
                                     texts.Localize("text_Exchange"));
  sheetButtonItem = *item.button;
  sheetButtonExchange = *swap.button;
  faceItem = *item.face;
  faceExchange = *swap.face;
  nameItem = *item.text;
  nameExchange = *swap.text;

  // Both tabs fill the same content area and would overlap if shown together. Neither is switched
  // off here; Build only makes them and keeps their handles.
  Node& shopNode = kit::Fill(*frame.content, "SheetItem");
  auto& shop = shopNode.Add<SheetItem>();
  shop.Build(shopNode);
  sheetItem = shop;
  Node& exchangeNode = kit::Fill(*frame.content, "SheetExchange");
  auto& exchange = exchangeNode.Add<SheetExchange>();
  exchange.Build(exchangeNode);
  sheetExchange = exchange;
}

}  // namespace lf
