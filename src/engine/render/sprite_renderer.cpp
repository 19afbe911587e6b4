/*
 * Looks up a picture and draws it through the context's world painter, under the node's matrix and
 * the chosen mask.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/ortho_camera.h"
#include "engine/scene/node.h"

namespace lf::render {

void SpriteRenderer::SetPicture(std::string_view name, const Recolor& recolor) {
  picture = Graphics::Get().pictures().Find(name, recolor);
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!picture || color.a <= 0) return;
  // Read from the right: picture units to the node's space, then to the world, then to the screen.
  const glm::mat3 toScreen = context.worldToScreen * Flatten(node().worldMatrix()) * PictureToWorld();
  context.Masked(maskInteraction, [&] {
    context.worldPainter.Picture(picture, toScreen, Key(sortingLayer, sortingOrder), {color, additive}, flipX,
                                 flipY);
  });
}

}  // namespace lf::render
