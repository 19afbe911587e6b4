/*
 * Turns a value and its maximum into a fill share, gives it to the slider or else the image, then
 * has the subclass apply its full or not-full look.
 */
#include "core/process_bar_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace lf {
namespace {
constexpr float kFullWithin = 1e-5f;
}  // namespace

float BarFill(int value, int maxValue) {
  if (maxValue == 0) return 0;
  const float share = static_cast<float>(value) / static_cast<float>(maxValue);
  return share < 0 ? 0 : std::min(share, 1.0f);
}

void ProcessBarUI::UpdateProcess(int value, int maxValue) {
  const float fill = BarFill(value, maxValue);
  if (ui::Slider* slider = _slider.get())
    slider->SetValue(fill, false);
  else if (ui::Image* image = _fill.get())
    image->SetFillAmount(fill);
  // The subclass hooks dereference _fill unchecked, so a bar with only a slider must skip them.
  if (_fill) {
    if (std::abs(fill - 1.0f) < kFullWithin)
      ChangeBarFull();
    else
      ChangeBarNotFull();
  }
  if (ui::Label* text = _text.get()) text->SetText(std::to_string(value) + "/" + std::to_string(maxValue));
}

}  // namespace lf
