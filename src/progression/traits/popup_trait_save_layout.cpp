/*
 * Builds the trait save popup from top to bottom: slot tabs, set-effect badges, the five rows, and
 * the two paid buttons. Build fills the popup's lists in slot, set and row order, and
 * PopupTraitSave later finds its widgets by those positions. Slots past the free ones also get a
 * cover with a TraitLock, which decides for itself whether the cover stays.
 */
#include <fmt/format.h>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "progression/collectibles/detail_frame.h"
#include "progression/relics/relic_layout_parts.h"
#include "progression/traits/popup_trait_save.h"
#include "progression/traits/trait_layout_parts.h"

namespace lf {

namespace {
constexpr float kWidth = 1000;
constexpr float kTabsHeight = 110;
constexpr float kBadgesHeight = 170;
constexpr float kRowsHeight = 5 * 142;
constexpr glm::vec2 kButton{320, 120};
// The first two slots are open; the third opens for a view, the fourth for gems.
constexpr int32_t kFreeSlots = 2;
constexpr int32_t kGemSlotPrice = 300;

// Adds the price to a button and insets the button's own label to make room for it. The number's
// label is returned so that RefreshButtons can colour it by what the player can afford.
ui::Label& PriceLine(ButtonBase& button) {
  Node& line = kit::Box(button.node(), "price", {0.5f, 0}, {0, 10}, {200, 40});
  kit::Picture(line, "icon", "icons/items/trait-point", {36, 36})
      .node()
      .Get<ui::RectTransform>()
      ->Place({0, 0.5f}, {30, 0}, {36, 36});
  ui::Label& value = kit::Text(line, "txtValue", kit::Role::Label, fmt::format("{}", PopupTraitSave::kPrice));
  value.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {76, 0}, {100, 40});
  kit::ButtonLabel(*button.Button()).node().Get<ui::RectTransform>()->Inset(16, 50, 16, 8);
  return value;
}
}  // namespace

void PopupTraitSave::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 1040});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("title_TraitSlots");

  Node& tabs = relic_layout::Block(*dialog.content, "btnIndex", {kWidth, kTabsHeight});
  kit::Row(tabs, 12);
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    const kit::Tab tab = kit::MakeTab(tabs, fmt::format("btnIndex{}", slot), "icons/trait-effects/mist",
                                      fmt::format("{}", slot + 1));
    tab.badge->SetActive(false);
    // Slot 0 is drawn open because indexButton_ starts at 0 and Select ignores a call for the slot
    // already shown.
    tab.SetOpen(slot == 0);
    auto& press = tab.button->node().Add<ButtonBase>();
    press.image = *tab.face;
    btnIndex.emplace_back(press);
    // Slots 0 and 1 stop here, so traitLocks[0] covers slot 2 and traitLocks[1] covers slot 3. The
    // saved lock keys follow those positions, so changing kFreeSlots would change which slot a
    // saved unlock opens.
    if (slot < kFreeSlots) continue;
    const kit::LockCover cover = kit::MakeLockCover(tab.button->node());
    cover.root->Add<ui::Button>();
    auto& lock = cover.root->Add<TraitLock>();
    // TraitLock::OnCreate uses btnLock without a check, so it has to be set before that runs.
    lock.btnLock = cover.root->Add<ButtonBase>();
    // Slot 2 keeps the default lock type, Ad; slot 3 becomes a Gem lock with a cost of 300.
    if (slot > kFreeSlots) {
      lock.itemLockType = ItemType::Gem;
      lock.cost = LargeNumber(kGemSlotPrice);
    }
    traitLocks.emplace_back(lock);
  }

  Node& badges = relic_layout::Block(*dialog.content, "itemTraitEffects", {kWidth, kBadgesHeight});
  kit::Row(badges, 40).align = ui::Align::Centre;
  // Badges follow the enum order, since Read takes a badge's position as the set's index in the
  // trait table.
  for (int32_t set = 0; set <= static_cast<int32_t>(TraitHitEffectType::Streams); ++set)
    itemTraitEffects.emplace_back(trait_layout::BuildBadge(badges, static_cast<TraitHitEffectType>(set)));

  Node& rows = relic_layout::Block(*dialog.content, "itemTraits", {kWidth, kRowsHeight});
  kit::Column(rows, 14).align = ui::Align::Top;
  for (int32_t i = 0; i < trait_rules::kRows; ++i)
    itemTraits.emplace_back(trait_layout::BuildRow(rows, i, false));
  ui::Label& empty = kit::Text(rows, "txtEmpty", kit::Role::Name);
  // Leaves the label out of the column, so it lies over the rows' area instead of taking a place
  // among them.
  empty.node().Add<ui::LayoutElement>().ignoreLayout = true;
  empty.node().Add<ui::LocalizedLabel>().SetKey("text_TraitEmpty");
  empty.color = kit::palette::kMuted;
  txtEmpty = empty;

  btnSave = ActionButton(*dialog.footer, "btnSave", kit::Tone::Confirm, "btn_Save", kButton);
  txtValueSave = PriceLine(*btnSave);
  btnLoad = ActionButton(*dialog.footer, "btnLoad", kit::Tone::Free, "btn_Load", kButton);
  txtSaveLoad = PriceLine(*btnLoad);
}

}  // namespace lf
