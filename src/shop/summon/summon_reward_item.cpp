/*
 * Builds a summoned item's tile from stacked image layers and dresses it for its rarity. Make
 * creates the layers and the label, then hands over to Init, which picks pictures, colours and
 * visible effects and starts the animations. A positive count turns the tile into a summary entry
 * with a running number and no light, while a count of zero hides the label. The number and its
 * closing pulse share one tween handle, so killing that handle stops whichever of them is running.
 */
#include "shop/summon/summon_reward_item.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/kit/kit.h"
#include "engine/scene/node.h"
#include "engine/time/ease.h"

namespace lf {

namespace {
// Doubles as the "no light" marker: Init compares against it to decide whether the light layer
// shows at all.
const render::Color kNoLight{0, 0, 0, 1};

ui::Image& Layer(Node& parent, std::string name, std::string_view picture, float size) {
  Node& node = kit::Box(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {size, size});
  auto& image = node.Add<ui::Image>();
  image.SetPicture(picture);
  image.raycastTarget = false;
  return image;
}

// Keeps the image's own alpha, as a tint does.
void Tint(ui::Image& image, render::Color color) {
  color.a = image.color.a;
  image.color = color;
}
}  // namespace

render::Color SummonLightColor(int32_t rarityIndex, int32_t count) {
  if (count > 0 || rarityIndex < 1) return kNoLight;
  return kit::RarityColor(rarityIndex);
}

render::Color SummonFlashColor(int32_t rarityIndex) {
  const render::Color c = kit::RarityColor(rarityIndex);
  const float value = std::max({c.r, c.g, c.b});
  const float least = std::min({c.r, c.g, c.b});
  // Black has no saturation to halve, and going on would divide by zero.
  if (value <= 0) return c;
  // Halving the saturation moves each channel halfway towards the value, which keeps hue and value.
  const float saturation = (value - least) / value * 0.5f;
  // For the colour (1, 0.5, 0) the value is 1 and the halved saturation 0.5; the shares are 0, 0.5
  // and 1, so the result is (1, 0.75, 0.5).
  const auto channel = [&](float x) {
    // A grey has equal channels and so no range to divide by; share 0 leaves it unchanged.
    const float share = value - least > 0 ? (value - x) / (value - least) : 0;
    return value * (1 - saturation * share);
  };
  return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

SummonRewardItem& SummonRewardItem::Make(Node& parent, const SummonResult& result, int32_t count,
                                         float size) {
  Node& node = parent.AddChild("item");
  node.Add<ui::RectTransform>();
  auto& tile = node.Add<SummonRewardItem>();
  tile.rays = Layer(node, "rays", "fx/rays", size * 1.7f);
  tile.glowBorder = Layer(node, "glowBorder", "fx/glow", size * 1.45f);
  tile._light = Layer(node, "light", "fx/glow", size * 1.2f);
  // Set once here, since Tint keeps an image's alpha and Init therefore recolours the light
  // without losing it.
  tile._light->color.a = 0.6f;
  tile._frame = Layer(node, "frame", "frames/common", size);
  tile._image = Layer(node, "image", "", size * 0.72f);
  tile._flash = Layer(node, "flash", "fx/glow", size);
  tile._text = kit::Text(node, "text", kit::Role::Label, "", ui::Align::Bottom);
  // Must come last, because Init writes to every layer and to the label.
  tile.Init(result, count);
  return tile;
}

void SummonRewardItem::Init(const SummonResult& result, int32_t count) {
  _amount = count;
  _summonResult = result;
  _image->SetPicture(result.icon);
  const int32_t rarity = result.rarityIndex;
  _frame->SetPicture("frames/" + std::string(kit::RarityName(rarity)));
  // A count still running from an earlier Init would otherwise go on writing its old numbers into
  // the label.
  _textTween.Kill();
  if (count <= 0) {
    _text->node().SetActive(false);
  } else {
    _text->node().SetActive(true);
    _text->SetText("x0");
    _textTween = tween::Value(*this, 0, static_cast<float>(count), kCountUpSeconds,
                              [this](float value) {
                                _text->SetText("x" + std::to_string(static_cast<int32_t>(value)));
                              })
                     .SetEase(Ease::Linear)
                     .OnComplete([this] {
                       // The running value is cut to a whole number, so 6.9 of 7 reads "x6"; the
                       // end writes the exact count.
                       _text->SetText("x" + std::to_string(_amount));
                       // Kept in the same handle so that OnDisable also stops the pulse. Its two
                       // yoyo loops grow the label to 1.1 and bring it back, 0.15 seconds each
                       // way.
                       _textTween = tween::Scale(_text->node(), kPulseScale, kPulseSeconds)
                                        .SetEase(Ease::InOutCubic)
                                        .SetLoops(2, LoopType::Yoyo);
                     });
  }
  const render::Color light = SummonLightColor(rarity, count);
  _light->node().SetActive(light != kNoLight);
  Tint(*_light, light);
  Tint(*_flash, SummonFlashColor(rarity));
  // The flash fades as the tile lands.
  _flash->color.a = 0.9f;
  tween::Value(*this, 0.9f, 0, kFlashSeconds, [this](float alpha) { _flash->color.a = alpha; });
  glowBorder->node().SetActive(rarity >= kFirstGlowRarity);
  Tint(*glowBorder, kit::RarityColor(rarity));
  rays->node().SetActive(rarity >= kFirstRaysRarity);
}

void SummonRewardItem::OnDisable() { _textTween.Kill(); }

}  // namespace lf
