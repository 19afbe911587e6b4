#include <array>
#include <span>
#include <string_view>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "quests/tutorial/tut_mine_panel.h"

namespace lf {
namespace {

constexpr float kPageWidth = 880;
constexpr glm::vec2 kButtonSize{320, 120};
constexpr glm::vec2 kTileSize{150, 150};
constexpr int kPanelOrder = 40;  // over the mine's own interface, under its popups

// One page: the pictures it explains in a row over its paragraph, and its one button.
ui::Button& BuildPage(Node& page, std::string textName, std::string_view textKey,
                      std::span<const std::string_view> pictures, std::string_view buttonName,
                      std::string_view buttonKey) {
  const auto& texts = ui::Localization::Get();
  kit::Dialog dialog = kit::MakeDialog(page, {.width = kPageWidth, .closeButton = false});
  dialog.title->SetText(texts.Localize("text_Tutorial"));
  Node& row = kit::Box(*dialog.content, "pictures", {0.5f, 0.5f}, {0, 0}, {kPageWidth - 120, kTileSize.y});
  kit::Size(row, {kPageWidth - 120, kTileSize.y});
  ui::LinearLayout& line = kit::Row(row, 24);
  line.align = ui::Align::Centre;
  line.controlMain = false;
  line.controlCross = false;
  for (const std::string_view picture : pictures) {
    Node& cell =
        kit::Box(row, std::string(picture.substr(picture.rfind('/') + 1)), {0.5f, 0.5f}, {0, 0}, kTileSize);
    kit::Size(cell, kTileSize);
    kit::Panel(cell, "back", "ui/well");
    kit::Picture(cell, "picture", picture, kTileSize * 0.8f);
  }
  kit::Paragraph(*dialog.content, std::move(textName), texts.Localize(textKey));
  return kit::Button(*dialog.footer, std::string(buttonName), kit::Tone::Confirm, texts.Localize(buttonKey),
                     kButtonSize);
}

}  // namespace

TutMinePanel& TutMinePanel::Build(Scene& scene) {
  Node& root = scene.AddRoot("TutMinePanel");
  root.Add<ui::RectTransform>();
  root.Add<ui::Canvas>().sortingOrder = kPanelOrder;
  auto& panel = root.Add<TutMinePanel>();

  constexpr std::array<std::string_view, 3> kDigging{"mine/dirt", "mine/rock-cracked", "mine/ores/gold"};
  constexpr std::array<std::string_view, 3> kTools{"mine/tools/bomb", "mine/tools/drill", "mine/goal-flag"};
  Node& page1 = root.AddChild("tut1");
  page1.Add<ui::RectTransform>().Stretch();
  panel.btnNext = BuildPage(page1, "txtTut1", "tutMine_1", kDigging, "btnNext", "btn_Next");
  Node& page2 = root.AddChild("tut2");
  page2.Add<ui::RectTransform>().Stretch();
  panel.btnDone = BuildPage(page2, "txtTut2", "tutMine_2", kTools, "btnDone", "btn_Ok");
  panel.tut1 = page1;
  panel.tut2 = page2;
  page1.SetActive(false);
  page2.SetActive(false);
  return panel;
}

}  // namespace lf
