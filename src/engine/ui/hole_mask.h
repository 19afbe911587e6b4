#pragma once

#include "engine/ui/canvas.h"

namespace lf::ui {

// A dark cover over its rectangle with a clear hole: touches inside the hole pass to what lies below,
// touches elsewhere stop here. The tutorial's spotlight.
class HoleMask : public Graphic {
 public:
  HoleMask() { color = Color{0.055f, 0.04f, 0.13f, 0.8f}; }
  // The hole, in canvas units; empty for none.
  Rect hole;
  bool HasHole() const { return hole.Size().x > 0 && hole.Size().y > 0; }

  void Paint(PaintContext& context, const glm::mat3& toScreen, float alpha) override;
  bool Hit(glm::vec2 canvasPoint) const override;
};

}  // namespace lf::ui
