#pragma once

#include <string_view>

#include "engine/render/color.h"
#include "engine/render/graphics.h"
#include "engine/render/pictures.h"

namespace lf::render {

// A picture in the world at its node: its pivot on the node's position, one SVG unit 21/1920 of a world
// unit, turned and scaled with the node (a turn about y narrows it, which flips it). Drawn by the main
// camera in sorting layer, then order.
class SpriteRenderer : public Drawable {
 public:
  PictureId picture;
  Color color = kWhite;
  bool flipX = false;
  bool flipY = false;
  bool additive = false;
  int sortingLayer = 0;
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;

  // Looks the picture up by name; throws AssetError for a missing one.
  void SetPicture(std::string_view name, const Recolor& recolor = {});

  void Draw(DrawContext& context) override;
};

}  // namespace lf::render
