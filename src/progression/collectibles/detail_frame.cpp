/*
 * Builds the detail window that collectible popups share and fills its fragment bar.
 * MakeDetailFrame lays out the head, the well of lines, the not-owned note and, on request, the
 * footer buttons, and hands back plain pointers into the node tree. It uses DetailValue and
 * ActionButton for its own parts, and popups can call the same helpers to add theirs. Texts start
 * empty or come from localization keys, so the caller fills in the item's values afterwards.
 */
#include "progression/collectibles/detail_frame.h"

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/localized_label.h"
#include "progression/collectibles/collectible_rules.h"

namespace lf {

namespace {
constexpr float kWidth = 900;
constexpr float kIconSize = 220;
constexpr glm::vec2 kBarSize{500, 48};
constexpr glm::vec2 kButtonSize{300, 120};

}  // namespace

// The kit button is made with an empty text and a LocalizedLabel supplies the words from the key.
// With an empty key no such component is added, which leaves the label free for the caller to
// write.
ButtonBase& ActionButton(Node& parent, std::string name, kit::Tone tone, std::string_view key,
                         glm::vec2 size) {
  ui::Button& button = kit::Button(parent, std::move(name), tone, "", size);
  if (!key.empty()) kit::ButtonLabel(button).node().Add<ui::LocalizedLabel>().key = std::string(key);
  auto& base = button.node().Add<ButtonBase>();
  base.button = button;
  base.noti = kit::Badge(button.node());
  // Off, the button wears the slate face of a control that cannot be used now.
  Node& cover = kit::Fill(button.node(), "disable");
  auto& slate = cover.Add<ui::Image>();
  slate.SetPicture("ui/button-slate");
  slate.color = kit::Color{1, 1, 1, 0.9f};
  // The cover is only a picture: it takes no raycasts, so a press over it is not caught by the
  // slate itself.
  slate.raycastTarget = false;
  cover.SetActive(false);
  base.disable = cover;
  return base;
}

DetailFrame MakeDetailFrame(Node& root, bool actions) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = kWidth});
  // The frame owns none of what it points to; its pointers are good only while the nodes under
  // `root` live.
  DetailFrame frame;
  frame.body = dialog.body;
  frame.close = dialog.close;
  frame.title = dialog.title;

  Node& head = dialog.content->AddChild("head");
  head.Add<ui::RectTransform>();
  kit::Row(head, 32);
  Node& card = kit::Box(head, "card", {0.5f, 0.5f}, {0, 0}, {kIconSize, kIconSize});
  kit::Size(card, {kIconSize, kIconSize});
  frame.frame = &card.Add<ui::Image>();
  // A placeholder look, as is the plus icon below, until the popup shows a real item.
  frame.frame->SetPicture("frames/common");
  frame.icon = &kit::Picture(card, "icon", "icons/plus", {kIconSize * 0.66f, kIconSize * 0.66f});

  Node& facts = head.AddChild("facts");
  facts.Add<ui::RectTransform>();
  kit::Column(facts, 8);
  // The facts column takes the width that the fixed 220-unit card leaves in the row.
  facts.Add<ui::LayoutElement>().flexibleWidth = 1;
  frame.name = &kit::Text(facts, "txtName", kit::Role::Name, "", ui::Align::Left);
  frame.rarity = &kit::Text(facts, "txtRarity", kit::Role::Label, "", ui::Align::Left);
  frame.level = &kit::Text(facts, "txtLevel", kit::Role::Name, "", ui::Align::Left);
  frame.level->color = kit::palette::kLevel;
  kit::Bar bar = kit::MakeBar(facts, "fragmentBar", "blue", kBarSize);
  frame.barFill = bar.fill;
  frame.fragmentHave = bar.text;

  Node& well = dialog.content->AddChild("well");
  well.Add<ui::RectTransform>();
  well.Add<ui::Image>().SetPicture("ui/well");
  kit::Column(well, 12, {28, 28, 24, 24});
  // Must be set before the DetailValue call below, which adds its row to `frame.lines`.
  frame.lines = &well;
  frame.ownedEffect = &DetailValue(frame, "txtOwnedEffect", "text_OwnedBonus");

  ui::Label& unowned = kit::Paragraph(*dialog.content, "unowned");
  unowned.node().Add<ui::LocalizedLabel>().key = "text_NotOwned";
  unowned.color = kit::palette::kMuted;
  frame.unowned = &unowned.node();
  // Hidden from the start; the popup turns it on for an item the player does not own.
  unowned.node().SetActive(false);

  // For a preview this block is skipped and `ads`, `adsCount`, `equip`, `unequip` and `enhance`
  // stay null, so code shared by both kinds of popup has to check them before use.
  if (actions) {
    kit::AdButton ad = kit::MakeAdButton(*dialog.footer, "btnAds", "", kButtonSize);
    kit::ButtonLabel(*ad.button).node().Add<ui::LocalizedLabel>().key = "btn_Unlock";
    frame.ads = &ad.button->node().Add<ButtonBase>();
    frame.adsCount = ad.count;
    ad.count->node().SetActive(true);
    frame.unequip =
        &ActionButton(*dialog.footer, "btnUnEquip", kit::Tone::Neutral, "btn_UnEquip", kButtonSize);
    frame.equip = &ActionButton(*dialog.footer, "btnEquip", kit::Tone::Free, "btn_Equip", kButtonSize);
    frame.enhance =
        &ActionButton(*dialog.footer, "btnEnhance", kit::Tone::Confirm, "btn_Enhance", kButtonSize);
  }
  return frame;
}

void ShowFragmentPart(ui::Image& fill, ui::Label& have, const ProgressData& record, int32_t cost,
                      std::string_view maxText) {
  // Tested first, so at the top level neither the cost nor the fragment count is read and the
  // caller may pass whatever cost its table gives.
  if (record.level >= kMaxCollectibleLevel) {
    fill.SetFillAmount(1);
    fill.SetPicture("ui/bar-green");
    have.SetText(maxText);
    return;
  }
  // With 3 fragments against a cost of 4 the bar reads "3/4", is filled to 0.75 and stays blue;
  // the fourth fragment fills it and turns it green.
  const auto bar = collectible_rules::Fragments(record.fragments, cost);
  fill.SetFillAmount(bar.fill);
  fill.SetPicture(bar.ready ? "ui/bar-green" : "ui/bar-blue");
  have.SetText(bar.text);
}

ui::Label& DetailLine(const DetailFrame& frame, std::string name) {
  return kit::Paragraph(*frame.lines, std::move(name));
}

}  // namespace lf

namespace lf {

ui::Label& DetailValue(const DetailFrame& frame, std::string name, std::string_view key) {
  // The row takes the name with "Row" added and the value label keeps the plain one:
  // "txtOwnedEffect" sits in "txtOwnedEffectRow". `name` is moved from further down, so it has to
  // be read here first.
  Node& row = frame.lines->AddChild(name + "Row");
  row.Add<ui::RectTransform>();
  kit::Row(row, 16);
  ui::Label& label = kit::Text(row, "txtName", kit::Role::Label, "", ui::Align::Right);
  label.node().Add<ui::LocalizedLabel>().key = std::string(key);
  label.color = kit::palette::kMuted;
  // A fixed width for every key label makes the values of successive rows start at the same x.
  kit::Size(label.node(), {300, 48});
  ui::Label& value = kit::Text(row, std::move(name), kit::Role::Label, "", ui::Align::Left);
  value.node().Add<ui::LayoutElement>().flexibleWidth = 1;
  value.node().Get<ui::LayoutElement>()->preferredHeight = 48;
  return value;
}

}  // namespace lf
