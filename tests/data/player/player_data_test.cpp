/*
 * Checks what the player profile saves, how it reloads and which events and callbacks its setters
 * raise. Each test works on a game started by the fixture, changes it through the profile, then
 * compares the live value, the decrypted saved text or both. Restarts run on the same temporary
 * folder under a manual clock, so saved state and dates carry over while pointers into the old
 * managers are replaced. Tutorial and summon callbacks are swapped for recorders that the tests
 * read afterwards. The summon split is a free function and is tested without a profile.
 */
#include "data/player/player_data.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/in_game_event.h"
#include "core/notification_event.h"
#include "data/profile_fixture.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using Prefs = SecurePlayerPrefs;

class PlayerDataTest : public testing::ProfileTest {
 protected:
  PlayerDataTest() { StartGame(); }
};

TEST_F(PlayerDataTest, AFirstStartWritesEveryKeyWithItsDefault) {
  // Key texts and value formats are part of the save: a changed spelling, or a boolean not written
  // as "True" or "False", would miss existing entries. Dates follow the manual clock's start, and
  // rankHero1 is the B of the fixture's second hero.
  const std::pair<const char*, const char*> defaults[] = {
      {"levelBossHp", "0"},
      {"lastTimeLogin", "2026-03-14"},
      {"coin", "0"},
      {"gem", "0"},
      {"omamori", "0"},
      {"mineCube", "0"},
      {"drill", "3"},
      {"bomb", "3"},
      {"pickaxeLimit", "64"},
      {"pickaxe", "64"},
      {"pickaxeChargeSpeedFactor", "0"},
      {"researchSpeedPercent", "0"},
      {"expHero", "0"},
      {"percentOwnerEva", "0"},
      {"percentOwnerEvaMax85", "0"},
      {"percentOwnerAttackRange", "100"},
      {"percentOwnerBasicAttackDamage", "100"},
      {"percentOwnerSkillDamage", "100"},
      {"percentOwnerAbsenceReward", "100"},
      {"percentSkillCooldown", "0"},
      {"OwnerPercentIncreaseGold", "0"},
      {"petSpeed", "0"},
      {"petAttack", "0"},
      {"dayOpenSheetDungeon", "2026-03-14T09:30:00.0000000Z"},
      {"KeyDungeon1", "3"},
      {"KeyDungeon4", "3"},
      {"KeyDungeon2Unlock", "False"},
      {"isAutoSweep", "False"},
      {"timeResetFreeSpin", "2026-03-14T09:30:00.0000000Z"},
      {"countSpin", "0"},
      {"amountSummonGears", "20"},
      {"amountSummonSkills", "20"},
      {"amountSummonCompanions", "20"},
      {"isReaySpawn", "False"},
      {"isUseCooldown", "False"},
      {"highestDamage", "0"},
      {"levelPriceFindRelic", "0"},
      {"statsMissionItemMastery0", "Lock"},
      {"statsMissionItemMastery22", "Lock"},
      {"levelItemMastery22", "0"},
      {"watchAdsCount", "0"},
      {"language", "ENG"},
      {"isBGMOn", "True"},
      {"isAutoSleepOn", "True"},
      {"isFirstPurchase", "True"},
      {"isAutoBlessing", "False"},
      {"timeResetFreeGemAd", "2026-03-14T09:30:00.0000000Z"},
      {"piecesMoskarn", "0"},
      {"dataJsonDailyShop", "{}"},
      {"Vashrel", "Selected"},
      {"Torvik", "Lock"},
      {"rankHero1", "B"},
      {"atkPlus", "0"},
  };
  // Saved() gives "<missing>" for an absent key, so a default that is used but never written fails
  // too.
  for (const auto& [key, value] : defaults) EXPECT_EQ(Saved(key), value) << key;
  EXPECT_TRUE(profile->IsOtherDay());
  EXPECT_EQ(errors, 0);
}

// Fractions such as 12.3 and 33.3 have no exact binary form, so a load and save that rounds a
// little each time would drift over the hundred rounds.
TEST_F(PlayerDataTest, AHundredRestartsChangeNoValue) {
  profile->SetGem(LargeNumber(1234));
  profile->SetCoin(LargeNumber(987654.0f) * 1000.0f);
  profile->SetOwnerEffect(AttributeType::EVA, LargeNumber(12.3f), OwnedType::Research, false);
  profile->SetOwnerEffect(AttributeType::SKILL_COOLDOWN, LargeNumber(7), OwnedType::Trait, false);
  profile->SetOwnerEffect(AttributeType::ATTACK, LargeNumber(33.3f), OwnedType::Weapon, false);
  profile->SetKeyDungeon(StateSpamEnemy::DungeonGold, 7);
  // One restart comes before the snapshot, so that what loading itself changes after the first
  // start is already in it.
  RestartGame();
  const auto before = Snapshot();
  const LargeNumber damage = roster->GetBasicDamage();
  for (int i = 0; i < 100; ++i) RestartGame();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(profile->GetGem(), LargeNumber(1234));
  EXPECT_EQ(roster->GetBasicDamage(), damage);
  EXPECT_FALSE(profile->IsOtherDay());
}

TEST_F(PlayerDataTest, ADamagedEntryReadsAsItsDefaultAndTheRestLoads) {
  profile->SetGem(LargeNumber(70));
  profile->SetCoin(LargeNumber(5000));
  // Writes to the raw store, past the encryption of values. The entry's name is itself kept
  // encrypted, so the plain text "coin" would create a new entry and leave the real one intact.
  Store().SetString(Prefs::Encrypt("coin"), "not a cipher text");
  RestartGame();
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(profile->GetCoin(), LargeNumber::Zero());
  EXPECT_EQ(profile->GetGem(), LargeNumber(70));
  EXPECT_EQ(roster->GetHero()->nameHero, "Vashrel");
  // The default has replaced the damaged text in the store, so the damage does not come back at
  // the next start.
  EXPECT_EQ(Saved("coin"), "0");
}

TEST_F(PlayerDataTest, ANewDayClearsTheDailyShopAndRefillsDungeonKeys) {
  profile->SetDataJsonDailyShop(R"({"slot":1})");
  profile->SetKeyDungeon(StateSpamEnemy::DungeonGem, 0);
  profile->SetKeyDungeon(StateSpamEnemy::DungeonGold, 5);
  // Restart() hands the advanced time to the new clock, and the day change is noticed while
  // loading.
  Clock().Advance(24h);
  RestartGame();
  EXPECT_TRUE(profile->IsOtherDay());
  EXPECT_EQ(profile->GetDataJsonDailyShop(), "{}");
  // The refill lifts an empty count to 2 but takes nothing from a player who holds more: 5 stays
  // 5.
  EXPECT_EQ(profile->GetKeyDungeon(StateSpamEnemy::DungeonGem), 2);
  EXPECT_EQ(profile->GetKeyDungeon(StateSpamEnemy::DungeonGold), 5);
  EXPECT_EQ(Saved("lastTimeLogin"), "2026-03-15");
}

// Subtraction must give exact whole numbers. If 1000 - 600 came out a hair under 400, the player
// could not pay a price of 400 with the balance shown.
TEST_F(PlayerDataTest, WholeBalancesStayWholeAndPayTheirOwnPrice) {
  profile->SetGem(LargeNumber(1000));
  profile->SetGem(profile->GetGem() - LargeNumber(600));
  EXPECT_EQ(profile->GetGem(), LargeNumber(400));
  EXPECT_TRUE(profile->GetGem() >= LargeNumber(400));
  profile->SetGem(LargeNumber(1004));
  RestartGame();
  EXPECT_EQ(profile->GetGem().ToInt(), 1004);

  int short_ = 0;
  // Walks 127 balances from 1 to 997795. A balance of 1 also tries a price of 0, since 1 / 3 is
  // integer division, and skips the prices it cannot pay.
  for (int balance = 1; balance < 1'000'000; balance += 7919) {
    for (const int price : {1, 399, 600, 999, 1001, balance / 3, balance}) {
      if (price > balance) continue;
      profile->SetGem(LargeNumber(balance));
      profile->SetGem(profile->GetGem() - LargeNumber(price));
      // The live balance and the saved one are both compared, because the text form could lose a
      // unit that memory still has. Misses are counted, so a failure prints one number and not
      // hundreds of lines.
      if (!(profile->GetGem() >= LargeNumber(balance - price)) ||
          Prefs::GetLargeNumber("gem") != LargeNumber(balance - price)) {
        ++short_;
      }
    }
  }
  EXPECT_EQ(short_, 0);
}

TEST_F(PlayerDataTest, SettingAValueRaisesItsEvents) {
  testing::EventLog<InGameEvent> events;
  testing::EventLog<NotificationEvent> notices;
  // Captures the log by reference, so each call counts what has been recorded up to then.
  const auto count = [&events](ItemType type) {
    return std::ranges::count_if(events.records, [type](const InGameEvent& e) {
      return e.EventType == InGameEventType::ChangeItemType && e.ItemType == type;
    });
  };
  profile->SetValue(ItemType::Coin, LargeNumber(5));
  profile->SetValue(ItemType::Gem, LargeNumber(5));
  // One coin change raises the item event twice and one gem change raises it once; listeners must
  // cope with the repeat.
  EXPECT_EQ(count(ItemType::Coin), 2);
  EXPECT_EQ(count(ItemType::Gem), 1);

  profile->SetValue(ItemType::RelicStone, LargeNumber(10));
  profile->SetValue(ItemType::RelicStone, LargeNumber(4));
  // Going from 0 to 10 and then down to 4 gives one notice between the two calls.
  EXPECT_EQ(std::ranges::count_if(notices.records,
                                  [](const NotificationEvent& e) {
                                    return e.EventType == NotificationType::ChangeValueOmamori;
                                  }),
            1);

  profile->SetValue(ItemType::GoldRushKey, LargeNumber(9));
  EXPECT_EQ(profile->GetValue(ItemType::GoldRushKey), LargeNumber(9));
  // The setter and the getter refuse a type they cannot serve with different exceptions, so a
  // caller that catches one does not catch the other.
  EXPECT_THROW(profile->SetValue(ItemType::SunStone, LargeNumber(1)), std::out_of_range);
  EXPECT_THROW(profile->GetValue(ItemType::HeroPiece), std::invalid_argument);
}

TEST_F(PlayerDataTest, PiecesThatPayARankUpAndFiveTraitPointsCallTheirTutorials) {
  // The fixture's heroes have no piece type set. The roster points at this table, so filling it in
  // after the start still takes effect.
  heroTable.heroes[0].itemTypePiece = ItemType::PiecesVashrel;
  heroTable.heroes[1].itemTypePiece = ItemType::PiecesTorvik;
  roster->SetStatsMissionHero("Vashrel", StatsMission::Selected);
  roster->SetStatsMissionHero("Torvik", StatsMission::Lock);
  std::vector<std::string> rankUps;
  int traitCalls = 0;
  profile->showTutUprankHero = [&rankUps](const ItemHeroData& hero) { rankUps.push_back(hero.nameHero); };
  profile->showTutTrait = [&traitCalls] { ++traitCalls; };

  // SetValue replaces the balance and does not add to it: 9 followed by 10 leaves 10. Nine is one
  // short of the first rank-up, and fifty for a locked hero call nothing.
  profile->SetValue(ItemType::PiecesVashrel, LargeNumber(9));
  profile->SetValue(ItemType::PiecesTorvik, LargeNumber(50));  // not owned
  EXPECT_TRUE(rankUps.empty());
  profile->SetValue(ItemType::PiecesVashrel, LargeNumber(10));
  EXPECT_EQ(rankUps, std::vector<std::string>{"Vashrel"});
  // The callback just announces that the rank-up can be paid; the pieces are not spent.
  EXPECT_EQ(profile->GetValue(ItemType::PiecesVashrel), LargeNumber(10));
  // One rank-up behind him, the next costs 15.
  Prefs::SetInt("CountUpgradeRank0", 1);
  profile->SetValue(ItemType::PiecesVashrel, LargeNumber(14));
  EXPECT_EQ(rankUps.size(), 1u);
  profile->SetValue(ItemType::PiecesVashrel, LargeNumber(15));
  EXPECT_EQ(rankUps.size(), 2u);

  profile->SetValue(ItemType::TraitPoint, LargeNumber(4));
  EXPECT_EQ(traitCalls, 0);
  profile->SetValue(ItemType::TraitPoint, LargeNumber(5));
  EXPECT_EQ(traitCalls, 1);
  EXPECT_EQ(profile->GetTraitPoint(), LargeNumber(5));
}

TEST_F(PlayerDataTest, RewardsGrantBalancesChestPullsAndKeys) {
  std::vector<std::pair<SummonType, int32_t>> pulls;
  profile->performGacha = [&pulls](SummonType type, int32_t count) { pulls.emplace_back(type, count); };
  // The result tells a reward stored as a balance (true) from a chest (false).
  EXPECT_FALSE(profile->SetValue(RewardType::WoodenChest, LargeNumber(1)));
  EXPECT_TRUE(profile->SetValue(RewardType::Gem, LargeNumber(50)));

  profile->ClaimListReward({{RewardType::WoodenChest, LargeNumber(1)},
                            {RewardType::MasterDungeonKey, LargeNumber(2)},
                            {RewardType::VantrethCorp, LargeNumber(1)},
                            {RewardType::Coin, LargeNumber(30)}});
  // The list holds pulls from the first SetValue above as well, so 15 is the sum over both calls.
  // How they fall among the summon types is left open.
  int32_t total = 0;
  for (const auto& [type, count] : pulls) total += count;
  EXPECT_EQ(total, 15);
  // The 2 keys are added to the 3 of a first start.
  EXPECT_EQ(profile->GetKeyDungeon(StateSpamEnemy::DungeonTrait), 5);
  // The coins stand after the unknown reward in the list, so this also shows that an unknown entry
  // is logged and skipped without stopping the rest.
  EXPECT_EQ(profile->GetCoin(), LargeNumber(30));
  ASSERT_EQ(errors, 1);
  EXPECT_EQ(lines.back(), "Item type is not defined: VantrethCorp");

  profile->SetKeyDungeon(StateSpamEnemy::DungeonGem, -3);
  // A negative count is stored as zero.
  EXPECT_EQ(Saved("KeyDungeon1"), "0");
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ((Reward{RewardType::CommonMasteryPoint, LargeNumber()}.Name()), "Common Mastery Point");
}

TEST(SummonPullSplitTest, SharesPullsByTheTwoDraws) {
  struct Case {
    int32_t pulls;
    float a, b;
    int32_t gears, companions, skills;
  };
  for (const Case c : {Case{15, 0.2f, 0.9f, 3, 2, 10}, Case{15, 0.9f, 0.2f, 3, 2, 10},
                       Case{10, 0.25f, 0.75f, 2, 2, 6}, Case{105, 0, 1, 0, 0, 105}}) {
    const SummonPullSplit split = SplitSummonPulls(c.pulls, c.a, c.b);
    EXPECT_EQ(split.gears, c.gears);
    EXPECT_EQ(split.companions, c.companions);
    EXPECT_EQ(split.skills, c.skills);
  }
}

TEST_F(PlayerDataTest, TimersKeepTheirMoments) {
  profile->SetTimeActiveCooldownChestAdBlessing(10);
  // Set in minutes, read in seconds.
  EXPECT_EQ(profile->GetTimeActiveCooldownChestAdBlessing(), 600);
  profile->SetCountSpin(1);
  Clock().Advance(48h);
  profile->CheckResetFreeSpin();
  EXPECT_EQ(profile->GetTimeResetFreeSpin(), kStart);  // a spin is waiting
  profile->SetCountSpin(0);
  profile->CheckResetFreeSpin();
  EXPECT_EQ(profile->GetCountSpin(), 1);
  // The next spin is counted from the moment of the check, 48h + 24h, not from the old reset time,
  // so a long absence yields one spin and not several.
  EXPECT_EQ(profile->GetTimeResetFreeSpin(), kStart + 72h);
  // With no earlier reset time to go by, the package takes the clock's present moment, and that
  // moment is saved.
  EXPECT_EQ(profile->GetTimeNextPackageReset(PackageIdType::pkad), kStart + 48h);
  EXPECT_EQ(Saved("package_resetpkad"), "2026-03-16T09:30:00.0000000Z");
  EXPECT_THROW(profile->GetAmountSummonAd(static_cast<SummonType>(7)), std::out_of_range);
}

}  // namespace
}  // namespace lf
