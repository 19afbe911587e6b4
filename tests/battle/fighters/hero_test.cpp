/*
 * Plays the hero against standing enemies in a small battle made of a game manager, an enemy
 * manager and a mode that picks the target. The fixture fills the hero and stat tables, starts the
 * game, wires the battle and spawns the hero; tests then add enemies with Spawn and call
 * StartState to set the hero going. Some tests let frames play the fight, while others set stats
 * and fire the animation's damage event themselves, which gives exact results without waiting for
 * an attack.
 */
#include <gtest/gtest.h>

#include "battle/effects/hp_attack_normal.h"
#include "battle/fighters/base_state_spam_enemy.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/enemy_normal.h"
#include "battle/fighters/fighter_fixture.h"
#include "battle/fighters/fighter_states.h"
#include "battle/fighters/heath_bar.h"
#include "battle/fighters/player_stats.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "data/profile_fixture.h"
#include "engine/anim/world_figure.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace lf {
namespace {

// A mode that points the hero at the first listed enemy.
class FirstListed : public testing::TestMode {
 public:
  std::vector<std::string>* journal = nullptr;
  void RemoveListEnemy(BaseEnemy&) override {}
  // The target is the enemy at the front of the manager's list, or null when the list is empty,
  // which is the case that sends the hero back to idle.
  BaseEnemy* GetEnemyHeroAttack() override {
    const auto& list = EnemyManager::Find()->ListEnemy();
    return list.empty() ? nullptr : list.front().get();
  }
  void StartLoseState() override { journal->push_back("lose"); }
};

class HeroTest : public testing::ProfileTest {
 protected:
  Template number{"Test/Number", testing::BuildNumber};
  Template crit{"Test/Crit", testing::BuildNumber};
  // BuildEnemy sets enemy.stats, so it has to run before the speed is changed through that
  // pointer.
  Template imp{"Test/Imp", [this](Node& root) {
                 auto& enemy = root.Add<EnemyNormal>();
                 testing::BuildEnemy(root, enemy);
                 enemy.stats->moveSpeed = 0.0f;  // stands where it is put
                 enemy.textNormal = &number;
               }};

  Template heroTemplate{"Test/Hero", [this](Node& root) { testing::BuildHero(root, number, crit); }};

  // The tables are filled before StartGame so that the game starts with them. Regeneration,
  // criticals and extra shots are zero at the start, which keeps chance and healing out of the
  // results until a test sets them. The managers and the mode are in place before the hero is
  // spawned, and the closing Frames() lets the hero begin.
  HeroTest() {
    heroTable.heroes[0].rig = "heroes/vashrel";
    heroTable.heroes[0].maxAttack = 4;
    for (const AttributeType attribute : {AttributeType::HEALTH_REGEN, AttributeType::CRITICAL_CHANCE,
                                          AttributeType::CRITICAL_DAMAGE, AttributeType::DOUBLE_SHOT})
      stats.attributeMap[attribute] = StatData{.valueLevel1 = 0, .valueIncreasePerLevel = 0};
    stats.attributeMap[AttributeType::TRIPLE_SHOT] = StatData{.valueLevel1 = 0, .valueIncreasePerLevel = 0};
    StartGame();

    Node& battle = scene->AddRoot("battle");
    game = &battle.Add<GameManager>();
    manager = &battle.Add<EnemyManager>();
    mode = &battle.Add<FirstListed>();
    mode->journal = &journal;
    manager->controllers = {mode};

    hero = ObjectPool::Spawn(heroTemplate).Get<CharacterControl>();
    game->characterControl = hero;
    game->enemyManager = manager;
    Frames();
  }

  // The default of 1000 health is far above the 90 damage of the strongest hit in the shot test,
  // so the enemy survives to be measured.
  BaseEnemy& Spawn(float x, int health = 1000) {
    auto& enemy = *ObjectPool::Spawn(imp, glm::vec3(x, 0, 0)).Get<EnemyNormal>();
    enemy.SetUp(LargeNumber(health), LargeNumber(5));
    return enemy;
  }

  GameManager* game = nullptr;
  EnemyManager* manager = nullptr;
  FirstListed* mode = nullptr;
  CharacterControl* hero = nullptr;
};

TEST_F(HeroTest, WearsTheSelectedHeroAndTimesEachOfItsAttacks) {
  EXPECT_EQ(hero->AnimHelper().State().GetRig().name, "heroes/vashrel");
  EXPECT_EQ(hero->AnimHelper().State().CurrentSkin().name, "D");
  ASSERT_EQ(hero->ListTimerAttack().size(), 3u);  // maxAttack 4: attacks 1 to 3
  hero->SetAtkSpeed(0.5f);                        // slower than now: no change
  EXPECT_FLOAT_EQ(hero->SpeedAttack(), 1.0f);
  hero->SetAtkSpeed(2.0f);
  // At double speed an attack is given half its animation's length.
  EXPECT_FLOAT_EQ(hero->ListTimerAttack()[0], hero->AnimHelper().State().Duration("attack_1") / 2);
  hero->SetAtkSpeedDefault();
  EXPECT_FLOAT_EQ(hero->SpeedAttack(), 1.0f);
}

TEST_F(HeroTest, WalksThenDashesThenAttacksItsTarget) {
  BaseEnemy& enemy = Spawn(12);
  hero->StartState();
  hero->GetStats().rangeSee = PlayerStats::kRangeAtFullPercent;
  EXPECT_EQ(hero->CharacterTarget(), &enemy);
  Frames(30);
  const float walked = hero->node().position().x;
  EXPECT_GT(walked, 0.0f);
  EXPECT_LT(walked, 12.0f - CharacterControl::kDashDistance);  // walking a unit a second
  // Moving the hero by hand leaves 7 units to the enemy at 12 and saves the frames of walking
  // there.
  hero->node().SetPosition({5, 0, 0});                         // within dashing distance
  Frames(90);
  // Comparing the first seven characters accepts whichever numbered attack is playing.
  EXPECT_EQ(hero->AnimHelper().State().Current(0)->name.substr(0, 7), "attack_");
  Frames(120);
  EXPECT_LT(enemy.GetStats().currentHealth, enemy.GetStats().maxHealth);
}

// A mode that begins before the hero, as on a save past the introduction, starts it before its first
// frame: the hero still goes for its target once it has begun.
TEST_F(HeroTest, StartedBeforeItsFirstFrameItFightsOnceBegun) {
  BaseEnemy& enemy = Spawn(3);
  auto& late = *ObjectPool::Spawn(heroTemplate).Get<CharacterControl>();
  game->characterControl = late;
  // No frame has run since the spawn, so this call comes before the hero has begun. It must not be
  // lost: two frames later the hero needs both a state and a target.
  late.StartState();
  Frames(2);
  EXPECT_NE(late.Machine().CurrentState(), nullptr);
  EXPECT_EQ(late.CharacterTarget(), &enemy);
}

// Chances of 0 and 1 make the rolls certain. A double shot gives 4 times the damage and a triple 9
// times, and when both succeed the triple wins. A critical triple is 3 shots x 3 critical damage =
// 9, so 10 damage takes 90 health; the triple's own bonus is not multiplied in as well.
TEST_F(HeroTest, ShotsAndCriticalsMultiplyTheDamageAsTheRollsFall) {
  struct Case {
    float triple, dbl, critChance;
    float expected;  // times the damage; critical damage is 3
    const Template* text;
  };
  for (const Case& c : {Case{0, 0, 0, 1, &number}, Case{0, 1, 0, 4, &number}, Case{1, 1, 0, 9, &number},
                        Case{1, 0, 1, 9, &crit}}) {
    BaseEnemy& enemy = Spawn(0.5f);
    PlayerStats& own = hero->GetPlayerStats();
    own.damage = LargeNumber(10);
    own.criticalDamage = LargeNumber(3);
    own.tripleShot = LargeNumber(c.triple);
    own.doubleShot = LargeNumber(c.dbl);
    own.criticalChance = LargeNumber(c.critChance);
    hero->SetCharacterTarget(&enemy);
    // Fires the hit by hand, as the figure would at the damage moment of its animation.
    hero->AnimHelper().onEvent(AnimationEvent{.name = "damage"});
    EXPECT_NEAR((enemy.GetStats().maxHealth - enemy.GetStats().currentHealth).ToFloat(), 10 * c.expected,
                1e-2f)
        << c.triple << c.dbl << c.critChance;
    // Several shots still show a single number, taken from the critical template when the roll was
    // critical.
    EXPECT_EQ(ObjectPool::CountSpawned(*c.text), 1);
    // Numbers and enemies are cleared so that the next case counts from nothing and measures a
    // fresh enemy.
    ObjectPool::RecycleAll(*c.text);
    manager->ClearListEnemy();
    Frames();
  }
}

TEST_F(HeroTest, GoesIdleWithoutATargetAndItsDeathClearsTheField) {
  BaseEnemy& enemy = Spawn(6);
  hero->StartState();
  enemy.RemoveEnemy();
  manager->RemoveListEnemy(enemy);
  Frames(3);
  EXPECT_EQ(hero->Machine().CurrentState(), &hero->Idle());

  Spawn(3);
  Spawn(-3);
  hero->StartState();
  // A hit for the whole maximum kills. The enemies on both sides are gone as soon as the call
  // returns, with no frame run, and the mode is told of the loss once.
  hero->TakenDamage(number, hero->GetStats().maxHealth, 1);
  EXPECT_EQ(manager->EnemyCount(), 0u);
  EXPECT_EQ(ObjectPool::CountSpawned(imp), 0);
  EXPECT_EQ(journal, std::vector<std::string>{"lose"});
}

TEST_F(HeroTest, RegenerationAndRaisedHealthKeepTheHealthWithinItsMaximum) {
  PlayerStats& own = hero->GetPlayerStats();
  hero->StartState();
  own.maxHealth = LargeNumber(100);
  own.currentHealth = LargeNumber(95);
  own.healthRegen = LargeNumber(10);
  // A little over a second at 60 frames a second. Adding the full 10 to 95 would give 105, so the
  // result must be capped at 100.
  Frames(65);
  EXPECT_EQ(own.currentHealth, LargeNumber(100));

  own.currentHealth = LargeNumber(40);
  // Setting the maximum to the roster's value before the upgrade makes the later difference the
  // gain of that one level. Current health rises by the same amount: with a gain of 10, 40 becomes
  // 50 and is not refilled.
  const LargeNumber before = own.maxHealth = roster->GetStat(AttributeType::HEALTH);
  roster->UpgradeLevel(AttributeType::HEALTH);
  own.UpdateStats(AttributeType::HEALTH);
  EXPECT_EQ(own.currentHealth, LargeNumber(40) + (own.maxHealth - before));
}

TEST_F(HeroTest, ThePowerToastComesOnlyFromTheSecondChange) {
  PlayerStats& own = hero->GetPlayerStats();
  std::vector<std::tuple<float, float, bool>> shown;
  // Connected after the fixture has run its frames, so the first showing of the power is not
  // recorded here.
  own.onTotalPowerChanged.Connect([&shown](const LargeNumber& total, const LargeNumber& change, bool reduce) {
    shown.emplace_back(total.ToFloat(), change.ToFloat(), reduce);
  });
  const float total = own.CurrentTotalStat().ToFloat();
  ASSERT_GT(total, 0);  // shown once at the start, with no change
  own.maxHealth = own.maxHealth - LargeNumber(10);
  own.SetTextChangeTotalStats();
  ASSERT_EQ(shown.size(), 1u);
  // Losing 10 maximum health changes the power by 10 times B; the flag, not the sign, tells that
  // it fell.
  EXPECT_NEAR(std::get<1>(shown[0]), 10 * PlayerStats::B, 1e-3f);
  EXPECT_TRUE(std::get<2>(shown[0]));
}

}  // namespace
}  // namespace lf
