#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/fighters/state_machine.h"
#include "core/game_manager.h"
#include "core/numbers/large_number.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

class HeathBar;
class Node;
class Stats;
class Template;
class WorldFigure;
struct AnimationEvent;
class IdleState;
class DieState;

// A fighter of the battle, the hero or an enemy: its figure, stats and health bar, its opponent, and a state
// machine that the battle tick advances once per fixed step. Every hit lands through TakenDamage. Created
// once (pooled enemies are reused with their states); inert until its owner sets a first state.
class BaseCharacter : public Behaviour, public BattleFighter {
 public:
  // Template wiring.
  Ref<HeathBar> healthBar;
  Ref<Node> posSpamHpAttack;  // where damage numbers and hit effects appear
  Ref<Node> transDuration;    // the body, whose horizontal scale sign is the facing
  Ref<WorldFigure> animHelper;
  Ref<Stats> stats;

  // The running attack cycle; each kind gives the steps their meaning.
  float attackTimer = 0.0f;
  int attackStep = 0;
  std::string animName;

  BaseCharacter* CharacterTarget() const;
  void SetCharacterTarget(BaseCharacter* target) { target_ = target; }
  Stats& GetStats() const;
  WorldFigure& AnimHelper() const;
  Node& TransformChar() const;
  Node& PosSpamTextMiss() const;
  StateMachine& Machine() { return stateMachine_; }
  IdleState& Idle() const { return *idleState_; }
  DieState& Dying() const { return *dieState_; }

  // The damage entry of every hit: multiplied by the attack count, shown as a number even on a dead fighter,
  // then taken off the health, killing at zero.
  virtual void TakenDamage(const Template& text, const LargeNumber& damage, int attackCount);
  // A damage number as it floats up: whole below a thousand, the large-number form above.
  static std::string DamageText(const LargeNumber& damage);
  static constexpr float kWholeDamageBelow = 1000.0f;
  // Alive and on the field: what a fighter may walk to.
  bool IsFightable() const;
  // Whether the target is within range across the field (height is ignored).
  bool IsAttack() const;
  // Faces the target: left only when it is strictly to the left.
  virtual void SetDuration();
  virtual void InitAttackState();
  virtual void Attack() = 0;
  virtual Routine IE_Die() = 0;

  void OnUpdate() override { stateMachine_.Update(); }
  void SpamHpAttack(const Template& text, const Node& anchor, const std::string& value, int attackCount);

  void OnCreate() override;
  void OnBegin() override;

 protected:
  // Builds the machine's shared states; kinds add theirs and their transitions.
  virtual void InitStateMachine();
  virtual void Init() = 0;
  virtual void OnAnimationEvent(const AnimationEvent&) {}
  // Subscribes OnAnimationEvent to the figure's events (again after the figure is replaced).
  void ListenToFigure();
  // A short squash, slide and glare on a hit that does not kill.
  void PlayHitReaction();

  // States live as long as the fighter; the machine and transitions point at them.
  template <class S, class... Args>
  S& MakeState(Args&&... args) {
    auto owned = std::make_unique<S>(std::forward<Args>(args)...);
    S& state = *owned;
    states_.push_back(std::move(owned));
    return state;
  }

  IdleState* idleState_ = nullptr;
  DieState* dieState_ = nullptr;

 private:
  StateMachine stateMachine_;
  std::vector<std::unique_ptr<State>> states_;
  Ref<BaseCharacter> target_;
  Ref<WorldFigure> listenedFigure_;
};

}  // namespace lf
