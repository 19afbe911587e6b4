/*
 * Lays out the enhance-all summary and the row it repeats, with no results in either.
 * EnhanceResultItem::Build makes one row and stores its icon and its two level labels in the
 * component, leaving both labels blank. SummaryEnhanceAllPopup::Build makes the dialog, a well
 * holding a scrolling list, and the invitation to tap, and keeps references to them in the popup's
 * fields.
 */
#include "core/kit/dialog.h"
#include "engine/scene/runtime.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "progression/summary/summary_enhance_all_popup.h"

namespace lf {
namespace {
// The height is the popup's own kRowHeight, which also sizes the well, so a row and the space kept
// for it change together.
constexpr glm::vec2 kRowSize{720, SummaryEnhanceAllPopup::kRowHeight};
}  // namespace

void EnhanceResultItem::Build(Node& root) {
  root.Add<ui::RectTransform>();
  root.Add<ui::Image>().SetPicture("ui/panel-dim");
  kit::Size(root, kRowSize);
  auto& item = root.Add<EnhanceResultItem>();
  ui::Image& frame = kit::Picture(root, "frame", "frames/common", {92, 92});
  frame.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {16, 0}, {92, 92});
  ui::Image& icon = kit::Picture(frame.node(), "_icon", "icons/plus", {72, 72});
  icon.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {72, 72});
  // The reference goes to the inner picture, not to the frame around it, so changing the icon
  // leaves the frame as it is.
  item._icon = icon;
  ui::Label& before = kit::Text(root, "_prevLevelText", kit::Role::Value, "");
  before.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {-60, 0}, {180, 64});
  ui::Label& arrow = kit::Text(root, "arrow", kit::Role::Value, "➜");
  arrow.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {80, 0}, {80, 64});
  ui::Label& after = kit::Text(root, "_newLevelText", kit::Role::Value, "");
  after.node().Get<ui::RectTransform>()->Place({1, 0.5f}, {-110, 0}, {180, 64});
  after.color = kit::palette::kGain;
  item._prevLevelText = before;
  item._newLevelText = after;
}

void SummaryEnhanceAllPopup::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 860});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("title_EnhanceAll");
  Node& well = dialog.content->AddChild("well");
  well.Add<ui::RectTransform>();
  well.Add<ui::Image>().SetPicture("ui/well");
  // Starts one row tall: 112 + 2 * 16 = 144. Inside the padding 780 - 2 * 16 = 748 is left across,
  // enough for a row of 720.
  kit::Size(well, {780, kRowHeight + 2 * kWellPadding});
  listWell = well;
  Node& area = kit::Fill(well, "area", kWellPadding, kWellPadding, kWellPadding, kWellPadding);
  const kit::List list = kit::MakeList(area, "_scrollRect", kRowGap);
  _scrollRect = *list.view;
  _gridLayoutGroup = *list.content;
  // Found by name, so the row template has to be registered under exactly this name before the
  // popup is built.
  _enhanceResultItemPrefab = Runtime::Current().templates().Find("UI/EnhanceResultItem");
  ui::Label& invite = kit::Text(*dialog.content, "_tapToClose", kit::Role::Name);
  invite.node().Add<ui::LocalizedLabel>().SetKey("text_TapToClose");
  kit::Size(invite.node(), {780, 56});
  invite.color = kit::palette::kMuted;
  _tapToClose = invite.node();
  // Closing by a tap anywhere once the rows allow it.
  if (Node* backdrop = root.Find("backdrop"))
    backdrop->Add<ui::Button>().onClick.Connect(this, [this] {
      // Asked at the tap, not at build time: the backdrop is connected from the start, and a tap
      // that comes too early does nothing.
      if (IsClosable()) OnClosePopup();
    });
}

}  // namespace lf
