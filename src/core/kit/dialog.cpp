/*
 * Assembles the frames that popups and bottom sheets are built in, from the kit's boxes, labels
 * and buttons. MakeDialog stacks content and footer in a column and lets the window fit them,
 * while MakeSheetFrame gives its panel a fixed height and places the parts by anchors. Both return
 * plain pointers into the node tree, which do not keep the nodes alive. Titles start empty, and no
 * click handlers are attached here.
 */
#include "core/kit/dialog.h"

#include "engine/ui/canvas.h"

namespace lf::kit {
namespace {
constexpr float kRibbonHeight = 150;
constexpr float kWindowPadding = 48;
}  // namespace

Dialog MakeDialog(Node& root, const DialogOptions& options) {
  // A root that already has a rectangle keeps its own placement.
  if (!root.Get<ui::RectTransform>()) root.Add<ui::RectTransform>().Stretch();
  if (options.backdrop) Backdrop(root);
  // The height of 400 is only a starting value, as the size fitter added next sets it from the
  // column.
  Node& body = Box(root, "body", {0.5f, 0.5f}, {0, 0}, {options.width, 400});
  body.Add<ui::SizeFitter>();
  auto& window = body.Add<ui::Image>();
  window.SetPicture("ui/window");
  // The larger padding is 150 * 0.5 + 32 = 107, which keeps the content clear of the ribbon's
  // lower half.
  Column(body, 24, {kWindowPadding, kWindowPadding, kRibbonHeight * 0.5f + 32, kWindowPadding});

  Node& content = body.AddChild("content");
  content.Add<ui::RectTransform>();
  Column(content, 24);

  Node& footer = body.AddChild("footer");
  footer.Add<ui::RectTransform>();
  Row(footer, 32);
  footer.Get<ui::LinearLayout>()->padding = {0, 0, 8, 0};

  // The ribbon and the close button ride on the window's top edge, outside its column.
  // The ribbon straddles the window's top edge.
  Node& ribbon =
      Box(body, "ribbon", {0.5f, 1}, {0, 8}, {std::max(options.width * 0.86f, 560.0f), kRibbonHeight});
  ribbon.Get<ui::RectTransform>()->pivot = {0.5f, 0.5f};
  ribbon.Add<ui::LayoutElement>().ignoreLayout = true;
  auto& ribbonImage = ribbon.Add<ui::Image>();
  ribbonImage.SetPicture("ui/ribbon");
  ribbonImage.raycastTarget = false;
  ui::Label& title = Text(ribbon, "txtName", Role::Title, "");
  title.node().Get<ui::RectTransform>()->Inset(96, 44, 96, 36);

  ui::Button* close = nullptr;
  if (options.closeButton) {
    close = &CloseButton(body);
    // The layout element exists because IconButton, which CloseButton calls, adds one through
    // Size. Without this flag the column would stack the button with the content.
    close->node().Get<ui::LayoutElement>()->ignoreLayout = true;
    close->node().Get<ui::RectTransform>()->Place({1, 1}, {16, 16}, {96, 96});
  }
  return {&body, &title, &content, &footer, close};
}

SheetFrame MakeSheetFrame(Node& root, float top, float bottom) {
  if (!root.Get<ui::RectTransform>()) root.Add<ui::RectTransform>().Stretch();
  Node& body = root.AddChild("body");
  auto& rect = body.Add<ui::RectTransform>();
  // Anchored along the bottom edge, the sheet is as wide as its parent less 16. With the default
  // edges it is 1800 - 187 = 1613 high.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 0};
  rect.pivot = {0.5f, 0};
  rect.anchoredPosition = {0, bottom};
  rect.sizeDelta = {-16, top - bottom};
  auto& panel = body.Add<ui::Image>();
  panel.SetPicture("ui/window");

  Node& ribbon = Box(body, "ribbon", {0.5f, 1}, {0, 40}, {620, 130});
  auto& ribbonImage = ribbon.Add<ui::Image>();
  ribbonImage.SetPicture("ui/ribbon");
  ribbonImage.raycastTarget = false;
  ui::Label& title = Text(ribbon, "txtName", Role::Title, "");
  title.node().Get<ui::RectTransform>()->Inset(100, 34, 100, 24);

  ui::Button& close = CloseButton(body);
  close.node().Get<ui::RectTransform>()->Place({1, 1}, {-20, 20}, {96, 96});

  Node& tabs = body.AddChild("tabs");
  auto& tabsRect = tabs.Add<ui::RectTransform>();
  tabsRect.anchorMin = {0, 0};
  tabsRect.anchorMax = {1, 0};
  tabsRect.pivot = {0.5f, 0};
  tabsRect.anchoredPosition = {0, 24};
  tabsRect.sizeDelta = {-48, 104};
  auto& row = tabs.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Horizontal);
  row.spacing = 12;
  row.controlCross = true;

  // The tabs end at 24 + 104 = 128, so a bottom inset of 144 leaves a gap of 16 above them.
  Node& content = Fill(body, "content", 24, 144, 24, 96);
  return {&body, &title, &content, &tabs, &close};
}

void Tab::SetOpen(bool open) const {
  face->SetPicture(open ? "ui/button-amber" : "ui/button-slate");
  text->color = open ? palette::kText : palette::kMuted;
}

Tab MakeTab(Node& tabs, std::string name, std::string_view icon, std::string_view text) {
  Node& node = tabs.AddChild(std::move(name));
  node.Add<ui::RectTransform>();
  auto& element = node.Add<ui::LayoutElement>();
  // A preferred width of 0 with equal flexible shares gives the tabs equal widths, whatever the
  // length of their names.
  element.flexibleWidth = 1;
  element.preferredWidth = 0;
  auto& face = node.Add<ui::Image>();
  face.SetPicture("ui/button-slate");
  face.sliceScale = 0.8f;
  auto& button = node.Add<ui::Button>();
  node.Add<PressFeedback>();
  ui::Image& mark = Picture(node, "icon", icon, {64, 64});
  mark.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {56, 4}, {64, 64});
  ui::Label& label = Text(node, "txt", Role::Name, text);
  label.node().Get<ui::RectTransform>()->Inset(96, 14, 16, 8);
  Node& badge = Badge(node);
  Tab tab{&button, &face, &label, &badge};
  // Starting through SetOpen gives the label its muted colour too; the caller opens the current
  // tab.
  tab.SetOpen(false);
  return tab;
}

}  // namespace lf::kit
