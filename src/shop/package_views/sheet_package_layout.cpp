/*
 * Builds the package tab's cards from one table of contents. Each table entry names a package, its
 * kind of card, its picture and what it holds; BuildView turns it into a node tree and fills in
 * the controller's references, and AddContent adds one item component per content. Texts from the
 * package's row stay blank here and appear when the controller's Init runs. The tab builds all
 * entries through SheetPackage::Build, while the lose popup asks for single ones through
 * BuildPackageView. Changing what a package grants means changing the table, since the item
 * components take their amounts from it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "core/kit/kit.h"
#include "core/sprite_manager.h"
#include "engine/ui/localization.h"
#include "shop/package_views/sheet_package.h"

namespace lf {

namespace {
constexpr glm::vec2 kCardSize{1000, 340};
// The lose popup places its cards at the same 1000 by 400 with a constant of its own, so both have
// to change together.
constexpr glm::vec2 kBigCardSize{1000, 400};
constexpr float kArtSize = 210;
constexpr float kCellSize = 128;
constexpr glm::vec2 kBuySize{300, 112};
// The picture starts 28 from the left edge and is 210 wide, so 266 leaves a gap of 28 after it.
constexpr float kItemsLeft = kArtSize + 56;
constexpr float kHeadingHeight = 72;
// The buy button is 300 wide and sits 28 from the right edge, so 348 keeps the items 20 clear of
// it.
constexpr float kItemsRight = kBuySize.x + 48;

// Selects the controller class in AddController. Big also selects the taller card and its window
// frame, and Free the colour of the buy button.
enum class ViewKind { Plain, Big, ResetByTime, Free };

// What a package holds, one line each.
struct Wallet {
  PreviewItemType item;
  // For a chest this counts chests, not the pulls they make.
  int64_t amount;
};
struct Entitlement {
  PreviewItemType item;
};
struct Fragments {
  SummonType type;
  // Becomes objectName, by which the claim finds the row, so it must match the table's name
  // exactly.
  const char* name;
  const char* icon;
  int32_t amount;
};
// Empty because the amount is fixed by ItemPackageHero::kPieces and the hero is picked on the
// card.
struct HeroPieces {};
using Content = std::variant<Wallet, Entitlement, Fragments, HeroPieces>;

struct PackageArt {
  PackageIdType id;
  ViewKind kind;
  // The file name under icons/shop/, written apart from the id since the two can differ: pknor6_1
  // uses "pknor6-1".
  const char* art;
  int32_t days;  // between resets, for the timed kinds
  // Cells are laid out, claimed and shown in the reward popup in this order.
  std::vector<Content> contents;
};

using enum PreviewItemType;
using enum PackageIdType;

// Every package the tab offers, in the order it lists them.
const std::vector<PackageArt>& Packages() {
  // Built on first use and kept for the whole run, so references to its entries stay valid. Each
  // id the lose popup offers needs an entry here, or BuildPackageView throws while that popup's
  // content is built. Days are 0 for the kinds that never read them.
  static const std::vector<PackageArt> packages = {
      {pkMiniFree, ViewKind::Free, "pk-mini-free", 1, {Wallet{Gem, 300}, Wallet{Coin, 5000}}},
      {pkGemAd, ViewKind::Plain, "pk-gem-ad", 0, {Wallet{Gem, 500}}},
      {pkhero, ViewKind::Big, "pkhero", 0, {HeroPieces{}, Wallet{Gem, 1000}, Wallet{ExpShard, 2000}}},
      {pk3dark,
       ViewKind::Big,
       "pk3dark",
       0,
       {Fragments{SummonType::Gears, "Axe of Darkness", "weapons/axe-of-darkness", 1},
        Fragments{SummonType::Gears, "Blade of Darkness", "weapons/blade-of-darkness", 1},
        Fragments{SummonType::Gears, "Bow of Darkness", "weapons/bow-of-darkness", 1}}},
      {pknor6_1,
       ViewKind::Big,
       "pknor6-1",
       0,
       {Wallet{Gem, 1500}, Wallet{GreenChest, 2}, Wallet{ExpShard, 3000}}},
      {pkhard6_1,
       ViewKind::Big,
       "pkhard6-1",
       0,
       {Wallet{Gem, 3000}, Wallet{KingsChest, 1}, Wallet{RelicStone, 50}}},
      {pkvhard,
       ViewKind::Big,
       "pkvhard",
       0,
       {Wallet{Gem, 6000}, Wallet{KingsChest, 2}, Wallet{TraitStone, 200}}},
      {pkenhance, ViewKind::ResetByTime, "pkenhance", 1, {Wallet{ExpShard, 1500}, Wallet{Coin, 20000}}},
      {pkmine, ViewKind::ResetByTime, "pkmine", 1, {Wallet{Pickaxe, 30}, Wallet{Bomb, 5}, Wallet{Drill, 3}}},
      {pkdungeon, ViewKind::ResetByTime, "pkdungeon", 1, {Wallet{MasterDungeonKey, 2}, Wallet{Gem, 200}}},
      {pkminedes, ViewKind::ResetByTime, "pkminedes", 7, {Wallet{MineCube, 20}, Wallet{Drill, 10}}},
      {pkrelic, ViewKind::Plain, "pkrelic", 0, {Wallet{RelicStone, 100}, Wallet{WoodenChest, 3}}},
      {pkblessing, ViewKind::Plain, "pkblessing", 0, {Entitlement{Autoblessing}, Wallet{Gem, 500}}},
      {pkad, ViewKind::Plain, "pkad", 0, {Entitlement{Skipinterstitialads}, Wallet{Gem, 300}}},
      {pkadreward, ViewKind::Plain, "pkadreward", 0, {Entitlement{Skiprewardedads}, Wallet{Gem, 300}}},
  };
  return packages;
}

// Finds an item's picture in three steps. The entitlements and TraitStone have cases of their own;
// any other item is looked up by its name among the reward types, and one without a namesake there
// gets the random-object picture. A new item therefore needs a case only if its name is not also a
// reward type.
std::string IconOf(PreviewItemType item) {
  switch (item) {
    case Skipinterstitialads:
      return "icons/shop/pkad";
    case Skiprewardedads:
      return "icons/shop/pkadreward";
    case Autoblessing:
      return "icons/blessing";
    case TraitStone:
      return std::string(SpriteManager::Instance()->GetSpriteItemData(ItemType::TraitPoint));
    default:
      break;
  }
  if (const auto reward = FromString<RewardType>(ToString(item)))
    return std::string(SpriteManager::Instance()->GetSpriteReward(*reward));
  return "icons/items/random-obj";
}

// A content cell: its frame, the icon and "x" with the amount under it.
template <class T>
T& Cell(Node& row, std::string name, std::string_view icon, std::string_view amount) {
  const kit::RewardCell cell = kit::MakeRewardCell(row, std::move(name), kCellSize);
  // The reward popup reads the frame and icon names back from these images through GetSpriteBack
  // and GetSpriteIcon, so what is set here is also what the claim shows.
  cell.back->SetPicture("frames/rare");
  cell.icon->SetPicture(icon);
  cell.amount->SetText(amount);
  auto& item = cell.root->Add<T>();
  item.imgBack = *cell.back;
  item.imgIcon = *cell.icon;
  item.txtDes = *cell.amount;
  return item;
}

// The tooltip of a wallet item or an entitlement, on its icon.
TriggerPreviewItem& AddItemPreview(ui::Image& icon, PreviewItemType type) {
  // The icon must take pointer hits for the button on it to be pressed.
  icon.raycastTarget = true;
  icon.node().Add<ui::Button>();
  auto& preview = icon.node().Add<TriggerPreviewItem>();
  preview.SetType(type);
  return preview;
}

// Turns one table entry into a cell with its item component and preview. The last branch takes
// whatever is not matched above, which today is HeroPieces alone; a new kind of content needs its
// own branch before it, or it would be built as a hero cell.
void AddContent(Node& row, const Content& content, int index) {
  const std::string name = fmt::format("item{}", index);
  if (const auto* wallet = std::get_if<Wallet>(&content)) {
    auto& item = Cell<ItemPackageNormal>(row, name, IconOf(wallet->item),
                                         "x" + LargeNumber(static_cast<double>(wallet->amount)).ToString());
    item.item = wallet->item;
    // ItemPackageNormal::OnCreate makes the popup's amount from this field, so it must be set by
    // then. The label above formats the same number through LargeNumber, which keeps card and
    // popup alike.
    item.amountItem = wallet->amount;
    item.triggerPreviewItem = AddItemPreview(*item.imgIcon, wallet->item);
  } else if (const auto* entitlement = std::get_if<Entitlement>(&content)) {
    // The empty amount leaves the label blank, as an entitlement has no quantity.
    auto& item = Cell<ItemPackageSpecial>(row, name, IconOf(entitlement->item), "");
    item.itemType = entitlement->item;
    item.triggerPreviewItem = AddItemPreview(*item.imgIcon, entitlement->item);
  } else if (const auto* fragments = std::get_if<Fragments>(&content)) {
    auto& item =
        Cell<ItemPackageSummonObject>(row, name, fragments->icon, fmt::format("x{}", fragments->amount));
    item.summonObjectType = fragments->type;
    item.objectName = fragments->name;
    item.amountSummon = fragments->amount;
    item.imgIcon->raycastTarget = true;
    item.triggerPreviewSummonObject = AddSummonPreview(item.imgIcon->node(), fragments->type);
  } else {
    auto& item = Cell<ItemPackageHero>(row, name, "icons/items/hero-piece",
                                       fmt::format("x{}", ItemPackageHero::kPieces));
    // A cell without a "txtName" node leaves txtHeroName unset.
    if (Node* heroName = item.node().Find("txtName")) item.txtHeroName = *heroName->Get<ui::Label>();
    item.imgIcon->raycastTarget = true;
    item.imgIcon->node().Add<ui::Button>();
    item.triggerPreviewHero = item.imgIcon->node().Add<TriggerPreviewHero>();
    Node& change = item.node();
    ui::Button& next = kit::IconButton(change, "btnChangeHero", "icons/upgrade", kit::Tone::Neutral, 64);
    // The positive offsets push the button 20 past the cell's top right corner, so it covers less
    // of the icon.
    next.node().Get<ui::RectTransform>()->Place({1, 1}, {20, 20}, {64, 64});
    next.onClick.Connect(&item, &ItemPackageHero::ChangeNextHero);
  }
}

// Only the two timed kinds take the days; for the others the argument is ignored. Plain leaves the
// switch and gets the base controller, whose OnFailCondition does nothing.
PackageController& AddController(Node& node, ViewKind kind, int32_t days) {
  switch (kind) {
    case ViewKind::Big:
      return node.Add<PackageBigController>();
    case ViewKind::ResetByTime: {
      auto& view = node.Add<PackageResetByTime>();
      view.dayRefreshInit = days;
      return view;
    }
    case ViewKind::Free: {
      auto& view = node.Add<PackageFree>();
      view.dayRefreshInit = days;
      return view;
    }
    case ViewKind::Plain:
      break;
  }
  return node.Add<PackageController>();
}

PackageController& BuildView(Node& list, const PackageArt& art) {
  const bool big = art.kind == ViewKind::Big;
  const glm::vec2 size = big ? kBigCardSize : kCardSize;
  Node& card = list.AddChild(fmt::format("package_{}", ToString(art.id)));
  card.Add<ui::RectTransform>();
  kit::Size(card, size);
  card.Add<ui::Image>().SetPicture(big ? "ui/window" : "ui/panel");
  PackageController& view = AddController(card, art.kind, art.days);
  // The controller is added before its parts exist, and its references are filled in below. They
  // must all be set when its OnCreate runs, which walks ItemPackageContainer and hooks up btnBuy.
  // The checkStatus rule is left to whoever owns the card.
  view.packageId = art.id;

  Node& artBox = kit::Box(card, "imgTitle", {0, 0.5f}, {28, 0}, {kArtSize, kArtSize});
  auto& picture = artBox.Add<ui::Image>();
  picture.SetPicture(fmt::format("icons/shop/{}", art.art));
  picture.preserveAspect = true;
  view.imgTitle = picture;

  // The bottom inset leaves a strip of kHeadingHeight under a margin of 28: 340 - 72 - 28 = 240 on
  // a plain card and 300 on a big one. The right inset of 300 clears the tag, which reaches 24 +
  // 260 = 284 from the edge.
  Node& heading = kit::Fill(card, "heading", kItemsLeft, size.y - kHeadingHeight - 28, 300, 28);
  view.txtTitle = kit::Text(heading, "txtTitle", kit::Role::Title, "", ui::Align::Left);

  Node& tag = kit::Box(card, "goTag", {1, 1}, {-24, -34}, {260, 64});
  tag.Add<ui::Image>().SetPicture("ui/pill");
  ui::Label& tagText = kit::Text(tag, "txtTag", kit::Role::Label, "");
  tagText.color = kit::palette::kLevel;
  view.txtTag = tagText;
  view.goTag = tag;

  // The top inset of 72 + 40 = 112 starts the items 12 below the heading, which ends 28 + 72 = 100
  // from the top.
  Node& items = kit::Fill(card, "ItemPackageContainer", kItemsLeft, 28, kItemsRight, kHeadingHeight + 40);
  kit::Row(items, 14).align = ui::Align::Left;
  view.ItemPackageContainer = items;
  int index = 0;
  for (const Content& content : art.contents) AddContent(items, content, index++);

  const kit::Tone tone = art.kind == ViewKind::Free ? kit::Tone::Free : kit::Tone::Confirm;
  ui::Button& buy = kit::Button(card, "btnBuy", tone, "", kBuySize);
  buy.node().Get<ui::RectTransform>()->Place({1, 0}, {-28, 40}, kBuySize);
  auto& buyButton = buy.node().Add<ButtonBase>();
  buyButton.noti = kit::Badge(buy.node());
  // The same tone the button is built with, so that unlocking it later brings back its own colour.
  view.buyTone = tone;
  view.btnBuy = buyButton;
  view.txtPrice = kit::ButtonLabel(buy);
  return view;
}
}  // namespace

// Returns a card without a rule or a row: the caller sets checkStatus and then calls Init, as
// LosePackageOffers::OnBegin does.
PackageController& BuildPackageView(Node& parent, PackageIdType id) {
  const auto& packages = Packages();
  const auto found = std::ranges::find(packages, id, &PackageArt::id);
  if (found == packages.end()) throw std::out_of_range("No view of package " + std::string(ToString(id)));
  return BuildView(parent, *found);
}

Node& BuildFirstPurchaseBanner(Node& parent) {
  Node& banner = parent.AddChild("firstPurchaseReward");
  banner.Add<ui::RectTransform>();
  kit::Size(banner, {1000, 170});
  banner.Add<ui::Image>().SetPicture("ui/panel-dim");
  kit::Picture(banner, "icon", "icons/items/pieces-torvik", {130, 130})
      .node()
      .Get<ui::RectTransform>()
      ->Place({0, 0.5f}, {40, 0}, {130, 130});
  ui::Label& offer = kit::Text(banner, "txtFirstPurchase", kit::Role::Name,
                               ui::Localization::Get().Localize("text_FirstPurchase"), ui::Align::Left);
  // The icon ends at 40 + 130 = 170, so a left inset of 200 leaves 30 before the text.
  offer.node().Get<ui::RectTransform>()->Inset(200, 20, 30, 20);
  offer.color = kit::palette::kLevel;
  return banner;
}

void SheetPackage::Build(Node& root) {
  if (!root.Get<ui::RectTransform>()) root.Add<ui::RectTransform>().Stretch();
  const kit::List list = kit::MakeList(root, "scrollViewPackages", 18);
  scrollViewPackages = *list.view;
  packageContainer = *list.content;

  // Added to the list before the cards so that it stands first and scrolls with them. It carries
  // no PackageController, so OnCreate's search of the same container passes over it.
  firstPurchaseReward = BuildFirstPurchaseBanner(*list.content);

  for (const PackageArt& art : Packages()) BuildView(*list.content, art);
}

}  // namespace lf
