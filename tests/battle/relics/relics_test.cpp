/*
 * Switches relics on and off and reads what they change elsewhere: the hero's owned percents,
 * companion coefficients, enemies, the pet and pooled skill objects. One test takes each relic in
 * turn through off, on and off again; shorter ones cover restarts, level changes and the cheat
 * panel. The last runs a seeded random sequence and, after each step, works out afresh what the
 * equipped relics should give. Several relics depend on the companions worn, so the fixture fills
 * those slots first, and tests fill them again after a restart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "battle/relics/effects/relic_effects.h"
#include "battle/skills/area_skills.h"
#include "battle/skills/homing_skills.h"
#include "battle/skills/skill_battle_fixture.h"
#include "battle/skills/strike_skills.h"
#include "core/in_game_event.h"
#include "data/heroes/hero_data.h"
#include "engine/time/random.h"
#include "services/dev/cheat_hack_ui.h"

namespace lf {
namespace {

using testing::SkillBattleTest;

// Day companions 2, 6, 12, 22 and 29; 29 is also a demon and 22 an owl.
constexpr int32_t kCompanions[] = {2, 6, 12, 22, 29};
constexpr int kDayCompanions = 5;

class RelicTest : public SkillBattleTest {
 protected:
  RelicTest() { EquipCompanions(); }

  // Indexes kCompanions by slot, so the list needs at least SlotCount entries. A restart is
  // followed by another call, before anything that counts companions is checked.
  void EquipCompanions() {
    auto& companions = *CompanionsDataManager::Instance();
    for (int32_t slot = 0; slot < CompanionsDataManager::SlotCount; ++slot)
      companions.SetEquipSlotCompanion(kCompanions[slot], slot);
  }

  // Asks the manager at every call, so an expected value follows the relic's present level and not
  // the one it was switched on at.
  float X(int32_t id) const { return relics->GetStatsRelicSkill(id); }

  // A skill object straight from its pool, set up as a cast would, and the value it shows.
  template <class T>
  float FromPool(const char* name, const std::function<float(T&)>& read) {
    // The boost is applied by hand because no cast takes place. The value is read before the
    // object goes back to its pool, and since a later call may get the same object, a boost left
    // on it would show up once the relic is off.
    const Template& prefab = runtime->templates().Get(std::string(SkillManager::kTemplatePrefix) + name);
    T* skill = ObjectPool::Spawn<T>(prefab);
    skill->ApplyRelicBoost();
    const float value = read(*skill);
    ObjectPool::Recycle(skill->node());
    return value;
  }

  // One total shared by relics 21, 23, 24 and 27. A test that looks at a single relic must
  // therefore have the others off, or compare with a reading taken beforehand.
  static float OwnedAttack() {
    return HeroData::Instance()->GetPercentOwnedAtkOfOwnedType(OwnedType::RelicSkill).ToFloat();
  }
  static float OwnedHealth() {
    return HeroData::Instance()->GetPercentOwnedHpOfOwnedType(OwnedType::RelicSkill).ToFloat();
  }
  bool SlotRuns(const RelicSkillRoutineInfo& slot) const { return static_cast<bool>(slot.routineRelicSkill); }
};

// One relic: how to make its effect show, and the value it changes.
struct RelicCase {
  int32_t id;
  // Runs once, after the relic is switched on. NoTrigger serves the effects that need nothing
  // further to show.
  std::function<void(RelicTest&)> trigger;
  // Read before the relic is on, while it is on and, unless the effect is a one-off, after it is
  // off. It must leave nothing behind that would alter the next reading.
  std::function<float(RelicTest&)> probe;
};

void NewWave(RelicTest&) { InGameEvent::Trigger(InGameEventType::ResetWave); }
void NoTrigger(RelicTest&) {}

TEST_F(RelicTest, EveryRelicChangesItsValueWhileOnAndGivesItBackWhenOff) {
  const std::vector<BaseEnemy*> enemies = Standing(2, 3.0f);
  for (BaseEnemy* enemy : enemies) {
    enemy->SetUp(LargeNumber(1e6f), LargeNumber(100));
    enemy->GetStats().moveSpeed = 5;
    enemy->StopAction();  // it keeps its speed but stands, so that it outlives every relic here
  }
  // Puts a skill in slot 0, whose remaining cooldown is what relic 6 is judged by.
  skills->OnNewSkillEquipped(6, 0);
  // Relic 24 gives its stat times the critical chance, so at a chance of zero it would change
  // nothing and fail the comparison.
  for (int n = 0; n < 4; ++n) HeroData::Instance()->UpgradeLevel(AttributeType::CRITICAL_CHANCE);
  CompanionsDataManager& companions = *CompanionsDataManager::Instance();
  const RelicCase cases[] = {
      // First, while its slot still cools from being equipped.
      {6,
       [this](RelicTest&) {
         // Two frames at a tenth of full health set the relic off; the health is then restored so
         // that the cases after it start with a healthy hero.
         hero->GetStats().currentHealth = hero->GetStats().maxHealth * 0.1f;
         Frames(2);
         hero->GetStats().currentHealth = hero->GetStats().maxHealth;
       },
       [this](RelicTest&) { return skills->Checker(0) ? skills->Checker(0)->RemainTime() : 0.0f; }},
      {0, NoTrigger, [&](RelicTest&) { return enemies[0]->GetStats().moveSpeed; }},
      {1, NoTrigger,
       [this](RelicTest&) {
         return FromPool<Fairy>("Fairy", [](Fairy& s) { return float(s.countFairySpine); });
       }},
      {2, [this](RelicTest&) { Play(X(2) + 0.5f); },
       [this](RelicTest&) { return float(SlotRuns(relics->routineInfoBottles)); }},
      {3, NoTrigger, [this](RelicTest&) { return float(SlotRuns(relics->routineInfoBottles)); }},
      {4, [this](RelicTest&) { skills->CheckUseSkillRelic(); },
       [this](RelicTest&) {
         return float(ObjectPool::CountSpawned(runtime->templates().Get("Prefabs/Skills/ThunderStrikes")));
       }},
      {5, [](RelicTest&) { relic_events::TriggerOnRelicSkill(5); },
       [this](RelicTest&) { return pet->AtkSpeed; }},
      {7, NoTrigger,
       [this](RelicTest&) {
         return FromPool<CelestialCataclysm>("CelestialCataclysm", [](CelestialCataclysm& s) {
           return float(s.countCelestialCataclysmSpine);
         });
       }},
      {8, NoTrigger, [&](RelicTest&) { return companions.AtkCoefficient(); }},
      {9, NoTrigger, [this](RelicTest&) { return float(pet->maxAttackUseSkill); }},
      {10, NoTrigger,
       [&](RelicTest&) { return companions.GetSpeedCoefficientByTrait(CompanionTrait::Demon); }},
      {11,
       [this](RelicTest&) {
         relic_events::TriggerOnRelicSkill(11);
         Frames(2);
       },
       [this](RelicTest&) { return pet->damage.ToFloat(); }},
      {12, NoTrigger,
       [this](RelicTest&) {
         return FromPool<SoulbladeInvocation>("SoulbladeInvocation",
                                              [](SoulbladeInvocation& s) { return float(s.swordCount); });
       }},
      {13, NewWave, [this](RelicTest&) { return float(SlotRuns(relics->routineInfoFigurines)); }},
      {14, NoTrigger,
       [&](RelicTest&) { return companions.GetSpeedCoefficientByTrait(CompanionTrait::Night); }},
      {15, NoTrigger, [&](RelicTest&) { return companions.ReduceSkillCooldownOnHit(); }},
      {16, NoTrigger,
       [this](RelicTest&) {
         return FromPool<MeteorDisaster>("MeteorDisaster",
                                         [](MeteorDisaster& s) { return float(s.iceSpikeAttackCount); });
       }},
      {17, NewWave, [this](RelicTest&) { return float(SlotRuns(relics->routineInfoNecklaces)); }},
      {18, NoTrigger, [](RelicTest&) { return OwnedHealth(); }},
      {19, NoTrigger,
       [this](RelicTest&) {
         return FromPool<InfernoBlaze>("InfernoBlaze", [](InfernoBlaze& s) { return s.addDamage; });
       }},
      {20, NoTrigger, [](RelicTest&) { return OwnedHealth(); }},
      {21, NoTrigger, [](RelicTest&) { return OwnedAttack(); }},
      {22, NoTrigger, [&](RelicTest&) { return enemies[0]->GetStats().damage.ToFloat(); }},
      {23, NoTrigger, [](RelicTest&) { return OwnedAttack(); }},
      {24, NoTrigger, [](RelicTest&) { return OwnedAttack(); }},
      {25, NoTrigger, [this](RelicTest&) { return float(SlotRuns(relics->routineInfoBooks)); }},
      {26, NoTrigger, [](RelicTest&) { return HeroData::Instance()->GetBasicDamage().ToFloat(); }},
      {27, NoTrigger, [](RelicTest&) { return OwnedAttack(); }},
  };
  // Ids 0 to 27 make 28 cases. Relic 6 stands out of order, so a failure is found by the id in the
  // trace and not by its place in the list.
  ASSERT_EQ(std::size(cases), 28u);
  for (const RelicCase& relic : cases) {
    SCOPED_TRACE("relic " + std::to_string(relic.id));
    Frames(2);
    // The baseline is taken anew for each relic, so what an earlier one-off effect left behind
    // counts as part of it.
    const float off = relic.probe(*this);
    relics->SpamRelicSkill(relic.id, true);
    relic.trigger(*this);
    Frames(2);
    const float on = relic.probe(*this);
    // Asks only for some difference, as the values have different units and directions. Exact
    // amounts are checked by ExpectTheRule.
    EXPECT_NE(on, off);
    relics->DisableRelicSkill(relic.id);
    // Relic 5 was started by an event and is ended by one. Effects keeps its entry after the relic
    // is disabled, so the last entry is still the relic just switched on.
    if (relic.id == 5) relic_events::TriggerOffRelicSkill(relics->Effects().back().get());
    Play(3);
    if (relic.id == 4 || relic.id == 6 || relic.id == 11) continue;  // one-off effects: nothing to give back
    EXPECT_FLOAT_EQ(relic.probe(*this), off);
  }
}

TEST_F(RelicTest, ASavedRelicIsOnAtStartWithoutTellingItsListenerTwice) {
  // The Selected state is what brings the relic back after the restart; SpamRelicSkill only turns
  // the effect on for the present run. Were the effect applied twice on loading, the total would
  // be twice X(23).
  relics->SetStatsMissionRelic(23, StatsMission::Selected);
  relics->SpamRelicSkill(23, true);
  const float once = OwnedAttack();
  EXPECT_FLOAT_EQ(once, X(23));
  RestartGame();
  EquipCompanions();
  EXPECT_NE(relics->GetBaseRelicSkill(23), nullptr);
  EXPECT_FLOAT_EQ(OwnedAttack(), once);
}

TEST_F(RelicTest, ALevelThatChangesTheValueAppliesItAgain) {
  relics->SpamRelicSkill(18, true);
  // The relic is already on when its level rises, so the total has to become the value at level
  // 10, neither staying at the old one nor adding the two together.
  relics->SetLevelRelic(18, 10);
  EXPECT_FLOAT_EQ(OwnedHealth(), X(18));
}

TEST_F(RelicTest, TheCheatPanelSwitchesTheRelicItIsGiven) {
  Node& panel = scene->AddRoot("cheats");
  auto& cheats = panel.Add<CheatHackUI>();
  cheats.Build(panel);
  Frames();
  cheats.inputField->SetText("23");
  // Button 5 switches on the relic whose id is in the input field, and button 6 switches it off.
  cheats.debugButtons[5]->onClick();
  EXPECT_NE(relics->GetBaseRelicSkill(23), nullptr);
  cheats.debugButtons[6]->onClick();
  EXPECT_EQ(relics->GetBaseRelicSkill(23), nullptr);
  cheats.inputField->SetText("99");
  cheats.debugButtons[5]->onClick();
  // The one entry belongs to relic 23, which stays in the list although it is off; 99 must not add
  // a second.
  EXPECT_EQ(relics->Effects().size(), 1u) << "an id outside the relics is refused";
}

// The rule every relic keeps: after any sequence of equipping, levelling, changing pets, stage ends, mine
// visits and restarts, what the relics touch is what the relics equipped now give.
class RelicRuleTest : public RelicTest {
 protected:
  // Equips a relic as the relic screen does: the group's previous relic goes back and its effect off.
  void Equip(int32_t id) {
    // Groups are runs of four ids: relic 9 gives group 2, so the loop visits 8 to 11 and puts back
    // whichever of the other three is selected.
    const int32_t group = id / RelicSkillManager::kRelicsPerGroup;
    for (int32_t other = group * 4; other < group * 4 + 4; ++other)
      if (other != id && relics->GetStatsMissionRelic(other) == StatsMission::Selected) {
        // State and effect have to change together: XIf goes by the state, while the game's totals
        // carry the effect, so changing just one would break the rule.
        relics->SetStatsMissionRelic(other, StatsMission::Unlock);
        relics->DisableRelicSkill(other);
      }
    relics->SetStatsMissionRelic(id, StatsMission::Selected);
    relics->SpamRelicSkill(id, true);
  }
  bool Equipped(int32_t id) const { return relics->GetStatsMissionRelic(id) == StatsMission::Selected; }
  float XIf(int32_t id) const { return Equipped(id) ? X(id) : 0.0f; }

  // The battle scene goes and comes back, as around the mine; only the kept managers stay.
  void VisitMine() {
    // Enemies, hero and pet do not survive this. BuildField sets up the field again, and the
    // caller has to place new enemies before the rule can be checked on them.
    ObjectPool::instance().DestroyAllPoolsAndSpawned();
    for (std::size_t i = 0; i < scene->rootCount(); ++i)
      if (scene->root(i).name() != "Managers") scene->root(i).Destroy();
    Frames(2);
    BuildField();
  }

  // Compares each touched value with one built from the relics' states and stats alone, so an
  // effect left over, lost or applied twice shows as a difference. Two frames pass first to let
  // pending changes arrive.
  void ExpectTheRule(const std::string& step) {
    SCOPED_TRACE(step);
    Frames(2);
    const CompanionsDataManager& companions = *CompanionsDataManager::Instance();
    const int days = companions.CountPetType(CompanionTrait::Day);
    const float crit = HeroData::Instance()->GetStat(AttributeType::CRITICAL_CHANCE).ToFloat();
    // Relic 21 counts only with at least four day companions: with three it adds nothing even
    // while equipped. Relic 24 is scaled by the critical chance, so a chance of 0.1 gives a tenth
    // of its stat.
    const float attack = XIf(23) + XIf(27) + (days > 3 ? XIf(21) : 0.0f) + crit * XIf(24);
    // The tolerance grows with the total, since a float loses absolute precision as it grows:
    // 0.001 up to a total of 1, but 0.5 at a total of 500.
    EXPECT_NEAR(OwnedAttack(), attack, 1e-3f * std::max(1.0f, attack));
    EXPECT_NEAR(OwnedHealth(), XIf(18) + XIf(20), 1e-3f);
    EXPECT_NEAR(companions.AtkCoefficient(), 1 + XIf(8) / 100, 1e-4f);
    EXPECT_NEAR(companions.GetSpeedCoefficientByTrait(CompanionTrait::Demon), XIf(10), 1e-4f);
    EXPECT_NEAR(companions.GetSpeedCoefficientByTrait(CompanionTrait::Night), XIf(14), 1e-4f);
    // The sign of the stat is dropped and the result counts every equipped companion: a stat of -2
    // with five of them gives 10.
    EXPECT_NEAR(companions.ReduceSkillCooldownOnHit(),
                std::abs(XIf(15)) * static_cast<float>(companions.EquippedCompanionsCount()), 1e-4f);
    // The stat is cut to a whole number and divided without remainder, so 16 over 5 day companions
    // gives 3. With no day companion the result is 0, which also keeps the division from being by
    // zero.
    EXPECT_EQ(pet->maxAttackUseSkill, Equipped(9) && days > 0 ? static_cast<int>(X(9)) / days : 0);
    for (const auto& enemy : manager->ListEnemy()) {
      // Starts from the speed of 5 and damage of 100 that Enemies sets, so the two places must
      // agree. A stat of -20 for relic 0 would give a speed of 4, but only while a day companion
      // is worn; relic 22 has no such condition.
      const float speed = Equipped(0) && days > 0 ? 5 * (1 + X(0) / 100) : 5.0f;
      EXPECT_NEAR(enemy->GetStats().moveSpeed, speed, 1e-3f);
      const float damage = Equipped(22) ? 100 * (1 - X(22) / 100) : 100.0f;
      EXPECT_NEAR(enemy->GetStats().damage.ToFloat(), damage, 1e-2f);
    }
  }

  void Enemies() {
    for (BaseEnemy* enemy : Standing(2, 3.0f)) {
      enemy->SetUp(LargeNumber(1e6f), LargeNumber(100));
      enemy->GetStats().moveSpeed = 5;
      enemy->StopAction();
    }
  }
};

TEST_F(RelicRuleTest, ASeededRandomSequenceKeepsEveryRelicValueWhatTheEquippedRelicsGive) {
  // The fixed seed makes a failing step come back on every run. Adding or removing a draw shifts
  // all the steps after it.
  Random random(20261229);
  // Relics 13, 17 and 26 have no term in the rule, but share groups with ones that do: equipping
  // 13, for example, must take away the effect of 14 or 15.
  constexpr int32_t kTouching[] = {0, 8, 9, 10, 14, 15, 18, 20, 21, 22, 23, 24, 26, 27, 5, 13, 17};
  Enemies();
  for (int step = 0; step < 120; ++step) {
    // The upper bound is left out, so actions run from 0 to 6. Equipping has two of the seven
    // numbers and is drawn twice as often as any other action.
    const int action = random.Range(0, 7);
    std::string name;
    switch (action) {
      case 0:
      case 1: {
        const int32_t id = kTouching[random.Range(0, static_cast<int>(std::size(kTouching)))];
        Equip(id);
        name = "equip " + std::to_string(id);
        break;
      }
      case 2: {
        const int32_t id = kTouching[random.Range(0, static_cast<int>(std::size(kTouching)))];
        relics->SetLevelRelic(id, random.Range(0, 150));
        name = "level " + std::to_string(id);
        break;
      }
      case 3: {
        // Another line-up: sometimes fewer day companions than the relics ask for.
        auto& companions = *CompanionsDataManager::Instance();
        // Keeps at least one companion and at most a full line-up. As all of them are day
        // companions, keeping three is enough to silence relic 21.
        const int keep = random.Range(1, CompanionsDataManager::SlotCount + 1);
        for (int32_t slot = 0; slot < CompanionsDataManager::SlotCount; ++slot) {
          if (slot < keep) {
            companions.SetEquipSlotCompanion(kCompanions[slot], slot);
          } else {
            companions.UnEquipCompanion(slot);
          }
        }
        // Sent once all slots are settled, so that listeners count the finished line-up and not
        // one half changed.
        InGameEvent::Trigger(InGameEventType::ChangePet);
        name = "pets " + std::to_string(keep);
        break;
      }
      case 4:
        // The result has to be in place before the end of the stage is announced. Play is restored
        // before the new wave begins.
        game->gameState = random.Range(0, 2) ? GameState::Win : GameState::Lose;
        InGameEvent::TriggerEndState();
        skills->ResetAllSkills();
        game->gameState = GameState::Play;
        NewWave(*this);
        name = "stage end";
        break;
      case 5:
        VisitMine();
        Enemies();
        name = "mine";
        break;
      default:
        RestartGame();
        EquipCompanions();
        Enemies();
        name = "restart";
        break;
    }
    ExpectTheRule(std::to_string(step) + ": " + name);
    // Stops at the first broken step, as the later ones would mostly repeat the same difference
    // and hide where it began.
    if (HasFailure()) break;
  }
  EXPECT_EQ(errors, 0) << (lines.empty() ? "" : lines.back());
  (void)kDayCompanions;
}

}  // namespace
}  // namespace lf
