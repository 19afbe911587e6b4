/*
 * Builds the relic window from top to bottom: a row of relic tiles, a head with the framed icon
 * and three text lines, the effect paragraph, the not-found note and a footer of actions. The
 * pieces the window changes later are stored in the popup's fields, so Build has to run before a
 * relic is set up. Texts created empty wait for the shown relic, while fixed words carry a
 * localization key.
 */
#include <fmt/format.h>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/localized_label.h"
#include "progression/collectibles/detail_frame.h"
#include "progression/relics/popup_select_relic.h"
#include "progression/relics/relic_layout_parts.h"

namespace lf {

namespace {
constexpr float kHeadHeight = 200;
constexpr float kIconSize = 180;
constexpr float kTileSize = 150;
// Equal to relic_rules::kRelicsPerType, so that each relic of a type has its own tile.
constexpr int32_t kTiles = 4;
constexpr glm::vec2 kButtonSize{330, 120};
}  // namespace

void PopupSelectRelic::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 940});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  txtType = dialog.title;

  Node& tiles = relic_layout::Block(*dialog.content, "relicItemUI", {860, kTileSize + 16});
  kit::Row(tiles, 40).align = ui::Align::Centre;
  for (int32_t i = 0; i < kTiles; ++i) {
    relic_layout::Tile parts = relic_layout::MakeTile(tiles, fmt::format("relicItemUI{}", i), kTileSize);
    Node& node = parts.tile.button->node();
    // Only the parts are wired here; the tile has no relic and no popup until RelicItemUI::SetUp
    // gives it both.
    auto& tile = node.Add<RelicItemUI>();
    tile.ic = *parts.tile.icon;
    tile.highlight = *parts.tile.selected;
    tile.holderCover = *parts.cover;
    tile.equip = *parts.tile.equipped;
    tile.btnHover = *parts.tile.button;
    tile.arrow = *parts.arrow;
    parts.tile.frame->SetPicture("frames/rare");
    relicItemUI.emplace_back(tile);
  }

  Node& head = relic_layout::Block(*dialog.content, "head", {860, kHeadHeight});
  Node& frame = kit::Box(head, "frame", {0, 0.5f}, {0, 0}, {kIconSize, kIconSize});
  frame.Add<ui::Image>().SetPicture("frames/rare");
  icon = kit::Picture(frame, "icon", "", {kIconSize - 36, kIconSize - 36});
  txtName = kit::Text(head, "txtName", kit::Role::Title, "", ui::Align::Left);
  // The three lines start 28 past the icon and share the 200 of height without overlapping: the
  // name takes 8 to 72 from the top, the level 72 to 128 and the owned bonus 128 to 200.
  txtName->node().Get<ui::RectTransform>()->Place({0, 1}, {kIconSize + 28, -8}, {640, 64});
  txtLevel = kit::Text(head, "txtLevel", kit::Role::Value, "", ui::Align::Left);
  txtLevel->node().Get<ui::RectTransform>()->Place({0, 0.5f}, {kIconSize + 28, 0}, {640, 56});
  txtLevel->color = kit::palette::kLevel;
  txtOwnedEffect = kit::Text(head, "txtOwnedEffect", kit::Role::Label, "", ui::Align::Left);
  txtOwnedEffect->node().Get<ui::RectTransform>()->Place({0, 0}, {kIconSize + 28, 0}, {640, 72});
  txtOwnedEffect->color = kit::palette::kGain;

  txtDes = kit::Paragraph(*dialog.content, "txtDes");

  Node& unownedNote = relic_layout::Block(*dialog.content, "unowned", {860, 64});
  ui::Label& note = kit::Text(unownedNote, "txtUnowned", kit::Role::Name);
  note.node().Add<ui::LocalizedLabel>().SetKey("text_RelicNotFound");
  note.node().Get<ui::RectTransform>()->Stretch();
  note.color = kit::palette::kUnaffordable;
  unowned = unownedNote;

  // Enhance, its advertisement form, promotion and the maximum note exclude one another in
  // relic_rules::OfferFor. All share kButtonSize, so the footer keeps its width whichever of them
  // is shown beside equip.
  btnEquip = ActionButton(*dialog.footer, "btnEquip", kit::Tone::Free, "btn_Equip", kButtonSize);
  enhanceButton = relic_layout::StoneButton(*dialog.footer, "enhanceButton", "btn_Enhance", kButtonSize);
  btnAdsEnhanceRelic = relic_layout::AdButton(*dialog.footer, "btnAdsEnhanceRelic", "btn_Enhance",
                                              AdLocation::EnhanceRelic, kButtonSize);
  btnPromotion = ActionButton(*dialog.footer, "btnPromotion", kit::Tone::Bonus, "btn_Promotion", kButtonSize);
  Node& top = relic_layout::Block(*dialog.footer, "maxLevel", kButtonSize);
  top.Add<ui::Image>().SetPicture("ui/pill");
  ui::Label& max = kit::Text(top, "txtMax", kit::Role::Button);
  max.node().Add<ui::LocalizedLabel>().SetKey("btn_Max");
  max.node().Get<ui::RectTransform>()->Stretch();
  max.color = kit::palette::kLevel;
  maxLevel = top;
}

}  // namespace lf
