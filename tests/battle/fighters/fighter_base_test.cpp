/*
 * Exercises the shared fighter code without a real battle: state switching, damage and death,
 * pooled damage numbers, range and facing, walking, relic changes and the health bar. MakeFighter
 * builds a Dummy with hand-wired stats, while Dummy and Probe write what is done to them into a
 * journal that tests compare as a list, so both the calls and their order are checked. Tests run
 * Frames() before they rely on Init or look at a delayed result.
 */
#include <gtest/gtest.h>

#include "battle/effects/hp_attack_normal.h"
#include "battle/fighters/base_character.h"
#include "battle/fighters/fighter_states.h"
#include "battle/fighters/heath_bar.h"
#include "battle/fighters/stats.h"
#include "core/object_pool.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/time/routine.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

// A fighter that records what the base drives it to do.
class Dummy : public BaseCharacter {
 public:
  std::vector<std::string>* journal = nullptr;
  MoveEnemyState* move = nullptr;

  void Attack() override { journal->push_back("attack"); }
  Routine IE_Die() override {
    journal->push_back("die");
    co_return;
  }

 protected:
  void Init() override { move = &MakeState<MoveEnemyState>(*this); }
};

class FighterTest : public testing::EngineTest {
 protected:
  // The text has to be added first, because the damage number on the same node is handed a pointer
  // to it.
  Template number{"Test/Number", [](Node& root) {
                    auto& text = root.Add<render::WorldText>();
                    root.Add<HpAttackNormal>().text = &text;
                  }};

  // The new fighter has 100 health and sees 2 units. Its move state stays null until Init has run,
  // so a test that uses it runs Frames() first.
  Dummy& MakeFighter(const char* name, float x, float y = 0) {
    Node& node = scene->AddRoot(name);
    auto& stats = node.Add<EnemyStats>();
    stats.maxHealth = stats.currentHealth = LargeNumber(100);
    stats.rangeSee = 2.0f;
    auto& fighter = node.Add<Dummy>();
    fighter.stats = &stats;
    fighter.journal = &journal;
    node.SetPosition({x, y, 0});
    return fighter;
  }
};

// A state that records its visits and can switch the machine itself.
class Probe : public State {
 public:
  // The journal is held by reference and must outlive the probe. Probes that share one journal put
  // their visits in a single order.
  Probe(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
  void Enter() override { journal_.push_back(name_ + ".enter"); }
  void Execute() override {
    journal_.push_back(name_ + ".execute");
    if (onExecute) onExecute();
  }
  void Exit() override { journal_.push_back(name_ + ".exit"); }
  std::function<void()> onExecute;

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

// One Update runs a's Execute, whose hook switches to b, and then looks at the transitions of b,
// not those of a. The first true one leads to c and ends the search, so the second condition is
// never evaluated and laterChecks stays 0. The journal has no "c.execute", because a state entered
// by a transition waits for the next Update.
TEST(StateMachine, TakesOneTransitionOfTheStateThatIsCurrentAfterExecute) {
  std::vector<std::string> journal;
  StateMachine machine;
  Probe a("a", journal), b("b", journal), c("c", journal);
  int laterChecks = 0;
  a.AddTransition([] { return true; }, a);  // to itself: ignored
  b.AddTransition([] { return true; }, c);
  b.AddTransition([&] { return ++laterChecks > 0; }, a);
  a.onExecute = [&] { machine.SetState(&b); };

  machine.SetState(&a);
  machine.Update();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a.enter", "a.execute", "a.exit", "b.enter", "b.exit", "c.enter"}));
  EXPECT_EQ(laterChecks, 0);
  EXPECT_EQ(machine.CurrentState(), &c);

  journal.clear();
  machine.SetState(&c);  // the same state again leaves and enters it
  // Switching to no state still calls Exit on c, and an Update without a state adds nothing to the
  // journal.
  machine.SetState(nullptr);
  machine.Update();
  EXPECT_EQ(journal, (std::vector<std::string>{"c.exit", "c.enter", "c.exit"}));
}

// Damage is multiplied by the count: 30 x 3 takes 90 and leaves 10. A hit of exactly 100 kills,
// and 500 x 2 stops at 0 instead of going negative.
TEST_F(FighterTest, HitsTakeHealthDownToZeroAndKillOnce) {
  struct Case {
    int damage, count, healthLeft;
    bool dead;
  };
  for (const Case& c :
       {Case{30, 1, 70, false}, Case{30, 3, 10, false}, Case{100, 1, 0, true}, Case{500, 2, 0, true}}) {
    journal.clear();
    Dummy& fighter = MakeFighter("fighter", 0);
    Frames();
    fighter.TakenDamage(number, LargeNumber(c.damage), c.count);
    Frames();
    EXPECT_EQ(fighter.GetStats().currentHealth, LargeNumber(c.healthLeft)) << c.damage << "x" << c.count;
    EXPECT_EQ(fighter.GetStats().IsDead(), c.dead);
    EXPECT_EQ(journal, c.dead ? std::vector<std::string>{"die"} : std::vector<std::string>{});
    if (c.dead) {
      fighter.TakenDamage(number, LargeNumber(c.damage), 1);  // on the dead: a number and nothing more
      EXPECT_EQ(journal.size(), 1u);
      // One number comes from the killing hit and one from the hit on the dead fighter.
      EXPECT_EQ(ObjectPool::CountSpawned(number), 2);
    }
    // The cases share one number template, so numbers left over from this case would spoil the
    // next one's count.
    fighter.node().Destroy();
    ObjectPool::RecycleAll(number);
    Frames();
  }
}

TEST_F(FighterTest, DamageNumbersShowTheTotalAndGoBackToThePool) {
  Dummy& fighter = MakeFighter("fighter", 0);
  Frames();
  fighter.TakenDamage(number, LargeNumber(12), 2);
  std::vector<Node*> live;
  ObjectPool::GetSpawned(number, live);
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0]->Get<render::WorldText>()->text(), "24");
  // Turns the lifetime into frames at 60 a second; the cast drops a fraction, which the 3 extra
  // frames cover.
  Frames(static_cast<int>(HpAttackNormal::kLifeSeconds * 60) + 3);
  EXPECT_EQ(ObjectPool::CountSpawned(number), 0);
  EXPECT_EQ(ObjectPool::CountPooled(number), 1);
}

TEST_F(FighterTest, CriticalNumberMarksOnlyItsShotCount) {
  Node& root = scene->AddRoot("crit");
  auto& crit = root.Add<HpAttackCrit>();
  crit.x2 = &root.AddChild("x2");
  crit.x3 = &root.AddChild("x3");
  for (const auto& [count, x2, x3] : {std::tuple{1, false, false}, {2, true, false}, {3, false, true}}) {
    // The same object is reused for all three counts, so going from 2 to 3 must also switch the x2
    // mark off again.
    crit.SetText("9", count);
    EXPECT_EQ(crit.x2->activeSelf(), x2) << count;
    EXPECT_EQ(crit.x3->activeSelf(), x3) << count;
  }
}

TEST_F(FighterTest, RangeIsAcrossTheFieldAndFacingTurnsLeftOnlyForATargetStrictlyLeft) {
  Dummy& fighter = MakeFighter("fighter", 0);
  fighter.transDuration = &fighter.node().AddChild("body");
  Dummy& other = MakeFighter("other", 0, 50);
  fighter.SetCharacterTarget(&other);
  EXPECT_TRUE(fighter.IsAttack());  // straight above, however far
  fighter.SetDuration();
  EXPECT_EQ(fighter.transDuration->localScale().x, 1.0f);
  // The gap is now 2.5 across the field, beyond the range of 2, while the 50 units of height
  // before counted for nothing.
  other.node().SetPosition({-2.5f, 0, 0});
  EXPECT_FALSE(fighter.IsAttack());
  fighter.SetDuration();
  EXPECT_EQ(fighter.transDuration->localScale().x, -1.0f);
  fighter.SetCharacterTarget(nullptr);
  EXPECT_FALSE(fighter.IsAttack());
}

TEST_F(FighterTest, WalkingFollowsTheCurrentSpeedAndStopsWithoutATarget) {
  Dummy& enemy = MakeFighter("enemy", 10, 1);
  Dummy& hero = MakeFighter("hero", 0);
  Frames();
  enemy.SetCharacterTarget(&hero);
  enemy.Machine().SetState(enemy.move);
  enemy.OnUpdate();
  // The distance one OnUpdate covers at the default speed, with 0.02 seconds to an update.
  const float step = Stats::kDefaultMoveSpeed * 0.02f / kWalkSpeedDivisor;
  EXPECT_FLOAT_EQ(enemy.node().position().x, 10 - step);
  EXPECT_FLOAT_EQ(enemy.node().position().y, 1);
  enemy.GetStats().moveSpeed *= 2;  // a relic or skill slowing or hurrying it
  enemy.OnUpdate();
  // One step at the old speed and two from the doubled one make three, so the speed is read anew
  // at each update.
  EXPECT_FLOAT_EQ(enemy.node().position().x, 10 - 3 * step);
  // A step of 0.1 is longer than the 0.05 left, so it ends on the target and does not overshoot to
  // -0.05.
  EXPECT_FLOAT_EQ(MoveEnemyState::StepToward(0.05f, 0, 0.1f), 0);

  hero.node().Destroy();
  Frames();
  enemy.OnUpdate();  // the target is gone
  EXPECT_EQ(enemy.Machine().CurrentState(), &enemy.Idle());
}

TEST_F(FighterTest, EnemyRelicChangesCompoundAndLeaveAStandingEnemyStanding) {
  auto& stats = scene->AddRoot("enemy").Add<EnemyStats>();
  stats.damage = LargeNumber(100);
  stats.ApplyRelicSkillToDamage(20, false);
  stats.ApplyRelicSkillToDamage(20, true);
  // The second change works on the result of the first: 100 x 0.8 x 1.2 = 96, where adding up the
  // percentages would give 100 again.
  EXPECT_NEAR(stats.damage.ToFloat(), 96.0f, 1e-3f);
  stats.ApplyRelicSkillToMoveSpeed(-30, false);  // a slowing relic carries a negative value
  EXPECT_NEAR(stats.moveSpeed, 6.5f, 1e-5f);
  stats.moveSpeed = 0;
  stats.ApplyRelicSkillToMoveSpeed(50, true);
  EXPECT_EQ(stats.moveSpeed, 0);
}

TEST_F(FighterTest, ShowingABarThatIsHidingDoesNotCancelTheHiding) {
  Node& root = scene->AddRoot("bar");
  auto& bar = root.Add<HeathBar>();
  bar.heathTotal = &root.AddChild("total");
  bar.imageHeath = &bar.heathTotal->AddChild("fill");
  Frames();
  bar.FillAmountHeathBar(0.25f);
  Frames(10);
  EXPECT_FLOAT_EQ(bar.GetFillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(bar.imageHeath->localScale().x, 0.25f);
  // No frame runs between hiding and showing. The bar is visible right after the call, yet the
  // hide already under way still finishes within the next 10 frames.
  bar.HideHeathBar();
  bar.ShowHeathBar();
  EXPECT_TRUE(bar.heathTotal->activeSelf());
  Frames(10);
  EXPECT_FALSE(bar.heathTotal->activeSelf());
}

}  // namespace
}  // namespace lf
