/*
 * Builds the splash's canvas and fills the references its routines use: the tap button, the
 * loading text, the prompt and the progress bar. The prompt and the bar start hidden;
 * OnDoneLoading shows the first and IE_OnClickBtn the second.
 */
#include "core/kit/kit.h"
#include "core/shell/splash_scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localized_label.h"

namespace lf {

void SplashScene::Build(Node& root) {
  root.Add<ui::RectTransform>();
  root.Add<ui::Canvas>();
  ui::Image& art = kit::Picture(root, "art", "splash/splash", {1080, 1920});
  art.node().Get<ui::RectTransform>()->Stretch();
  // The art fills a screen of any shape, at the cost of some distortion.
  art.preserveAspect = false;

  Node& tap = kit::Fill(root, "button");
  auto& catcher = tap.Add<ui::Image>();
  // Fully transparent, the image shows nothing but gives the button the whole screen as its tap
  // area.
  catcher.color = kit::Color{0, 0, 0, 0};
  button = tap.Add<ui::Button>();

  ui::Label& loading = kit::Text(root, "text", kit::Role::Value, "Loading");
  loading.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 300}, {800, 70});
  text = loading;

  // The prompt shares the loading text's spot, 300 units up, since the routines show only one of
  // them at a time.
  Node& prompt = kit::Box(root, "tapToPlay", {0.5f, 0}, {0, 300}, {900, 90});
  // The texts are read while the splash loads: the prompt takes its words when it is first shown.
  prompt.SetActive(false);
  kit::Text(prompt, "txt", kit::Role::Critical).node().Add<ui::LocalizedLabel>().key = "text_TapToPlay";
  tapToPlay = prompt;

  Node& bar = kit::Box(root, "loadingSlider", {0.5f, 0}, {0, 200}, {760, 44});
  auto& track = bar.Add<ui::Image>();
  track.SetPicture("ui/bar-track");
  Node& fill = kit::Fill(bar, "fill", 4, 4, 4, 4);
  fill.Add<ui::Image>().SetPicture("ui/bar-amber");
  auto& slider = bar.Add<ui::Slider>();
  slider.interactable = false;
  slider.fill = *fill.Get<ui::RectTransform>();
  bar.SetActive(false);
  loadingSlider = slider;
}

}  // namespace lf
