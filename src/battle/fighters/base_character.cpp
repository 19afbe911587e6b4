/*
 * Lets a fighter take hits, show them and face its opponent, while a state machine decides what it
 * does. Creation builds the states and then runs the kind's Init; the first frame subscribes to
 * the figure's animation events. TakenDamage shows the number, lowers the health and then either
 * enters the die state or plays the hit reaction. The sign of the body's horizontal scale is the
 * shared record of facing: SetDuration writes it and the hit reaction must preserve it.
 */
#include "battle/fighters/base_character.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/effects/hp_attack_normal.h"
#include "battle/fighters/fighter_states.h"
#include "battle/fighters/heath_bar.h"
#include "battle/fighters/stats.h"
#include "core/object_pool.h"
#include "engine/anim/world_figure.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"

namespace lf {

namespace {
// The squash is held for 0.07 s and eased back over 0.12 s, so a whole reaction lasts 0.19 s.
constexpr float kSquashSeconds = 0.07f;
constexpr float kSquashX = 1.15f;
constexpr float kSquashY = 0.85f;
constexpr float kSlideBack = 0.2f;  // 18 canvas units at the battle camera's normal size
constexpr float kRecoverSeconds = 0.12f;
}  // namespace

BaseCharacter* BaseCharacter::CharacterTarget() const { return target_.get(); }
Stats& BaseCharacter::GetStats() const { return *stats; }
WorldFigure& BaseCharacter::AnimHelper() const { return *animHelper; }
Node& BaseCharacter::TransformChar() const { return *transDuration; }
Node& BaseCharacter::PosSpamTextMiss() const { return *posSpamHpAttack; }

void BaseCharacter::OnCreate() {
  // The states come first, so a kind's Init can already use idleState_ and dieState_.
  InitStateMachine();
  Init();
}

void BaseCharacter::OnBegin() { ListenToFigure(); }

void BaseCharacter::ListenToFigure() {
  // The figure subscribed to last is remembered apart from animHelper, because animHelper may
  // already point at a new one. Dropping the old subscription first keeps a repeated call from
  // delivering one event twice.
  if (WorldFigure* old = listenedFigure_.get()) old->onEvent.DisconnectOwner(this);
  listenedFigure_ = animHelper;
  if (animHelper)
    animHelper->onEvent.Connect(this, [this](const AnimationEvent& event) { OnAnimationEvent(event); });
}

void BaseCharacter::InitStateMachine() {
  stateMachine_ = StateMachine{};
  idleState_ = &MakeState<IdleState>(*this);
  dieState_ = &MakeState<DieState>(*this);
}

void BaseCharacter::InitAttackState() {
  attackTimer = 0.0f;
  attackStep = 0;
}

bool BaseCharacter::IsFightable() const { return node().activeInHierarchy() && !GetStats().IsDead(); }

bool BaseCharacter::IsAttack() const {
  const BaseCharacter* target = CharacterTarget();
  if (!target) return false;
  // Only x counts and the limit is included: with a range of 5, a fighter at 2 reaches a target at
  // 6.5 or at 7.
  return GetStats().rangeSee >= std::abs(node().position().x - target->node().position().x);
}

void BaseCharacter::SetDuration() {
  const BaseCharacter* target = CharacterTarget();
  if (!target || !transDuration) return;
  const bool left = target->node().position().x < node().position().x;
  // The whole scale is written, not just its sign, so a squash in progress is undone too.
  transDuration->SetLocalScale({left ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void BaseCharacter::SpamHpAttack(const Template& text, const Node& anchor, const std::string& value,
                                 int attackCount) {
  Node& number = ObjectPool::Spawn(text, anchor.position());
  if (auto* floating = number.Get<HpAttackNormal>()) floating->Animation(value, attackCount);
}

std::string BaseCharacter::DamageText(const LargeNumber& damage) {
  // Small hits read as whole numbers; the curves give them fractions no player needs to see.
  if (damage < LargeNumber(kWholeDamageBelow)) return fmt::format("{:.0f}", std::round(damage.ToDouble()));
  return damage.ToString();
}

void BaseCharacter::TakenDamage(const Template& text, const LargeNumber& damage, int attackCount) {
  const LargeNumber total = damage * static_cast<float>(attackCount);
  SpamHpAttack(text, posSpamHpAttack ? *posSpamHpAttack : node(), DamageText(total), attackCount);
  Stats& own = GetStats();
  // A hit on a dead fighter ends here; otherwise it would set the die state again.
  if (own.IsDead()) return;
  own.currentHealth = own.currentHealth - total;
  if (own.currentHealth == LargeNumber::Zero()) {
    // The dead mark is set before the state changes, so code run by the change already sees a dead
    // fighter.
    own.SetDead(true);
    stateMachine_.SetState(dieState_);
    if (healthBar) healthBar->FillAmountHeathBar(0.0f);
    return;
  }
  if (healthBar) healthBar->FillAmountHeathBar((own.currentHealth / own.maxHealth).ToFloat());
  PlayHitReaction();
}

void BaseCharacter::PlayHitReaction() {
  if (!transDuration) return;
  Node& body = *transDuration;
  const float facing = body.localScale().x < 0 ? -1.0f : 1.0f;
  // An unfinished recovery from the previous hit would go on pulling the body out of the new pose,
  // so it is ended first.
  tween::KillAll(body);
  body.SetLocalScale({facing * kSquashX, kSquashY, 1.0f});
  // The slide goes against the facing: a fighter facing left (-1) is scaled to -1.15 by 0.85 and
  // moved to +0.2.
  body.SetLocalPosition({-facing * kSlideBack, 0.0f, 0.0f});
  Sequence recover(body);
  recover.AppendInterval(kSquashSeconds);
  // The scale returns to the facing rather than to 1, or a fighter facing left would turn round
  // after a hit.
  recover.Append(tween::Scale(body, glm::vec3(facing, 1.0f, 1.0f), kRecoverSeconds));
  recover.Join(tween::LocalMove(body, glm::vec3(0.0f), kRecoverSeconds));
  recover.tween().SetTarget(body);
  if (animHelper) {
    WorldFigure& figure = *animHelper;
    // The figure's tint multiplies its parts, so the glare is a bright flash rather than pure white.
    figure.color = render::Color{1.6f, 1.6f, 1.6f, 1.0f};
    tween::Delay(figure, kSquashSeconds, [&figure] { figure.color = render::kWhite; }).SetTarget(figure);
  }
}

}  // namespace lf
