#pragma once

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/fly_item_rules.h"
#include "core/mono_singleton.h"
#include "core/numbers/named_enum.h"
#include "core/sprite_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "engine/time/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// Where the icons of a claim scatter to: x and y each anywhere between those of two directions (stored
// normalised), times a length drawn between two magnitudes. Units are those of the icons' space.
struct RandomDirectionRange {
  glm::vec2 _directionA{0};
  glm::vec2 _directionB{0};
  float _minMagnitude = 0;
  float _maxMagnitude = 0;

  RandomDirectionRange() = default;
  RandomDirectionRange(glm::vec2 a, glm::vec2 b, float minMagnitude, float maxMagnitude);
  glm::vec3 GetRandomDirection() const;
};

// A flying icon: it shows a picture, or the icon of an item kind.
class FlyIcon : public Component {
 public:
  virtual void SetIcon(std::string_view picture) = 0;
  template <NamedEnum Item>
  void SetData(Item item) {
    if (const SpriteManager* icons = SpriteManager::Instance()) SetIcon(icons->GetSpriteItemData(item));
  }
};

// A flying icon in the world: one sprite.
class ItemIcon : public FlyIcon {
 public:
  Ref<render::SpriteRenderer> renderer;
  void SetIcon(std::string_view picture) override;
};

// A flying icon of the interface: one image.
class ItemIconUI : public FlyIcon {
 public:
  Ref<ui::Image> image;
  void SetIcon(std::string_view picture) override;
};

// Flies claimed rewards to their counters: a few icons arc out from where the reward shows, bounce once,
// hover, then fly to the counter (which pulses as each lands). Each landing but the last runs the claim's
// per-icon step and the last runs its final step. A claim that was made is always paid in full and once:
// when a scene change, a pause or a quit cuts a flight short, every step it still owes runs at once.
// Interface icons move in canvas units, world icons in camera units; the scatter runs on real time, the
// flight on game time. Main thread; one per gameplay scene.
class FlyItemManager : public MonoSingleton<FlyItemManager> {
 public:
  static constexpr int MaxFxCount = kMaxFlyIcons;
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kMaxFlightDelaySeconds = 0.2f;
  static constexpr float kCounterPulseScale = 1.12f;
  static constexpr float kCounterPulseSeconds = 0.2f;

  // Set by the scene: the icon templates, world and interface. Templates live as long as the runtime.
  const Template* itemIcon = nullptr;
  const Template* itemIconUI = nullptr;

  // Animation only: `itemCount` interface icons showing `icon`; the caller grants the reward in its steps.
  // With a counter, the counter shows "x" and what is still to land, dropping by its share per landing.
  void ClaimFlyItemSprite(std::string icon, Node& parent, glm::vec3 startPos, Ref<Node> endPos,
                          RandomDirectionRange splashRange, float splashDuration, float delay, int itemCount,
                          std::function<void()> onEachComplete, std::function<void()> onComplete,
                          bool isUi = true, Ref<ui::Label> counter = {}, int counterValue = 0);

  // Scatters the caller's icons, flies them to `endPos`, recycles each as it lands. `onEachComplete` runs
  // for every landing but the last, `onLastComplete` once after all (at once for an empty list).
  void ShowFlyItem(std::vector<Ref<Node>> icons, glm::vec3 startPos, Ref<Node> endPos,
                   RandomDirectionRange splashRange, float splashDuration, float delay,
                   std::function<void()> onEachComplete, std::function<void()> onLastComplete);

  // `count` pooled icons at `startPos` under `parent`, showing `icon`.
  std::vector<Ref<Node>> SpawnItems(std::string_view icon, glm::vec3 startPos, int count, glm::vec3 scale,
                                    Node& parent, bool isUi = true);

  // Runs at once every step the unfinished claims still owe, and stops them.
  void SettleAll();
  std::size_t runningClaims() const { return claims_.size(); }

  static float EaseInCubic(float x) { return x * x * x; }

  // A hero-piece kind by weight: a draw r in [0, 550) goes to the first kind whose running weight is at
  // least r, so the first kind wins the boundary draws (251, 50, 100, 100, 49 in 550).
  struct FragmentHeroRate {
    std::string_view itemType;
    int weight;
  };
  static constexpr std::array<FragmentHeroRate, 5> fragmentHeroRates{{{"PiecesVashrel", 250},
                                                                      {"PiecesTorvik", 50},
                                                                      {"PiecesPellune", 100},
                                                                      {"PiecesBrakka", 100},
                                                                      {"PiecesMoskarn", 50}}};
  static int GetTotalWeight();
  static std::string_view PieceHeroForDraw(int draw);
  static std::string_view RandomPieceHeroName(Random& random = Random::Shared()) {
    return PieceHeroForDraw(random.Range(0, GetTotalWeight()));
  }
  template <NamedEnum Item>
  static Item RandomPieceHero(Random& random = Random::Shared()) {
    return *FromString<Item>(RandomPieceHeroName(random));
  }

  void Init() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  struct Claim;
  Task Animate(std::shared_ptr<Claim> claim, glm::vec3 startPos, Ref<Node> endPos,
               RandomDirectionRange splashRange, float splashDuration, float delay);
  void Start(std::shared_ptr<Claim> claim, glm::vec3 startPos, Ref<Node> endPos,
             RandomDirectionRange splashRange, float splashDuration, float delay);
  void Pulse(Ref<Node> counter);
  void Forget(const Claim& claim);

  std::vector<std::shared_ptr<Claim>> claims_;
};

}  // namespace lf
