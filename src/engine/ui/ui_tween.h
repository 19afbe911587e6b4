#pragma once

#include <string>

#include "engine/render/color.h"
#include "engine/time/tween.h"

namespace lf::ui {

class CanvasGroup;
class Graphic;
class Image;
class Label;

// Tweens of interface values; each belongs to the node of what it changes and dies with it.
namespace tween {

// To a colour, from the graphic's colour when the tween starts.
Tween Color(Graphic& graphic, const render::Color& to, float duration);
// The graphic's alpha alone.
Tween Fade(Graphic& graphic, float to, float duration);
Tween Fade(CanvasGroup& group, float to, float duration);
// An image's fill amount (bars, cooldowns).
Tween Fill(Image& image, float to, float duration);
// Types `text` out one character at a time over `duration`.
Tween Type(Label& label, std::string text, float duration);

}  // namespace tween
}  // namespace lf::ui
