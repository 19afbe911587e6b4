/*
 * Builds the settings popup: a dialog with four switch rows in its content and three buttons in
 * its footer. SwitchRow and FooterButton create the widgets and return the component that
 * PopupSetting keeps, so the fields are filled here and OnInit can attach its handlers to them.
 */
#include <string>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "core/shell/popup_setting.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_label.h"

namespace lf {
namespace {

constexpr glm::vec2 kRowSize{760, 112};
constexpr glm::vec2 kSwitchSize{144, 48};
constexpr float kKnobSize = 64;
// Three take 3 x 240 = 720 of the window's 880, which leaves 160 for gaps and margins.
constexpr glm::vec2 kFooterButtonSize{240, 120};  // three side by side, with their gaps, in the window

void Localize(ui::Label& label, std::string_view key) { label.node().Add<ui::LocalizedLabel>().SetKey(key); }

// A row with its label on the left and a sliding switch on the right.
Ref<ToggleSwitch> SwitchRow(Node& parent, std::string name, std::string_view label) {
  // The row gets the suffix, so the plain name, such as "swBGM", is left for the track that
  // carries the switch.
  Node& row = kit::Box(parent, name + "Row", {0.5f, 0.5f}, {0, 0}, kRowSize);
  kit::Size(row, kRowSize);
  kit::Panel(row, "face", "ui/panel-dim");
  ui::Label& text = kit::Text(row, "txtLabel", kit::Role::Name, label, ui::Align::Left);
  // The right inset is 144 + 48 = 192, which keeps the text clear of the switch; with 32 on the
  // left, 760 - 224 = 536 units remain for it.
  text.node().Get<ui::RectTransform>()->Inset(32, 0, kSwitchSize.x + 48, 0);
  Localize(text, label);

  Node& track = kit::Box(row, std::move(name), {1.0f, 0.5f}, {-24, 0}, kSwitchSize);
  auto& face = track.Add<ui::Image>();
  face.SetPicture("ui/slider-track");
  Node& fill = kit::Fill(track, "fill");
  auto& onFace = fill.Add<ui::Image>();
  onFace.SetPicture("ui/slider-fill");
  // The fill, like the knob below, lets presses through to the track's own image, whose node holds
  // the slider and the switch.
  onFace.raycastTarget = false;
  Node& knob = kit::Box(track, "knob", {0.5f, 0.5f}, {0, 0}, {kKnobSize, kKnobSize});
  auto& knobFace = knob.Add<ui::Image>();
  knobFace.SetPicture("ui/slider-knob");
  knobFace.raycastTarget = false;
  // The slider needs the fill and knob built above, and shares the track's node with the
  // ToggleSwitch.
  auto& slider = track.Add<ui::Slider>();
  slider.fill = fill.Get<ui::RectTransform>();
  slider.handle = knob.Get<ui::RectTransform>();
  return track.Add<ToggleSwitch>();
}

ButtonBase& FooterButton(Node& footer, std::string name, std::string_view key) {
  ui::Button& button = kit::Button(footer, std::move(name), kit::Tone::Neutral, key, kFooterButtonSize);
  Localize(kit::ButtonLabel(button), key);
  // The popup listens to this ButtonBase, not to the kit's button beside it on the node.
  return button.node().Add<ButtonBase>();
}

}  // namespace

void PopupSetting::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 880});
  rootCanvas = dialog.body;
  btnClose = dialog.close;
  Localize(*dialog.title, "text_Settings");
  swBGM = SwitchRow(*dialog.content, "swBGM", "text_Music");
  swAmbient = SwitchRow(*dialog.content, "swAmbient", "text_Sound");
  swScreenShake = SwitchRow(*dialog.content, "swScreenShake", "text_ScreenShake");
  swAutoSleep = SwitchRow(*dialog.content, "swAutoSleep", "text_AutoSleep");
  btnLanguage = FooterButton(*dialog.footer, "btnLanguage", "text_Language");
  btnPolicy = FooterButton(*dialog.footer, "btnPolicy", "text_Policy");
  btnSleepMode = FooterButton(*dialog.footer, "btnSleepMode", "text_SleepNow");
}

}  // namespace lf
