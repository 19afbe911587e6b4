/*
 * Takes the player to a place in the interface by pressing the same buttons the player would.
 * LoadData builds two tables with an entry for every NavigatePlace: an action for NavigateTo to
 * run and a flag for IsOpened to return. Inner tabs are found by control name inside the sheet
 * that a bottom tab opened, mostly a frame after that tab was pressed. LoadData has to run first;
 * until then NavigateTo does nothing and IsOpened says false, each with a warning.
 */
#include "quests/navigate/navigate_manager.h"

#include "core/popup_manager.h"
#include "core/sheet.h"
#include "core/sheet_button.h"
#include "core/sheet_controller.h"
#include "data/player/player_data.h"
#include "data/progress/quest_progress_data.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace lf {
namespace {

// The names of the controls that open the inner tabs, as the sheets name their fields.
constexpr std::string_view kDungeonTab = "sheetButtonDungeon";
// These are looked up as text at run time, so renaming a control without changing its name here
// makes the press find nothing, with no error.
constexpr std::string_view kCampaignTab = "sheetButtonCampaign";
constexpr std::string_view kResearchButton = "btnResearch";
constexpr std::string_view kMineButton = "btnMine";
constexpr std::string_view kSummonTab = "btnSummon";
constexpr std::string_view kPackageTab = "btnPackage";
constexpr std::string_view kGemShopTab = "btnGemShop";
constexpr std::string_view kHeroInfoTab = "heroInfoSheetButton";
constexpr std::string_view kSkillTab = "skillSheetButton";
constexpr std::string_view kRelicTab = "relicSheetButton";
constexpr std::string_view kMasteryTab = "masterySheetButton";
constexpr std::string_view kTraitTab = "traitSheetButton";

// The quest gauges past which each place counts as opened.
constexpr int32_t kHeroAndShopAfterQuest = 10;
// Quest limits are exclusive and level limits inclusive: companions open at quest 24, while the
// daily quests open at level 7 itself.
constexpr int32_t kCompanionAfterQuest = 23;
constexpr int32_t kResearchAfterQuest = 27;
constexpr int32_t kDungeonAfterQuest = 41;
constexpr int32_t kBlessingAfterQuest = 6;
constexpr int32_t kDailyQuestFromLevel = 7;
constexpr int32_t kCalendarFromLevel = 4;

SheetController* Sheets() { return SheetController::Find(); }

// Presses a tab of the bottom bar and gives the sheet it shows.
Sheet* PressTab(SheetButton* (SheetController::*tab)() const) {
  // Gives null when the controller or the tab is missing. The sheet is asked for only after the
  // press, so that it is the one the press brought up.
  SheetController* sheets = Sheets();
  if (!sheets) return nullptr;
  SheetButton* button = (sheets->*tab)();
  if (!button) return nullptr;
  button->OnClick();
  return button->GetSheet();
}

void OpenAfterBattleTab(const char* popupPath) {
  // The popup is opened whether or not the battle tab could be pressed.
  PressTab(&SheetController::AttackButton);
  if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopupAt(popupPath);
}

}  // namespace

// Accepts a null sheet, so callers can pass on what PressTab gave without a test. True means that
// a button was found and its click sent, not that anything opened.
bool NavigateManager::PressInside(const Sheet* sheet, std::string_view name) {
  if (!sheet) return false;
  Node* control = sheet->node().FindDeep(name);
  ui::Button* button = control ? control->Get<ui::Button>() : nullptr;
  if (!button) return false;
  button->onClick.Emit();
  return true;
}

void NavigateManager::LoadData() {
  // Cleared first so that a repeated load starts from empty tables.
  dictNavigate.clear();
  dictCheckOpened.clear();
  for (const auto& [place, name] : Members<NavigatePlace>()) {
    dictNavigate[place] = CreateNavigationAction(place);
    // The flag is worked out now from the current quest and level, and IsOpened returns this
    // stored value rather than checking again.
    dictCheckOpened[place] = CreateNavigationCheck(place);
  }
}

std::function<void()> NavigateManager::CreateNavigationAction(NavigatePlace place) {
  // A tab, and a frame later the inner tab of the sheet it opened.
  const auto tabThen = [this](SheetButton* (SheetController::*tab)() const, std::string_view inner) {
    // The action is kept in the table, so it copies the tab and the name. The name is a view and
    // has to point at text that lives as long, as the constants above do.
    return [this, tab, inner] {
      Ref<Sheet> sheet;
      if (Sheet* opened = PressTab(tab)) sheet = *opened;
      // SheetSkill, for example, presses the hero tab now and skillSheetButton one frame later. If
      // the tab gave no sheet, the reference stays empty and the delayed press does nothing.
      DelayFrame([sheet, inner] { PressInside(sheet.get(), inner); });
    };
  };
  switch (place) {
    case NavigatePlace::SheetHero:
      return [] { PressTab(&SheetController::HeroSheetButton); };
    case NavigatePlace::SheetCompanion:
      return [] { PressTab(&SheetController::PetSheetButton); };
    case NavigatePlace::SheetBattle:
      return [] { PressTab(&SheetController::AttackButton); };
    case NavigatePlace::SheetDungeon:
      return tabThen(&SheetController::ExploreButton, kDungeonTab);
    case NavigatePlace::SheetCampaign:
      return tabThen(&SheetController::ExploreButton, kCampaignTab);
    case NavigatePlace::SheetResearch:
      // Unlike the tabThen places, this presses the explore tab, the campaign tab and the button
      // all in one frame.
      return [this] { PressInside(GetSheetCampaign(), kResearchButton); };
    case NavigatePlace::ScreenMine:
      return [this] {
        // The mine is a scene of its own: whatever sheet is up goes first.
        if (SheetController* sheets = Sheets()) sheets->CloseOpenedSheet();
        PressInside(GetSheetCampaign(), kMineButton);
      };
    case NavigatePlace::SheetSummon:
      return tabThen(&SheetController::ShopButton, kSummonTab);
    case NavigatePlace::SheetPackage:
      return tabThen(&SheetController::ShopButton, kPackageTab);
    case NavigatePlace::SheetShopGem:
      return tabThen(&SheetController::ShopButton, kGemShopTab);
    case NavigatePlace::PopupBlessing:
      return [] { OpenAfterBattleTab("UI/Popups/PopupBlessing"); };
    case NavigatePlace::PopupDailyQuest:
      return [] { OpenAfterBattleTab("UI/Popups/PopupDailyDay"); };
    case NavigatePlace::PopupDailyMonth:
      return [] { OpenAfterBattleTab("UI/Popups/PopupDailyMonth"); };
    case NavigatePlace::SheetHeroInfo:
      return tabThen(&SheetController::HeroSheetButton, kHeroInfoTab);
    case NavigatePlace::SheetSkill:
      return tabThen(&SheetController::HeroSheetButton, kSkillTab);
    case NavigatePlace::SheetRelic:
      return tabThen(&SheetController::HeroSheetButton, kRelicTab);
    case NavigatePlace::SheetMastery:
      return tabThen(&SheetController::HeroSheetButton, kMasteryTab);
    case NavigatePlace::SheetTrait:
      return tabThen(&SheetController::HeroSheetButton, kTraitTab);
  }
  // Reached only by a value with no case above, which then leads to the battle.
  return [] { PressTab(&SheetController::AttackButton); };
}

bool NavigateManager::CreateNavigationCheck(NavigatePlace place) const {
  const QuestProgressData* cursor = QuestProgressData::Find();
  const PlayerData* profile = PlayerData::Find();
  // With no progress or profile present the values are zero, so the places with a limit count as
  // closed.
  const int32_t quest = cursor ? cursor->DoingQuestIndex() : 0;
  const int32_t level = profile ? profile->GetLevelBossHp() : 0;
  switch (place) {
    case NavigatePlace::SheetHero:
    case NavigatePlace::SheetSummon:
    case NavigatePlace::SheetPackage:
    case NavigatePlace::SheetShopGem:
      return quest > kHeroAndShopAfterQuest;
    case NavigatePlace::SheetCompanion:
      return quest > kCompanionAfterQuest;
    case NavigatePlace::SheetResearch:
    case NavigatePlace::ScreenMine:
      return quest > kResearchAfterQuest;
    case NavigatePlace::SheetDungeon:
    case NavigatePlace::SheetCampaign:
      return quest > kDungeonAfterQuest;
    case NavigatePlace::PopupBlessing:
      return quest > kBlessingAfterQuest;
    case NavigatePlace::PopupDailyQuest:
      return level >= kDailyQuestFromLevel;
    case NavigatePlace::PopupDailyMonth:
      return level >= kCalendarFromLevel;
    // Places without a limit, such as the battle tab, are open from the start. A new place lands
    // here too unless it gets a case.
    default:
      return true;
  }
}

void NavigateManager::NavigateTo(NavigatePlace place) {
  const auto it = dictNavigate.find(place);
  // The second test matters because calling an empty std::function throws.
  if (it == dictNavigate.end() || !it->second) {
    log::Warn("No navigation action for: {}", ToString(place));
    return;
  }
  it->second();
}

bool NavigateManager::IsOpened(NavigatePlace place) const {
  const auto it = dictCheckOpened.find(place);
  if (it == dictCheckOpened.end()) {
    log::Warn("No check for: {}", ToString(place));
    return false;
  }
  return it->second;
}

// More than a getter: it opens the explore tab and its campaign tab on screen before returning the
// sheet.
Sheet* NavigateManager::GetSheetCampaign() {
  Sheet* explore = PressTab(&SheetController::ExploreButton);
  // PressInside fails on a null sheet, so explore is known to be valid after this line.
  if (!PressInside(explore, kCampaignTab)) return nullptr;
  // The hub shows the campaign tab's sheet inside its own; it is the sheet that holds the mine button.
  Node* mine = explore->node().FindDeep(kMineButton);
  // Walks up from the mine button to the sheet around it; callers then search that sheet for the
  // research or mine button.
  return mine ? mine->GetInParent<Sheet>() : nullptr;
}

void NavigateManager::DelayFrame(std::function<void()> cb) { StartTask(DelayFrameTask(std::move(cb))); }

// The callback is taken by value so that the coroutine owns it across the wait; a reference would
// dangle once DelayFrame returns.
Task NavigateManager::DelayFrameTask(std::function<void()> cb) {
  co_await NextFrame{};
  if (cb) cb();
}

}  // namespace lf
