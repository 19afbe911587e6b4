#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "core/in_game_event.h"
#include "core/mono_singleton.h"
#include "core/qb_event_manager.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"
#include "engine/time/tween.h"

namespace lf {

class CharacterControl;
namespace render {
class Camera;
}

// The battle camera's movement: it follows the hero along x in the fixed step, zooms in on a boss as it
// comes on and out as the fight begins, introduces the giant boss with a close-up, a roar and a wide view,
// returns to its normal size on a reset, and shakes the field on the hero's critical hits. World units; the
// camera looks from z = -10.
class CameraFollow : public MonoSingleton<CameraFollow>, public QBEventListener<InGameEvent> {
 public:
  static constexpr float kResetSize = 10.5f;
  static constexpr float kBossZoomFactor = 0.5f;
  static constexpr float kBossHoldSeconds = 0.5f;
  static constexpr float kGiantBossOutSize = 14.0f;
  static constexpr float kGiantBossOutSeconds = 1.0f;
  static constexpr float kResetSeconds = 0.2f;
  static constexpr float kGiantCloseUpSize = 5.0f;
  static constexpr float kGiantCloseUpSeconds = 1.5f;
  static constexpr float kGiantCloseUpDrop = 2.5f;  // the close-up looks at the giant's feet
  static constexpr float kGiantRoarSeconds = 2.0f;
  static constexpr float kGiantRoarShake = 0.1f;
  // A critical hit shakes the field (never the interface) by 6 canvas units for 0.12 s.
  static constexpr float kCriticalShakeSeconds = 0.12f;
  static constexpr float kCriticalShake = 0.066f;

  // Scene wiring.
  Ref<render::Camera> main;
  Ref<CharacterControl> characterControl;
  float followSpeed = 5.0f;
  glm::vec3 offset{0.0f, 0.0f, -10.0f};
  float duration = 0.5f;  // seconds of the ordinary boss zoom
  float defaultSize = kResetSize;
  bool isFollowHero = true;
  // The campaign panel's boss countdown: shown as a boss zoom starts, started as its fight begins.
  Signal<> onStartAttackBoss;
  Signal<> onPlayTimeAttackBoss;

  void ResetSizeCamera();
  void OnDefaultSize();
  void StartAttackBoss();
  void ContinueSpawn();

  void OnQBEvent(InGameEvent record) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBegin() override;
  void FixedStep() override;

 private:
  void SizeTween(float from, float to, float seconds);
  void RetargetHero();
  Routine WaitForPlayThenZoom(Ref<Node> boss);
  Routine ZoomOnBoss(Ref<Node> boss);
  Routine IntroduceGiant(Ref<Node> boss);
  Routine IE_SmoothPos(glm::vec3 start, glm::vec3 target, float seconds);
  float Size() const;

  Tween sizeTween_;
  // What the zoom under way does as it ends; a size reset that cuts the zoom short does it at once, so
  // that the fight it leads into still starts.
  std::function<void()> endZoom_;
  void EndZoom();
};

}  // namespace lf
