#pragma once

#include <cstddef>

#include "core/game_state.h"
#include "core/mono_singleton.h"

namespace lf {

// A fighter of the battle (the pet, the hero, an enemy): one tick runs its state machine once.
class BattleFighter {
 public:
  virtual ~BattleFighter() = default;
  virtual void OnUpdate() = 0;
};

// The live enemies of the battle, read afresh at every index because an enemy may leave during its tick.
class LiveEnemies {
 public:
  virtual ~LiveEnemies() = default;
  virtual std::size_t EnemyCount() const = 0;
  virtual BattleFighter* EnemyAt(std::size_t index) = 0;
};

// The battle's single-instance manager in the gameplay scene: holds the game state and, every fixed step
// (0.02 s), ticks the pet, then the hero, then every live enemy from the last to the first, unless a
// tutorial spotlight has set the state to Tutorial.
class GameManager : public MonoSingleton<GameManager> {
 public:
  // Scene settings: the cloud transition, the hero, the enemy manager and the pet. Each fighter is a
  // component that is a BattleFighter; the enemy manager is a LiveEnemies.
  Ref<Component> cloud;
  Ref<Component> characterControl;
  Ref<Component> enemyManager;
  Ref<Component> pet;

  // Read and written by the battle, the mode controllers, the skill buttons and the tutorial.
  GameState gameState = GameState::Play;

  Component* GetChar() const { return characterControl.get(); }
  Component* GetCloud() const { return cloud.get(); }

  void Init() override;
  void FixedStep() override;

 private:
  static void Tick(const Ref<Component>& fighter);
};

}  // namespace lf
