/*
 * Takes the gem and trait dungeon modes through whole runs on simulated frames, with an enemy
 * manager, a pooled hero and small hand-filled tables. A test switches the manager to a dungeon,
 * lets the intro pass, asks GetEnemy for a target and damages what it gets until the run is won or
 * the hero dies. Results are read from the profile, from the event log and from the list that the
 * banner callback fills. For a gem run the end event that follows the banner is sent by hand
 * through EndBanner.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/dungeons/enemy_boss_big_trait.h"
#include "battle/dungeons/screen_dungeon.h"
#include "battle/dungeons/state_spam_enemy_dungeon_gem.h"
#include "battle/dungeons/state_spam_enemy_trait.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/enemy_normal.h"
#include "battle/fighters/fighter_fixture.h"
#include "battle/modes/state_spam_enemy_normal.h"
#include "battle/modes/time_count_boss.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "data/profile_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

namespace lf {
namespace {

constexpr int kFramesPerSecond = 60;

// A gem run of three bosses, rows 100, 200 and 300 a level, beside a campaign that stands still; the end
// banner only writes down the state it opened in, and the screen is its timer and its way out.
class DungeonRunTest : public testing::ProfileTest {
 protected:
  Template number{"Test/Number", testing::BuildNumber};
  // Zero moveSpeed keeps the boss from walking. The builder stores the address of number, so that
  // template has to outlive the bosses built from this one.
  Template bossTemplate{"Test/Boss", [this](Node& root) {
                          auto& enemy = root.Add<EnemyBoss>();
                          testing::BuildEnemy(root, enemy);
                          enemy.stats->moveSpeed = 0.0f;
                          enemy.textNormal = &number;
                        }};
  Template giantTemplate{"Test/Giant", [this](Node& root) {
                           auto& giant = root.Add<EnemyBossBigTrait>();
                           testing::BuildEnemy(root, giant);
                           giant.stats->moveSpeed = 0.0f;
                           giant.textNormal = &number;
                         }};
  Template heroTemplate{"Test/Hero", [this](Node& root) { testing::BuildHero(root, number, number); }};

  DungeonRunTest() {
    heroTable.heroes[0].rig = "heroes/vashrel";
    heroTable.heroes[0].maxAttack = 4;
    StartGame();
    for (int level = 0; level < 2; ++level) {
      GemBossLevel row{.level = level};
      // Boss 0 gets 100, boss 1 gets 200 and boss 2 gets 300, so a test can tell by the health
      // which boss it is facing.
      for (int boss = 0; boss < 3; ++boss) row.listData.push_back({boss, LargeNumber(100.0f * (boss + 1))});
      gemTable.listDataHeathBoss.push_back(row);
    }
    traitBars.listDataHeathBoss = {LargeNumber(100), LargeNumber(200), LargeNumber(400)};
    traitRewards.rewards = {LargeNumber(1), LargeNumber(2), LargeNumber(3)};

    Node& battle = scene->AddRoot("battle");
    game = &battle.Add<GameManager>();
    manager = &battle.Add<EnemyManager>();
    // The hero has to exist before the Wire calls below, which copy its pointer into both the
    // timer and the mode.
    hero = ObjectPool::Spawn(heroTemplate).Get<CharacterControl>();
    game->characterControl = hero;
    game->enemyManager = manager;
    campaign = &battle.Add<StateSpamEnemyNormal>();
    campaign->enemyManager = manager;
    campaign->hero = hero;
    campaign->dataSpamEnemySo = &campaignTable;
    campaign->openEndBanner = [](bool) {};
    gem = &battle.Add<StateSpamEnemyDungeonGem>();
    gem->countBoss = 3;
    gem->heathBossDungeonGemDataSo = &gemTable;
    Wire(*gem, battle, bossTemplate, gemScreen);
    gem->openEndBanner = [this](bool) { banners.push_back(game->gameState); };
    trait = &battle.Add<StateSpamEnemyTrait>();
    trait->heathBossDungeonDataTraitDataSo = &traitBars;
    trait->rewardDungeonTraitDataSo = &traitRewards;
    Wire(*trait, battle, giantTemplate, traitScreen);
    // The slots follow the values of StateSpamEnemy: the gem run sits in slot 1 and the trait run
    // in slot 4, with the campaign filling the rest.
    manager->controllers = {*campaign, *gem, *campaign, *campaign, *trait};
    Frames();
  }

  // A screen of only what a run drives: the timer that kills the hero.
  template <class Screen>
  void Wire(DungeonMode& mode, Node& battle, const Template& boss, Screen*& screen) {
    Node& root = battle.AddChild("screen");
    // The parameter is a reference to the fixture's own pointer, so this assignment is what fills
    // gemScreen or traitScreen.
    screen = &root.Add<Screen>();
    Node& timer = root.AddChild("timeCountBoss");
    auto& count = timer.Add<TimeCountBoss>();
    count.imgTimeCount = timer.AddChild("fill").Add<ui::Image>();
    count.hero = hero;
    // The timer starts switched off, and a run that is left during its intro must leave it that
    // way.
    timer.SetActive(false);
    screen->timeCountBoss = count;
    mode.screen = *screen;
    mode.enemyManager = manager;
    mode.hero = hero;
    mode.leaderBoss = {&boss};
    Node& point = battle.AddChild("boss");
    point.SetPosition({60, 0, 0});
    mode.posSpamEnemy = point;
  }

  // The cast drops any part of a frame and the extra frame makes up for it: 0.5 seconds gives 30 +
  // 1 = 31 frames.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond) + 1); }
  BaseEnemy* Boss() const {
    return manager->ListEnemy().empty() ? nullptr : manager->ListEnemy().front().get();
  }
  // The damage is far above the largest gem bar of 300, so one hit is enough, and the frame after
  // it lets the death be handled. A failed assertion here leaves only this helper, not the test
  // that called it.
  void KillBoss() {
    BaseEnemy* boss = Boss();
    ASSERT_NE(boss, nullptr);
    boss->TakenDamage(number, LargeNumber(1e6f), 1);
    Frames();
  }
  long Count(InGameEventType kind) const {
    return std::ranges::count(events.records, kind, &InGameEvent::EventType);
  }
  // The end banner's end: the result goes to the mode.
  void EndBanner() {
    InGameEvent::TriggerEndState();
    Frames();
  }

  std::vector<DataBoss> campaignTable{DataBoss{.health = {"1000"}}};
  // The modes keep the addresses of these tables. Members are built before the constructor body
  // runs, so the addresses are valid when they are handed over there.
  GemBossHealthTable gemTable;
  TraitBossHealthTable traitBars;
  RewardDungeonTraitTable traitRewards;
  // Holds one entry for each opening of the gem banner, so its size also counts the openings.
  std::vector<GameState> banners;
  testing::EventLog<InGameEvent> events;
  GameManager* game = nullptr;
  EnemyManager* manager = nullptr;
  CharacterControl* hero = nullptr;
  StateSpamEnemyNormal* campaign = nullptr;
  StateSpamEnemyDungeonGem* gem = nullptr;
  StateSpamEnemyTrait* trait = nullptr;
  ScreenDungeonGem* gemScreen = nullptr;
  ScreenDungeonTrait* traitScreen = nullptr;
};

// The run starts at level 1, the second row of the table, and the saved level must end at 2
// however often the win is asked for.
TEST_F(DungeonRunTest, AGemRunFightsEachRowOnceAndEndsOnceWithOneLevelAndOnePayment) {
  profile->SetLevelState(StateSpamEnemy::DungeonGem, 1);
  manager->ChangeState(StateSpamEnemy::DungeonGem);
  EXPECT_EQ(Boss(), nullptr);  // the versus intro
  Seconds(DungeonMode::kIntroSeconds);
  for (const float health : {100.0f, 200.0f, 300.0f}) {
    ASSERT_NE(manager->GetEnemy(), nullptr);
    EXPECT_EQ(Boss()->GetStats().maxHealth, LargeNumber(health));
    KillBoss();
  }
  // Every target request after the last boss asks for the win; only the first one has it.
  for (int request = 0; request < 4; ++request) EXPECT_EQ(manager->GetEnemy(), nullptr);
  // The callback notes the state at the moment it is called, so this checks both that one banner
  // opened and that the game was already in Win by then.
  EXPECT_EQ(banners, std::vector<GameState>{GameState::Win});
  EXPECT_EQ(profile->GetLevelState(StateSpamEnemy::DungeonGem), 2);
  // The clock stopped with the win: it cannot kill the hero under the banner.
  EXPECT_FALSE(gemScreen->timeCountBoss->node().activeSelf());
  // Longer than the 40 seconds a fight may last, so a clock still running would have killed the
  // hero by now.
  Seconds(45);
  EXPECT_FALSE(hero->GetStats().IsDead());

  game->gameState = GameState::Win;
  // The end event is sent twice on purpose: the second one must find the run already closed, or
  // WinDungeon would be counted twice.
  EndBanner();
  EndBanner();
  EXPECT_EQ(Count(InGameEventType::WinDungeon), 1);
  EXPECT_EQ(manager->GetStateSpamEnemy(), StateSpamEnemy::Normal);
}

TEST_F(DungeonRunTest, LeavingDuringTheIntroCancelsTheRun) {
  manager->ChangeState(StateSpamEnemy::DungeonGem);
  // Half a second is still inside the intro, so no boss has come yet when the run is left.
  Seconds(0.5f);
  manager->ChangeState(StateSpamEnemy::Normal);
  // Waits out more than a whole intro, so that an intro still running after the switch would have
  // time to bring its boss and start the clock.
  Seconds(DungeonMode::kIntroSeconds + 1);
  EXPECT_EQ(manager->GetStateSpamEnemy(), StateSpamEnemy::Normal);
  EXPECT_FALSE(gemScreen->timeCountBoss->node().activeSelf());
  // The campaign's own enemies are on the field; no gem boss came with them.
  for (const auto& enemy : manager->ListEnemy()) EXPECT_EQ(dynamic_cast<EnemyBoss*>(enemy.get()), nullptr);
  EXPECT_EQ(profile->GetLevelState(StateSpamEnemy::DungeonGem), 0);
}

TEST_F(DungeonRunTest, LeavingUnderTheWinBannerStillPaysTheWinOnce) {
  manager->ChangeState(StateSpamEnemy::DungeonGem);
  Seconds(DungeonMode::kIntroSeconds);
  for (int boss = 0; boss < 3; ++boss) {
    ASSERT_NE(manager->GetEnemy(), nullptr);
    KillBoss();
  }
  // Called for its effect, not its result: with all three bosses dead, this request asks for the
  // win and opens the banner.
  manager->GetEnemy();
  ASSERT_EQ(banners.size(), 1u);
  // The manager is back in the campaign before the end event arrives, so the win has to be paid by
  // a mode that is no longer the current one.
  manager->ChangeState(StateSpamEnemy::Normal);
  game->gameState = GameState::Win;
  EndBanner();
  EXPECT_EQ(Count(InGameEventType::WinDungeon), 1);
  EXPECT_EQ(profile->GetLevelState(StateSpamEnemy::DungeonGem), 1);
}

TEST_F(DungeonRunTest, ATraitRunEndsAtTheBarReachedAndSpendsAKeyThatCannotGoBelowZero) {
  profile->SetKeyDungeon(StateSpamEnemy::DungeonTrait, 0);
  profile->SetHighestDamage(LargeNumber(1000));
  manager->ChangeState(StateSpamEnemy::DungeonTrait);
  // The trait run adds a camera zoom to the intro, so the giant is asked for only after both have
  // passed.
  Seconds(DungeonMode::kIntroSeconds + StateSpamEnemyTrait::kIntroZoomSeconds);
  auto* giant = dynamic_cast<EnemyBossBigTrait*>(manager->GetEnemy());
  ASSERT_NE(giant, nullptr);
  // 100 empties the first bar, 200 the second, 50 goes into the third.
  giant->TakenDamage(number, LargeNumber(350), 1);
  EXPECT_EQ(trait->IndexCurrentHeath(), 2);
  EXPECT_FALSE(giant->GetStats().IsDead());
  // The total adds the emptied bars to the part taken from the current one: 100 + 200 + 50 = 350.
  EXPECT_EQ(giant->GetDamageTakenTotal(2, traitBars.listDataHeathBoss), LargeNumber(350));
  // Past the table the last bar serves again.
  giant->TakenDamage(number, LargeNumber(400), 1);
  EXPECT_EQ(trait->IndexCurrentHeath(), 3);
  EXPECT_EQ(trait->HeathBoss(), LargeNumber(400));

  // No frame passes between this line and the checks, so the hero's death must end the run within
  // the call itself.
  hero->GetStats().SetDead(true);
  EXPECT_EQ(manager->GetStateSpamEnemy(), StateSpamEnemy::Normal);
  // The saved level is the index of the bar reached, which was 3.
  EXPECT_EQ(profile->GetLevelState(StateSpamEnemy::DungeonTrait), 3);
  EXPECT_EQ(profile->GetHighestDamage(), LargeNumber(1000));  // 750 is no record
  EXPECT_EQ(profile->GetKeyDungeon(StateSpamEnemy::DungeonTrait), 0);
}

}  // namespace
}  // namespace lf
