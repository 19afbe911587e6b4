/*
 * Feeds typed text to the free functions of cheats and checks both the returned flag and the data
 * the text should reach. The fixture builds a profile and a roster that reads tables owned by the
 * fixture, then steps one frame before a test body runs. Accepted input is checked by reading the
 * value back. Refused input is checked by comparing a snapshot of the save from before and after,
 * and by counting new log lines. Reading a quest number needs neither profile nor roster, so it is
 * tested without the fixture.
 */
#include "services/dev/cheat_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/numbers/large_number.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/save_fixture.h"
#include "data/tables/hero_tables.h"
#include "data/tables/stats_mission.h"

namespace lf {
namespace {

// A saved profile and a roster of one hero, with an ATTACK curve that ends at level 50.
class Cheats : public testing::SaveTest {
 protected:
  static constexpr std::int32_t kAttackMaxLevel = 50;

  Cheats() {
    profile = &scene->AddRoot("PlayerData").Add<PlayerData>();
    profile->LoadData();
    ItemHeroData hero;
    hero.nameHero = "Torvik";
    heroes.heroes.push_back(hero);
    StatData attack;
    attack.maxLevel = kAttackMaxLevel;
    stats.attributeMap[AttributeType::ATTACK] = attack;
    roster = &scene->AddRoot("HeroData").Add<HeroData>();
    // The roster is handed the addresses of the fixture's own tables, so both must stay in place
    // for as long as the roster is used.
    roster->characters = &heroes;
    roster->upgradesStatData = &stats;
    // Starting values other than zero let Save() show a refused write that had reset a field to
    // zero.
    profile->SetLevelBossHp(7);
    profile->SetValue(ItemType::Gem, LargeNumber(300));
    Frames(1);
  }

  // Everything the panel can write, as one comparable line.
  std::string Save() const {
    // Four values in a fixed order, so one string comparison covers them all. A refused case that
    // aims at another stat, item or hero is covered only once its value is added here.
    return std::to_string(profile->GetLevelBossHp()) + " " +
           std::to_string(roster->GetLevelStats(AttributeType::ATTACK)) + " " +
           profile->GetValue(ItemType::Gem).ToString() + " " +
           std::string(ToString(roster->GetStatsMissionHero("Torvik")));
  }

  PlayerData* profile = nullptr;
  HeroData* roster = nullptr;
  HeroTable heroes;
  UpgradesStatTable stats;
};

TEST_F(Cheats, GoodInputWritesTheSave) {
  // The blanks around the number have to be skipped for this to be accepted.
  EXPECT_TRUE(cheats::SetCampaignLevel(*profile, " 42 "));
  EXPECT_EQ(profile->GetLevelBossHp(), 42);
  // The cap itself is still allowed: 50 equals maxLevel, while 51 is among the refused inputs of
  // the next test.
  EXPECT_TRUE(cheats::SetStatLevel(*roster, AttributeType::ATTACK, "50"));
  EXPECT_EQ(roster->GetLevelStats(AttributeType::ATTACK), kAttackMaxLevel);
  // A stat without a curve has no cap to keep to.
  EXPECT_TRUE(cheats::SetStatLevel(*roster, AttributeType::TRIPLE_SHOT, "900"));
  EXPECT_EQ(roster->GetLevelStats(AttributeType::TRIPLE_SHOT), 900);
  EXPECT_TRUE(cheats::SetBalance(*profile, ItemType::Gem, "1.5A"));
  EXPECT_EQ(profile->GetValue(ItemType::Gem), LargeNumber::Parse("1.5A"));
  EXPECT_TRUE(cheats::UnlockHero(*roster, "Torvik"));
  EXPECT_EQ(roster->GetStatsMissionHero("Torvik"), StatsMission::Unlock);
  EXPECT_TRUE(lines.empty());
}

TEST_F(Cheats, BadInputWarnsAndChangesNothing) {
  struct Case {
    const char* what;
    std::function<bool()> apply;
  };
  // The lambdas only describe the calls. Nothing runs until the loop, after the snapshot has been
  // taken.
  const Case cases[] = {
      {"empty level", [&] { return cheats::SetCampaignLevel(*profile, ""); }},
      {"letters", [&] { return cheats::SetCampaignLevel(*profile, "abc"); }},
      {"trailing junk", [&] { return cheats::SetCampaignLevel(*profile, "12x"); }},
      {"past 32 bits", [&] { return cheats::SetCampaignLevel(*profile, "99999999999"); }},
      {"negative level", [&] { return cheats::SetCampaignLevel(*profile, "-1"); }},
      {"negative stat", [&] { return cheats::SetStatLevel(*roster, AttributeType::ATTACK, "-3"); }},
      {"stat past its curve", [&] { return cheats::SetStatLevel(*roster, AttributeType::ATTACK, "51"); }},
      {"unreadable balance", [&] { return cheats::SetBalance(*profile, ItemType::Gem, "lots"); }},
      {"empty balance", [&] { return cheats::SetBalance(*profile, ItemType::Gem, " "); }},
      {"kind without a balance", [&] { return cheats::SetBalance(*profile, ItemType::None, "5"); }},
      {"unknown hero", [&] { return cheats::UnlockHero(*roster, "Nobody"); }},
      {"empty hero name", [&] { return cheats::UnlockHero(*roster, ""); }},
  };
  const std::string before = Save();
  for (const Case& c : cases) {
    // Counted anew for each case, so a silent refusal cannot be made up for by another case that
    // logs twice.
    const std::size_t logged = lines.size();
    EXPECT_FALSE(c.apply()) << c.what;
    EXPECT_EQ(lines.size(), logged + 1) << c.what;
    EXPECT_EQ(Save(), before) << c.what;
  }
}

TEST(CheatQuestNumber, OnlyQuestsThatExist) {
  constexpr std::size_t kQuests = 30;
  EXPECT_EQ(cheats::ReadQuestNumber("1", kQuests), 1);
  EXPECT_EQ(cheats::ReadQuestNumber("30", kQuests), 30);
  // Quest numbers count from 1 up to and including the number of quests: with 30 quests, 1 and 30
  // are read as they stand, while 0 and 31 give no value.
  for (const char* input : {"0", "-2", "31", "x", ""})
    EXPECT_EQ(cheats::ReadQuestNumber(input, kQuests), std::nullopt) << input;
}

}  // namespace
}  // namespace lf
