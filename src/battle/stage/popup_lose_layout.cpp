/*
 * Builds the lost-stage dialog: title, text, a grid of four buttons and any extra content. The
 * extra content comes from a builder that SetExtraContent keeps as a service of the current
 * runtime, not in the popup, so it has to be set before Build, which reads it once.
 */
#include "battle/stage/popup_lose.h"
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"

namespace lf {
namespace {

constexpr glm::vec2 kWaySize{360, 120};

// The builder other screens give the popup's content.
struct LoseExtraContent {
  std::function<void(Node&)> build;
};

ui::Button& Way(Node& grid, std::string name, kit::Tone tone, std::string_view key) {
  // The text is left empty here because the localized label on the button supplies it from `key`.
  ui::Button& button = kit::Button(grid, std::move(name), tone, "", kWaySize);
  kit::ButtonLabel(button).node().Add<ui::LocalizedLabel>().SetKey(key);
  return button;
}

}  // namespace

void PopupLose::SetExtraContent(std::function<void(Node& content)> build) {
  Runtime::Current().Service<LoseExtraContent>().build = std::move(build);
}

void PopupLose::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 880});
  rootCanvas = dialog.body;
  btnClose = dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("text_LoseTitle");
  kit::Paragraph(*dialog.content, "txtDes").node().Add<ui::LocalizedLabel>().SetKey("text_LoseDes");
  // Two cells and one gap each way: 2 * 360 + 16 = 736 wide and 2 * 120 + 16 = 256 high.
  Node& grid =
      kit::Box(*dialog.content, "ways", {0.5f, 1}, {0, 0}, {2 * kWaySize.x + 16, 2 * kWaySize.y + 16});
  kit::Size(grid, {2 * kWaySize.x + 16, 2 * kWaySize.y + 16});
  auto& layout = grid.Add<ui::GridLayout>();
  layout.cellSize = kWaySize;
  layout.spacing = {16, 16};
  layout.columns = 2;
  btnEnhanceStat = Way(grid, "btnEnhanceStat", kit::Tone::Confirm, "btn_LoseStats");
  btnShop = Way(grid, "btnShop", kit::Tone::Bonus, "btn_LoseShop");
  btnRelic = Way(grid, "btnRelic", kit::Tone::Free, "btn_LoseRelic");
  btnDungeon = Way(grid, "btnDungeon", kit::Tone::Free, "btn_LoseDungeon");
  // With no builder set the function is empty and tests false, so nothing is added.
  if (const auto& extra = Runtime::Current().Service<LoseExtraContent>().build) extra(*dialog.content);
}

}  // namespace lf
