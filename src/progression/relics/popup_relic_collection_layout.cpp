/*
 * Builds the relic collection popup: a scrolling list with one section per relic group, each made
 * of a header and a container of entries. The header's two buttons drive the section's
 * ElementRelicCollection, which shows or hides the container. relicDataSo must be set before
 * Build, and the table must outlive the popup because the entries keep pointers into it.
 */
#include <fmt/format.h>

#include "battle/relics/relic_skill_manager.h"
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/localized_label.h"
#include "progression/relics/popup_relic_collection.h"
#include "progression/relics/relic_layout_parts.h"

namespace lf {

namespace {
constexpr float kListHeight = 1300;
constexpr float kHeaderHeight = 88;
constexpr float kEntryHeight = 150;
constexpr float kEntryIcon = 120;
constexpr float kWidth = 820;

// Makes one row: the framed icon on the left, then name and effect. The icon spans x 16 to 136,
// the texts start at 120 + 36 = 156 and are 820 - 120 - 56 = 644 wide, so they end 20 short of the
// row's right edge.
RelicElementInforCollection& BuildEntry(Node& parent, const RelicData& relic) {
  Node& row = relic_layout::Block(parent, fmt::format("relic{}", relic.id), {kWidth, kEntryHeight});
  // The component can be added before its parts exist, since Refresh does nothing while relicData
  // is null.
  auto& entry = row.Add<RelicElementInforCollection>();
  entry.bg = row.Add<ui::Image>();
  Node& frame = kit::Box(row, "frame", {0, 0.5f}, {16, 0}, {kEntryIcon, kEntryIcon});
  frame.Add<ui::Image>().SetPicture("frames/rare");
  entry.ic = kit::Picture(frame, "ic", "", {kEntryIcon - 24, kEntryIcon - 24});
  entry.isEquipped = kit::Picture(frame, "equipped", "ui/equipped", {44, 44}).node();
  entry.isEquipped->Get<ui::RectTransform>()->Place({0, 1}, {-6, 6}, {44, 44});
  entry.objLock = kit::MakeLockCover(frame).root;
  entry.nameRelic = kit::Text(row, "nameRelic", kit::Role::Name, "", ui::Align::Left);
  entry.nameRelic->node().Get<ui::RectTransform>()->Place({0, 1}, {kEntryIcon + 36, -12},
                                                          {kWidth - kEntryIcon - 56, 48});
  entry.des = kit::Text(row, "des", kit::Role::Label, "", ui::Align::TopLeft);
  entry.des->node().Get<ui::RectTransform>()->Place({0, 0}, {kEntryIcon + 36, 10},
                                                    {kWidth - kEntryIcon - 56, 84});
  entry.des->style.wrap = true;
  entry.des->Restyle();
  // Comes last because SetUp writes to the icon and the name label, which must already be there.
  // The effect text, lock and equipped mark are left to Refresh.
  entry.SetUp(relic);
  return entry;
}
}  // namespace

void PopupRelicCollection::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 940});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("text_RelicCollection");
  Node& holder = relic_layout::Block(*dialog.content, "list", {kWidth + 20, kListHeight});
  const kit::List list = kit::MakeList(holder, "scroll", 12);
  for (const OwnedEffectByType& group : relicDataSo->ownedEffectByRarityArray) {
    Node& section = list.content->AddChild(fmt::format("section{}", ToString(group.rarity)));
    // The section and its container each stack their children in a column, so a folded container
    // is a single child to hide and the header stays.
    section.Add<ui::RectTransform>();
    kit::Column(section, 8);
    auto& fold = section.Add<ElementRelicCollection>();
    Node& header = relic_layout::Block(section, "header", {kWidth, kHeaderHeight});
    header.Add<ui::Image>().SetPicture("ui/panel");
    kit::Picture(header, "icRelicType", relic_layout::TypePicture(group.rarity), {64, 64})
        .node()
        .Get<ui::RectTransform>()
        ->Place({0, 0.5f}, {20, 0}, {64, 64});
    ui::Label& name =
        kit::Text(header, "txtRelicName", kit::Role::Name, ToString(group.rarity), ui::Align::Left);
    name.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {104, 0}, {500, 56});
    fold.btnOpen = kit::IconButton(header, "btnOpen", "ui/dropdown-arrow", kit::Tone::Neutral, 72);
    fold.btnClose = kit::IconButton(header, "btnClose", "ui/dropdown-arrow", kit::Tone::Bonus, 72);
    // Both arrows take the same place at the header's right end, as only one of them is shown at a
    // time.
    for (ui::Button* button : {fold.btnOpen.get(), fold.btnClose.get()})
      button->node().Get<ui::RectTransform>()->Place({1, 0.5f}, {-16, 0}, {72, 72});
    // A section starts unfolded: its container is active, so the button that opens it must be
    // hidden. Open and Close test the container, and this keeps the buttons in step with it from
    // the first press.
    fold.btnOpen->node().SetActive(false);
    Node& container = section.AddChild("container");
    container.Add<ui::RectTransform>();
    kit::Column(container, 8);
    fold.container = container;
    // Entries of every group go into one flat list, which lets OnBeforeShow refresh them without
    // walking the sections.
    for (const int32_t id : group.relics)
      entries.emplace_back(BuildEntry(container, relicDataSo->relics.at(id)));
  }
}

}  // namespace lf
