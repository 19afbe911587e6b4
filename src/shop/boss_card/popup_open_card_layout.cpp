/*
 * Builds the node tree of the card popup and hands its parts to the members that the popup's logic
 * drives. The tap area comes first as the body, and the title, chest, card row and texts are then
 * placed inside it. Build appends to itemCards, so a second run on the same popup would add three
 * more cards.
 */
#include "core/kit/kit.h"
#include "core/kit/press_feedback.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/rect_transform.h"
#include "shop/boss_card/chest_layout.h"
#include "shop/boss_card/popup_open_card.h"

namespace lf {
namespace {

constexpr int kCards = 3;
constexpr glm::vec2 kCardSize{288, 400};
constexpr float kCardGap = 32;
constexpr glm::vec2 kIconSize{160, 160};
constexpr float kTitleY = 560;
constexpr float kTutorialY = -330;
// Shared by the closing text and the area passed to MakeTapAnywhereBody, so that the two move
// together.
constexpr float kTapToCloseY = -560;
constexpr float kCloseAreaHeight = 360;

// The card's own node carries the open face and the button. The back is made last of its children,
// so that it covers the icon and the amount until the card is opened.
ItemCard& MakeCard(Node& row, int index) {
  Node& node = kit::Box(row, "itemCard" + std::to_string(index), {0.5f, 0.5f}, {0, 0}, kCardSize);
  kit::Size(node, kCardSize);
  auto& face = node.Add<ui::Image>();
  face.SetPicture("icons/boss-card/open");
  auto& card = node.Add<ItemCard>();
  card.btnOpendCard = node.Add<ui::Button>();
  node.Add<kit::PressFeedback>();
  ui::Image& icon = kit::Picture(node, "iconReward", "icons/gem", kIconSize);
  icon.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 30}, kIconSize);
  card.iconReward = icon;
  ui::Label& amount = kit::Text(node, "txtAmount", kit::Role::Value);
  // 32 narrower than the card, which leaves 16 free on either side of the amount.
  amount.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 40}, {kCardSize.x - 32, 60});
  card.txtAmount = amount;
  ui::Image& back = kit::Picture(node, "imgBackCard", "icons/boss-card/back", kCardSize);
  back.node().Get<ui::RectTransform>()->Stretch();
  // The back spans the whole card, so presses have to pass through it to the button on the card's
  // node.
  back.raycastTarget = false;
  card.imgBackCard = back;
  return card;
}

}  // namespace

void PopupOpenCard::Build(Node& root) {
  // Below the cards, where "Tap to close" stands.
  Node& body =
      boss_card::MakeTapAnywhereBody(*this, root, glm::vec4{0, kTapToCloseY, 1080, kCloseAreaHeight});

  ui::Label& title = kit::Text(body, "txtTitle", kit::Role::Critical);
  title.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, kTitleY}, {900, 96});
  title.color = kit::palette::kLevel;
  title.node().Add<ui::LocalizedLabel>().SetKey("text_BossDefeated");

  animHelperUi = boss_card::MakeChest(body, {0, 60});

  // Three cards of 288 and two gaps of 32 make a row 928 wide.
  const float rowWidth = kCards * kCardSize.x + (kCards - 1) * kCardGap;
  // Placed at the same offset as the chest, so the cards grow where the chest disappeared.
  Node& row = kit::Box(body, "cardContainer", {0.5f, 0.5f}, {0, 60}, {rowWidth, kCardSize.y});
  auto& layout = kit::Row(row, kCardGap);
  layout.controlMain = false;
  layout.controlCross = false;
  for (int i = 0; i < kCards; ++i) itemCards.emplace_back(MakeCard(row, i));
  cardContainer = row;

  // The line sits on its own plate: beneath it the stat list shows through the dimmed battle.
  Node& plate = kit::Box(body, "tutorialPlate", {0.5f, 0.5f}, {0, kTutorialY}, {1000, 96});
  plate.Add<ui::Image>().SetPicture("ui/panel");
  ui::Label& tutorial = kit::Text(body, "txtTutorial", kit::Role::Name);
  tutorial.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, kTutorialY}, {960, 60});
  txtTutorial = tutorial;
  ui::Label& tap = kit::Text(body, "tapToClose", kit::Role::Label);
  tap.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, kTapToCloseY}, {800, 48});
  tap.color = kit::palette::kMuted;
  tap.node().Add<ui::LocalizedLabel>().SetKey("text_TapToClose");
  tapToClose = tap.node();
}

}  // namespace lf
