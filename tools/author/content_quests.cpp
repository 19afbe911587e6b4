// The main quest chain, the daily quests, the feature unlocks and the login calendar.

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "author/content.h"
#include "author/curves.h"

namespace lf::author {
namespace {

constexpr int32_t kQuestCount = 320;

std::string StageText(int32_t absoluteStage) {
  const auto difficulty = static_cast<Difficulty>(absoluteStage / Level::kStagesPerDifficulty);
  std::string name(ToString(difficulty));
  std::ranges::replace(name, '_', ' ');
  const int32_t stage = absoluteStage % Level::kStagesPerDifficulty;
  return fmt::format("{} {}-{}", name, Level::GetChapter(stage), Level::GetLevelInChapter(stage));
}

struct QuestChain {
  std::vector<MainQuestData> quests;

  void Add(MainQuestType type, std::string description, RewardType reward, int32_t amount) {
    MainQuestData quest;
    quest.index = static_cast<int32_t>(quests.size()) + 1;
    quest.type = type;
    quest.description = std::move(description);
    quest.rewardType = reward;
    quest.rewardAmount = amount;
    if (!AssignQuestRequest(quest)) fmt::print(stderr, "Làm gì có loại quest {}\n", ToString(quest.type));
    quests.push_back(std::move(quest));
  }
  // Clearing the stage reaches the one after it, which is what the quest waits for.
  void Clear(int32_t absoluteStage, int32_t gems) {
    Add(MainQuestType::ClearLevel, "Clear " + StageText(absoluteStage), RewardType::Gem, gems);
  }
  void Enhance(const char* stat, int32_t level, int32_t gems) {
    Add(MainQuestType::Enhance, fmt::format("Enhance {} to level {}", stat, level), RewardType::Gem, gems);
  }
  void Defeat(int32_t enemies, int32_t gems) {
    Add(MainQuestType::Defeat, fmt::format("Defeat {} enemies", enemies), RewardType::Gem, gems);
  }
  void Summon(SummonType kind, int32_t times, int32_t gems) {
    Add(MainQuestType::Summon, fmt::format("Summon {} {} times", ToString(kind), times), RewardType::Gem,
        gems);
  }
  void Dungeon(const char* name, int32_t times, RewardType key) {
    Add(MainQuestType::ClearDungeon, fmt::format("Clear {} {} time{}", name, times, times == 1 ? "" : "s"),
        key, 1);
  }
  size_t Next() const { return quests.size() + 1; }
};

// The chain teaches the game in the order its tutorials open: stats (quests 3, 5, 6, 10), gear (12), skills
// (25), companions (36), the gem and gold dungeons (43, 44), then research, the mine, relics and traits as
// the campaign opens them.
std::vector<MainQuestData> MainQuests(const UpgradesStatTable& curves) {
  using enum SummonType;
  QuestChain c;
  c.Defeat(10, 20);                     // 1
  c.Clear(1, 20);                       // 2
  c.Enhance("ATTACK", 5, 20);           // 3
  c.Clear(4, 20);                       // 4: the first giant boss
  c.Enhance("HEALTH", 5, 20);           // 5
  c.Enhance("ATTACK", 10, 30);          // 6
  c.Defeat(40, 30);                     // 7
  c.Clear(5, 30);                       // 8
  c.Enhance("HEALTH", 10, 30);          // 9
  c.Enhance("HEALTH RECOVERY", 5, 30);  // 10
  c.Clear(9, 50);                       // 11
  c.Summon(Gears, 10, 50);              // 12
  // Between the tutorials a stat goal rises by a level a quest, and a fight count by a minute or two of
  // battle, so that a new player meets the skills and the companions within the first sitting.
  const auto statGoal = [](int32_t i) { return 8 + i; };
  const auto defeatGoal = [](int32_t i) { return 8 * i; };
  while (c.Next() < 25) {
    const auto i = static_cast<int32_t>(c.Next());
    if (i % 3 == 0)
      c.Enhance(i % 2 ? "ATTACK" : "HEALTH", statGoal(i), 40);
    else if (i % 3 == 1)
      c.Clear(9 + (i - 12), 40);
    else
      c.Defeat(defeatGoal(i), 40);
  }
  c.Summon(Skills, 10, 60);  // 25
  while (c.Next() < 36) {
    const auto i = static_cast<int32_t>(c.Next());
    if (i % 3 == 0)
      c.Enhance(i % 2 ? "CRIT DAMAGE" : "ATTACK", statGoal(i), 50);
    else if (i % 3 == 1)
      c.Clear(18 + (i - 25), 50);
    else
      c.Summon(i % 2 ? Gears : Skills, 10, 50);
  }
  c.Summon(Companions, 10, 80);  // 36
  while (c.Next() < 43) {
    const auto i = static_cast<int32_t>(c.Next());
    if (i % 2 == 0)
      c.Clear(28 + (i - 36), 60);
    else
      c.Enhance(i % 3 ? "HEALTH" : "ATTACK", statGoal(i), 60);
  }
  c.Dungeon("Evil Hunt", 1, RewardType::EvilHuntKey);  // 43
  c.Dungeon("Gold Rush", 1, RewardType::GoldRushKey);  // 44

  // From here a steady round: the campaign, a stat, a fight count, a summon and a side feature.
  // Each stat's target rises by its own step and stops at the stat's top level.
  struct StatGoal {
    const char* name;
    AttributeType attribute;
    int32_t first, step;
  };
  const StatGoal stats[] = {{"ATTACK", AttributeType::ATTACK, 40, 12},
                            {"HEALTH", AttributeType::HEALTH, 40, 12},
                            {"CRIT DAMAGE", AttributeType::CRITICAL_DAMAGE, 20, 8},
                            {"HEALTH RECOVERY", AttributeType::HEALTH_REGEN, 20, 8},
                            {"ATTACK SPEED", AttributeType::ATTACK_SPEED, 10, 3},
                            {"CRIT CHANCE", AttributeType::CRITICAL_CHANCE, 10, 5}};
  const SummonType kinds[] = {Gears, Skills, Companions};
  int32_t stage = 42;
  for (int32_t round = 0; static_cast<int32_t>(c.Next()) <= kQuestCount; ++round) {
    const int32_t gems = 80 + 4 * round;
    stage += 6;
    c.Clear(stage, gems);
    const StatGoal& goal = stats[round % std::size(stats)];
    c.Enhance(goal.name,
              std::min(goal.first + goal.step * round, curves.GetStatData(goal.attribute)->maxLevel), gems);
    c.Defeat(200 + 40 * round, gems);
    c.Summon(kinds[round % 3], 10 + 5 * (round / 3), gems);
    switch (round % 4) {
      case 0:
        c.Dungeon("Evil Hunt", 2 + round / 8, RewardType::EvilHuntKey);
        break;
      case 1:
        c.Dungeon("Gold Rush", 2 + round / 8, RewardType::GoldRushKey);
        break;
      case 2:
        c.Add(MainQuestType::Research, fmt::format("Complete {} research levels", 1 + round / 4),
              RewardType::Gem, gems);
        break;
      default:
        c.Add(MainQuestType::Mine, fmt::format("Break {} mine tiles", 20 + 5 * round), RewardType::Pickaxe,
              10);
        break;
    }
  }
  c.quests.resize(kQuestCount);
  return c.quests;
}

std::vector<QuestDailyDayItemData> DailyQuests() {
  using enum QuestDailyDayType;
  using enum DailyDayCondition;
  const QuestDailyDayItemData rows[] = {
      {DailyQuestsDay, "dailyQuest_Complete", 5, {ItemType::Gem, Whole(100)}, false, None},
      {Enemies, "dailyQuest_Enemies", 300, {ItemType::Gem, Whole(30)}, false, None},
      {Stages, "dailyQuest_Stages", 5, {ItemType::Gem, Whole(30)}, false, None},
      {EnhanceAtk, "dailyQuest_EnhanceAtk", 20, {ItemType::Gem, Whole(30)}, false, None},
      {EnhanceHP, "dailyQuest_EnhanceHp", 20, {ItemType::Gem, Whole(30)}, false, None},
      {EnhanceHero, "dailyQuest_EnhanceHero", 3, {ItemType::ExpShard, Whole(200)}, false, AfterTutHero},
      {EvilHunt, "dailyQuest_EvilHunt", 2, {ItemType::EvilHuntKey, Whole(1)}, false, EvilHuntOpened},
      {GoldRush, "dailyQuest_GoldRush", 2, {ItemType::GoldRushKey, Whole(1)}, false, GoldRushOpened},
      {MineTiles, "dailyQuest_MineTiles", 50, {ItemType::Pickaxe, Whole(10)}, false, MineOpened},
  };
  return {std::begin(rows), std::end(rows)};
}

std::vector<UnlockData> Unlocks() {
  return {
      {UnlockType::Quest, 12, {}},
      {UnlockType::Quest, 25, {}},
      {UnlockType::Quest, 36, {}},
      {UnlockType::Quest, 43, {}},
      {UnlockType::Quest, 44, {}},
      {UnlockType::Level, 0, {Difficulty::Normal, 29, ""}},
      {UnlockType::Level, 0, {Difficulty::Normal, 64, ""}},
      {UnlockType::Level, 0, {Difficulty::Normal, 65, ""}},
      {UnlockType::Level, 0, {Difficulty::Normal, 89, ""}},
  };
}

void Calendar(GameTables& t) {
  using enum RewardType;
  const RewardType cycle[] = {Gem, Coin, ExpShard, WoodenChest, EvilHuntKey, GoldRushKey, Gem};
  const int32_t amounts[] = {100, 5000, 300, 1, 1, 1, 300};
  for (int32_t w = 0; w < table_sizes::kCalendarWeeks; ++w) {
    std::vector<DailyRewardData> week;
    for (int32_t d = 0; d < table_sizes::kDaysPerWeek; ++d) {
      week.push_back({d + 1, {cycle[d]}, {amounts[d] * (w + 1)}});
    }
    // The seventh day of the first week brings Pellune: the ten pieces that unlock her.
    if (w == 0) week.back() = {table_sizes::kDaysPerWeek, {PiecesPellune}, {10}};
    t.dailyRewardWeeks.push_back(week);
  }
  t.consecutiveLogin = {{3, {Gem, GreenChest}, {300, 1}},
                        {8, {Gem, MasterDungeonKey}, {600, 2}},
                        {16, {Gem, KingsChest}, {1200, 1}}};
}

}  // namespace

void WriteQuestTexts(const GameTables& tables, const std::filesystem::path& file) {
  std::ofstream out(file);
  for (const auto& quest : tables.mainQuests)
    out << "Quest_" << quest.index << " = " << quest.description << '\n';
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void AuthorQuests(GameTables& t) {
  t.mainQuests = MainQuests(t.statUpgrades);
  t.dailyQuests = DailyQuests();
  t.unlocks = Unlocks();
  Calendar(t);
}

}  // namespace lf::author
