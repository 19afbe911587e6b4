/*
 * Builds the two trait help pages out of the shared dialog kit. The general page is a title and a
 * paragraph per localization key. The set-effect page makes an entry per TraitHitEffectType, with
 * an icon, a level label and empty tier lines, and collects the entries in the popup's list. Their
 * text comes later, from PopupInforTraitSetEffect::SetUp, which finds an entry by its position in
 * that list.
 */
#include <string>

#include <fmt/format.h>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_label.h"
#include "progression/traits/popup_infor_trait.h"
#include "progression/traits/trait_layout_parts.h"

namespace lf {

namespace {
constexpr float kWidth = 900;
constexpr float kEntryWidth = 840;
constexpr float kIconSize = 88;
constexpr float kLineHeight = 36;
constexpr float kLineSpacing = 8;
constexpr float kEntryPadding = 12;
constexpr const char* kInfoPages[] = {"text_TraitInfo_Roll", "text_TraitInfo_Lock", "text_TraitInfo_Set",
                                      "text_TraitInfo_Save"};

// A tier line is as wide as the entry less the icon and three paddings: 840 - 88 - 3 * 12 = 716.
// That matches the "lines" area below, which leaves 88 + 2 * 12 beside the icon and 12 at the far
// side.
ui::Label& Line(Node& parent, std::string name) {
  ui::Label& line = kit::Text(parent, std::move(name), kit::Role::Label, "", ui::Align::Left);
  line.node().Get<ui::RectTransform>()->sizeDelta = {kEntryWidth - kIconSize - 3 * kEntryPadding,
                                                     kLineHeight};
  return line;
}

}  // namespace

void PopupInforTrait::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = kWidth});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("title_TraitInfo");
  // The key serves twice, as the paragraph's name and as its text key, so a new page needs just a
  // new entry in kInfoPages.
  for (const char* key : kInfoPages)
    kit::Paragraph(*dialog.content, key).node().Add<ui::LocalizedLabel>().SetKey(key);
}

void PopupInforTraitSetEffect::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = kWidth});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("title_TraitSetEffects");
  kit::Paragraph(*dialog.content, "txtDes").node().Add<ui::LocalizedLabel>().SetKey("text_TraitSetEffects");
  const float entryHeight = kTiersShown * kLineHeight + 2 * kEntryPadding;
  // Counts up to and including Streams, so Streams has to stay the last enumerator and the values
  // have to run from 0 without gaps.
  for (int32_t set = 0; set <= static_cast<int32_t>(TraitHitEffectType::Streams); ++set) {
    const auto type = static_cast<TraitHitEffectType>(set);
    Node& entry = kit::Box(*dialog.content, fmt::format("itemPopupInforTrait{}", set), {0.5f, 0.5f}, {0, 0},
                           {kEntryWidth, entryHeight});
    entry.Add<ui::Image>().SetPicture("ui/panel-dim");
    auto& item = entry.Add<ItemPopupInforTrait>();
    // The picture's name is the enumerator's name in lower case, so renaming an enumerator means
    // renaming its picture too.
    kit::Picture(entry, "icon", fmt::format("icons/trait-effects/{}", trait_layout::Lower(ToString(type))),
                 {kIconSize, kIconSize})
        .node()
        .Get<ui::RectTransform>()
        ->Place({0, 1}, {kEntryPadding, -kEntryPadding}, {kIconSize, kIconSize});
    ui::Label& level = kit::Text(entry, "txtLevel", kit::Role::Name, "");
    level.node().Get<ui::RectTransform>()->Place({0, 0}, {0, kEntryPadding},
                                                 {kIconSize + 2 * kEntryPadding, 44});
    level.color = kit::palette::kLevel;
    item.txtLevel = level;
    Node& lines =
        kit::Fill(entry, "lines", kIconSize + 2 * kEntryPadding, kEntryPadding, kEntryPadding, kEntryPadding);
    kit::Column(lines, kLineSpacing).align = ui::Align::Centre;
    for (int32_t k = 0; k < kTiersShown; ++k)
      item.descriptionText.emplace_back(Line(lines, fmt::format("descriptionText{}", k)));
    // Added in enum order, because SetUp uses the position here as the index into
    // traitSetEffectsData.
    itemPopupInforTrait.emplace_back(item);
  }
}

}  // namespace lf
