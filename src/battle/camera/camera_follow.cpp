/*
 * Moves the battle camera and drives its orthographic size, either following the hero in the fixed
 * step or running a boss zoom as coroutines. Requests enter through OnQBEvent; a zoom first
 * switches following off and the game state to ZoomCamera, then plays its tweens and waits. What
 * must happen afterwards sits in endZoom_, run by the zoom's last step or by a size reset that
 * cuts it short. That closure gives back following and the Play state, so a path that drops it
 * would leave both as the zoom set them.
 */
#include "battle/camera/camera_follow.h"

#include <algorithm>
#include <cmath>

#include "battle/camera/camera_controller.h"
#include "battle/fighters/base_enemy.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_boss_big.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/skill_cooldowns.h"
#include "core/game_manager.h"
#include "engine/anim/world_figure.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace lf {

namespace {

bool Approximately(float a, float b) {
  // The tolerance grows with the values, about 0.00001 for sizes near 10.5, with a tiny floor so
  // that values around zero can still match.
  return std::abs(a - b) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
}

// A win or loss reached during a zoom must stand, so the zoom's end does not put Play over it.
void SetGameStateUnlessEnded(GameState state) {
  GameManager* game = GameManager::Find();
  if (game && game->gameState != GameState::Win && game->gameState != GameState::Lose)
    game->gameState = state;
}

}  // namespace

void CameraFollow::OnEnable() {
  isFollowHero = true;
  QBEventManager::AddListener<InGameEvent>(this);
}

void CameraFollow::OnDisable() { QBEventManager::RemoveListener<InGameEvent>(this); }

void CameraFollow::OnBegin() {
  if (!main) main = node().Get<render::Camera>();
  if (CharacterControl* hero = characterControl.get())
    hero->onCriticalHit.Connect(this, [] {
      if (CameraController* controller = CameraController::Find())
        controller->StartShake(kCriticalShakeSeconds, kCriticalShake);
    });
}

float CameraFollow::Size() const { return main ? main->orthographicSize : kResetSize; }

void CameraFollow::FixedStep() {
  if (!isFollowHero || !characterControl) return;
  // The hero supplies x alone; y and z are the fixed offset. At speed 5 and a step of 0.02 s, t is
  // 0.1, so each step closes a tenth of the remaining gap; the clamp keeps a long step from
  // overshooting.
  const glm::vec3 target(characterControl->node().position().x + offset.x, offset.y, offset.z);
  const float t = std::clamp(followSpeed * Time::Get().fixedDeltaTime, 0.0f, 1.0f);
  const glm::vec3 at = node().position();
  node().SetPosition(at + (target - at) * t);
}

void CameraFollow::SizeTween(float from, float to, float seconds) {
  if (!main) return;
  render::Camera& camera = *main;
  sizeTween_ =
      tween::Value(*this, from, to, seconds, [&camera](float size) { camera.orthographicSize = size; });
}

void CameraFollow::ResetSizeCamera() {
  if (!Approximately(Size(), defaultSize)) SizeTween(Size(), defaultSize, kResetSeconds);
}

void CameraFollow::OnDefaultSize() {
  if (Approximately(Size(), kResetSize)) return;
  // Tween and routines stop before the size is set, since either could overwrite it on a later
  // frame. The wait hosted by the game manager is not among these routines.
  sizeTween_.Kill();
  StopAllRoutines();
  if (main) main->orthographicSize = kResetSize;
  isFollowHero = true;
  EndZoom();
}

void CameraFollow::EndZoom() {
  // Emptying the member before the call lets a closure run once at most, even if it leads back
  // here.
  if (auto end = std::exchange(endZoom_, nullptr)) end();
}

void CameraFollow::RetargetHero() {
  const EnemyManager* manager = EnemyManager::Find();
  if (characterControl) characterControl->SetTarget(manager ? manager->GetEnemy() : nullptr);
}

void CameraFollow::StartAttackBoss() {
  if (GameManager* game = GameManager::Find()) game->gameState = GameState::ZoomCamera;
  isFollowHero = false;
  onStartAttackBoss();
  SkillCooldowns::ResetAllSkills();
  if (characterControl) characterControl->StartAttackBoss();
}

void CameraFollow::ContinueSpawn() {
  OnDefaultSize();
  RetargetHero();
}

// Counts the current frame's time before the first move, and ends on the frame that reaches the
// target without waiting for another. With zero seconds the loop is skipped, so nothing divides by
// zero and the node jumps to the target.
Routine CameraFollow::IE_SmoothPos(glm::vec3 start, glm::vec3 target, float seconds) {
  float elapsed = 0;
  while (elapsed < seconds) {
    elapsed += Time::Get().deltaTime;
    node().SetPosition(start + (target - start) * std::clamp(elapsed / seconds, 0.0f, 1.0f));
    if (elapsed >= seconds) break;
    co_await NextFrame{};
  }
  node().SetPosition(target);
}

Routine CameraFollow::ZoomOnBoss(Ref<Node> boss) {
  endZoom_ = [this] {
    isFollowHero = true;
    onPlayTimeAttackBoss();
    RetargetHero();
    SetGameStateUnlessEnded(GameState::Play);
  };
  const glm::vec3 bossAt = boss ? boss->position() : node().position();
  SizeTween(defaultSize, defaultSize * kBossZoomFactor, duration);
  StartRoutine(IE_SmoothPos(node().position(), {bossAt.x - 1, 1, offset.z}, duration));
  // With the default values the size goes from 10.5 to 5.25 in 0.5 s, holds for 0.5 s and returns
  // in 0.5 s, so the fight begins 1.5 s after the zoom starts.
  co_await WaitSeconds{duration + kBossHoldSeconds};
  SizeTween(defaultSize * kBossZoomFactor, defaultSize, duration);
  co_await WaitSeconds{duration};
  EndZoom();
}

Routine CameraFollow::WaitForPlayThenZoom(Ref<Node> boss) {
  // A missing game manager also ends the wait, which could otherwise never finish.
  co_await WaitUntil{[] {
    const GameManager* game = GameManager::Find();
    return !game || game->gameState == GameState::Play;
  }};
  StartAttackBoss();
  // Started on the camera itself, unlike the wait, so a size reset can stop the zoom.
  StartRoutine(ZoomOnBoss(boss));
}

Routine CameraFollow::IntroduceGiant(Ref<Node> boss) {
  endZoom_ = [this, boss] {
    isFollowHero = true;
    // Looked up afresh because this may run seconds after the zoom began; if the giant is gone,
    // only following and the Play state are restored.
    if (auto* giant = boss ? boss->Get<EnemyBossBig>() : nullptr) {
      if (characterControl) giant->SetPosY(characterControl->node().position().y);
      giant->ChangeSortOrder();
      onPlayTimeAttackBoss();
      giant->ZoomDone();
      RetargetHero();
    }
    SetGameStateUnlessEnded(GameState::Play);
  };
  auto* giant = boss ? boss->Get<EnemyBossBig>() : nullptr;
  if (giant) {
    const glm::vec3 at = giant->node().position();
    StartRoutine(
        IE_SmoothPos(node().position(), {at.x, at.y - kGiantCloseUpDrop, offset.z}, kGiantCloseUpSeconds));
    SizeTween(defaultSize, kGiantCloseUpSize, kGiantCloseUpSeconds);
    co_await WaitSeconds{kGiantCloseUpSeconds};
    if (giant->animHelper) giant->AnimHelper().State().SetClip(0, "idle", true);
    if (CameraController* controller = CameraController::Find())
      controller->StartShake(kGiantRoarSeconds, kGiantRoarShake);
    co_await WaitSeconds{kGiantRoarSeconds};
    node().SetPosition({at.x, 0, offset.z});
  }
  // Without a giant the close-up is skipped: straight to the wide view.
  SizeTween(kGiantCloseUpSize, kGiantBossOutSize, kGiantBossOutSeconds);
  // The closure runs while the view is still widening: with a giant the fight starts about 3.5 s
  // in (1.5 s close-up, 2 s roar), and size 14 is reached a second later.
  EndZoom();
}

void CameraFollow::OnQBEvent(InGameEvent record) {
  switch (record.EventType) {
    case InGameEventType::AttackBoss: {
      // Waits on the game manager, so that a size reset does not cut the wait short.
      GameManager* game = GameManager::Find();
      Behaviour& host = game ? static_cast<Behaviour&>(*game) : *this;
      host.StartRoutine(WaitForPlayThenZoom(InGameEvent::shared().targetCamera));
      break;
    }
    case InGameEventType::AttackBossBig:
      StartAttackBoss();
      StartRoutine(IntroduceGiant(InGameEvent::shared().targetCamera));
      break;
    case InGameEventType::ResetDefaultSizeCamera:
      OnDefaultSize();
      break;
    case InGameEventType::DefeatBossBig:
      StartAttackBoss();
      break;
    case InGameEventType::ContinueSpawn:
      ContinueSpawn();
      break;
    default:
      break;
  }
}

}  // namespace lf
