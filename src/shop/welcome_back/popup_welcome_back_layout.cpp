/*
 * Builds the node trees of the gear cell and of the welcome-back popup, and stores references to
 * the parts that the popup's logic fills later. The popup holds a description, a coin row, a well
 * with the grid of pieces, and a footer with the two claim buttons. Sample values such as "x1" and
 * "0/m" stand until the logic writes the real ones.
 */
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "shop/welcome_back/popup_welcome_back.h"

namespace lf {
namespace {

constexpr float kCellSize = 150;
constexpr glm::vec2 kButtonSize{330, 120};

}  // namespace

void ItemWelcomeBack::Build(Node& root) {
  root.Add<ui::RectTransform>().sizeDelta = {kCellSize, kCellSize};
  auto& cell = root.Add<ItemWelcomeBack>();
  ui::Image& frame = kit::Picture(root, "frame", "frames/common", {kCellSize, kCellSize});
  frame.node().Get<ui::RectTransform>()->Stretch();
  ui::Image& icon = kit::Picture(root, "icon", "icons/gem", {kCellSize * 0.75f, kCellSize * 0.75f});
  // The icon takes 112.5 of the cell's 150 units, so the frame stays visible around it.
  icon.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 6}, {kCellSize * 0.75f, kCellSize * 0.75f});
  cell.icon = icon;
  ui::Label& count = kit::Text(root, "txtValue", kit::Role::Label, "x1");
  count.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 4}, {kCellSize, 34});
  cell.txtValue = count;
}

void PopupWelcomeBack::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 900});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("text_WelcomeBack");
  txtDescriptionCollection = kit::Paragraph(*dialog.content, "txtDescriptionCollection");

  // The coins: the total, and what a minute brings.
  Node& coins = dialog.content->AddChild("coins");
  coins.Add<ui::RectTransform>();
  kit::Size(coins, {820, 110});
  ui::LinearLayout& row = kit::Row(coins, 16);
  row.align = ui::Align::Centre;
  row.controlCross = false;
  ui::Image& coin = kit::Picture(coins, "iconCoin", "icons/coin-pile", {100, 100});
  kit::Size(coin.node(), {100, 100});
  iconCoin = coin.node();
  txtAmountRewardTotalCoin = kit::Text(coins, "txtAmountRewardTotalCoin", kit::Role::Critical, "0");
  kit::Size(txtAmountRewardTotalCoin->node(), {300, 90});
  txtAmountCoinCollectIn1Minutes =
      kit::Text(coins, "txtAmountCoinCollectIn1Minutes", kit::Role::Label, "0/m");
  txtAmountCoinCollectIn1Minutes->color = kit::palette::kMuted;
  kit::Size(txtAmountCoinCollectIn1Minutes->node(), {200, 60});

  // The gear pieces waiting, on a well.
  Node& well = dialog.content->AddChild("pieces");
  well.Add<ui::RectTransform>();
  well.Add<ui::Image>().SetPicture("ui/well");
  // The height is 3 * 150 + 64 = 514, which leaves room for three rows of cells.
  kit::Size(well, {820, 3 * kCellSize + 64});
  // The well is where a claim's flights start, while the grid's content, set below as
  // parentSpamItem, receives the cells.
  parentSpamItemReward = well;
  const kit::List grid = kit::MakeGrid(well, "parentSpamItem", {kCellSize, kCellSize}, 5, {12, 12});
  grid.view->node().Get<ui::RectTransform>()->Stretch();
  parentSpamItem = *grid.content;
  ui::Label& none = kit::Text(well, "txtNoPieces", kit::Role::Label);
  none.node().Add<ui::LocalizedLabel>().SetKey("text_WelcomeBackNoPieces");
  none.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {760, 48});
  none.color = kit::palette::kMuted;
  // The hint is created after the grid, and this moves it to the front of the well's children.
  none.node().SetSiblingIndex(0);
  emptyHint = none.node();

  ui::Button& ok = kit::Button(*dialog.footer, "btnOk", kit::Tone::Confirm, "", kButtonSize);
  // The button's own label serves as the timer: it is made empty, counts down while a claim must
  // wait, then reads as the OK text.
  txtTimer = kit::ButtonLabel(ok);
  auto& okButton = ok.node().Add<ButtonBase>();
  const kit::LockCover lock = kit::MakeLockCover(ok.node());
  kit::LockBesideLabel(lock);
  Node& cover = *lock.root;
  // The cover starts hidden, and SetActiveButton settles the real state when the popup is shown.
  cover.SetActive(false);
  okButton.disable = cover;
  btnOk = okButton;
  // The "x1.5" is fixed text, so it has to change together with kAdFactor, which decides what is
  // paid.
  const AdsButtonParts ad = MakeButtonAdsBase(*dialog.footer, "btnX15", "x1.5", kButtonSize, false);
  ad.ads->adLocation = AdLocation::WelcomeBack;
  if (Node* adCover = ad.ads->disableObj.get()) kit::LockBesideLabel({adCover, nullptr});
  btnX15 = *ad.ads;
}

}  // namespace lf
