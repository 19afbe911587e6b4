/*
 * Reads main quest descriptions into typed fields and answers what a quest shows, which key a
 * dungeon pays and whether a daily quest is active. AssignQuestRequest drives the reading: it
 * switches on the quest's type, which must be set beforehand, and hands the description to the
 * helpers for a number, an attribute or a stage. Matching is case-sensitive against enum member
 * names or fixed phrases, so renaming a member changes which descriptions are understood.
 */
#include "data/tables/quest_tables.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

namespace lf {
namespace {

// Gauge limits are exclusive but quest limits inclusive: a gauge of 28 keeps MineOpened false and
// 29 makes it true, while quest 42 itself satisfies EvilHuntOpened.
constexpr int32_t kMineOpensAfterGauge = 28;
constexpr int32_t kMasteryOpensAfterGauge = 64;
constexpr int32_t kEvilHuntOpensAtQuest = 42;
constexpr int32_t kGoldRushOpensAtQuest = 43;
constexpr int32_t kHeroLevelForDaily = 100;

// Takes the first run of digits and ignores a minus sign. Text without digits gives 0; a run too
// large for int makes std::stoi throw std::out_of_range.
int32_t FirstNumber(const std::string& text) {
  std::smatch match;
  return std::regex_search(text, match, std::regex(R"(\d+)")) ? std::stoi(match[0].str()) : 0;
}

AttributeType EnhancedAttribute(const std::string& description) {
  // The first hit wins, so a longer phrase must stand before the one it contains: with ATTACK
  // first, "ATTACK SPEED 5" would be read as ATTACK.
  static const std::pair<const char*, AttributeType> kNames[] = {
      {"ATTACK SPEED", AttributeType::ATTACK_SPEED},    {"ATTACK", AttributeType::ATTACK},
      {"HEALTH RECOVERY", AttributeType::HEALTH_REGEN}, {"HEALTH", AttributeType::HEALTH},
      {"CRIT DAMAGE", AttributeType::CRITICAL_DAMAGE},  {"CRIT CHANCE", AttributeType::CRITICAL_CHANCE},
      {"DOUBLE SHOT", AttributeType::DOUBLE_SHOT},      {"TRIPLE SHOT", AttributeType::TRIPLE_SHOT},
  };
  for (const auto& [name, attribute] : kNames) {
    if (description.find(name) != std::string::npos) return attribute;
  }
  return AttributeType::ATTACK;
}

Level StageOf(const std::string& description) {
  // The longest difficulty name wins, so "VeryHard" is not read as "Hard".
  std::optional<Difficulty> difficulty;
  size_t position = 0, length = 0;
  for (const auto& member : Members<Difficulty>()) {
    std::string name(member.name);
    // Member names cannot hold blanks, so an underscore stands for the blank in the description.
    std::ranges::replace(name, '_', ' ');
    const size_t at = description.find(name);
    if (at != std::string::npos && name.size() > length) {
      difficulty = member.value;
      position = at + name.size();
      length = name.size();
    }
  }
  std::smatch match;
  // Searching only behind the difficulty name keeps an earlier pair of numbers from being taken as
  // the stage.
  const std::string rest = description.substr(position);
  if (!difficulty || !std::regex_search(rest, match, std::regex(R"((\d+)\s*-\s*(\d+))"))) {
    throw std::invalid_argument("Không tìm thấy level trong description: " + description);
  }
  const int32_t chapter = std::stoi(match[1].str());
  const int32_t level = std::stoi(match[2].str());
  // Ten levels make a chapter and both numbers count from 1: "Normal 2-5" becomes 5 + 20 - 10 =
  // 15.
  return Level{*difficulty, level + chapter * 10 - 10, ""};
}

}  // namespace

bool MainQuestData::IsShowRequestAmount() const {
  return type == MainQuestType::Defeat || type == MainQuestType::Summon ||
         type == MainQuestType::ClearDungeon || type == MainQuestType::Research ||
         type == MainQuestType::Mine;
}

bool MainQuestData::IsShowLevel() const {
  return type == MainQuestType::Try || type == MainQuestType::ClearLevel;
}

RewardType GetRewardDungeonKey(DungeonType dungeon) {
  switch (dungeon) {
    case DungeonType::EvilHunt:
      return RewardType::EvilHuntKey;
    case DungeonType::GoldRush:
      return RewardType::GoldRushKey;
    case DungeonType::EvilLair:
      return RewardType::EvilLairKey;
    case DungeonType::GaintDemon:
      return RewardType::GiantDemonKey;
    default:
      // SecretUndeadRoom has no key here and also ends in this throw.
      throw std::out_of_range("_dungeonType");
  }
}

bool QuestDailyDayItemData::IsActive(const DailyQuestContext& context) const {
  switch (condition) {
    case DailyDayCondition::None:
      return true;
    case DailyDayCondition::HeroLevel100:
      return context.heroLevel >= kHeroLevelForDaily;
    case DailyDayCondition::AfterTutHero:
      return context.heroLevelTutorialDone;
    case DailyDayCondition::MineOpened:
      return context.levelBossHp > kMineOpensAfterGauge;
    case DailyDayCondition::MasteryOpened:
      return context.levelBossHp > kMasteryOpensAfterGauge;
    case DailyDayCondition::EvilHuntOpened:
      return context.mainQuestIndex >= kEvilHuntOpensAtQuest;
    case DailyDayCondition::GoldRushOpened:
      return context.mainQuestIndex >= kGoldRushOpensAtQuest;
  }
  return false;
}

bool AssignQuestRequest(MainQuestData& quest) {
  const std::string& text = quest.description;
  switch (quest.type) {
    case MainQuestType::Enhance:
      quest.attributeType = EnhancedAttribute(text);
      quest.targetAttributeLevel = FirstNumber(text);
      return true;
    case MainQuestType::Try:
    case MainQuestType::ClearLevel:
      quest.level = StageOf(text);
      return true;
    case MainQuestType::Summon: {
      const auto kind = std::ranges::find_if(Members<SummonType>(), [&](const auto& member) {
        return text.find(member.name) != std::string::npos;
      });
      if (kind == Members<SummonType>().end()) {
        throw std::invalid_argument("Không tìm thấy chi tiết về loại summon trong mô tả: " + text);
      }
      quest.summonType = kind->value;
      break;
    }
    case MainQuestType::ClearDungeon: {
      // Member names have no blanks, so "Evil Hunt" must be closed up to match EvilHunt; the
      // amount is still read from the original text.
      const std::string compact = std::regex_replace(text, std::regex(R"(\s+)"), "");
      const auto dungeon = std::ranges::find_if(Members<DungeonType>(), [&](const auto& member) {
        return compact.find(member.name) != std::string::npos;
      });
      if (dungeon == Members<DungeonType>().end()) {
        throw std::invalid_argument("Không tìm thấy lại dungeon trong description.");
      }
      quest.dungeonType = dungeon->value;
      break;
    }
    case MainQuestType::Defeat:
    case MainQuestType::Research:
    case MainQuestType::Mine:
      break;
    default:
      return false;
  }
  // Reached by the kinds that break out of the switch, the same ones IsShowRequestAmount accepts.
  // The others have returned and keep their requestAmount.
  quest.requestAmount = FirstNumber(text);
  return true;
}

}  // namespace lf
