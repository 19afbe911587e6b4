// The shipped language files: every key a table names has an English text, the texts that the game fills
// with numbers hold the placeholders it fills, and every other language has the keys and placeholders of
// English.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/game_tables.h"
#include "engine/ui/localization.h"

namespace lf {
namespace {

constexpr std::string_view kEnglish = "ENG";
constexpr size_t kButtonLabelChars = 14;

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// One language file as its lines give it, with whatever breaks the "key = text" format.
struct TextFile {
  std::map<std::string, std::string> texts;
  std::vector<std::string> problems;
};

TextFile ParseTextFile(std::string_view content) {
  TextFile file;
  int lineNumber = 0;
  std::istringstream lines{std::string(content)};
  for (std::string raw; std::getline(lines, raw);) {
    ++lineNumber;
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    const std::string key(Trim(line.substr(0, equals == std::string_view::npos ? line.size() : equals)));
    if (equals == std::string_view::npos || key.empty()) {
      file.problems.push_back("line " + std::to_string(lineNumber) + " is not \"key = text\"");
    } else if (!file.texts.emplace(key, Trim(line.substr(equals + 1))).second) {
      file.problems.push_back("line " + std::to_string(lineNumber) + " gives \"" + key + "\" again");
    } else if (file.texts[key].empty()) {
      file.problems.push_back("line " + std::to_string(lineNumber) + " leaves \"" + key + "\" empty");
    }
  }
  return file;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The language files that ship, by language name.
std::map<std::string, TextFile> ShippedLanguages() {
  std::map<std::string, TextFile> languages;
  for (const auto& entry : std::filesystem::directory_iterator(ui::Localization::DefaultFolder())) {
    if (entry.path().extension() == ".txt")
      languages.emplace(entry.path().stem().string(), ParseTextFile(ReadFile(entry.path())));
  }
  return languages;
}

// What the game puts into a text: format slots such as {0} or {1:D2}, and the words X, X% and Y that the
// number templating replaces.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex pattern(R"(\{\d+(:[^}]*)?\}|\bX\b%?|\bY\b)");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// How a translation departs from English: keys it lacks or adds, and keys whose placeholders differ.
std::vector<std::string> CompareWithEnglish(const TextFile& english, const TextFile& other) {
  std::vector<std::string> faults;
  for (const auto& [key, text] : english.texts) {
    const auto found = other.texts.find(key);
    if (found == other.texts.end())
      faults.push_back("lacks " + key);
    else if (Placeholders(found->second) != Placeholders(text))
      faults.push_back("placeholders of " + key);
  }
  for (const auto& [key, text] : other.texts) {
    if (!english.texts.contains(key)) faults.push_back("adds " + key);
  }
  return faults;
}

// The key the lock overlay shows for an unlock row of the table.
std::string UnlockKey(const UnlockData& unlock) {
  if (unlock.unlockType == UnlockType::Quest)
    return "text_UnlockatQuest_" + std::to_string(unlock.requireNumber);
  Level level = unlock.requireLevel;
  level.colorRgb.clear();
  std::string text = std::regex_replace(level.ToString(), std::regex(" - "), "-");
  std::ranges::replace(text, ' ', '_');
  return "text_Unlockat" + text;
}

// A gear's rarity word key: "Of" rarities read "of Darkness".
std::string GearRarityKey(GearRarity rarity) {
  std::string name(ToString(rarity));
  if (name.starts_with("Of")) name = "of " + name.substr(2);
  return "weaponRarity_" + name;
}

using PlaceholderChoices = std::vector<std::multiset<std::string>>;

// Keys the tables name, each with the placeholder sets its text may hold. A skill value is a large number,
// which X% would show multiplied by 100: table skills take a bare X, hero skills (factors such as 2) X%.
// Research, mastery and trait bonuses are shown as they are, with or without a percent sign.
std::map<std::string, PlaceholderChoices> TableKeys(const GameTables& tables) {
  std::map<std::string, PlaceholderChoices> keys;
  const auto plain = [&](const std::string& key) { keys.emplace(key, PlaceholderChoices{{}}); };
  const auto withX = [&](const std::string& key) { keys[key] = {{"X"}}; };
  const auto withPercent = [&](const std::string& key) { keys[key] = {{"X%"}}; };
  const auto withBonus = [&](const std::string& key) { keys[key] = {{"X"}, {"X%"}}; };

  for (const SkillData& skill : tables.skills.rows) {
    plain(skill.name);
    withX(skill.description);
  }
  // The hero milestone tiles name five stats; any other reads "Unknown Stat".
  const std::map<AttributeType, std::string> milestoneKeys = {
      {AttributeType::ATTACK, "hero_icon_Attack"},
      {AttributeType::HEALTH, "hero_icon_Health"},
      {AttributeType::MOVE_SPEED, "hero_icon_Move"},
      {AttributeType::COIN_OB, "hero_icon_Gold"},
      {AttributeType::DAMAGE_SKILL_NORMAL, "hero_icon_Skill"}};
  for (const ItemHeroData& hero : tables.heroes.heroes) {
    for (const SkillData& skill : hero.uniqueSkills) {
      plain(skill.name);
      withPercent(skill.description);
    }
    for (const OwnedEffect& effect : hero.effects) {
      if (const auto key = milestoneKeys.find(effect.statsType); key != milestoneKeys.end())
        withPercent(key->second);
    }
  }
  for (const GearsTable* gears : {&tables.weapons, &tables.armors}) {
    for (const GearData& gear : gears->gearsData) {
      plain("weapon_Name_" + gear.type);
      plain(GearRarityKey(gear.rarity));
    }
  }
  for (const CompanionData& companion : tables.companions.rows) {
    plain("Rarity_" + std::string(ToString(companion.rarity)));
    for (const CompanionTrait trait : companion.traits)
      plain("companion_Trait_" + std::string(ToString(trait)));
  }
  for (const RelicData& relic : tables.relics.relics) plain(relic.name);
  for (const OwnedEffectByType& group : tables.relics.ownedEffectByRarityArray)
    plain("relicGroup_" + std::string(ToString(group.rarity)));
  for (const ItemResearchData& node : tables.research) {
    plain(node.LocalizeNameKey());
    withBonus(node.LocalizeDesKey());
  }
  for (size_t i = 0; i < tables.mastery.size(); ++i) {
    withBonus(tables.mastery[i].des);
    withBonus("mastery_" + std::to_string(i + 1));
  }
  for (const TraitStatsData& stat : tables.traits.traitStats) withBonus(stat.des);
  for (const TraitSetEffectsData& set : tables.traits.traitSetEffectsData) withBonus(set.des);
  for (const CollectionTable& table : tables.collections) {
    for (const CollectionData& collection : table.collections) {
      plain(collection.collectioneName);
      plain(collection.GetStringStats());
      if (table.collectionType == CollectionType::Skill)
        for (const std::string& member : collection.requiredObjects) plain(member);
    }
  }
  for (const QuestDailyDayItemData& quest : tables.dailyQuests) plain(quest.questName);
  for (const MainQuestData& quest : tables.mainQuests) plain("Quest_" + std::to_string(quest.index));
  for (const UnlockData& unlock : tables.unlocks) {
    if (unlock.unlockType == UnlockType::Quest || unlock.unlockType == UnlockType::Level)
      plain(UnlockKey(unlock));
  }
  // Texts that the game fills by a fixed key: blessings by their bonus, the hero tooltip by a level.
  for (const char* key : {"blessing_1", "blessing_2", "blessing_3"}) withPercent(key);
  withX("text_heroinfo_1");
  for (const ItemGemData& gem : tables.shopGems) plain(gem.name);
  for (const PackageData& package : tables.packages) {
    plain(package.name);
    if (!package.tag.empty()) plain(package.tag);
  }
  return keys;
}

// A relic text shows the relic's two values through X (or X%) and Y, and nothing else.
bool RelicPlaceholdersFit(const std::multiset<std::string>& found) {
  return std::ranges::all_of(found, [](const std::string& p) { return p == "X" || p == "X%" || p == "Y"; });
}

TEST(AssetTexts, EveryLanguageFileReadsCleanlyAndIsReadByTheGame) {
  const auto languages = ShippedLanguages();
  ASSERT_TRUE(languages.contains(std::string(kEnglish)));
  for (const auto& [language, file] : languages) {
    EXPECT_THAT(file.problems, ::testing::IsEmpty()) << language;
    ui::Localization reader;
    reader.LoadTable(language, ReadFile(ui::Localization::DefaultFolder() / (language + ".txt")));
    reader.SetLanguage(language);
    for (const auto& [key, text] : file.texts) EXPECT_TRUE(reader.Has(key)) << language << ": " << key;
  }
}

TEST(AssetTexts, EveryKeyATableNamesHasEnglishWithThePlaceholdersTheGameFills) {
  const TextFile english = ParseTextFile(ReadFile(ui::Localization::DefaultFolder() / "ENG.txt"));
  const GameTables tables = LoadGameTables(DefaultTablesFolder());
  for (const auto& [key, choices] : TableKeys(tables)) {
    const auto text = english.texts.find(key);
    if (text == english.texts.end()) {
      ADD_FAILURE() << "no English for " << key;
      continue;
    }
    EXPECT_THAT(choices, ::testing::Contains(Placeholders(text->second))) << key << " = " << text->second;
  }
  for (const RelicData& relic : tables.relics.relics) {
    const auto text = english.texts.find(relic.describe);
    ASSERT_NE(text, english.texts.end()) << "no English for " << relic.describe;
    EXPECT_TRUE(RelicPlaceholdersFit(Placeholders(text->second))) << relic.describe << " = " << text->second;
  }
}

std::string WithoutNumbers(const std::string& text) {
  return std::regex_replace(text, std::regex(R"(\d+)"), "#");
}

// Which sentence a quest's text is: quests of one kind differ only in their numbers.
std::string QuestKind(const MainQuestData& quest) {
  std::string kind(ToString(quest.type));
  switch (quest.type) {
    case MainQuestType::Enhance:
      return kind + " " + std::string(ToString(quest.attributeType));
    case MainQuestType::Summon:
      return kind + " " + std::string(ToString(quest.summonType));
    case MainQuestType::ClearDungeon:
      return kind + " " + std::string(ToString(quest.dungeonType));
    case MainQuestType::ClearLevel:
    case MainQuestType::Try:
      return kind + " " + std::string(ToString(quest.level.difficulty));
    default:
      return kind;
  }
}

TEST(AssetTexts, QuestsAndLocksOfOneKindAreOneSentenceInEveryLanguage) {
  const GameTables tables = LoadGameTables(DefaultTablesFolder());
  for (const auto& [language, file] : ShippedLanguages()) {
    std::map<std::string, std::set<std::string>> sentences;
    for (const MainQuestData& quest : tables.mainQuests) {
      const auto text = file.texts.find("Quest_" + std::to_string(quest.index));
      if (text != file.texts.end()) sentences[QuestKind(quest)].insert(WithoutNumbers(text->second));
    }
    for (const auto& [key, text] : file.texts) {
      if (key.starts_with("text_Unlockat")) sentences[WithoutNumbers(key)].insert(WithoutNumbers(text));
    }
    for (const auto& [kind, texts] : sentences) EXPECT_EQ(texts.size(), 1u) << language << ": " << kind;
  }
}

TEST(AssetTexts, ButtonLabelsFitTheirButtons) {
  const TextFile english = ParseTextFile(ReadFile(ui::Localization::DefaultFolder() / "ENG.txt"));
  for (const auto& [key, text] : english.texts) {
    if (key.starts_with("btn")) EXPECT_LE(text.size(), kButtonLabelChars) << key << " = " << text;
  }
}

TEST(AssetTexts, EveryOtherLanguageHasTheKeysAndPlaceholdersOfEnglish) {
  const auto languages = ShippedLanguages();
  const TextFile& english = languages.at(std::string(kEnglish));
  for (const auto& [language, file] : languages)
    EXPECT_THAT(CompareWithEnglish(english, file), ::testing::IsEmpty()) << language;
}

TEST(AssetTexts, ComparisonCatchesWhatATranslationGetsWrong) {
  const TextFile english = ParseTextFile(
      "a = Attack +X%\nb = Day {0} of {1}\nc = Plain\nd = Soulblade raises Y more swords for X% damage\n");
  struct Case {
    const char* translation;
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"a = Ataque +X%\nb = {1}: día {0}\nc = Llano\nd = Y espadas más, X% de daño\n", {}},
      {"a = Ataque +X%\nc = Llano\nd = Y, X%\n", {"lacks b"}},
      {"a = Ataque +X\nb = {0} {1}\nc = Llano\nd = Y, X%\n", {"placeholders of a"}},
      {"a = X%\nb = {0}\nc = Llano\nd = Y, X%\n", {"placeholders of b"}},
      {"a = X%\nb = {0} {1}\nc = Llano X\nd = X%\n", {"placeholders of c", "placeholders of d"}},
      {"a = X%\nb = {0} {1}\nc = Llano\nd = Y X%\ne = Extra\n", {"adds e"}},
  };
  for (const Case& test : cases)
    EXPECT_EQ(CompareWithEnglish(english, ParseTextFile(test.translation)), test.faults) << test.translation;
}

TEST(AssetTexts, ParserReportsBrokenLinesDuplicatesAndEmptyTexts) {
  const TextFile file =
      ParseTextFile("# heading\n\nok = Fine\nno equals sign\n = no key\nok = Again\nempty =\n");
  EXPECT_THAT(file.problems,
              ::testing::ElementsAre("line 4 is not \"key = text\"", "line 5 is not \"key = text\"",
                                     "line 6 gives \"ok\" again", "line 7 leaves \"empty\" empty"));
  EXPECT_EQ(file.texts.at("ok"), "Fine");
}

}  // namespace
}  // namespace lf
