/*
 * Shows and hides a sheet and drives its rise. Open activates the node and starts a tween whose
 * value is the elapsed time, which SheetRiseOffset turns into a height relative to the panel's
 * rest.
 */
#include "core/sheet.h"

#include "engine/scene/node.h"
#include "engine/time/ease.h"

namespace lf {

float SheetRiseOffset(float seconds) {
  if (seconds <= 0) return -Sheet::kRiseUnits;
  if (seconds >= Sheet::kRiseSeconds) return 0;
  if (seconds < Sheet::kPeakSeconds) {
    const float t = seconds / Sheet::kPeakSeconds;
    // Fast start, slow end: halfway to the peak eased is 0.75, so the offset is -320 + 336 * 0.75
    // = -68.
    const float eased = 1 - (1 - t) * (1 - t);
    return -Sheet::kRiseUnits + (Sheet::kRiseUnits + Sheet::kOvershootUnits) * eased;
  }
  const float t = (seconds - Sheet::kPeakSeconds) / (Sheet::kRiseSeconds - Sheet::kPeakSeconds);
  const float eased = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  return Sheet::kOvershootUnits * (1 - eased);
}

void Sheet::Open() {
  if (beforeOpen_) beforeOpen_();
  node().SetActive(true);
  Rise();
}

void Sheet::Close() {
  rise_.Kill();
  // Closing in mid-rise would otherwise leave the panel displaced.
  if (ui::RectTransform* panel = body.get(); panel && restKnown_) panel->anchoredPosition.y = restY_;
  node().SetActive(false);
}

void Sheet::Rise() {
  ui::RectTransform* panel = body.get();
  if (!panel) return;
  // Rest is read only once, before the first shift; a later reading could catch the panel in
  // mid-rise.
  if (!restKnown_) {
    restY_ = panel->anchoredPosition.y;
    restKnown_ = true;
  }
  rise_.Kill();
  panel->anchoredPosition.y = restY_ + SheetRiseOffset(0);
  const Ref<ui::RectTransform> target = *panel;
  rise_ = tween::Value(*this, 0, kRiseSeconds, kRiseSeconds,
                       [this, target](float seconds) {
                         if (ui::RectTransform* p = target.get())
                           p->anchoredPosition.y = restY_ + SheetRiseOffset(seconds);
                       })
              .SetEase(Ease::Linear)
              .SetUnscaled();
}

}  // namespace lf
