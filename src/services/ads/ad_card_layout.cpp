/*
 * Builds the card's node tree from kit pieces and fills the references that the rest of the card
 * works through. Build has to run before Begin, which connects to btnCloseAd and btnArt and starts
 * a countdown that writes to txtCountdown. The card's size is derived from the art outward, so a
 * change to kArtSize or kInset resizes the frame with it.
 */
#include "core/kit/kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localized_label.h"
#include "services/ads/ad_card.h"

namespace lf {

namespace {
constexpr float kInset = 40;
// The splash art keeps its 9:16 shape inside the card's frame.
constexpr glm::vec2 kArtSize{840, 840 * 16.0f / 9.0f};
// The art plus an inset on both sides: 840 + 2 * 40 = 920 wide and about 1493 + 80 = 1573 high.
constexpr glm::vec2 kCardSize{kArtSize.x + 2 * kInset, kArtSize.y + 2 * kInset};
constexpr glm::vec2 kHaloSize{1400, 2100};
constexpr glm::vec2 kPillSize{520, 96};
}  // namespace

void AdCard::Build(Node& root) {
  root.Add<ui::RectTransform>().Stretch();
  root.Add<ui::Canvas>().sortingOrder = kSortingOrder;
  kit::Backdrop(root).color.a = 0.94f;

  // Warm lantern light spills round the card.
  Node& halo = kit::Box(root, "halo", {0.5f, 0.5f}, {0, 0}, kHaloSize);
  ui::Image& light = kit::Picture(halo, "light", "ui/reveal-halo", kHaloSize);
  light.color = {1.0f, 0.722f, 0.2f, 0.7f};  // amber #FFB833

  Node& card = kit::Box(root, "card", {0.5f, 0.5f}, {0, 0}, kCardSize);
  rootCanvas = card;
  kit::Panel(card, "window", "ui/window");
  // Hung from the top centre and lowered by kInset, which leaves the same margin on all four
  // sides.
  Node& art = kit::Box(card, "art", {0.5f, 1.0f}, {0, -kInset}, kArtSize);
  btnArt = kit::Picture(art, "splash", "splash/splash", kArtSize).node().Add<ui::Button>();

  Node& label = kit::Box(card, "label", {0.0f, 1.0f}, {kInset + 24, -kInset - 20}, {360, 60});
  txtTitle = kit::Text(label, "txtTitle", kit::Role::Label, {}, ui::Align::Left);
  txtTitle->node().Add<ui::LocalizedLabel>().SetKey("text_Advertisement");
  txtTitle->color = kit::palette::kMuted;

  Node& pill = kit::Box(card, "countdown", {0.5f, 0.0f}, {0, kInset + 64}, kPillSize);
  kit::Panel(pill, "pill", "ui/pill");
  txtCountdown = kit::Text(pill, "txtCountdown", kit::Role::Value);
  txtCountdown->color = kit::palette::kLevel;

  Node& close = kit::Box(card, "close", {1.0f, 1.0f}, {-kInset - 8, -kInset - 8}, {96, 96});
  btnCloseAd = kit::IconButton(close, "btnCloseAd", "icons/close", kit::Tone::Danger);
}

}  // namespace lf
