/*
 * Builds the node trees of the auto-roll popup and the trait sheet and stores the parts that their
 * logic drives in the two classes' fields. Lists are filled in index order, so a position in a
 * list also names the row, set effect or grade it stands for. Each Build appends to those lists
 * without clearing them, so it must run once per object. Sizes are canvas units that have to add
 * up by hand: the sheet stacks badges, well and foot between the top edge and the tab row.
 */
#include <fmt/format.h>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "core/sheet_controller.h"
#include "engine/ui/localized_label.h"
#include "progression/collectibles/detail_frame.h"
#include "progression/relics/relic_layout_parts.h"
#include "progression/traits/sheet_trait.h"
#include "progression/traits/trait_layout_parts.h"

namespace lf {

namespace {
constexpr float kBadgesHeight = 190;
constexpr float kFootHeight = 132;
// Strip kept free at the bottom of the content; the foot and the well are both measured up from
// it, so changing it moves them together.
constexpr float kTabRowHeight = 120;
constexpr glm::vec2 kFootButton{256, 120};
constexpr glm::vec2 kToggle{170, 150};
// Four buttons across the foot: three of kFootButton and the narrower save.
constexpr float kSaveWidth = 200;
// The foot takes 3 * 256 + 200 + 3 * 12 = 1004 of its 1032 units, so only 28 are left for wider
// buttons or gaps.
constexpr float kFootSpacing = 12;
// The order here is the order of the toggles on screen and of the grades list.
constexpr TraitType kAutoGrades[] = {TraitType::A, TraitType::S, TraitType::Ss, TraitType::Sss};

}  // namespace

void PopupConfirmAutoChangeTrait::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 880});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("btn_AutoTrait");
  kit::Paragraph(*dialog.content, "txtDes").node().Add<ui::LocalizedLabel>().SetKey("text_AutoTraitStopAt");
  // Four toggles of 170 with three gaps of 24 take 752 of these 800 units; a fifth would not fit.
  Node& row = relic_layout::Block(*dialog.content, "toggles", {800, kToggle.y});
  kit::Row(row, 24).align = ui::Align::Centre;
  for (const TraitType grade : kAutoGrades) {
    // Taken before the push at the end of the loop, so the first cell gets 0 and the three lists
    // stay parallel: button, tick and grade share one index.
    const auto index = grades.size();
    Node& cell = relic_layout::Block(row, fmt::format("btnConfirmAutoChange{}", index), kToggle);
    cell.Add<ui::Image>().SetPicture("ui/panel-dim");
    cell.Add<ui::Button>();
    auto& toggle = cell.Add<ButtonBase>();
    kit::Picture(cell, "grade", fmt::format("icons/trait-ranks/{}", trait_layout::Lower(ToString(grade))),
                 {96, 96})
        .node()
        .Get<ui::RectTransform>()
        ->Place({0.5f, 0.5f}, {0, 8}, {96, 96});
    Node& tick = kit::Picture(cell, "tick", "icons/check", {52, 52}).node();
    tick.Get<ui::RectTransform>()->Place({1, 1}, {8, 8}, {52, 52});
    btnConfirmAutoChange.emplace_back(toggle);
    ticks.emplace_back(tick);
    grades.push_back(grade);
  }
  btnAutoChange = kit::Button(*dialog.footer, "btnAutoChange", kit::Tone::Confirm, "", {360, 120});
  kit::ButtonLabel(*btnAutoChange).node().Add<ui::LocalizedLabel>().SetKey("btn_AutoTrait");
}

void SheetTrait::Build(Node& root) {
  const kit::SheetFrame frame = relic_layout::TabFrame(*this, root, "tab_Traits");
  Node& content = *frame.content;

  Node& badges = kit::Box(content, "itemTraitEffects", {0.5f, 1}, {0, 0}, {1032, kBadgesHeight});
  badges.Add<ui::Image>().SetPicture("ui/panel-dim");
  // A press on the badges tells every set effect's tiers.
  badges.Add<ui::Button>();
  btnNotiTraitEffect = badges.Add<ButtonBase>();
  Node& badgeRow = kit::Fill(badges, "row", 16, 8, 16, 8);
  kit::Row(badgeRow, 24).align = ui::Align::Centre;
  // Assumes that the effect values run from 0 to Streams without gaps, so a badge's place in the
  // list equals the set index that rows carry. An effect added after Streams gets no badge until
  // this bound moves.
  for (int32_t set = 0; set <= static_cast<int32_t>(TraitHitEffectType::Streams); ++set)
    itemTraitEffects.emplace_back(trait_layout::BuildBadge(badgeRow, static_cast<TraitHitEffectType>(set)));
  ui::Button& info = kit::IconButton(badgeRow, "btnNotiTraitInforAll", "icons/info", kit::Tone::Free, 96);
  btnNotiTraitInforAll = info.node().Add<ButtonBase>();

  // The bottom inset is 120 + 132 + 16 = 268, while the foot ends at 128 + 132 = 260, which leaves
  // a gap of 8. The top inset of 206 leaves 16 below the badges.
  Node& well = kit::Fill(content, "well", 0, kTabRowHeight + kFootHeight + 16, 0, kBadgesHeight + 16);
  well.Add<ui::Image>().SetPicture("ui/well");
  Node& rows = kit::Fill(well, "rows", 16, 16, 16, 16);
  kit::Column(rows, 14).align = ui::Align::Top;
  for (int32_t i = 0; i < trait_rules::kRows; ++i)
    itemTraits.emplace_back(trait_layout::BuildRow(rows, i, true));

  Node& foot = kit::Box(content, "buttons", {0.5f, 0}, {0, kTabRowHeight + 8}, {1032, kFootHeight});
  kit::Row(foot, kFootSpacing).align = ui::Align::Centre;
  btnFreeAds =
      relic_layout::AdButton(foot, "btnFreeAds", "btn_FreeRoll", AdLocation::ChangeTrait, kFootButton);
  btnAutoChange = ActionButton(foot, "btnAutoChange", kit::Tone::Free, "", kFootButton);
  txtAutoChange = kit::ButtonLabel(*btnAutoChange->node().Get<ui::Button>());
  btnSave = ActionButton(foot, "btnSave", kit::Tone::Neutral, "btn_Save", {kSaveWidth, kFootButton.y});
  btnChange = relic_layout::CostButton(foot, "btnChange", "btn_Roll", ItemType::TraitPoint,
                                       "icons/items/trait-point", kFootButton);

  // Over the rows while no roll can change them: a press tells why.
  Node& cover = kit::Fill(well, "disableBtn");
  cover.Add<ui::Image>().color = kit::Color{0, 0, 0, 0};
  disableBtn = cover.Add<ui::Button>();
  cover.SetActive(false);
}

}  // namespace lf
