/*
 * Keeps the list of live enemies and hands the battle from one mode to the next. The field
 * currentState selects the controller that is asked for the hero's target, told of removals, and
 * stopped or started on a switch. A listed reference can go empty, so the walks over the list test
 * an entry before using it.
 */
#include "battle/fighters/enemy_manager.h"

#include <algorithm>

#include "battle/fighters/base_enemy.h"
#include "battle/fighters/base_state_spam_enemy.h"
#include "core/audio_manager.h"
#include "core/screen_manager.h"
#include "data/tables/reward_tables.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/random.h"

namespace lf {

BaseStateSpamEnemy* EnemyManager::GetBaseStateSpamEnemy() const {
  auto index = static_cast<std::size_t>(currentState);
  // DungeonRing and values past the end share the first controller. The result can still be null,
  // so callers test it.
  if (index >= controllers.size() || currentState == StateSpamEnemy::DungeonRing) index = 0;
  return index < controllers.size() ? controllers[index].get() : nullptr;
}

BaseEnemy* EnemyManager::GetEnemy() const {
  BaseStateSpamEnemy* mode = GetBaseStateSpamEnemy();
  return mode ? mode->GetEnemyHeroAttack() : nullptr;
}

void EnemyManager::ChangeState(StateSpamEnemy state) {
  if (ScreenManager* screens = MonoSingleton<ScreenManager>::Find()) screens->OpenScreen(state);
  ClearListEnemy();
  // The lookup goes through currentState, so the old mode has to be stopped before that field
  // changes and the new one started after it.
  if (BaseStateSpamEnemy* old = GetBaseStateSpamEnemy()) old->StopState();
  // Counted before the new mode starts, so that what it begins reads the new number.
  ++modeRun_;
  currentState = state;
  const bool smallBoss = state == StateSpamEnemy::DungeonGem || state == StateSpamEnemy::DungeonGold ||
                         state == StateSpamEnemy::DungeonRelic;
  if (AudioManager* audio = AudioManager::Find()) {
    if (smallBoss) audio->PlayOnly(SoundType::BGM, "BGM/BossNho");
    if (state == StateSpamEnemy::DungeonTrait) audio->PlayOnly(SoundType::BGM, "BGM/BossTo");
  }
  if (BaseStateSpamEnemy* mode = GetBaseStateSpamEnemy()) mode->StartState();
  InGameEvent::TriggerChangeStateSpawn();
}

int EnemyManager::ModeRun() {
  const EnemyManager* manager = Find();
  return manager ? manager->modeRun_ : 0;
}

void EnemyManager::AddListEnemy(BaseEnemy& enemy) { listEnemy_.emplace_back(&enemy); }

void EnemyManager::RemoveListEnemy(BaseEnemy& enemy) {
  std::erase_if(listEnemy_, [&enemy](const Ref<BaseEnemy>& listed) { return listed.get() == &enemy; });
  // The mode is told even when the enemy was not on the list.
  if (BaseStateSpamEnemy* mode = GetBaseStateSpamEnemy()) mode->RemoveListEnemy(enemy);
}

void EnemyManager::ClearListEnemy() {
  // Taken first: a removal must not shorten the list being walked.
  std::vector<Ref<BaseEnemy>> leaving;
  leaving.swap(listEnemy_);
  for (const Ref<BaseEnemy>& enemy : leaving)
    if (BaseEnemy* live = enemy.get()) live->RemoveEnemy();
}

bool EnemyManager::IsEnemyInScreen(const BaseEnemy& enemy) const {
  const render::Camera* camera = battleCamera ? battleCamera.get() : render::Camera::Main();
  if (!camera) return false;
  // With view edges at x -5 and 5, an enemy counts strictly between -4.5 and 4.5; its height is
  // not looked at.
  const float left = camera->ViewportToWorld({0, 0.5f}).x + kScreenInset;
  const float right = camera->ViewportToWorld({1, 0.5f}).x - kScreenInset;
  const float x = enemy.node().position().x;
  return x > left && x < right;
}

std::vector<BaseEnemy*> EnemyManager::GetEnemiesInScreen() const {
  std::vector<BaseEnemy*> seen;
  for (const Ref<BaseEnemy>& enemy : listEnemy_)
    if (BaseEnemy* live = enemy.get(); live && IsEnemyInScreen(*live)) seen.push_back(live);
  return seen;
}

BaseEnemy* EnemyManager::FindTargetFrontOfHero() const {
  auto* hero = GameManager::Find() ? dynamic_cast<BaseCharacter*>(GameManager::Find()->GetChar()) : nullptr;
  if (!hero || !hero->transDuration) return nullptr;
  // The sign of the x scale is the facing. An enemy at exactly the hero's x counts as ahead only
  // when the hero faces right.
  const bool facesRight = hero->transDuration->localScale().x >= 0;
  std::vector<BaseEnemy*> ahead;
  for (BaseEnemy* enemy : GetEnemiesInScreen())
    if ((enemy->node().position().x - hero->node().position().x >= 0) == facesRight) ahead.push_back(enemy);
  if (ahead.empty()) return nullptr;
  return ahead[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(ahead.size())))];
}

// Entries whose enemy is gone count too, so EnemyAt can return null for an index below this
// number.
std::size_t EnemyManager::EnemyCount() const { return listEnemy_.size(); }

BattleFighter* EnemyManager::EnemyAt(std::size_t index) {
  if (index >= listEnemy_.size()) return nullptr;
  return listEnemy_[index].get();
}

}  // namespace lf
