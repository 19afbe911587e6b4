/*
 * Builds the end banner: one node that holds a win and a lose result under a shared canvas group,
 * which fades both, and a marker that the flight aims at. Banner and marker are placed from the
 * middle of the same body, so their positions compare directly and the flight is a straight climb
 * of 760 - 140 = 620 units.
 */
#include "battle/stage/popup_end_state.h"
#include "core/kit/kit.h"
#include "engine/scene/node.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/rect_transform.h"

namespace lf {
namespace {

constexpr glm::vec2 kRibbonSize{826, 159};
constexpr glm::vec2 kRaysSize{760, 760};
constexpr float kBannerY = 140;        // above the middle of the field
constexpr float kFlightTargetY = 760;  // up to the stage's name

// One result: rays behind for a win, the ribbon and its word.
Node& MakeResult(Node& parent, std::string name, std::string_view key, std::string_view ribbon, bool rays,
                 const kit::Color& wordColor) {
  Node& result = kit::Box(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, kRibbonSize);
  if (rays) {
    ui::Image& glow = kit::Picture(result, "rays", "fx/rays", kRaysSize);
    glow.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, kRaysSize);
    glow.color.a = 0.7f;
  }
  ui::Image& band = kit::Picture(result, "ribbon", ribbon, kRibbonSize);
  band.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, kRibbonSize);
  band.preserveAspect = false;
  ui::Label& word = kit::Text(result, "txtResult", kit::Role::Critical);
  // 826 - 200 = 626 units wide, which leaves 100 free at each end of the ribbon.
  word.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 10}, {kRibbonSize.x - 200, 96});
  word.color = wordColor;
  word.node().Add<ui::LocalizedLabel>().SetKey(key);
  return result;
}

}  // namespace

void PopupEndState::Build(Node& root) {
  root.Add<ui::RectTransform>().Stretch();
  Node& body = kit::Fill(root, "body");
  rootCanvas = body;
  Node& banner = kit::Box(body, "objAnimation", {0.5f, 0.5f}, {0, kBannerY}, kRibbonSize);
  objAnimation = banner;
  fade = banner.Add<ui::CanvasGroup>();
  // Presses go through the banner to whatever lies beneath it.
  fade->blocksRaycasts = false;
  win = MakeResult(banner, "win", "text_Victory", "ui/ribbon", true, kit::palette::kText);
  lose = MakeResult(banner, "lose", "text_Defeat", "ui/panel", false, kit::palette::kUnaffordable);
  // Only one result may show at a time; Show switches both for a win or a loss.
  lose->SetActive(false);
  desSpam = kit::Box(body, "desSpam", {0.5f, 0.5f}, {0, kFlightTargetY}, {10, 10});
}

}  // namespace lf
