/*
 * Sends the player to places by NavigateTo and checks which bottom tab opens, which inner tab is
 * pressed and which popup appears. A sheet opens within the call, while its inner tab is pressed a
 * frame later, so tests step frames between the two. Places whose sheet or popup template is not
 * registered must fail quietly and work once it is. The last tests cover the popup for missing
 * items, which uses the same navigation, and the wording of its title.
 */
#include "quests/navigate/navigate_manager.h"

#include <gtest/gtest.h>

#include "core/sheet_controller.h"
#include "data/profile_fixture.h"
#include "data/progress/quest_progress_data.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "quests/navigate/popup_navigate_item.h"
#include "support/engine_fixture.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

class HeroSheet : public Sheet {};
class ShopSheet : public Sheet {};
class DailyPopup : public Popup {
 public:
  void OnInit() override {}
};

// Counts the presses of an inner tab, named as the sheet's field is.
struct Presses {
  int count = 0;
};

// The bottom bar of the battle scene with its hero, battle and shop tabs, the popup layer and the
// navigation manager, over the profile and the quest cursor. The shop's sheet is not built yet.
class Navigation : public testing::ProfileTest {
 protected:
  Navigation() {
    StartGame();
    cursor = &managers->AddChild("QuestProgressData").Add<QuestProgressData>();
    cursor->LoadData();
    // Only the hero sheet gets a template here; the shop tab below names a path that nothing is
    // registered under until a test does so.
    hero = SheetWith<HeroSheet>("UI/Sheets/HeroSheet", "skillSheetButton", skillPresses);
    testing::MakePopupLayer(*scene);
    Node& canvas = scene->AddRoot("Bar");
    canvas.Add<ui::RectTransform>();
    canvas.Add<ui::Canvas>();
    controller = &canvas.AddChild("SheetController").Add<SheetController>();
    controller->_sheetContainer = canvas.AddChild("sheets");
    controller->_heroSheetButton = Tab(canvas, "hero", "UI/Sheets/HeroSheet");
    controller->shopButton = Tab(canvas, "shop", "UI/Sheets/ShopSheet");
    controller->attackButton = Tab(canvas, "battle", "");
    // The battle tab has no sheet of its own and starts selected, so Open() returns it whenever no
    // sheet covers the battle.
    controller->attackButton->_startSelect = true;
    navigate = &managers->AddChild("NavigateManager").Add<NavigateManager>();
    navigate->LoadData();
    Frames(1);
  }

  // A sheet template whose inner tab `button` counts its presses.
  template <class T>
  const Template* SheetWith(std::string path, std::string button, Presses& presses) {
    // The template keeps a reference to the counter, so the counter has to live as long as sheets
    // can be made from it; the fixture's own members serve for that.
    return &runtime->templates().Register(std::move(path), [button, &presses](Node& root) {
      root.Add<ui::RectTransform>().Stretch();
      root.Add<T>();
      Node& tab = root.AddChild(button);
      tab.Add<ui::RectTransform>();
      tab.Add<ui::Button>().onClick.Connect([&presses] { ++presses.count; });
    });
  }
  SheetButton& Tab(Node& canvas, std::string name, std::string path) {
    Node& node = canvas.AddChild(std::move(name));
    auto& tab = node.Add<SheetButton>();
    tab.sheetPath = std::move(path);
    tab.rectTransform = node.Add<ui::RectTransform>();
    return tab;
  }
  SheetButton* Open() const { return controller->GetButtonOpen(); }

  QuestProgressData* cursor = nullptr;
  SheetController* controller = nullptr;
  NavigateManager* navigate = nullptr;
  const Template* hero = nullptr;
  Presses skillPresses, summonPresses;
};

TEST_F(Navigation, AnInnerTabIsPressedTheFrameAfterItsSheetOpens) {
  navigate->NavigateTo(NavigatePlace::SheetSkill);
  EXPECT_EQ(Open(), controller->HeroSheetButton());
  // No press yet: the sheet has only just been opened, and the press follows on the next frame.
  EXPECT_EQ(skillPresses.count, 0);
  Frames(1);
  EXPECT_EQ(skillPresses.count, 1);
}

TEST_F(Navigation, APlaceWhoseSheetIsNotBuiltOpensNothingUntilItIs) {
  navigate->NavigateTo(NavigatePlace::SheetSummon);
  Frames(2);
  EXPECT_EQ(Open(), controller->AttackButton()) << "the battle stays uncovered";
  EXPECT_EQ(errors, 0);

  // Registering the template is enough for the same call to succeed, so the earlier failure must
  // not be remembered.
  SheetWith<ShopSheet>("UI/Sheets/ShopSheet", "btnSummon", summonPresses);
  navigate->NavigateTo(NavigatePlace::SheetSummon);
  Frames(1);
  EXPECT_EQ(Open(), controller->ShopButton());
  EXPECT_EQ(summonPresses.count, 1);
}

TEST_F(Navigation, APopupPlaceUncoversTheBattleAndOpensOnceItExists) {
  // The hero sheet is opened first so that the return to the battle is a visible change and not
  // just the starting state.
  navigate->NavigateTo(NavigatePlace::SheetHero);
  navigate->NavigateTo(NavigatePlace::PopupDailyQuest);
  EXPECT_EQ(Open(), controller->AttackButton());
  // The sheet has been closed although the popup has no template yet, and the missing popup raises
  // no error.
  EXPECT_TRUE(PopupManager::Instance()->OpenPopups().empty());
  EXPECT_EQ(errors, 0);

  runtime->templates().Register("UI/Popups/PopupDailyDay", [](Node& root) {
    root.Add<ui::RectTransform>().Stretch();
    root.Add<DailyPopup>();
  });
  navigate->NavigateTo(NavigatePlace::PopupDailyQuest);
  Frames(1);
  ASSERT_EQ(PopupManager::Instance()->OpenPopups().size(), 1u);
}

TEST_F(Navigation, OpenedFlagsKeepTheGaugesOfTheirLoading) {
  struct Case {
    NavigatePlace place;
    int32_t quest, level;
    bool opened;
  };
  // Cases come in pairs around a limit where one is tested: heroes are closed at quest 10 and open
  // at 11, companions closed at 23 and open at 24. The daily places go by campaign level instead,
  // so quest 99 at level 6 leaves the daily quests closed, while level 4 at quest 0 opens the
  // monthly popup.
  const Case cases[] = {
      {NavigatePlace::SheetHero, 10, 0, false},      {NavigatePlace::SheetHero, 11, 0, true},
      {NavigatePlace::SheetCompanion, 23, 0, false}, {NavigatePlace::SheetCompanion, 24, 0, true},
      {NavigatePlace::ScreenMine, 28, 0, true},      {NavigatePlace::SheetDungeon, 41, 0, false},
      {NavigatePlace::PopupBlessing, 7, 0, true},    {NavigatePlace::PopupDailyQuest, 99, 6, false},
      {NavigatePlace::PopupDailyMonth, 0, 4, true},  {NavigatePlace::SheetTrait, 0, 0, true},
  };
  for (const Case& c : cases) {
    cursor->SetDoingQuestIndex(c.quest);
    profile->SetLevelBossHp(c.level);
    navigate->LoadData();
    // Were the flags worked out on each call, companions loaded at quest 24 would now read as
    // closed.
    cursor->SetDoingQuestIndex(1);  // later changes leave the flags as they were
    EXPECT_EQ(navigate->IsOpened(c.place), c.opened) << ToString(c.place) << " at " << c.quest;
  }
}

TEST_F(Navigation, AnUnknownPlaceWarnsAndDoesNothing) {
  navigate->NavigateTo(static_cast<NavigatePlace>(99));
  EXPECT_FALSE(navigate->IsOpened(static_cast<NavigatePlace>(99)));
  // One warning comes from NavigateTo and one from IsOpened, which also answers false for a place
  // it does not know.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.find("No navigation action for") != std::string::npos ||
                                   line.find("No check for") != std::string::npos;
                          }),
            2);
  EXPECT_EQ(Open(), controller->AttackButton());
}

TEST_F(Navigation, TheNotEnoughPopupShowsTheWaysToItsItemOneAfterAnotherAndLeadsThere) {
  runtime->templates().RegisterComponent<PopupNavigateItem>("UI/Popups/PopupNavigateItem");
  SheetWith<ShopSheet>("UI/Sheets/ShopSheet", "btnGemShop", summonPresses);
  PopupManager::Instance()->OpenPopup<PopupNavigateItem>(
      [](PopupNavigateItem& popup) { popup.Init(ItemType::Gem); });
  // Entries that exist but are still inactive are left out, so the list grows as they are
  // revealed.
  const auto shown = [] {
    std::vector<ItemType> items;
    for (const auto& entry : PopupManager::Instance()->GetPopup<PopupNavigateItem>().navigateItems)
      if (entry->node().activeSelf()) items.push_back(entry->ItemType());
    return items;
  };
  Frames(18);  // the opening
  PopupNavigateItem& popup = PopupManager::Instance()->GetPopup<PopupNavigateItem>();
  // Only the ending is checked, which leaves the words before the item's name to the loaded
  // language.
  EXPECT_TRUE(popup.txtNotEnough->text().ends_with(" Gem")) << popup.txtNotEnough->text();
  EXPECT_EQ(shown(), std::vector{ItemType::Gem});
  // Six frames at sixty a second make the tenth of a second between two entries.
  Frames(6);
  EXPECT_EQ(shown(), (std::vector{ItemType::Gem, ItemType::Gem})) << "the next one a tenth of a second later";
  Frames(30);
  ASSERT_FALSE(shown().empty());

  // `summonPresses` counts the gem tab in this test, because the shop template above was
  // registered with btnGemShop.
  popup.navigateItems[0]->btnNavigate->InvokeOnClick();  // the gem shop
  Frames(2);
  EXPECT_EQ(Open(), controller->ShopButton());
  EXPECT_EQ(summonPresses.count, 1) << "its gem tab, pressed the frame after";
  Frames(30);
  EXPECT_FALSE(popup.node().activeSelf());
}

TEST(NotEnough, SpellsAnItemsNameAsWords) {
  // A space goes before each capital, the first one too, so the result can be appended directly to
  // the text in front of it.
  EXPECT_EQ(PopupNavigateItem::SolveString("Gem"), " Gem");
  EXPECT_EQ(PopupNavigateItem::SolveString("CommonMasteryPoint"), " Common Mastery Point");
  EXPECT_EQ(PopupNavigateItem::SolveString("ExpShard"), " Exp Shard");
}

class NotEnoughTexts : public testing::EngineTest {};

TEST_F(NotEnoughTexts, NameTheItemInThePlayersLanguage) {
  ui::Localization& texts = ui::Localization::Get();
  texts.LoadTable("ENG", "text_NotEnough = Not enough\ntextName_Gem = Gems\n");
  texts.LoadTable("POR", "text_NotEnough = Falta:\ntextName_Gem = Gemas\n");
  texts.SetLanguage("POR");
  EXPECT_EQ(PopupNavigateItem::NotEnoughText(ItemType::Gem), "Falta: Gemas");
  // Neither table has a name for MineCube, so the enum's own name is split into words and put
  // after the translated "Falta:".
  EXPECT_EQ(PopupNavigateItem::NotEnoughText(ItemType::MineCube), "Falta: Mine Cube") << "no name of its own";
}

}  // namespace
}  // namespace lf
