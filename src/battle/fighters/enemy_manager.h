#pragma once

#include <vector>

#include "core/game_manager.h"
#include "core/mono_singleton.h"
#include "core/state_spam_enemy.h"
#include "engine/scene/ref.h"

namespace lf {

class BaseEnemy;
class BaseStateSpamEnemy;
namespace render {
class Camera;
}

// The battle's live enemies and the mode that runs: enemies join the list at their set-up and leave it when
// they die or the field is cleared; the battle tick reads it afresh at every index. The list does not own
// its enemies: the object pool does. Positions are world units.
class EnemyManager : public MonoSingleton<EnemyManager>, public LiveEnemies {
 public:
  static constexpr float kScreenInset = 0.5f;

  // Scene wiring: the controller of each mode, by StateSpamEnemy; the battle camera for the screen edges.
  std::vector<Ref<BaseStateSpamEnemy>> controllers;
  Ref<render::Camera> battleCamera;
  StateSpamEnemy currentState = StateSpamEnemy::Normal;

  const std::vector<Ref<BaseEnemy>>& ListEnemy() const { return listEnemy_; }
  BaseStateSpamEnemy* GetBaseStateSpamEnemy() const;
  StateSpamEnemy GetStateSpamEnemy() const { return currentState; }
  BaseEnemy* GetEnemy() const;
  // Switches the battle to another mode: its screen, an empty field, the old mode stopped, the new started.
  void ChangeState(StateSpamEnemy state);
  // How many mode switches the battle has made. What a stage end still has to deliver (its banner, its
  // cloud, its end event) belongs to the run it began in, and is dropped once the battle has moved on.
  // Zero without an enemy manager.
  static int ModeRun();

  void AddListEnemy(BaseEnemy& enemy);
  // Takes the enemy off the list and tells the current mode.
  void RemoveListEnemy(BaseEnemy& enemy);
  // Marks every listed enemy dead and sends it back to the pool, without telling the mode.
  void ClearListEnemy();

  bool IsEnemyInScreen(const BaseEnemy& enemy) const;
  std::vector<BaseEnemy*> GetEnemiesInScreen() const;
  BaseEnemy* FindTargetFrontOfHero() const;

  std::size_t EnemyCount() const override;
  BattleFighter* EnemyAt(std::size_t index) override;

 private:
  std::vector<Ref<BaseEnemy>> listEnemy_;
  int modeRun_ = 0;
};

}  // namespace lf
