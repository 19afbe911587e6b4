/*
 * Checks how text keys become shown strings and how a language change reaches labels and event
 * listeners. The fixture loads two small tables into the one ui::Localization instance, and the
 * tests read it through that reference. The letter-case test at the end uses no fixture.
 */
#include <gmock/gmock.h>

#include <optional>

#include "core/event_register.h"
#include "core/in_game_event.h"
#include "core/level_text.h"
#include "core/localize_mono.h"
#include "core/multi_language_manager.h"
#include "core/string_extensions.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

class LocalizationTest : public testing::EngineTest {
 protected:
  LocalizationTest() {
    reader.LoadTable("ENG", "# common\nbtn_Ok = OK\nonly_english = Only here\nmulti = one\\ntwo\n",
                     "ENG.txt");
    reader.LoadTable("VIE", "btn_Ok = Đồng ý\nbroken line\n", "VIE.txt");
  }
  ui::Localization& reader = ui::Localization::Get();
};

TEST_F(LocalizationTest, StageTitlesNameTheDifficultyInTheCurrentLanguage) {
  reader.LoadTable("VIE", "difficulty_VeryHard = Rất khó\n", "VIE.txt");
  reader.SetLanguage("VIE");
  // Only the last two digits of the stage count here: 224 gives 24, so the chapter is 24 / 10 + 1
  // = 3 and the level is 24 % 10 + 1 = 5.
  EXPECT_EQ(ShownLevel({.difficulty = Difficulty::VeryHard, .stage = 224, .colorRgb = "#F00"}),
            "<color=#F00>Rất khó</color> 3 - 5");
  // Without a text the difficulty's own name serves, with spaces for its underscores.
  EXPECT_EQ(ShownLevel({.difficulty = Difficulty::Hell_II, .stage = 9, .colorRgb = ""}), "Hell II 1 - 10");
}

TEST_F(LocalizationTest, UnknownKeysFallBackToEnglishThenTheKeyAndAreLoggedOnce) {
  EXPECT_THAT(lines, ::testing::ElementsAre("Localization: VIE.txt:2: not a \"key = text\" line"));
  lines.clear();
  reader.SetLanguage("VIE");
  EXPECT_EQ(reader.Localize("btn_Ok"), "Đồng ý");
  EXPECT_EQ(reader.Localize("only_english"), "Only here");
  EXPECT_EQ(reader.English("btn_Ok"), "OK") << "the English wording stays readable in any language";
  EXPECT_EQ(reader.Localize("nowhere"), "nowhere");
  EXPECT_EQ(reader.Localize("nowhere"), "nowhere");
  // The two lines come from only_english, which VIE lacks, and from nowhere, which both tables
  // lack; the repeated lookup adds none.
  EXPECT_EQ(lines.size(), 2u) << "each missing key is reported once";
  reader.SetLanguage("ENG");
  // The table holds a backslash and an n as two characters; the lookup returns a real line break.
  EXPECT_EQ(reader.Localize("multi"), "one\ntwo");
}

TEST_F(LocalizationTest, TheGameTablesLoad) {
  // Without this the fixture's own tables would already make loaded() true.
  reader.Clear();
  EXPECT_FALSE(reader.loaded());
  reader.LoadTables(ui::Localization::DefaultFolder());
  EXPECT_TRUE(reader.loaded());
  EXPECT_THAT(reader.languages(), ::testing::Contains("ENG"));
  EXPECT_EQ(errors, 0);
}

TEST_F(LocalizationTest, ALabelShowsItsKeyAndFollowsTheLanguage) {
  // The key is set only after Add returns, so the build scope stays open until wiring.reset() and
  // the text is read after that. The optional lets the scope end in the middle of the test.
  std::optional<Runtime::BuildScope> wiring(std::in_place);
  Node& node = scene->AddRoot("label");
  node.Add<ui::RectTransform>();
  auto& label = node.Add<ui::Label>();
  node.Add<LocalizedButtonText>().key = "btn_Ok";
  wiring.reset();
  EXPECT_EQ(label.text(), "OK");
  reader.SetLanguage("VIE");
  EXPECT_EQ(label.text(), "Đồng ý");
}

// Counts ChangeLanguage events.
struct LanguageEar : QBEventListener<InGameEvent> {
  LanguageEar() { EventRegister::QBEventStartListening<InGameEvent>(this); }
  void OnQBEvent(InGameEvent e) override { changes += e.EventType == InGameEventType::ChangeLanguage; }
  int changes = 0;
};

TEST_F(LocalizationTest, SettingTheCurrentLanguageStillTellsTheGame) {
  auto& front = scene->AddRoot("front").Add<MultiLanguageManager>();
  LanguageEar ear;
  front.SetLocalization("ENG");
  front.SetLocalization("VIE");
  // Both calls count, so a call is not dropped for naming the language already in use.
  EXPECT_EQ(ear.changes, 2);
  EXPECT_EQ(reader.language(), "VIE");
}

TEST(StringExtensionsTest, LetterCase) {
  EXPECT_EQ(StringExtensions::FirstCharToUpper("hello world"), "Hello world");
  // The accented letter takes more than one byte in UTF-8, so the case change has to work on whole
  // characters.
  EXPECT_EQ(StringExtensions::FirstCharToUpper("élan"), "Élan");
  EXPECT_THROW(StringExtensions::FirstCharToUpper(""), std::invalid_argument);
  EXPECT_EQ(StringExtensions::ToTitleCase("hELLO wORLD"), "Hello World");
  EXPECT_EQ(StringExtensions::ToTitleCase("привет мир"), "Привет Мир");
  EXPECT_EQ(ShapeLocalized("Level up", TypeText::ABC, false), "LEVEL UP");
  EXPECT_EQ(ShapeLocalized("Two\\nLines", TypeText::abc, true), "two\nlines");
  // Thai has no letter case, so the text comes back unchanged.
  EXPECT_EQ(ShapeLocalized("ไทย", TypeText::ABC, false), "ไทย");
}

}  // namespace
}  // namespace lf
