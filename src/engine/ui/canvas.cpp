/*
 * Runs the interface's two steps in a frame. At the layout phase a shared list of canvases first
 * refreshes `Screen` from the window, then has each canvas set its root rectangle and pass the
 * tree to `LayoutChildren`. When drawing, `Draw` picks the list and base transform, and `Paint`
 * walks the tree, multiplying alpha and nesting clips. Painting reads the rectangles that layout
 * wrote, so layout has to come first. The shared list holds plain pointers from `OnEnable` to
 * `OnDisable`.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/layout.h"

namespace lf::ui {
namespace {

// The active canvases; it lays them out at the frame's layout step.
struct CanvasList {
  std::vector<Canvas*> canvases;
  CanvasList() {
    Runtime::Current().OnPhase(FramePhase::Layout, [this] {
      // With a window, the screen is what the window shows; without one it stays as the run set it.
      if (const render::Graphics* graphics = Runtime::Current().FindService<render::Graphics>();
          graphics && graphics->device()) {
        const render::Viewport viewport = graphics->viewport();
        Screen& screen = Screen::Get();
        // The width is a constant and only the height follows the window's shape. This must be
        // written before the loop below, since screen canvases take their root size from it.
        screen.size = {render::Viewport::kCanvasWidth, viewport.CanvasHeight()};
        screen.pixelsPerUnit = viewport.PixelsPerCanvasUnit();
        screen.safeArea = Rect{{0, 0}, screen.size};
      }
      // Indexing and rereading `size()` keeps the loop valid if a layout enables another canvas; a
      // push_back could invalidate iterators.
      for (std::size_t i = 0; i < canvases.size(); ++i) Guarded("layout", [&] { canvases[i]->Layout(); });
    });
  }
};

void PaintTree(Node& node, PaintContext& context, float alpha, const glm::mat3& canvasToScreen) {
  if (!node.activeInHierarchy()) return;
  if (const auto* group = node.Get<CanvasGroup>()) alpha *= group->alpha;
  if (alpha <= 0.0f) return;
  const glm::mat3 toScreen = canvasToScreen * render::Flatten(node.worldMatrix());
  const RectClip* clip = node.Get<RectClip>();
  const RectTransform* rect = node.Get<RectTransform>();
  if (clip && rect) {
    const glm::vec3 a = toScreen * glm::vec3(rect->rect().min, 1.0f);
    const glm::vec3 b = toScreen * glm::vec3(rect->rect().max, 1.0f);
    // The transform may flip an axis, so the corners are sorted again.
    const glm::vec2 lo = glm::min(glm::vec2(a), glm::vec2(b));
    const glm::vec2 hi = glm::max(glm::vec2(a), glm::vec2(b));
    // The second value is a size, rounded up from the floored corner: 10.6 to 20.2 gives origin 10
    // and size 11, which covers both partly touched pixels.
    context.list.PushClip({glm::ivec2(glm::floor(lo)), glm::ivec2(glm::ceil(hi - glm::floor(lo)))});
  }
  // The node's own graphics take their keys before its children do, which puts children on top.
  for (std::size_t i = 0; i < node.componentCount(); ++i) {
    auto* graphic = Node::As<Graphic>(node.component(i));
    if (graphic && graphic->enabled()) Guarded("paint", [&] { graphic->Paint(context, toScreen, alpha); });
  }
  for (std::size_t i = 0; i < node.childCount(); ++i)
    PaintTree(node.child(i), context, alpha, canvasToScreen);
  if (clip && rect) context.list.PopClip();
}

}  // namespace

Screen& Screen::Get() { return Runtime::Current().Service<Screen>(); }

void Canvas::OnEnable() {
  Drawable::OnEnable();
  Runtime::Current().Service<CanvasList>().canvases.push_back(this);
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  std::erase(Runtime::Current().Service<CanvasList>().canvases, this);
}

void Canvas::Draw(render::DrawContext& context) {
  const bool world = mode == Mode::World;
  // The order counter restarts at 0 for each canvas; `sortingOrder` becomes the layer that
  // separates canvases within a list.
  PaintContext paint{render::Graphics::Get(),
                     world ? context.world : context.overlay,
                     world ? context.worldToScreen : context.viewport.CanvasToScreen(),
                     sortingOrder,
                     0,
                     1.0f};
  Paint(paint);
}

std::vector<Canvas*> Canvas::Active() {
  // Sorts a copy, so the shared list stays in the order of enabling.
  std::vector<Canvas*> list = Runtime::Current().Service<CanvasList>().canvases;
  // Insertion sort: stable, and the list is short.
  for (std::size_t i = 1; i < list.size(); ++i)
    for (std::size_t j = i; j > 0 && list[j - 1]->sortingOrder > list[j]->sortingOrder; --j)
      std::swap(list[j - 1], list[j]);
  return list;
}

void Canvas::Layout() {
  RectTransform* root = node().Get<RectTransform>();
  if (!root) return;
  if (mode == Mode::Screen) {
    const Screen& screen = Screen::Get();
    // Zero anchors and pivot put the canvas origin at the bottom left corner. These fields are
    // rewritten at each layout, so changes made to a screen canvas's root don't last.
    root->anchorMin = root->anchorMax = root->pivot = {0, 0};
    root->anchoredPosition = {0, 0};
    root->sizeDelta = screen.size;
    root->SetRect(Rect{{0, 0}, screen.size});
  } else {
    const glm::vec2 size = root->sizeDelta;
    // Puts the pivot at the node's origin: a 200 by 100 canvas with pivot 0.5 spans (-100, -50) to
    // (100, 50).
    const glm::vec2 origin = -size * root->pivot;
    // A world canvas keeps its node where the world put it; only its rectangle is set.
    const glm::vec3 keep = node().localPosition();
    root->SetRect(Rect{origin, origin + size});
    node().SetLocalPosition(keep);
  }
  LayoutChildren(node());
}

void Canvas::Paint(PaintContext& context) {
  glm::mat3 canvasToScreen = context.canvasToScreen;
  if (mode == Mode::World) {
    // Canvas units to camera units about the canvas node; the context maps the world to the screen.
    canvasToScreen = context.canvasToScreen;
    const float k = 1.0f / unitsPerWorldUnit;
    const glm::mat3 shrink(k, 0, 0, 0, k, 0, 0, 0, 1);
    const glm::mat3 world = render::Flatten(node().worldMatrix());
    // Children's world matrices already include the canvas node; undo it, then scale about it.
    const glm::mat3 inverse = glm::inverse(world);
    // Reads right to left. With 100 units per world unit and an unscaled canvas at x = 3, a child
    // point at 53 becomes 50, shrinks to 0.5 and lands at 3.5.
    canvasToScreen = context.canvasToScreen * world * shrink * inverse;
  }
  PaintTree(node(), context, context.alpha, canvasToScreen);
}

// Throws instead of returning null, so painting and hit tests can use the result unchecked.
RectTransform& Graphic::rectTransform() const {
  RectTransform* rect = node().Get<RectTransform>();
  if (!rect) throw std::logic_error(node().name() + ": a graphic needs a rectangle");
  return *rect;
}

bool Graphic::Hit(glm::vec2 canvasPoint) const { return rectTransform().Contains(canvasPoint); }

}  // namespace lf::ui
