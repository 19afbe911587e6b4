/*
 * Builds the widget trees of two dungeon popups, one that picks how many keys to sweep and one
 * that shows a reward. Each Build makes a dialog under the given root, fills its content and
 * footer, and keeps references to the parts in the popup's own fields. The texts "1/1" and "+0"
 * are only what the labels hold at first.
 */
#include "battle/dungeons/dungeon_layout_parts.h"
#include "battle/dungeons/popup_sweep_dungeon.h"
#include "core/kit/dialog.h"
#include "engine/ui/localized_label.h"

namespace lf {

namespace {
constexpr glm::vec2 kStepSize{120, 110};
// The four step buttons of 120 and the count of 200 take 680 of the 800 units, which leaves 120
// for the gaps.
constexpr glm::vec2 kRowSize{800, 120};
constexpr glm::vec2 kButtonSize{340, 120};
}  // namespace

void PopupSweepDungeon::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 880});
  rootCanvas = dialog.body;
  // Relies on the dialog having a close button; the reward popup below asks for none and so never
  // reads this field.
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("dungeon_SweepTitle");

  const dungeon_layout::IconValue owned = dungeon_layout::MakeIconValue(
      *dialog.content, "txtKeyValueTotal", "icons/items/evil-hunt-key", {800, 96}, 88);
  keyIcon = *owned.icon;
  txtKeyValueTotal = *owned.value;

  // Min, one less, the keys chosen, one more, max.
  Node& row = dungeon_layout::CentredRow(*dialog.content, "keysChosen", kRowSize, 12);
  btnMin = kit::Button(row, "btnMin", kit::Tone::Neutral, "MIN", kStepSize);
  kit::Size(btnMin->node(), kStepSize);
  btnBack = kit::Button(row, "btnBack", kit::Tone::Neutral, "-", kStepSize);
  kit::Size(btnBack->node(), kStepSize);
  ui::Label& chosen = kit::Text(row, "txtKeyValue", kit::Role::Value, "1/1");
  chosen.color = kit::palette::kLevel;
  kit::Size(chosen.node(), {200, 80});
  txtKeyValue = chosen;
  btnNext = kit::Button(row, "btnNext", kit::Tone::Neutral, "+", kStepSize);
  kit::Size(btnNext->node(), kStepSize);
  btnMax = kit::Button(row, "btnMax", kit::Tone::Neutral, "MAX", kStepSize);
  kit::Size(btnMax->node(), kStepSize);

  // The button is made with an empty text because the localized label added to its label node
  // supplies the words by key.
  btnSweep = kit::Button(*dialog.footer, "btnSweep", kit::Tone::Confirm, "", kButtonSize);
  kit::ButtonLabel(*btnSweep).node().Add<ui::LocalizedLabel>().SetKey("dungeon_BtnSweep");
}

void PopupRewardAutoDungeon::Build(Node& root) {
  // Without a close button, the claim button in the footer is the only button this layout gives
  // the player.
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 800, .closeButton = false});
  rootCanvas = dialog.body;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("dungeon_RewardTitle");
  Node& cell = dungeon_layout::CentredRow(*dialog.content, "reward", {700, 200}, 24);
  ui::Image& frame = kit::Picture(cell, "frame", "frames/rare", {176, 176});
  kit::Size(frame.node(), {176, 176});
  itemIcon = kit::Picture(frame.node(), "itemIcon", "icons/gem", {128, 128});
  ui::Label& value = kit::Text(cell, "itemValue", kit::Role::Critical, "+0");
  value.color = kit::palette::kGain;
  kit::Size(value.node(), {420, 96});
  itemValue = value;
  rewardButton = kit::Button(*dialog.footer, "rewardButton", kit::Tone::Confirm, "", kButtonSize);
  kit::ButtonLabel(*rewardButton).node().Add<ui::LocalizedLabel>().SetKey("dungeon_BtnClaim");
}

}  // namespace lf
