/*
 * Builds tweens from two callbacks, one run at the start and one run for each step. The value
 * tweens read their starting point in the first and blend from it in the second; the text tween
 * clears its label, then shows a growing part of the text. All callbacks hold the component
 * through a Ref.
 */
#include "engine/ui/ui_tween.h"

#include <memory>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf::ui::tween {
namespace {

// How many bytes the first `characters` UTF-8 characters of `text` take.
std::size_t BytesOf(const std::string& text, std::size_t characters) {
  // Stops at the lead byte after the last wanted character, so that character keeps its
  // continuation bytes: one character of "éa" is 2 bytes. Asking for too many gives the whole
  // size.
  std::size_t bytes = 0;
  for (std::size_t seen = 0; bytes < text.size(); ++bytes) {
    if ((static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80) {
      if (seen == characters) break;
      ++seen;
    }
  }
  return bytes;
}

std::size_t CharacterCount(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

}  // namespace

Tween Color(Graphic& graphic, const render::Color& to, float duration) {
  // Shared, because the start callback writes it and the step callback reads it; a captured plain
  // value would give each its own copy.
  auto from = std::make_shared<render::Color>();
  Ref<Graphic> ref(graphic);
  return Tweens::Get()
      .Make(
          graphic.node(), duration, [from, ref] { *from = ref->color; },
          [from, ref, to](float t) {
            ref->color = {from->r + (to.r - from->r) * t, from->g + (to.g - from->g) * t,
                          from->b + (to.b - from->b) * t, from->a + (to.a - from->a) * t};
          })
      .SetTarget(graphic.node());
}

Tween Fade(Graphic& graphic, float to, float duration) {
  auto from = std::make_shared<float>();
  Ref<Graphic> ref(graphic);
  return Tweens::Get().Make(
      graphic.node(), duration, [from, ref] { *from = ref->color.a; },
      [from, ref, to](float t) { ref->color.a = *from + (to - *from) * t; });
}

Tween Fade(CanvasGroup& group, float to, float duration) {
  auto from = std::make_shared<float>();
  Ref<CanvasGroup> ref(group);
  return Tweens::Get().Make(
      group.node(), duration, [from, ref] { *from = ref->alpha; },
      [from, ref, to](float t) { ref->alpha = *from + (to - *from) * t; });
}

Tween Fill(Image& image, float to, float duration) {
  auto from = std::make_shared<float>();
  Ref<Image> ref(image);
  return Tweens::Get().Make(
      image.node(), duration, [from, ref] { *from = ref->fill.amount; },
      [from, ref, to](float t) { ref->SetFillAmount(*from + (to - *from) * t); });
}

Tween Type(Label& label, std::string text, float duration) {
  // Counted before the text is moved into the step callback.
  const std::size_t characters = CharacterCount(text);
  Ref<Label> ref(label);
  return Tweens::Get()
      .Make(
          label.node(), duration, [ref] { ref->SetText(""); },
          [ref, text = std::move(text), characters](float t) {
            // Rounds down: five characters at t 0.5 show two, and the last one appears only at t
            // 1. The clamp keeps a negative t from being cast to an unsigned count.
            const auto shown =
                static_cast<std::size_t>(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(characters));
            ref->SetText(text.substr(0, BytesOf(text, shown)));
          })
      .SetEase(Ease::Linear);
}

}  // namespace lf::ui::tween
