#include "core/game_manager.h"

namespace lf {

void GameManager::Init() { gameState = GameState::Play; }

void GameManager::FixedStep() {
  if (gameState == GameState::Tutorial) return;
  Tick(pet);
  Tick(characterControl);
  auto* enemies = dynamic_cast<LiveEnemies*>(enemyManager.get());
  if (!enemies) return;
  for (std::size_t i = enemies->EnemyCount(); i-- > 0;) {
    // An enemy that leaves during its tick shortens the list; the next index is checked against it.
    if (i >= enemies->EnemyCount()) continue;
    if (BattleFighter* enemy = enemies->EnemyAt(i)) enemy->OnUpdate();
  }
}

void GameManager::Tick(const Ref<Component>& fighter) {
  if (auto* ticked = dynamic_cast<BattleFighter*>(fighter.get())) ticked->OnUpdate();
}

}  // namespace lf
