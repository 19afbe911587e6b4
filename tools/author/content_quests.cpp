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
  // Between the tutorials the stat goals ask for what a few stages' coins buy of Attack and Health, the two
  // stats that carry the hero, and a fight count for a minute or two of battle; the stages asked for lie
  // below the giant of stage 3-5, which may hold a new hero for a while. So a new player meets the skills
  // and the companions within the first sitting, and has the gems for both summons by then.
  struct Leg {
    int32_t stage, enemies;
    const char* stat;
    int32_t level;
  };
  for (const Leg& r : {Leg{10, 60, "ATTACK", 14}, Leg{13, 80, "HEALTH", 14}, Leg{16, 100, "ATTACK", 17},
                       Leg{19, 120, "HEALTH", 17}}) {
    c.Clear(r.stage, 50);  // 13, 16, 19, 22
    c.Defeat(r.enemies, 50);
    c.Enhance(r.stat, r.level, 50);
  }
  c.Summon(Skills, 10, 60);              // 25
  c.Enhance("CRIT DAMAGE", 3, 60);       // 26
  c.Clear(21, 60);                       // 27
  c.Defeat(140, 60);                     // 28
  c.Enhance("ATTACK", 20, 60);           // 29
  c.Clear(23, 60);                       // 30
  c.Enhance("HEALTH RECOVERY", 10, 60);  // 31
  c.Defeat(160, 60);                     // 32
  c.Enhance("HEALTH", 20, 60);           // 33
  c.Enhance("CRIT DAMAGE", 5, 60);       // 34
  c.Defeat(180, 60);                     // 35
  c.Summon(Companions, 10, 80);          // 36
  // On to the dungeons over the first days: past the giant of stage 3-5 and up to the mine.
  c.Enhance("HEALTH", 24, 60);                         // 37
  c.Clear(26, 60);                                     // 38
  c.Enhance("ATTACK", 24, 60);                         // 39
  c.Clear(28, 60);                                     // 40
  c.Enhance("HEALTH", 27, 60);                         // 41
  c.Clear(31, 60);                                     // 42
  c.Dungeon("Evil Hunt", 1, RewardType::EvilHuntKey);  // 43
  c.Dungeon("Gold Rush", 1, RewardType::GoldRushKey);  // 44

  // From here a steady round: the campaign, a stat, a fight count, a summon and a side feature.
  // Each stat's target rises by its own step and stops at the stat's top level. The dearer stats rise by
  // less, so that a quest never sinks a day's coins into one of them.
  struct StatGoal {
    const char* name;
    AttributeType attribute;
    int32_t first, step;
  };
  const StatGoal stats[] = {{"ATTACK", AttributeType::ATTACK, 40, 12},
                            {"HEALTH", AttributeType::HEALTH, 40, 12},
                            {"CRIT DAMAGE", AttributeType::CRITICAL_DAMAGE, 6, 3},
                            {"HEALTH RECOVERY", AttributeType::HEALTH_REGEN, 12, 5},
                            {"ATTACK SPEED", AttributeType::ATTACK_SPEED, 4, 1},
                            {"CRIT CHANCE", AttributeType::CRITICAL_CHANCE, 4, 2}};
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
