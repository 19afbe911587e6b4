#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/fighters/base_character.h"
#include "core/in_game_event.h"
#include "core/qb_event_manager.h"
#include "core/ui_game_event.h"
#include "engine/scene/signal.h"

namespace lf {

class BaseEnemy;
class CharacterControl;
class PlayerStats;
struct ItemHeroData;

// The hero's state while one of its two unique skills plays: the skills' own cooldowns and their queue.
// The battle's skills build it for each hero the hero wears (CharacterControl::makeUniqueSkills).
class UniqueSkillState : public State {
 public:
  // Tried at the end of every attack, skill 0 then skill 1; `onUse` picks the target and enters this state.
  virtual void TryUseSkill(int index, std::function<void()> onUse, bool isEnemy) = 0;
  // Every cooldown ready and every playing skill object back in the pool.
  virtual void ResetCoolDownAndRecycleObj() = 0;
};

// The hero on the battlefield: wears the selected hero's figure in its saved rank, walks or dashes to the
// enemy its mode points it at, attacks with one random clip after another, and on each clip's "damage"
// event lands double and triple shots and critical hits. Lives with the battle scene; a mode starts it with
// StartState. World units; attack speed is a factor on its clips.
class CharacterControl : public BaseCharacter,
                         public QBEventListener<InGameEvent>,
                         public QBEventListener<UiGameEvent> {
 public:
  static constexpr float kDashDistance = 8.0f;
  static constexpr const char* kAttackSounds[] = {"Battle/Normal atk & hit/atk_1katana",
                                                  "Battle/Normal atk & hit/atk_2katana",
                                                  "Battle/Normal atk & hit/atk_3katana"};

  // Template wiring: the numbers of a plain, double, triple and critical hit.
  const Template* textNormal = nullptr;
  const Template* textDouble = nullptr;
  const Template* textTriple = nullptr;
  const Template* textCrit = nullptr;
  std::vector<Ref<Node>> posSpamSp;  // where active skills place their objects
  Ref<Node> topHead;
  Ref<Node> transChangeScale;  // the figure's parent
  // The attack numbers that strike everything in range instead of the target alone.
  std::vector<int> skillBoards;

  // Seconds of each attack at the current attack speed, entry n - 1 for "attack_n".
  const std::vector<float>& ListTimerAttack() const { return listTimerAttack_; }
  // Each critical hit of the hero's own attacks: the camera shakes the field.
  Signal<> onCriticalHit;
  // The area targets of the current attack; empty when it strikes the target alone.
  std::vector<Ref<BaseEnemy>> listEnemy;
  // Builds the unique-skill state for a hero row; without it the hero has no unique skills.
  std::function<std::unique_ptr<UniqueSkillState>(CharacterControl&, const ItemHeroData&)> makeUniqueSkills;

  PlayerStats& GetPlayerStats() const;
  float SpeedAttack() const;
  void SetSpeedAttack(float speed);
  // A buff: only a faster speed is taken.
  void SetAtkSpeed(float value);
  // Ends the buffs: back to the roster's speed.
  void SetAtkSpeedDefault();

  void StartState();
  void ResetHealth();
  // Re-targets through the mode and enters the state that fits (again, if it is current).
  void SetState();
  void SetTarget(BaseEnemy* enemy);
  // Stands still looping "idle" while the camera introduces a boss.
  void StartAttackBoss();
  void SetStateModeDungeonGold(bool isAutoRun);
  std::vector<BaseEnemy*> GetEnemiesInRange() const;
  // A unique skill starts: a random one of `enemies` becomes the target and the skill state plays.
  void UseSkill(const std::vector<BaseEnemy*>& enemies);
  UniqueSkillState* SkillState() const { return useSkillState_.get(); }
  bool IsDash() const;
  const ItemHeroData* Hero() const { return hero_; }

  void Attack() override;
  void InitAttackState() override;
  Routine IE_Die() override;

  void OnQBEvent(InGameEvent record) override;
  void OnQBEvent(UiGameEvent record) override;
  void OnBegin() override;
  void OnRemoved() override;

 protected:
  void InitStateMachine() override;
  void Init() override;
  void OnAnimationEvent(const AnimationEvent& event) override;

 private:
  // Wears the selected hero and builds the states that depend on its figure.
  void SetAnimHelper();
  void BuildListTimerAttack();
  void SetAnimationSpeed(float factor);
  // At the end of each attack: skill 0, then skill 1, with the enemies on screen.
  void TryUniqueSkills();
  void OnChangeSelectHero();

  const ItemHeroData* hero_ = nullptr;
  std::vector<float> listTimerAttack_;
  State* moveState_ = nullptr;
  // StartState came before OnBegin made the states.
  bool startBeforeStates_ = false;
  State* dashState_ = nullptr;
  State* attackState_ = nullptr;
  std::unique_ptr<UniqueSkillState> useSkillState_;
  RoutineHandle ieHeathRegen_;
};

// The hero's walk to its target: speed × Δt / 5 a tick, straight across the plane, at normal clip speed;
// without a target it goes idle. Leaving it restores the attack speed on the clips.
class MovePlayerState : public State {
 public:
  explicit MovePlayerState(CharacterControl& hero) : MovePlayerState(hero, 5.0f, "run", true) {}
  void Enter() override;
  void Execute() override;
  void Exit() override;

  // One step of at most `step` from `from` toward `to`, landing on it when it is that close.
  static glm::vec2 StepToward(glm::vec2 from, glm::vec2 to, float step);

 protected:
  MovePlayerState(CharacterControl& hero, float divisor, const char* clip, bool restoresSpeed)
      : hero_(hero), divisor_(divisor), clip_(clip), restoresSpeed_(restoresSpeed) {}

 private:
  CharacterControl& hero_;
  float divisor_;
  const char* clip_;
  bool restoresSpeed_;
};

// The hero's dash, five times the walk, looping "dash", once the target is near.
class DashStatePlayer : public MovePlayerState {
 public:
  explicit DashStatePlayer(CharacterControl& hero) : MovePlayerState(hero, 1.0f, "dash", false) {}
};

}  // namespace lf
