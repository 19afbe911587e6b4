#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace lf::ui {

using render::Color;

// The size of the screen in canvas units (1080 across, y up) and its safe area, set by the platform each
// frame; 1080 by 1920 until then.
struct Screen {
  glm::vec2 size{1080, 1920};
  Rect safeArea{{0, 0}, {1080, 1920}};
  float pixelsPerUnit = 1.0f;

  static Screen& Get();
};

// What painting one canvas needs: where its units land on the screen and the list to fill.
struct PaintContext {
  render::Graphics& graphics;
  render::DrawList& list;
  glm::mat3 canvasToScreen{1.0f};
  int layer = 0;
  int order = 0;  // painter's order within the canvas; each shape takes the next
  float alpha = 1.0f;
  render::SortKey NextKey() { return {layer, order++}; }
};

// Alpha and input for a subtree: its alpha multiplies everything below; a group that is not interactable
// or does not block rays lets touches pass to what lies under it.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Clips what lies below it to its rectangle, in drawing and in touches.
class RectClip : public Component {};

// The root of an interface tree. A screen canvas covers the screen (its node is the canvas space) and is
// drawn over the world in `sortingOrder`; a world canvas sits on a node of the world, in camera units, and is
// drawn with the world in its sorting layer. The layout step sizes and places every rectangle below it.
class Canvas : public render::Drawable {
 public:
  enum class Mode { Screen, World };
  Mode mode = Mode::Screen;
  int sortingOrder = 0;
  // For world canvases: canvas units per camera unit.
  float unitsPerWorldUnit = 100.0f;

  void OnEnable() override;
  void OnDisable() override;

  // Lays out the tree below; the layout step calls it for every active canvas.
  void Layout();
  // Adds the tree's shapes to the draw list, in hierarchy order.
  void Paint(PaintContext& context);
  // The draw phase: screen canvases go to the interface list, world canvases to the world's.
  void Draw(render::DrawContext& context) override;
  bool DrawsInWorld() const override { return mode == Mode::World; }

  // Every active canvas of the runtime, by sorting order (stable).
  static std::vector<Canvas*> Active();
};

// Something drawn on a canvas. Graphics draw in hierarchy order: a child over its parent, a later sibling
// over an earlier one. A raycast target receives touches within its rectangle.
class Graphic : public Component {
 public:
  Color color = render::kWhite;
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  // Adds this graphic's shapes; `alpha` is the product of the canvas groups above.
  virtual void Paint(PaintContext& context, const glm::mat3& toScreen, float alpha) = 0;
  // The size the graphic would like, for layouts and size fitting; zero where it has no opinion.
  virtual float PreferredWidth() { return 0; }
  virtual float PreferredHeight(float width) { return 0; }
  // Whether a touch at this canvas point lands on this graphic (its rectangle, by default).
  virtual bool Hit(glm::vec2 canvasPoint) const;
};

}  // namespace lf::ui
